/*
 * Forwards calls made through an interface to the battle main panel, which is looked up anew for
 * each call. When the UI manager or the panel is absent, commands do nothing and queries answer
 * false, so callers need no null check of their own.
 */
#include "battle/Battle_Main_Panel.h"
#include "battle/IBattleMainPanel.h"
#include "framework/ui/UIMgr.h"

namespace {
Battle_Main_Panel* Panel() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<Battle_Main_Panel>() : nullptr;
}
}  // namespace

namespace Vantor {
// The object handed out is the forwarder, not the panel, so the reference stays valid while panels
// come and go.
template <> IBattleMainPanel& Served<IBattleMainPanel>::StandIn() { return BattleMainAccess::Get(); }
template <> const char* Served<IBattleMainPanel>::Name() { return "IBattleMainPanel"; }
}  // namespace Vantor

BattleMainAccess& BattleMainAccess::Get() {
    static BattleMainAccess access;
    return access;
}

bool BattleMainAccess::Exists() { return Panel() != nullptr; }
// Exists can be true while this is false, since a panel that is found may be hidden.
bool BattleMainAccess::IsShow() {
    Battle_Main_Panel* p = Panel();
    return p && p->IsShow();
}
void BattleMainAccess::FlashOfflineProgress(float rate) {
    if (Battle_Main_Panel* p = Panel()) p->FlashOfflineProgress(rate);
}
void BattleMainAccess::FlashJoinState() {
    if (Battle_Main_Panel* p = Panel()) p->FlashJoinState();
}
void BattleMainAccess::ShowJoinCountDown(bool show) {
    if (Battle_Main_Panel* p = Panel()) p->ShowJoinCountDown(show);
}
void BattleMainAccess::FlashJoinCountDown() {
    if (Battle_Main_Panel* p = Panel()) p->FlashJoinCountDown();
}
void BattleMainAccess::FlashLevelInfo() {
    if (Battle_Main_Panel* p = Panel()) p->FlashLevelInfo();
}
// False also covers a missing panel, so it does not prove that the request is met.
bool BattleMainAccess::IsBossRequestUnmet() {
    Battle_Main_Panel* p = Panel();
    return p && p->IsBossRequestUnmet();
}

void BattleMainAccess::OnMgrLevelUp() {
    if (Battle_Main_Panel* p = Panel()) p->OnMgrLevelUp();
}
