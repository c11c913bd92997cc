/*
 * Gives the hooks their one shared storage, each starting empty. Calling an empty std::function
 * throws std::bad_function_call, so a caller has to test a hook before it invokes it.
 */
#include "player/PlayerSeams.h"

namespace Vantor {

std::function<int()> PlayerSeams::GetDefaultLanguageID;
std::function<bool()> PlayerSeams::isCloseGuide;
std::function<void()> PlayerSeams::RobotMgr_OnInit;
std::function<engine::BigInteger(int)> PlayerSeams::GetShoppingMallRevenue;
std::function<void(const std::string&, const engine::BigInteger&)> PlayerSeams::TipsMgr_SetResEff;
std::function<void()> PlayerSeams::PlayGetStarSound;
std::function<bool()> PlayerSeams::ChapterSceneColl_IsGameBegin;
std::function<bool()> PlayerSeams::OfflineEarningsPanel_IsShow;
std::function<bool()> PlayerSeams::ShutdownGamePanel_IsShow;
std::function<void()> PlayerSeams::OverlayPanel_Show;
std::function<void()> PlayerSeams::OverlayPanel_Hide;
std::function<void()> PlayerSeams::OfflineEarningsPanel_Show;
std::function<void()> PlayerSeams::OfflineEarningsPanel_Refresh;

// Assigning nullptr also destroys the stored callable and whatever it captured. A hook added to
// the struct needs its line here too, or a function set by one test would carry over into the
// next.
void PlayerSeams::Reset() {
    GetDefaultLanguageID = nullptr;
    isCloseGuide = nullptr;
    RobotMgr_OnInit = nullptr;
    GetShoppingMallRevenue = nullptr;
    TipsMgr_SetResEff = nullptr;
    PlayGetStarSound = nullptr;
    ChapterSceneColl_IsGameBegin = nullptr;
    OfflineEarningsPanel_IsShow = nullptr;
    ShutdownGamePanel_IsShow = nullptr;
    OverlayPanel_Show = nullptr;
    OverlayPanel_Hide = nullptr;
    OfflineEarningsPanel_Show = nullptr;
    OfflineEarningsPanel_Refresh = nullptr;
}

}  // namespace Vantor
