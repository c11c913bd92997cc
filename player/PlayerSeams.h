#pragma once
// Calls from the save layer into subsystems that are built elsewhere (panels, the tutorial's
// debug switch, the rivals' manager, the revenue rules). Each hook carries the name of the
// operation it stands for; unset hooks do nothing (or answer the neutral value noted).
#include <functional>
#include <string>

#include "engine/BigInteger.h"

namespace Vantor {

struct PlayerSeams {
    // Overrides PhoneLanguageMgr.GetDefaultLanguageID for a new player (tests; unset: the device's).
    static std::function<int()> GetDefaultLanguageID;
    // InputTestMgr.isCloseGuide (unset: off).
    static std::function<bool()> isCloseGuide;
    // RobotMgr.OnInit: builds the ranking rivals into PlayerData.robotList.
    static std::function<void()> RobotMgr_OnInit;
    // Stands in for PlayerDataMgr.GetShoppingMallRevenue(chapterId) (tests; unset: the rules).
    static std::function<engine::BigInteger(int chapterId)> GetShoppingMallRevenue;
    // Stands in for TipsMgr.SetResEff(kind, amount) (tests; unset: TipsMgr): the floating
    // resource effect ("gold", "jewel", "book", "advance").
    static std::function<void(const std::string& kind, const engine::BigInteger& amount)> TipsMgr_SetResEff;
    // Stands in for AudioMgr.PlayMusicEff(M_getStar) (tests; unset: AudioMgr).
    static std::function<void()> PlayGetStarSound;

    // The chapter scene's set-up component exists and its game-begun flag is set (unset: false).
    static std::function<bool()> ChapterSceneColl_IsGameBegin;
    // UIMgr.CheckUIisShow<OfflineEarningsPanel> / <ShutdownGamePanel> (unset: false).
    static std::function<bool()> OfflineEarningsPanel_IsShow;
    static std::function<bool()> ShutdownGamePanel_IsShow;
    // UIMgr.ShowUI<OverlayPanel> / HideUI<OverlayPanel>.
    static std::function<void()> OverlayPanel_Show;
    static std::function<void()> OverlayPanel_Hide;
    // UIMgr.ShowUI<OfflineEarningsPanel>.
    static std::function<void()> OfflineEarningsPanel_Show;
    // The shown offline-earnings panel recomputes its amounts and comes to the front.
    static std::function<void()> OfflineEarningsPanel_Refresh;

    // Back to the unset state (tests).
    static void Reset();
};

}  // namespace Vantor
