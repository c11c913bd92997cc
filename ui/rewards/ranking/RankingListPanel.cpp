/*
 * Drives a ranking screen whose rows fill in over several frames. OnInit binds the widgets, grows
 * the list to the size the table asks for and links the rows to the panel, so that the row showing
 * the player can register itself here. OnShow settles the player's place, fills the three podium
 * rows at once and resets index; Update then fills one list row per frame and rewrites the
 * countdown. The rows read the place from the ranking save, so it has to be settled before the
 * first of them is filled.
 */
#include "ui/rewards/ranking/RankingListPanel.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "mall/events/RobotMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/RankingSave.h"
#include "tables/Tower_RankingList.h"
#include "ui/IScreens.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
constexpr const char* kRows = "List/Viewport/Content";
IScreens& Screens() { return Vantor::Served<IScreens>::Get(); }
// Read from the table's first row. An empty table gives 0, which leaves the list without rows.
int RenderCount() {
    return Tower_RankingList_DataGetter::GetArrayLenth() > 0 ? Tower_RankingList_DataGetter::GetDataByIndex(0).RenderCount : 0;
}
// Length of a reward period in days. With an empty table it is 0, so the reward falls due at the
// midnight that began the day of the last claim.
int AwardDays() {
    return Tower_RankingList_DataGetter::GetArrayLenth() > 0 ? Tower_RankingList_DataGetter::GetDataByIndex(0).AwardDayTime : 0;
}
}  // namespace

RankingListPanel::RankingListPanel() {
    uiLevel = Vantor::UILevel::View;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> RankingListPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Button>("close_btn"), Widget<ui::Button>("rankinglist_btn"), Widget<ui::Button>("change_btn"),
            Widget<ui::Button>("Tips_btn"), Widget<ui::Text>("head1_Text"), Widget<ui::Text>("ranking_Text"),
            Widget<ui::Text>("DownTime_text"), Widget<ui::Text>("MyRankingDec_Text"),
            Widget<ui::Text>("MyRankingCount_Text"), Widget<ui::Text>("name_Text"), Widget<ui::Text>("myComein_Text"),
            Node("RankingMsg_obj"), Widget<ui::Text>("RankingMsg_obj/RankingTipsHed_Text"),
            Widget<ui::Text>("RankingMsg_obj/RankingTipsDec_Text"), Widget<ui::Button>("RankingMsg_obj/closeTips_btn"),
            Widget<RankingListItem>("nub1_obj/nub1_Item"), Widget<RankingListItem>("nub2_obj/nub2_Item"),
            Widget<RankingListItem>("nub3_obj/nub3_Item"), Widget<ui::ScrollRect>("List"),
            Vantor::List<RankingListItem>(kRows, 1)};
}

void RankingListPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* p) { return TextH(bind.Get<ui::Text>(p)); };
    auto button = [&](const char* p) { return ButtonH(bind.Get<ui::Button>(p)); };
    close_btn = button("close_btn");
    rankinglist_btn = button("rankinglist_btn");
    change_btn = button("change_btn");
    Tips_btn = button("Tips_btn");
    closeTips_btn = button("RankingMsg_obj/closeTips_btn");
    head1_Text = text("head1_Text");
    ranking_Text = text("ranking_Text");
    DownTime_text = text("DownTime_text");
    MyRankingDec_Text = text("MyRankingDec_Text");
    MyRankingCount_Text = text("MyRankingCount_Text");
    name_Text = text("name_Text");
    myComein_Text = text("myComein_Text");
    RankingTipsHed_Text = text("RankingMsg_obj/RankingTipsHed_Text");
    RankingTipsDec_Text = text("RankingMsg_obj/RankingTipsDec_Text");
    RankingMsg_obj = ObjectH(bind.Object("RankingMsg_obj"));
    nub1_Item = engine::Handle<RankingListItem>(bind.Get<RankingListItem>("nub1_obj/nub1_Item"));
    nub2_Item = engine::Handle<RankingListItem>(bind.Get<RankingListItem>("nub2_obj/nub2_Item"));
    nub3_Item = engine::Handle<RankingListItem>(bind.Get<RankingListItem>("nub3_obj/nub3_Item"));
    scroll_ = engine::Handle<ui::ScrollRect>(bind.Get<ui::ScrollRect>("List"));
    // The podium and the list together show RenderCount places: the template row and
    // RenderCount − 4 copies of it.
    rows_ = RenderCount() - 3;
    // A RenderCount below 3 would make the count negative. With 10, the podium takes three places
    // and rows_ is 7.
    if (rows_ < 0) rows_ = 0;
    RankingRewards::GrowRows(transform()->Find(kRows), rows_);
    itemList.clear();
    // Collected after GrowRows, so that the copies are included along with the template row.
    for (RankingListItem* row : bind.Children<RankingListItem>(kRows)) itemList.emplace_back(row);
    // A copied row gets a fresh component from GrowRows, so the link to this panel is set after
    // growing. Without the link a row still fills, but it cannot report itself as the player's
    // row.
    for (auto* row : {nub1_Item.get(), nub2_Item.get(), nub3_Item.get()})
        if (row) row->rankingListPanel = this;
    for (auto& row : itemList)
        if (row) row->rankingListPanel = this;
    // Rows past rows_ are hidden; when rows_ is 0 that includes the template row.
    for (size_t i = 0; i < itemList.size(); ++i)
        if (auto* row = itemList[i].get()) row->gameObject()->SetActive(static_cast<int>(i) < rows_);

    OnClick(close_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    });
    // One button serves both states: at 0 seconds left it opens the claim screen, before that the
    // list of rewards.
    OnClick(rankinglist_btn, [] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        Screens().ShowUI(SecondsLeft() <= 0 ? "RankingReceivePanel" : "RewardListPanel");
    });
    OnClick(change_btn, [] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        Screens().ShowUI("RenamePanel");
    });
    OnClick(Tips_btn, [this] { Active(RankingMsg_obj, true); });
    OnClick(closeTips_btn, [this] { Active(RankingMsg_obj, false); });
    LanguageMgr::SetTranstionStr(head1_Text.get(), 76, 1);
    LanguageMgr::SetTranstionStr(ranking_Text.get(), 76, 8);
    LanguageMgr::SetTranstionStr(MyRankingDec_Text.get(), 76, 11);
    LanguageMgr::SetTranstionStr(RankingTipsHed_Text.get(), 76, 13);
    LanguageMgr::SetTranstionStr(RankingTipsDec_Text.get(), 76, 14);
    Active(RankingMsg_obj, false);
}

// Worked out from the saved claim time on each call, so nothing has to be counted down between
// frames. A missing ranking save gives 0, the same value as a reward that is due.
int RankingListPanel::SecondsLeft() {
    auto save = PlayerDataMgr::Inst()->GetRankingSave();
    if (!save) return 0;
    return RankingRewards::SecondsLeft(DataTimeHelp::Now(), save->getRewardTime, AwardDays());
}

void RankingListPanel::OnShow(UIDataPtr) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto save = mgr->GetRankingSave();
    if (!save || !mgr->data) return;
    // With an empty robotList, OnBegin finds no rival for a row and returns before writing its
    // texts, so the rivals are generated again before the place and the rows are worked out.
    if (mgr->data->robotList.empty()) {
        engine::Log::Error("机器人丢档了,重新生成");
        Vantor::RobotMgr::OnInit();
    }
    // Has to come before the OnBegin calls below, which compare curRanking with their own place.
    save->GetPlayerRanking();
    // A row registers itself only while no player row is set. Keeping the row of the last show
    // would make RushSchoolName write the player's name into a row that may now belong to a rival.
    playerItem = nullptr;
    // Makes Update fill the list again from its first row.
    index = 0;
    if (auto* r = nub1_Item.get()) r->OnBegin(0);
    if (auto* r = nub2_Item.get()) r->OnBegin(1);
    if (auto* r = nub3_Item.get()) r->OnBegin(2);
    if (auto* s = scroll_.get()) s->setVerticalNormalizedPosition(1);
    SetText(name_Text, mgr->GetPlayerName());
    SetText(myComein_Text, GlobalMethod::Inst()->NumberExtension(mgr->GetPlayerFloos()) + "/min");
    _NextTime = RankingRewards::NextTime(save->getRewardTime, AwardDays());
    offlineTimer = static_cast<float>(SecondsLeft());
    SetText(DownTime_text, RankingRewards::Countdown(SecondsLeft()));
    // From place 500 on, a language line stands in for the number; 499 is still shown as a number.
    if (save->curRanking >= 500) LanguageMgr::SetTranstionStr(MyRankingCount_Text.get(), 76, 12);
    else SetText(MyRankingCount_Text, std::to_string(save->curRanking));
}

void RankingListPanel::Update() {
    // List row 0 comes right after the podium, so it gets index 3 and shows place 4. A null row is
    // skipped but still counted, which keeps the later rows at their places.
    if (index < rows_ && index < static_cast<int>(itemList.size())) {
        if (auto* row = itemList[static_cast<size_t>(index)].get()) row->OnBegin(index + 3);
        ++index;
    }
    const int left = SecondsLeft();
    offlineTimer = static_cast<float>(left);
    SetText(DownTime_text, RankingRewards::Countdown(left));
}

// playerItem is null while no filled row shows the player, for instance when the place lies beyond
// the list; then just the panel's own name text changes.
void RankingListPanel::RushSchoolName() {
    if (playerItem) playerItem->ChangeName();
    SetText(name_Text, PlayerDataMgr::Inst()->GetPlayerName());
}
