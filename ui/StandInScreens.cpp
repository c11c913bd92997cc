#include "ui/StandInScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "mall/events/StandInCalls.h"

namespace {
const char* Bool(bool b) { return b ? "true" : "false"; }
void Menu(const std::string& op, const std::string& args = "") {
    StandInCalls::Record("MainMenuPanel." + op + (args.empty() ? "" : " " + args));
}
}  // namespace

namespace Vantor {
template <> IScreens& Served<IScreens>::StandIn() { return StandInScreens::Get(); }
template <> const char* Served<IScreens>::Name() { return "IScreens"; }
template <> IMainMenuPanel& Served<IMainMenuPanel>::StandIn() {
    static StandInMainMenuPanel s;
    return s;
}
template <> const char* Served<IMainMenuPanel>::Name() { return "IMainMenuPanel"; }
template <> ITopmostPanel& Served<ITopmostPanel>::StandIn() {
    static StandInTopmostPanel s;
    return s;
}
template <> const char* Served<ITopmostPanel>::Name() { return "ITopmostPanel"; }
template <> IQuestPanel& Served<IQuestPanel>::StandIn() {
    static StandInQuestPanel s;
    return s;
}
template <> const char* Served<IQuestPanel>::Name() { return "IQuestPanel"; }
template <> IOfflineEarningsPanel& Served<IOfflineEarningsPanel>::StandIn() {
    static StandInOfflineEarningsPanel s;
    return s;
}
template <> const char* Served<IOfflineEarningsPanel>::Name() { return "IOfflineEarningsPanel"; }
template <> IShutdownGamePanel& Served<IShutdownGamePanel>::StandIn() {
    static StandInShutdownGamePanel s;
    return s;
}
template <> const char* Served<IShutdownGamePanel>::Name() { return "IShutdownGamePanel"; }
template <> ITopUpBtn& Served<ITopUpBtn>::StandIn() {
    static StandInTopUpBtn s;
    return s;
}
template <> const char* Served<ITopUpBtn>::Name() { return "ITopUpBtn"; }
}  // namespace Vantor

StandInScreens& StandInScreens::Get() {
    static StandInScreens s;
    return s;
}

void StandInScreens::ShowUI(const std::string& panel, const std::string& data) {
    loaded.insert(panel);
    shown.insert(panel);
    StandInCalls::Record("UIMgr.ShowUI " + panel + (data.empty() ? "" : " " + data));
}

void StandInScreens::HideUI(const std::string& panel) {
    shown.erase(panel);
    StandInCalls::Record("UIMgr.HideUI " + panel);
}

bool StandInScreens::CheckUIisShow(const std::string& panel) { return shown.count(panel) > 0; }

bool StandInScreens::Exists(const std::string& panel) { return loaded.count(panel) > 0; }

void StandInScreens::Reset() {
    loaded.clear();
    shown.clear();
}

void StandInMainMenuPanel::CheckRanking() { Menu("CheckRanking"); }
void StandInMainMenuPanel::CheckCombatUnlock() { Menu("CheckCombatUnlock"); }
void StandInMainMenuPanel::BeginSpecialEvent(bool isGameBegin) { Menu("BeginSpecialEvent", Bool(isGameBegin)); }
void StandInMainMenuPanel::WaitReceiveAward(bool waiting) { Menu("WaitReceiveAward", Bool(waiting)); }
void StandInMainMenuPanel::EventMaintainTime(const std::string& text) { Menu("EventMaintainTime", text); }
void StandInMainMenuPanel::EndSpecialEvent() { Menu("EndSpecialEvent"); }
void StandInMainMenuPanel::ShowTaskTips() { Menu("ShowTaskTips"); }
void StandInMainMenuPanel::BeginLazy(const std::string& worker, int index) {
    Menu("BeginLazy", worker + " " + std::to_string(index));
}
void StandInMainMenuPanel::Lazyover(const std::string& worker) { Menu("Lazyover", worker); }
void StandInMainMenuPanel::StartAdEvent(const std::string& kind) { Menu("StartAdEvent", kind); }
void StandInMainMenuPanel::StopAdEvent(const std::string& kind) { Menu("StopAdEvent", kind); }
void StandInMainMenuPanel::OpenUpSeedUI(bool open) { Menu("OpenUpSeedUI", Bool(open)); }
void StandInMainMenuPanel::SetUpSpeedFilled(int seconds) { Menu("SetUpSpeedFilled", std::to_string(seconds)); }
bool StandInMainMenuPanel::SetBattleRedPoint(bool show) {
    Menu("SetBattleRedPoint", show ? "True" : "False");
    return true;
}

void StandInTopmostPanel::SetGold() { StandInCalls::Record("TopmostPanel.SetGold"); }
void StandInTopmostPanel::SetJewel() { StandInCalls::Record("TopmostPanel.SetJewel"); }
void StandInTopmostPanel::SetgoldBrick() { StandInCalls::Record("TopmostPanel.SetgoldBrick"); }
void StandInTopmostPanel::SetStar() { StandInCalls::Record("TopmostPanel.SetStar"); }
void StandInTopmostPanel::ShowGoldBrick() { StandInCalls::Record("TopmostPanel.ShowGoldBrick"); }
void StandInTopmostPanel::HideGoldBrick() { StandInCalls::Record("TopmostPanel.HideGoldBrick"); }

void StandInQuestPanel::InitBtn() { StandInCalls::Record("QuestPanel.InitBtn"); }

void StandInOfflineEarningsPanel::Refresh() { StandInCalls::Record("OfflineEarningsPanel.Refresh"); }

void StandInShutdownGamePanel::Show() { Vantor::Served<IScreens>::Get().ShowUI("ShutdownGamePanel"); }

bool StandInShutdownGamePanel::IsShow() { return Vantor::Served<IScreens>::Get().CheckUIisShow("ShutdownGamePanel"); }

void StandInShutdownGamePanel::PlayerActed() {
    if (!GlobalMethod::isOpenHangPanel) return;
    engine::Time::setTimeScale(1);
    GlobalMethod::isOpenHangPanel = false;
    Vantor::Served<IScreens>::Get().HideUI("ShutdownGamePanel");
}

void StandInTopUpBtn::OnShow(engine::Transform* floatingBtn, engine::Transform* upgradeBtn) {
    StandInCalls::Record("TopUpBtn.OnShow " + (floatingBtn ? floatingBtn->gameObject()->name() : std::string("none")) +
                         " " + (upgradeBtn ? upgradeBtn->gameObject()->name() : std::string("none")));
}
