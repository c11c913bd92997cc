/*
 * Forwards requests from three interfaces to whichever of the two HUD panels exists at the moment
 * of the call. Every method looks its panel up again through Menu or Bar and keeps no pointer,
 * because a chapter switch can remove the panels between calls. A request that finds no panel is
 * dropped, not queued, so a panel created later has to read the current state itself.
 */
#include "ui/hud/HudAccess.h"

#include "framework/ui/UIMgr.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"

namespace {
// The created panel of type T, never creating one (nor the panel manager).
template <class T>
T* Created() {
    // Existing gives null when no manager is running, so a call made that early ends quietly here.
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<T>() : nullptr;
}
MainMenuPanel* Menu() { return Created<MainMenuPanel>(); }
TopmostPanel* Bar() { return Created<TopmostPanel>(); }
}  // namespace

namespace Vantor {
// The fallback for all three interfaces is the same object that Install sets, so calls behave
// alike before and after installation.
template <> IMainMenuPanel& Served<IMainMenuPanel>::StandIn() { return HudAccess::Get(); }
template <> const char* Served<IMainMenuPanel>::Name() { return "IMainMenuPanel"; }
template <> ITopmostPanel& Served<ITopmostPanel>::StandIn() { return HudAccess::Get(); }
template <> const char* Served<ITopmostPanel>::Name() { return "ITopmostPanel"; }
template <> IStoreHud& Served<IStoreHud>::StandIn() { return HudAccess::Get(); }
template <> const char* Served<IStoreHud>::Name() { return "IStoreHud"; }
}  // namespace Vantor

HudAccess& HudAccess::Get() {
    static HudAccess access;
    return access;
}

void HudAccess::Install() {
    // One object serves all three; each Install call receives the pointer converted to its own
    // interface.
    Vantor::Served<IMainMenuPanel>::Install(&Get());
    Vantor::Served<ITopmostPanel>::Install(&Get());
    Vantor::Served<IStoreHud>::Install(&Get());
}

void HudAccess::CheckRanking() {
    if (MainMenuPanel* m = Menu()) m->CheckRanking();
}
void HudAccess::ComputeReceiveAward_rankingList() {
    if (MainMenuPanel* m = Menu()) m->ComputeReceiveAward_rankingList();
}
void HudAccess::CheckCombatUnlock() {
    if (MainMenuPanel* m = Menu()) m->CheckCombatUnlock();
}
void HudAccess::CheckGiftBagBtn() {
    if (MainMenuPanel* m = Menu()) m->CheckGiftBagBtn();
}
void HudAccess::BeginSpecialEvent(bool isGameBegin) {
    if (MainMenuPanel* m = Menu()) m->BeginSpecialEvent(isGameBegin);
}
void HudAccess::WaitReceiveAward(bool waiting) {
    if (MainMenuPanel* m = Menu()) m->WaitReceiveAward(waiting);
}
void HudAccess::EventMaintainTime(const std::string& text) {
    if (MainMenuPanel* m = Menu()) m->EventMaintainTime(text);
}
void HudAccess::EndSpecialEvent() {
    if (MainMenuPanel* m = Menu()) m->EndSpecialEvent();
}
void HudAccess::ShowTaskTips() {
    if (MainMenuPanel* m = Menu()) m->ShowTaskTips();
}
void HudAccess::BeginLazy(const std::string& worker, int index) {
    if (MainMenuPanel* m = Menu()) m->BeginLazy(worker, index);
}
void HudAccess::Lazyover(const std::string& worker) {
    if (MainMenuPanel* m = Menu()) m->Lazyover(worker);
}
void HudAccess::StartAdEvent(const std::string& kind) {
    if (MainMenuPanel* m = Menu()) m->StartAdEvent(kind);
}
void HudAccess::StopAdEvent(const std::string& kind) {
    if (MainMenuPanel* m = Menu()) m->StopAdEvent(kind);
}
void HudAccess::OpenUpSeedUI(bool open) {
    if (MainMenuPanel* m = Menu()) m->OpenUpSeedUI(open);
}
void HudAccess::SetUpSpeedFilled(int seconds) {
    if (MainMenuPanel* m = Menu()) m->SetUpSpeedFilled(seconds);
}
// False can also be the menu's own answer, so a caller cannot tell a missing menu from one that
// declined. The && keeps the call from being made on a null menu.
bool HudAccess::SetBattleRedPoint(bool show) {
    MainMenuPanel* m = Menu();
    return m && m->SetBattleRedPoint(show);
}
// Declared by IStoreHud, yet it goes to the main menu, not to the top bar like that interface's
// gold brick calls.
void HudAccess::RefresFreeADSButton() {
    if (MainMenuPanel* m = Menu()) m->RefresFreeADSButton();
}

// From here on the calls go to the top bar, whose existence is tested separately from the menu's:
// one panel may take its calls while the other is absent.
void HudAccess::SetGold() {
    if (TopmostPanel* t = Bar()) t->SetGold();
}
void HudAccess::SetJewel() {
    if (TopmostPanel* t = Bar()) t->SetJewel();
}
void HudAccess::SetgoldBrick() {
    if (TopmostPanel* t = Bar()) t->SetgoldBrick();
}
void HudAccess::SetStar() {
    if (TopmostPanel* t = Bar()) t->SetStar();
}
// This one override, like HideGoldBrick, answers both ITopmostPanel and IStoreHud, so a change
// here affects callers of either interface.
void HudAccess::ShowGoldBrick() {
    if (TopmostPanel* t = Bar()) t->ShowGoldBrick();
}
void HudAccess::HideGoldBrick() {
    if (TopmostPanel* t = Bar()) t->HideGoldBrick();
}
