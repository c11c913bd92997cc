/*
 * Shows how a fight ended and offers new chances. The victory panel does its bookkeeping when
 * shown: it spends a chance, remembers the level just won, advances the saved level and fills the
 * reward slots. The payment comes later, from Back (once) or from a finished advert (twice), both
 * through GetReward, and paid_ and the running advert's id keep those two paths apart. The defeat
 * panel only offers ways onward, and the refill panel takes an advert or gems before calling
 * battle::AddBattleChances.
 */
#include "battle/BattleResultPanels.h"

#include "battle/BattleArt.h"
#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Fight_Panel.h"
#include "battle/IBattleMainPanel.h"
#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerDataMgr.h"
#include "services/AnalyticsMgrs.h"
#include "services/RewardedAdMgr.h"
#include "ui/IScreens.h"
#include "ui/store/StoreScreens.h"

namespace {
using engine::ui::Button;
using engine::ui::Text;
constexpr int kLevelsPerMap = 50;
using BattleArt::kLastMap;
}  // namespace

// ---- victory ----------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Battle_Success_Panel::Widgets() {
    using Vantor::Widget;
    const std::string b = "Bg/";
    return {Widget<Text>(b + "RewardTitle_Text"), Vantor::Nodes(b + "RewardLayout_Trans", 3),
            Vantor::Node(b + "RewardLayout_Trans/Reward0/rewardItemObj"),
            Widget<engine::ui::Image>(b + "RewardLayout_Trans/Reward0/rewardItemObj/rewardIcon"),
            Widget<Text>(b + "RewardLayout_Trans/Reward0/rewardItemObj/rewardAmountText"), Widget<Button>(b + "Back_Btn"),
            Widget<Text>(b + "Back_Btn/Back_Text"), Widget<Button>(b + "Double_Btn"), Widget<Text>(b + "Double_Btn/Double_Text")};
}

void Battle_Success_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    const std::string b = "Bg/";
    battle::SetText(bind.Get<Text>(b + "RewardTitle_Text"), battle::Lang(33, 4));
    battle::SetText(bind.Get<Text>(b + "Back_Btn/Back_Text"), battle::Lang(74, 32));
    Double_Text = bind.Get<Text>(b + "Double_Btn/Double_Text");
    for (engine::GameObject* g : bind.ChildObjects(b + "RewardLayout_Trans")) rewardItems.emplace_back(g);
    battle::OnClick(bind.Get<Button>(b + "Back_Btn"), [this] {
        // Back while the double's advert runs: that advert will pay nothing.
        if (advert_ != 0)
            if (RewardedAdMgr* ads = RewardedAdMgr::Existing()) ads->CancelRewardedAd(advert_);
        advert_ = 0;
        GetReward(1);
    });
    battle::OnClick(bind.Get<Button>(b + "Double_Btn"), [this] { OnDouble(); });
}

// Map 2 level 50 becomes level 51, which is past kLevelsPerMap, so it turns into map 3 level 1. On
// the last map the same step goes back to level 1 while the clamp holds the map at kLastMap.
// SetTotalLevel is called once map and level are both final.
void Battle_Success_Panel::AdvanceLevel() {
    BattleData* b = battle::Data();
    if (!b) return;
    b->battleLevel += 1;
    if (b->battleLevel > kLevelsPerMap) {
        b->battleMap += 1;
        b->battleLevel = 1;
        if (b->battleMap > kLastMap) b->battleMap = kLastMap;
    }
    if (GlobalMethod* gm = GlobalMethod::Existing()) gm->SetTotalLevel();
}

void Battle_Success_Panel::OnShow(UIDataPtr) {
    paid_ = false;
    advert_ = 0;
    battle::Sound(MusicEffType::battle_win);
    battle::SetText(Double_Text.get(), battle::Lang(33, 4) + "x2");
    battle::ReduceJoinCount();
    GlobalMethod* gm = GlobalMethod::Existing();
    // The won level has to be read before AdvanceLevel moves the total on; read afterwards, the
    // panel would offer the next level's rewards. Level 1 is taken when there is no GlobalMethod.
    const int won = gm ? gm->totalLevel : 1;
    const BattleLevel_PropertyBase* row = battle::FindRow<BattleLevel_DataGetter>(won);
    AdvanceLevel();
    // A level without a table row has no rewards to offer, so the slots are emptied and the panel
    // closes at once. The chance is already spent and the level already advanced by then, so the
    // player is not held on that level.
    if (!row) {
        engine::Log::Error("BUG！！");
        for (auto& item : rewardItems) item.Flash(0, 0, true, true);
        ClosePanel();
        return;
    }
    const std::pair<int, float> rewards[3] = {{row->Reward1ID, row->RewardAmount1},
                                              {row->Reward2ID, static_cast<float>(row->RewardAmount2)},
                                              {row->Reward3ID, static_cast<float>(row->RewardAmount3)}};
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        if (i < 3) rewardItems[i].Flash(rewards[i].first, rewards[i].second, true, true);
        else rewardItems[i].Flash(0, 0, true, true);
    }
    EventAnalyticsMgr::SendEvent("event_battle", "battle_num", "battle_" + std::to_string(gm ? gm->totalLevel : 1));
}

void Battle_Success_Panel::OnDouble() {
    // After Back has paid, the button can still be tapped while the panel closes; an advert asked
    // for then would pay nothing.
    if (paid_) return;
    RewardedAdMgr* ads = RewardedAdMgr::Inst();
    // The returned id stays in advert_ until one of the two callbacks clears it, which lets Back
    // and OnHide cancel an advert that is still running. Only the first callback pays.
    advert_ = ads->ShowRewardedAd([this] {
        advert_ = 0;
        GetReward(2);
    }, [this] { advert_ = 0; }, AdPlacement::ad_battle_doubleReward, this);
}

void Battle_Success_Panel::GetReward(int multiple) {
    // One payment per victory, whatever is tapped during the closing animation.
    if (paid_) return;
    // Set before any reward is granted, so a call that arrives while Grant or ClosePanel is
    // working already finds the victory paid.
    paid_ = true;
    const engine::BigInteger m(multiple);
    for (const Battle_RewardLayout_Item& item : rewardItems) {
        if (item.rewardID == 0) continue;
        battle::Grant(item.rewardID, item.rewardAmount * m);
    }
    ClosePanel();
}

void Battle_Success_Panel::OnHide() {
    // The advert's callbacks hold this panel and could still pay after it has gone from view, so
    // hiding cancels a running one.
    if (advert_ != 0)
        if (RewardedAdMgr* ads = RewardedAdMgr::Existing()) ads->CancelRewardedAd(advert_);
    advert_ = 0;
    IBattleMainPanel& main = Vantor::Served<IBattleMainPanel>::Get();
    if (main.Exists()) main.FlashLevelInfo();
    Vantor::Served<IScreens>::Get().ShowUI("TopmostPanel");
}

// ---- defeat -----------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Battle_Fail_Panel::Widgets() {
    using Vantor::Widget;
    const std::string b = "Bg/";
    return {Widget<Text>(b + "Title_Text"), Widget<Button>(b + "Notice1_btn"), Widget<Text>(b + "Notice1_btn/Notice1_Text"),
            Widget<Button>(b + "Notice2_btn"), Widget<Text>(b + "Notice2_btn/Notice2_Text"), Widget<Button>(b + "Back_Btn"),
            Widget<Text>(b + "Back_Btn/Back_Text"), Widget<Button>(b + "TryAgain_Btn"),
            Widget<Text>(b + "TryAgain_Btn/TryAgain_Text")};
}

void Battle_Fail_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    const std::string b = "Bg/";
    Text* title = bind.Get<Text>(b + "Title_Text");
    battle::SetText(title, battle::Lang(74, 11));
    battle::SetText(title, battle::Lang(74, 15));  // the second text is the one that stays
    battle::SetText(bind.Get<Text>(b + "Notice1_btn/Notice1_Text"), battle::Lang(74, 12));
    battle::SetText(bind.Get<Text>(b + "Notice2_btn/Notice2_Text"), battle::Lang(74, 13));
    battle::SetText(bind.Get<Text>(b + "Back_Btn/Back_Text"), battle::Lang(1, 12));
    battle::SetText(bind.Get<Text>(b + "TryAgain_Btn/TryAgain_Text"), battle::Lang(74, 15));
    battle::OnClick(bind.Get<Button>(b + "Back_Btn"), [this] { ClosePanel(); });
    battle::OnClick(bind.Get<Button>(b + "TryAgain_Btn"), [this] {
        // Neither this retry nor the defeat panel itself spends a chance; among the result panels
        // it is the victory panel's OnShow that calls ReduceJoinCount.
        ClosePanel();
        Vantor::UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    });
    battle::OnClick(bind.Get<Button>(b + "Notice1_btn"), [] { Vantor::Served<IScreens>::Get().ShowUI("CardCollectionPanel"); });
    battle::OnClick(bind.Get<Button>(b + "Notice2_btn"),
                    [] { Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_Gift1); });
}

void Battle_Fail_Panel::OnShow(UIDataPtr) { battle::Sound(MusicEffType::battle_lose); }

void Battle_Fail_Panel::OnHide() { Vantor::Served<IScreens>::Get().ShowUI("TopmostPanel"); }

// ---- the chance refill ------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Battle_BuyBattle_Panel::Widgets() {
    using Vantor::Widget;
    const std::string b = "Bg/";
    return {Widget<Text>(b + "Title_Text"), Widget<Button>(b + "Close_Btn"), Widget<Text>(b + "MiddleDesc_Text"),
            Widget<Text>(b + "WachDesc_Text"), Widget<Button>(b + "WatchAD_btn"), Widget<Button>(b + "Diamond_btn"),
            Widget<Text>(b + "Diamond_btn/DiamondAmount_Text")};
}

void Battle_BuyBattle_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    const std::string b = "Bg/";
    battle::SetText(bind.Get<Text>(b + "Title_Text"), battle::Lang(74, 28));
    // The 5 in this text is written by hand, while AddBattleChances adds kMaxChances; the two have
    // to change together.
    battle::SetText(bind.Get<Text>(b + "MiddleDesc_Text"),
                    LanguageMgr::GetTranstionStr(74, 29, "<color=#14A600>5</color>"));
    battle::SetText(bind.Get<Text>(b + "WachDesc_Text"), battle::Lang(74, 30));
    WatchAD_btn = bind.Get<Button>(b + "WatchAD_btn");
    Diamond_btn = bind.Get<Button>(b + "Diamond_btn");
    DiamondAmount_Text = bind.Get<Text>(b + "Diamond_btn/DiamondAmount_Text");
    battle::OnClick(bind.Get<Button>(b + "Close_Btn"), [this] { ClosePanel(); });
    battle::OnClick(WatchAD_btn.get(), [this] {
        RewardedAdMgr::Inst()->ShowRewardedAd([this] {
            // Chances are added in the reward callback alone. The second callback is null, so an
            // advert that is not completed changes nothing here and the panel stays open.
            battle::AddBattleChances();
            ClosePanel();
        }, nullptr, AdPlacement::ad_battle_buyBattleChange, this);
    });
    battle::OnClick(Diamond_btn.get(), [this] { OnGems(); });
}

void Battle_BuyBattle_Panel::OnShow(UIDataPtr) {
    // Exactly one of the two buttons shows: the advert for ordinary players, the gem button for
    // those who bought ads-free.
    const bool adsFree = battle::HasAdsFree();
    if (auto* x = WatchAD_btn.get()) x->gameObject()->SetActive(!adsFree);
    if (auto* x = Diamond_btn.get()) x->gameObject()->SetActive(adsFree);
    if (adsFree)
        if (auto* t = DiamondAmount_Text.get()) {
            Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
            // Grey at 9 gems, white at 10. The colour is only a hint and the button still takes
            // taps, so OnGems checks the balance again.
            const bool poor = !mgr || mgr->GetJewel() < kPrice;
            t->color = poor ? engine::Color{0.537f, 0.52f, 0.52f, 1} : engine::Color::White();
        }
}

void Battle_BuyBattle_Panel::OnGems() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || mgr->GetJewel() < kPrice) return;
    // SetJewel takes a change and not a new total, hence the minus: 25 gems become 15. The check
    // above keeps the balance from going below zero.
    mgr->SetJewel(-kPrice, false);
    battle::AddBattleChances();
    ClosePanel();
}
