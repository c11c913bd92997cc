/*
 * One shared object answers for both the quest list and the offline-earnings screen. It looks the
 * panel up again on each call, so it never holds a pointer to a panel that has gone.
 */
#include "ui/rewards/RewardPanelsAccess.h"

#include "framework/ui/UIMgr.h"
#include "ui/rewards/offline/OfflineEarningsPanel.h"
#include "ui/rewards/quest/QuestPanel.h"

namespace {
template <class T>
T* Created() {
    // Without a panel manager the result is null, just as for a panel not yet created, so callers
    // need a single check.
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<T>() : nullptr;
}
}  // namespace

namespace Vantor {
// Returns the same object that Install passes on, so both ways of serving the interface reach one
// instance.
template <> IQuestPanel& Served<IQuestPanel>::StandIn() { return RewardPanelsAccess::Get(); }
template <> const char* Served<IQuestPanel>::Name() { return "IQuestPanel"; }
template <> IOfflineEarningsPanel& Served<IOfflineEarningsPanel>::StandIn() { return RewardPanelsAccess::Get(); }
template <> const char* Served<IOfflineEarningsPanel>::Name() { return "IOfflineEarningsPanel"; }
}  // namespace Vantor

RewardPanelsAccess& RewardPanelsAccess::Get() {
    static RewardPanelsAccess access;
    return access;
}

void RewardPanelsAccess::Install() {
    Vantor::Served<IQuestPanel>::Install(&Get());
    Vantor::Served<IOfflineEarningsPanel>::Install(&Get());
}

void RewardPanelsAccess::InitBtn() {
    if (QuestPanel* p = Created<QuestPanel>()) p->InitBtn();
}

void RewardPanelsAccess::Refresh() {
    if (OfflineEarningsPanel* p = Created<OfflineEarningsPanel>()) p->Refresh();
}
