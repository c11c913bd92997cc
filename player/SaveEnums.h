#pragma once
// Enums stored in the saved graph. Their names and numbers are part of the file format.
#include <cstdint>

#include "engine/serial/Codec.h"

enum class TouchAdType : int32_t { T_SpeedUp = 0, T_Investor = 1, T_Bus = 2, T_Down = 3 };
NRBF_ENUM(TouchAdType, "TouchAdType")

enum class TouchAdState : int32_t { Start = 0, inProgress = 1, Over = 2, down = 3 };
NRBF_ENUM(TouchAdState, "TouchAdState")

enum class EventState : int32_t { ES_Start = 0, ES_SettlementIng = 1, ES_SettlementOver = 2, ES_Over = 3 };
NRBF_ENUM(EventState, "EventState")

enum class SpecialEventType : int32_t { ST_Start = 0, ST_Event2 = 1, ST_Event1 = 2, ST_Down = 3 };
NRBF_ENUM(SpecialEventType, "SpecialEventType")

enum class EventState_Monster : int32_t { ES_Start = 0, ES_prepare = 1, ES_Show = 2, ES_Over = 3 };
NRBF_ENUM(EventState_Monster, "EventState_Monster")

enum class RoomState : int32_t { _open = 0, _waitUnlock = 1, _lock = 2 };
NRBF_ENUM(RoomState, "RoomState")

namespace Vantor {

// Technology kinds; keys of the skill-bonus effects (not saved, but named in the graph's namespace).
enum class TechType : int32_t {
    skill1 = 1, skill2 = 2, skill4 = 3, skill5 = 4, skill6 = 5, skill7 = 6,
    skill8 = 7, skill10 = 8, skill11 = 9, skill12 = 10, skill3 = 11, skill9 = 12,
};
NRBF_ENUM(TechType, "Vantor.TechType")

}  // namespace Vantor

// Tutorial steps; saved as plain ints (keys of gameGuideRate, CurGameGuide).
enum class GuideStep : int32_t {
    GuideNull = 0, FirstSigninGame = 1, upCashcheck = 2, UpdateShopRoom = 3, GuideTask = 4, guideOver = 5,
    FirstSigninGame_2 = 10, guideOver_2 = 11, FirstSigninGame_3 = 20, guideOver_3 = 21,
    BuildShopRoom = 100, UnlockWorker = 101, UseWorker = 102, UpParking = 103, unlockTechnical = 104,
    unlockCombat = 105, theif = 106, lazy = 107, unlockRanking = 108,
};
