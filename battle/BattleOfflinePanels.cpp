/*
 * Runs two battle dialogs: one shows and pays the reward for time away, the other confirms
 * quitting a fight. In both, OnInit binds widgets by path and sets the fixed texts, and OnShow
 * fills in what depends on the moment. The reward is worked out when the first dialog is shown,
 * kept in its fields and paid on closing. The second pauses a visible fight and resumes it on
 * hiding, unless the quit was confirmed.
 */
#include "battle/BattleOfflinePanels.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/Battle_RewardLayout_Item.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Fight_Panel.h"
#include "battle/IBattleMainPanel.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "ui/IScreens.h"
#include "ui/store/StoreScreens.h"

namespace {
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
// Caps the lookup of the next level: at 249 the preview reads row 250, and at 250 it reads row 250
// again, so both columns show the same reward.
constexpr int kLastLevel = 250;
// The marker's local x when the bar is full.
constexpr float kMarkerTrack = 424;
}  // namespace

// ---- the offline reward -----------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Battle_Offline_Panel::Widgets() {
    using Vantor::Widget;
    // OnInit fetches widgets by these same paths, so a path renamed here must be renamed there
    // too.
    const std::string b = "Bg/";
    return {Widget<Text>(b + "Title_Text"), Widget<Button>(b + "Close_Btn"), Widget<Text>(b + "OfflineTime_Text"),
            Widget<Image>(b + "ProgramFill_img"), Vantor::Node(b + "CurentTimerBG_Trans"),
            Widget<Text>(b + "ProgramFill_Text"), Widget<Text>(b + "CurOfflineName_Text"),
            Widget<Image>(b + "CurRewarIcon_img"), Widget<Text>(b + "CurReward_Text"),
            Widget<Text>(b + "NextOfflineName_Text"), Widget<Image>(b + "NextRewarIcon_img"),
            Widget<Text>(b + "NextReward_Text"), Widget<Image>(b + "RewardIcon_img"), Widget<Text>(b + "RewardAmount_Text"),
            Widget<Text>(b + "GetMgrTitle_Text"), Widget<Text>(b + "GetMgrDesc_Text"), Widget<Button>(b + "GetMgr_Btn"),
            Widget<Text>(b + "GetMgr_Btn/GetMgrBtn_Text"), Widget<Button>(b + "Sure_btn"),
            Widget<Text>(b + "Sure_btn/Sure_Text")};
}

void Battle_Offline_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    const std::string b = "Bg/";
    battle::SetText(bind.Get<Text>(b + "Title_Text"), battle::Lang(74, 20));
    battle::SetText(bind.Get<Text>(b + "CurOfflineName_Text"), battle::Lang(74, 21));
    battle::SetText(bind.Get<Text>(b + "NextOfflineName_Text"), battle::Lang(74, 22));
    battle::SetText(bind.Get<Text>(b + "GetMgr_Btn/GetMgrBtn_Text"), battle::Lang(74, 14));
    battle::SetText(bind.Get<Text>(b + "GetMgrTitle_Text"), battle::Lang(74, 23));
    battle::SetText(bind.Get<Text>(b + "GetMgrDesc_Text"), LanguageMgr::GetTranstionStr(74, 24, "10"));
    battle::SetText(bind.Get<Text>(b + "Sure_btn/Sure_Text"), battle::Lang(1, 11));
    // Handles are kept only for the widgets OnShow rewrites; the texts above are set here and need
    // none.
    OfflineTime_Text = bind.Get<Text>(b + "OfflineTime_Text");
    CurReward_Text = bind.Get<Text>(b + "CurReward_Text");
    NextReward_Text = bind.Get<Text>(b + "NextReward_Text");
    ProgramFill_Text = bind.Get<Text>(b + "ProgramFill_Text");
    RewardAmount_Text = bind.Get<Text>(b + "RewardAmount_Text");
    RewardIcon_img = bind.Get<Image>(b + "RewardIcon_img");
    CurRewarIcon_img = bind.Get<Image>(b + "CurRewarIcon_img");
    NextRewarIcon_img = bind.Get<Image>(b + "NextRewarIcon_img");
    ProgramFill_img = bind.Get<Image>(b + "ProgramFill_img");
    CurentTimerBG_Trans = bind.Object(b + "CurentTimerBG_Trans");
    // Both buttons take the paying route, so dismissing the dialog with the close button does not
    // forfeit the reward.
    battle::OnClick(bind.Get<Button>(b + "Close_Btn"), [this] { OnCloseClick(); });
    battle::OnClick(bind.Get<Button>(b + "Sure_btn"), [this] { OnCloseClick(); });
    // This handler neither pays nor closes the dialog itself; the reward stays pending until one
    // of the two buttons above is pressed.
    battle::OnClick(bind.Get<Button>(b + "GetMgr_Btn"),
                    [] { Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_Offline); });
}

void Battle_Offline_Panel::OnShow(UIDataPtr) {
    const float cap = battle::OfflineCap();
    const int t = battle::OfflineSeconds();
    battle::SetText(OfflineTime_Text.get(),
                    engine::Format("{0}{1}{2}{3}", t / 3600, battle::Lang(1, 1), t % 3600 / 60, battle::Lang(1, 2)));
    GlobalMethod* gm = GlobalMethod::Existing();
    // Without a GlobalMethod the dialog falls back to the row of level 1.
    const int level = gm ? gm->totalLevel : 1;
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(level);
    const BattleLevel_PropertyBase& next = BattleLevel_DataGetter::GetDataByID(std::min(level + 1, kLastLevel));
    // Kept for OnCloseClick, which pays this item even if the level has changed while the dialog
    // was open.
    rewardID = row.OfflineGoodID;
    if (auto* i = RewardIcon_img.get()) i->sprite = Battle_RewardLayout_Item::Icon(rewardID, false);
    if (auto* i = CurRewarIcon_img.get()) i->sprite = Battle_RewardLayout_Item::Icon(rewardID, true);
    if (auto* i = NextRewarIcon_img.get()) i->sprite = Battle_RewardLayout_Item::Icon(next.OfflineGoodID, true);
    battle::SetText(CurReward_Text.get(), engine::Format("{0}/{1}", row.OfflineTimeRate, battle::Lang(1, 2)));
    battle::SetText(NextReward_Text.get(), engine::Format("{0}/{1}", next.OfflineTimeRate, battle::Lang(1, 2)));
    battle::SetText(ProgramFill_Text.get(), LanguageMgr::GetTranstionStr(74, 24, static_cast<int>(cap / 3600)));
    // Only the current level's rate earns; the next level's row is a preview. The amount is fixed
    // here, so the player is paid the number shown.
    rewardAmount = battle::OfflineAmount(row.OfflineTimeRate);
    battle::SetText(RewardAmount_Text.get(), std::to_string(rewardAmount));
    const float fill = static_cast<float>(t) / cap;
    if (auto* f = ProgramFill_img.get()) f->setFillAmount(fill);
    if (engine::GameObject* m = CurentTimerBG_Trans.get()) {
        engine::Vector3 p = m->transform()->localPosition();
        // Bar and marker share one fraction: 3600 seconds of a 7200 second cap gives 0.5, which
        // puts the marker at x 212. The y and z read above are written back unchanged.
        p.x = fill * kMarkerTrack;
        m->transform()->setLocalPosition(p);
    }
}

// Pays first, then clears the amount and the stored time, and only then updates the other screens
// and closes.
void Battle_Offline_Panel::OnCloseClick() {
    if (rewardAmount > 0) battle::Grant(rewardID, engine::BigInteger(rewardAmount));
    // A second press before the dialog is gone finds 0 here and grants nothing more.
    rewardAmount = 0;
    // Reset even when the amount was 0, so time that earned nothing is not carried over to the
    // next reward.
    if (BattleData* b = battle::Data()) b->battleOfflineTime = 0;
    IBattleMainPanel& main = Vantor::Served<IBattleMainPanel>::Get();
    if (main.Exists()) main.FlashOfflineProgress(0);
    Vantor::Served<IMainMenuPanel>::Get().SetBattleRedPoint(false);
    if (GlobalMethod* gm = GlobalMethod::Existing()) gm->startCheckRedPoint = true;
    ClosePanel();
}

// ---- the quit notice --------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Battle_Notice_Panel::Widgets() {
    using Vantor::Widget;
    const std::string b = "Bg/";
    return {Widget<Text>(b + "Title_Text"), Widget<Button>(b + "Close_Btn"), Widget<Text>(b + "Nitice_Text"),
            Widget<Button>(b + "Cancle_btn"), Widget<Text>(b + "Cancle_btn/Cancle_Text"), Widget<Button>(b + "Sure_btn"),
            Widget<Text>(b + "Sure_btn/Sure_Text")};
}

void Battle_Notice_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    const std::string b = "Bg/";
    battle::SetText(bind.Get<Text>(b + "Sure_btn/Sure_Text"), battle::Lang(1, 11));
    battle::SetText(bind.Get<Text>(b + "Cancle_btn/Cancle_Text"), battle::Lang(1, 12));
    battle::SetText(bind.Get<Text>(b + "Title_Text"), battle::Lang(74, 17));
    Nitice_Text = bind.Get<Text>(b + "Nitice_Text");
    // The default wording, which OnShow replaces when the caller supplies its own.
    battle::SetText(Nitice_Text.get(), battle::Lang(74, 18));
    // Cancelling only closes the notice; the fight is resumed by OnHide, so these two handlers
    // need not do it.
    battle::OnClick(bind.Get<Button>(b + "Cancle_btn"), [this] { ClosePanel(); });
    battle::OnClick(bind.Get<Button>(b + "Close_Btn"), [this] { ClosePanel(); });
    battle::OnClick(bind.Get<Button>(b + "Sure_btn"), [this] { Sure(); });
}

void Battle_Notice_Panel::OnShow(UIDataPtr data) {
    // The panel can be shown again after a confirmed quit, and a flag left true would make OnHide
    // leave the next fight paused.
    quitting_ = false;
    // The cast gives null for missing data or data of another type, and the text is then left as
    // it is.
    if (auto* d = dynamic_cast<Battle_Notice_PanelData*>(data.get())) battle::SetText(Nitice_Text.get(), d->noticeStr);
    // Whoever opens the notice over a running fight, the fight stands still behind it.
    if (auto* fight = Vantor::UIMgr::Inst()->GetUIByAllUIDic<Battle_Fight_Panel>())
        if (Vantor::UIMgr::Inst()->CheckUIIsShow<Battle_Fight_Panel>()) fight->PauseFightOnly();
}

// Runs for a cancel and for a confirmed quit alike; quitting_ tells them apart.
void Battle_Notice_Panel::OnHide() {
    if (quitting_) return;
    if (auto* fight = Vantor::UIMgr::Inst()->GetUIByAllUIDic<Battle_Fight_Panel>()) fight->ResumeFight();
}

void Battle_Notice_Panel::Sure() {
    // Only a fight still running can be quit (it may have ended meanwhile).
    Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
    Battle_Fight_Panel* fight = ui->GetUIByAllUIDic<Battle_Fight_Panel>();
    // Must be set before ClosePanel, or OnHide would resume the fight just before it is hidden. It
    // is set even if the fight has already ended.
    quitting_ = true;
    // Only the cost depends on this test. When the fight is over no chance is spent, yet the
    // music, the hiding and the return to the mall below still follow.
    if (fight && ui->CheckUIIsShow<Battle_Fight_Panel>() && fight->Running()) {
        battle::ReduceJoinCount();
        IBattleMainPanel& main = Vantor::Served<IBattleMainPanel>::Get();
        // Refreshed after the count was reduced, so the main panel can show the new number.
        if (main.Exists()) main.FlashJoinState();
    }
    battle::PlayMallMusic();
    ClosePanel();
    ui->HideUI<Battle_Fight_Panel>();
    Vantor::Served<IScreens>::Get().ShowUI("TopmostPanel");
}
