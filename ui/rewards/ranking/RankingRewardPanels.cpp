/*
 * Shows what a ranking place earns and hands the reward over. On the claim screen, OnShow looks up
 * the table row for the saved place and keeps a copy of it, and both buttons lead to Claim, which
 * passes that copy to the ranking save once per show. The list screen grows one row per reward
 * band in OnInit and refills them on each show. Both draw their awards through the shared
 * RankingRewards helpers, while the list screen takes its remaining time from RankingListPanel.
 */
#include "ui/rewards/ranking/RankingRewardPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/RankingSave.h"
#include "ui/IScreens.h"
#include "ui/rewards/ranking/RankingListPanel.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
constexpr const char* kRewardRows = "Rows/Viewport/Content";
// Declares the four award groups under a path prefix. With "Awards/" the first pair is
// "Awards/award_obj1" and "Awards/award_obj1/award_text1". The names have to match those
// BindAwards builds, and just the fourth group has a box button.
std::vector<Vantor::WidgetDecl> AwardDecls(const std::string& prefix) {
    std::vector<Vantor::WidgetDecl> d;
    for (int n = 1; n <= 4; ++n) {
        const std::string g = prefix + "award_obj" + std::to_string(n);
        d.push_back(Vantor::Node(g));
        d.push_back(Vantor::Widget<ui::Text>(g + "/award_text" + std::to_string(n)));
    }
    d.push_back(Vantor::Widget<ComButton>(prefix + "award_obj4/box_Nbtn"));
    return d;
}
}  // namespace

// ---- RankingReceivePanel --------------------------------------------------------------------

RankingReceivePanel::RankingReceivePanel() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> RankingReceivePanel::Widgets() {
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> d = {Widget<ui::Text>("Ranking_Text"), Widget<ui::Text>("Reward_Text"),
                                         Widget<ui::Text>("Head_Text"), Widget<ui::Button>("Receive_Btn"),
                                         Widget<ui::Text>("Receive_Btn/ReceiveBtn_text"), Widget<ui::Button>("Close_btn")};
    for (auto& a : AwardDecls("Awards/")) d.push_back(a);
    return d;
}

void RankingReceivePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    Ranking_Text = TextH(bind.Get<ui::Text>("Ranking_Text"));
    Reward_Text = TextH(bind.Get<ui::Text>("Reward_Text"));
    Head_Text = TextH(bind.Get<ui::Text>("Head_Text"));
    ReceiveBtn_text = TextH(bind.Get<ui::Text>("Receive_Btn/ReceiveBtn_text"));
    Receive_Btn = ButtonH(bind.Get<ui::Button>("Receive_Btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    box_Nbtn = ComButtonH(bind.Get<ComButton>("Awards/award_obj4/box_Nbtn"));
    engine::Transform* awards = transform()->Find("Awards");
    // The lookup starts at the Awards node, so BindAwards uses the group names without the prefix.
    RankingRewards::BindAwards(awards, award_obj, award_text);
    LanguageMgr::SetTranstionStr(Reward_Text.get(), 76, 9);
    LanguageMgr::SetTranstionStr(Head_Text.get(), 76, 8);
    LanguageMgr::SetTranstionStr(ReceiveBtn_text.get(), 72, 6);
    OnClick(Receive_Btn, [this] { Claim(); });
    // Closing claims the reward too.
    OnClick(Close_btn, [this] { Claim(); });
}

void RankingReceivePanel::OnShow(UIDataPtr) {
    // The panel can be shown again after a claim, so each show has to allow a new payment.
    paid = false;
    auto save = PlayerDataMgr::Inst()->GetRankingSave();
    // Without a save the player counts as place 500, which gets the same language line as the
    // places beyond it.
    const int place = save ? save->curRanking : 500;
    if (place >= 500) LanguageMgr::SetTranstionStr(Ranking_Text.get(), 76, 12);
    else LanguageMgr::SetTranstionStr(Ranking_Text.get(), 76, 15, {engine::Format("<color=#63FD06>{0}</color>", place)});
    const Tower_RankingAward_PropertyBase* row = RankingRewards::RowForPlace(place);
    // RowForPlace gives null just for an empty table. The blank row used then has no award types,
    // so ShowAwards hides all the groups, and hasRow keeps Claim from paying it.
    hasRow = row != nullptr;
    Tower_RankingAward = row ? *row : Tower_RankingAward_PropertyBase{};
    RankingRewards::ShowAwards(Tower_RankingAward, award_obj, award_text, box_Nbtn.get());
}

// The flag is set before anything is paid, so a second click on either button while the panel is
// closing returns at once. Without a save or a table row nothing is paid, but the main menu is
// still told and the panel still closes, so the player is not held here.
void RankingReceivePanel::Claim() {
    if (paid) return;
    paid = true;
    auto save = PlayerDataMgr::Inst()->GetRankingSave();
    if (save && hasRow) save->ReceiveReward(Tower_RankingAward);
    Vantor::Served<IMainMenuPanel>::Get().ComputeReceiveAward_rankingList();
    ClosePanel();
}

// ---- RewardListPanel ------------------------------------------------------------------------

RewardListPanel::RewardListPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> RewardListPanel::Widgets() {
    using Vantor::Widget;
    return {Widget<ui::Button>("close_btn"), Widget<ui::Text>("Head_Text"), Widget<ui::Text>("RewardTime_text"),
            Vantor::List<RewardListItem>(kRewardRows, 1)};
}

void RewardListPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    close_btn = ButtonH(bind.Get<ui::Button>("close_btn"));
    Head_Text = TextH(bind.Get<ui::Text>("Head_Text"));
    RewardTime_text = TextH(bind.Get<ui::Text>("RewardTime_text"));
    // The template row and a copy of it for each further band of the table.
    RankingRewards::GrowRows(transform()->Find(kRewardRows), Tower_RankingAward_DataGetter::GetArrayLenth());
    // Rebuilt after GrowRows, so that the list holds the copies as well as the template row.
    rewardListItem.clear();
    for (RewardListItem* row : bind.Children<RewardListItem>(kRewardRows)) rewardListItem.emplace_back(row);
    OnClick(close_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    });
    LanguageMgr::SetTranstionStr(Head_Text.get(), 76, 10);
    FillRows();
}

// List row i shows table band i. Rows beyond the table are hidden; with an empty table that
// applies to the template row, which exists even when there is nothing to show. Each row keeps the
// band it loaded first, so a row has to be given the same index on every call.
void RewardListPanel::FillRows() {
    const int bands = Tower_RankingAward_DataGetter::GetArrayLenth();
    for (size_t i = 0; i < rewardListItem.size(); ++i) {
        RewardListItem* row = rewardListItem[i].get();
        if (!row) continue;
        const bool used = static_cast<int>(i) < bands;
        row->gameObject()->SetActive(used);
        if (used) row->Onbegain(static_cast<int>(i));
    }
}

void RewardListPanel::OnShow(UIDataPtr) {
    FillRows();
    offlineTimer = static_cast<float>(RankingListPanel::SecondsLeft());
}

// The remaining time is read anew each frame instead of subtracting frame time, so a slow or
// paused frame leaves no error in the countdown.
void RewardListPanel::Update() {
    if (offlineTimer < 0) return;
    const int left = RankingListPanel::SecondsLeft();
    offlineTimer = static_cast<float>(left);
    SetText(RewardTime_text, LanguageMgr::GetTranstionStr(76, 7) + GlobalMethod::TimeToString(left));
}
