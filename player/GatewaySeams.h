#pragma once
// Where the gateway and its rules reach screens, quests, events and the mall scene that are
// built elsewhere. Each hook carries the name of what it stands for; an unset hook does nothing
// (or gives the neutral answer noted). Hooks that refresh a panel are called only where the
// rule says the panel is to be refreshed; the hook itself finds the panel (UIMgr) and does
// nothing when it has not been created.
#include <functional>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "player/GatewayEnums.h"
#include "player/SaveEnums.h"

namespace Vantor {

struct GatewaySeams {
    // TopmostPanel.SetGold / SetJewel / SetgoldBrick on the HUD panel once it has been created
    // (UIMgr.GetUIByAllUIDic), SetStar only while it is shown (UIMgr.CheckUIisShow).
    static inline std::function<void()> TopmostPanel_SetGold;
    static inline std::function<void()> TopmostPanel_SetJewel;
    static inline std::function<void()> TopmostPanel_SetgoldBrick;
    static inline std::function<void()> TopmostPanel_SetStar;
    // MainMenuPanel.CheckRanking / CheckCombatUnlock / BeginSpecialEvent(isGameBegin) on the main
    // menu once it has been created.
    static inline std::function<void()> MainMenuPanel_CheckRanking;
    static inline std::function<void()> MainMenuPanel_CheckCombatUnlock;
    static inline std::function<void(bool isGameBegin)> MainMenuPanel_BeginSpecialEvent;
    // UIMgr.ShowUI<UnlockCustomerPanel>() without panel data.
    static inline std::function<void()> ShowUnlockCustomerPanel;
    // GuideMgr.CheckTriggerGuide(step).
    static inline std::function<void(GuideStep step)> GuideMgr_CheckTriggerGuide;
    // TaskManager.AddCompletionNum(task, num).
    static inline std::function<void(TaskType task, const engine::BigInteger& num)> TaskManager_AddCompletionNum;
    // SceneEventMgr.RecMonsterCambatPower().
    static inline std::function<void()> SceneEventMgr_RecMonsterCambatPower;
    // ShopRoomMgr.room[roomIndex].UnlockWorker(): the scene's shop room learns its manager arrived.
    static inline std::function<void(int roomIndex)> ShopRoomMgr_UnlockWorker;
    // ShopRoomLvMgr.allRoom count: the shop rooms the chapter scene defines. Unset: the rows of
    // the current mall's StoreAreaBasic table.
    static inline std::function<int()> ShopRoomLvMgr_AllRoomCount;
    // ChapterSceneColl.unlockCardId: card ids unlocked since the game started. Unset: the list
    // kept here.
    static inline std::function<std::vector<int>&()> ChapterSceneColl_unlockCardId;
    static inline std::vector<int> unlockCardIdFallback;
    // GlobalMethod.NumberExtension(amount) and GlobalMethod.FireBaseSendEvent(name, key, value).
    // Unset: GlobalMethod's own.
    static inline std::function<std::string(const engine::BigInteger&)> NumberExtension;
    static inline std::function<void(const std::string&, const std::string&, const std::string&)> FireBaseSendEvent;

    static void Reset() {
        TopmostPanel_SetGold = nullptr;
        TopmostPanel_SetJewel = nullptr;
        TopmostPanel_SetgoldBrick = nullptr;
        TopmostPanel_SetStar = nullptr;
        MainMenuPanel_CheckRanking = nullptr;
        MainMenuPanel_CheckCombatUnlock = nullptr;
        MainMenuPanel_BeginSpecialEvent = nullptr;
        ShowUnlockCustomerPanel = nullptr;
        GuideMgr_CheckTriggerGuide = nullptr;
        TaskManager_AddCompletionNum = nullptr;
        SceneEventMgr_RecMonsterCambatPower = nullptr;
        ShopRoomMgr_UnlockWorker = nullptr;
        ShopRoomLvMgr_AllRoomCount = nullptr;
        ChapterSceneColl_unlockCardId = nullptr;
        unlockCardIdFallback.clear();
        NumberExtension = nullptr;
        FireBaseSendEvent = nullptr;
    }
};

}  // namespace Vantor
