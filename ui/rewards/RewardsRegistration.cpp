/*
 * Makes the reward and boost screens known to the framework: first the list-row components, then
 * the panel types, and last the objects that serve the screens' interfaces. After Register has
 * run, code that asks for IRewardScene reaches the mall through MallRewardScene, and the quest and
 * offline-earnings interfaces reach RewardPanelsAccess.
 */
#include "ui/rewards/RewardsRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/ui/PanelLayout.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/RewardPanelsAccess.h"
#include "ui/rewards/boost/DualIncomePanel.h"
#include "ui/rewards/events/AdsEventPanel_Left.h"
#include "ui/rewards/events/AdsEventPanels.h"
#include "ui/rewards/events/SceneEventPanels.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "ui/rewards/flow/ParkingLotPanel.h"
#include "ui/rewards/offline/OfflineEarningsPanel.h"
#include "ui/rewards/pack/Choice3PackPanel.h"
#include "ui/rewards/quest/QuestPanel.h"
#include "ui/rewards/ranking/RankingListPanel.h"
#include "ui/rewards/ranking/RankingRewardPanels.h"
#include "ui/rewards/ranking/RankingRows.h"
#include "ui/rewards/turntable/TurntablePanel.h"

namespace UiRewards {

void Register() {
    // The shared list rows first: the panels' templates carry them.
    auto& registry = engine::ComponentRegistry::Get();
    // The registered names are plain strings, separate from the C++ types: renaming a class does
    // not rename its entry.
    registry.Register<RankingListItem>("RankingListItem");
    registry.Register<RewardListItem>("RewardListItem");
    registry.Register<TurntableItem>("TurntableItem");
    registry.Register<DetailsItem>("DetailsItem");
    registry.Register<GiftItem>("GiftItem");
    // Unlike the rows, panels are registered by type alone, with no name given here. A new reward
    // panel needs its own line in this list.
    Vantor::RegisterPanelType<OfflineEarningsPanel>();
    Vantor::RegisterPanelType<DualIncomePanel>();
    Vantor::RegisterPanelType<QuestPanel>();
    Vantor::RegisterPanelType<RankingListPanel>();
    Vantor::RegisterPanelType<RankingReceivePanel>();
    Vantor::RegisterPanelType<RewardListPanel>();
    Vantor::RegisterPanelType<TessoraOPS::TurntablePanel>();
    Vantor::RegisterPanelType<AdsEventPanel_Left>();
    Vantor::RegisterPanelType<AdsEventPanel_Right>();
    Vantor::RegisterPanelType<AdsEventRewardPanel_Right>();
    Vantor::RegisterPanelType<AiThiefPanel>();
    Vantor::RegisterPanelType<AiLazyPanel>();
    Vantor::RegisterPanelType<SuperCustomerPanel>();
    Vantor::RegisterPanelType<TessoraOPS::CustomerFlowPanel>();
    Vantor::RegisterPanelType<TessoraOPS::ParkingLotPanel>();
    Vantor::RegisterPanelType<TessoraOPS::Choice3PackPanel>();
    // Static because Install is given only a pointer: a plain local would be destroyed when
    // Register returns and leave the served interface dangling.
    static MallRewardScene scene;
    Vantor::Served<IRewardScene>::Install(&scene);
    RewardPanelsAccess::Install();
}

}  // namespace UiRewards
