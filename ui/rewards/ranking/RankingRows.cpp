/*
 * Fills the single rows of the ranking, reward and room detail lists and holds the reward rules
 * that the panels share. Each row type looks up its child widgets once, on first use, through
 * Bind, so a panel may fill a row before anything else has run on it. A ranking row compares its
 * place with the player's saved place and shows either the player or the matching rival. The
 * RankingRewards functions pick the reward band for a place, draw its awards and work out when the
 * next reward is due.
 */
#include "ui/rewards/ranking/RankingRows.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/MallRoomRecords.h"
#include "player/RankingSave.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
std::string PerMinute(const engine::BigInteger& v) { return GlobalMethod::Inst()->NumberExtension(v) + "/min"; }
}  // namespace

// ---- RankingListItem ------------------------------------------------------------------------

std::vector<std::string> RankingListItem::WidgetNames() {
    return {"rankingText_text", "name_text", "cambatPower_text", "playerBG_obj"};
}

// Called at the start of the filling methods, since rows added by GrowRows may be filled right
// after they are created. The flag keeps later calls from searching the children again.
void RankingListItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    rankingText_text = Child<ui::Text>(t, "rankingText_text");
    name_text = Child<ui::Text>(t, "name_text");
    cambatPower_text = Child<ui::Text>(t, "cambatPower_text");
    playerBG_obj = ChildObject(t, "playerBG_obj");
}

// index counts places from 0, so index 0 is place 1. The rivals' list does not contain the player
// and has to be in ranking order, because a rival's position in it decides the place shown.
void RankingListItem::OnBegin(int index) {
    Bind();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto save = mgr->GetRankingSave();
    if (!save || !mgr->data) return;
    // Filled afresh each time: a row that kept its rival while the player stayed below it would
    // go on showing that rival after the player dropped into its place.
    Active(playerBG_obj, false);
    if (save->curRanking == index + 1) {
        IsPlayer(index);
        // The first row to show the player registers itself; the panel clears the entry on each
        // show.
        if (rankingListPanel && !rankingListPanel->PlayerRow()) rankingListPanel->SetPlayerRow(this);
        return;
    }
    // Rivals below the player sit one place lower than their list position suggests. With the
    // player at place 3, index 1 shows rival 1, index 2 is the player, and index 3 shows rival 2.
    const int rival = save->curRanking < index + 1 ? index - 1 : index;
    const auto& robots = mgr->data->robotList;
    if (rival < 0 || rival >= static_cast<int>(robots.size()) || !robots[static_cast<size_t>(rival)]) return;
    const auto& robot = robots[static_cast<size_t>(rival)];
    RankingSave = robot;
    // Name and font are rewritten only when the rival changes. showsPlayer is needed as well:
    // IsPlayer overwrites the name but leaves NameIndex alone, so if the same rival came back, the
    // index alone would match and the player's name would stay.
    if (robot->nameIndex != NameIndex || showsPlayer) {
        const int count = RankList_DataGetter::GetArrayLenth();
        // A name index outside the table gives a blank record, and so an empty name, instead of a
        // read past the table's end.
        if (robot->nameIndex >= 0 && robot->nameIndex < count) RankList_Pro = RankList_DataGetter::GetDataByIndex(robot->nameIndex);
        else RankList_Pro = RankList_PropertyBase{};
        SetText(name_text, RankList_Pro.EnglishName);
        if (auto* t = name_text.get()) t->font = robot->nameIndex >= kThaiNameIndex ? "Thai" : "Normal";
        NameIndex = robot->nameIndex;
    }
    showsPlayer = false;
    // Score and place are written on every fill, since both can change while the rival stays the
    // same.
    SetText(cambatPower_text, PerMinute(robot->floos));
    SetText(rankingText_text, std::to_string(index + 1));
}

// Lets go of the rival shown before and sets the normal font, because the row may last have held a
// name in the Thai font.
void RankingListItem::IsPlayer(int index) {
    Bind();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    showsPlayer = true;
    RankingSave.reset();
    SetText(name_text, mgr->GetPlayerName());
    if (auto* t = name_text.get()) t->font = "Normal";
    SetText(cambatPower_text, PerMinute(mgr->GetPlayerFloos()));
    SetText(rankingText_text, std::to_string(index + 1));
    Active(playerBG_obj, true);
}

// Changes just the name; the caller has to make sure that this row is the one showing the player.
void RankingListItem::ChangeName() {
    Bind();
    SetText(name_text, PlayerDataMgr::Inst()->GetPlayerName());
}

// ---- RewardListItem -------------------------------------------------------------------------

void RewardListItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    Ranking_Nbtn = Child<ComButton>(t, "Ranking_Nbtn");
    Ranking_Text = Child<ui::Text>(t, "Ranking_Text");
    bg_icon = Child<ui::Image>(t, "bg_icon");
    box_Nbtn = Child<ComButton>(t, "award_obj4/box_Nbtn");
    RankingRewards::BindAwards(t, award_obj, award_text);
}

// The table record is loaded on the first valid call and kept. Later calls use index just for the
// look of the row, so a row has to keep the same index for record and look to agree.
void RewardListItem::Onbegain(int index) {
    Bind();
    if (!rowBound_) {
        if (index < 0 || index >= Tower_RankingAward_DataGetter::GetArrayLenth()) return;
        rankingAward_prop = Tower_RankingAward_DataGetter::GetDataByIndex(index);
        rowBound_ = true;
    }
    SetText(Ranking_Text, RankingRewards::BandText(rankingAward_prop.floos));
    // The first three bands have a look of their own and the rest share the fourth: index 2 gives
    // look 2, index 7 gives look 3. bgArr therefore needs four entries.
    const int look = index < 3 ? index : 3;
    if (auto* b = Ranking_Nbtn.get()) {
        if (look == 0) b->SetNormal();
        else if (look == 1) b->ShowOtherColorBtn();
        else if (look == 2) b->SetGray();
        else b->SetMaxLevSprite();
    }
    if (auto* bg = bg_icon.get()) bg->sprite.name = bgArr[static_cast<size_t>(look)];
    RankingRewards::ShowAwards(rankingAward_prop, award_obj, award_text, box_Nbtn.get());
}

// ---- DetailsItem ----------------------------------------------------------------------------

void DetailsItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    Icon = Child<ui::Image>(t, "Icon");
    lock_obj = ChildObject(t, "lock_obj");
    name_text = Child<ui::Text>(t, "name_text");
    lvText = Child<ui::Text>(t, "lvText");
    prob1name_text = Child<ui::Text>(t, "prob1name_text");
    prob1prob_text = Child<ui::Text>(t, "prob1prob_text");
    prob2name_text = Child<ui::Text>(t, "prob2name_text");
    prob2prob_text = Child<ui::Text>(t, "prob2prob_text");
    prob3name_text = Child<ui::Text>(t, "prob3name_text");
    prob3prob_text = Child<ui::Text>(t, "prob3prob_text");
}

// Set from both Start and OnInit, so the labels are there whichever of the two runs first.
void DetailsItem::SetLabels() {
    SetText(prob1name_text, LanguageMgr::GetTranstionStr(38, 5) + ":");
    SetText(prob2name_text, LanguageMgr::GetTranstionStr(38, 4) + ":");
    SetText(prob3name_text, LanguageMgr::GetTranstionStr(38, 6) + ":");
}

void DetailsItem::Start() {
    Bind();
    SetLabels();
}

// index is the stage number within the room. It selects the stage record, and ten times its value
// is the room level that opens the stage.
void DetailsItem::OnInit(const Vantor::ClassRoomSave& room, int index) {
    Bind();
    SetLabels();
    GlobalMethod* gm = GlobalMethod::Inst();
    ShopRoomBasic_proper = StoreAreaBasic_DataGetter::GetDataByID(room.id);
    ShopRoomStage_proper = StoreAreaStage_DataGetter::GetDataBySameID(room.id, index);
    const int chapter = PlayerDataMgr::Inst()->GetGameChaperId();
    // Each chapter has its own icon atlas, so chapter 2 loads from "RoomLevelIcon2".
    if (auto* img = Icon.get())
        img->sprite = ResMgr::Inst()->LoadTexture("RoomLevelIcon" + std::to_string(chapter), ShopRoomStage_proper.ImageName);
    // At room level 25, stages 1 and 2 are open and stage 3 is locked; it opens at level 30, the
    // "LV.30" written below.
    Active(lock_obj, room.roomLevel / 10 < index);
    SetText(name_text, LanguageMgr::GetTranstionStr(ShopRoomStage_proper.TierNameID));
    SetText(lvText, engine::Format("LV.{0}", index * 10));
    SetText(prob1prob_text, " +" + gm->NumberExtension(ShopRoomStage_proper.AdvancePrice));
    SetText(prob2prob_text, " +" + gm->NumberExtension(ShopRoomBasic_proper.PromoteStoreLevel));
    SetText(prob3prob_text, engine::Format("  {0}%", ShopRoomStage_proper.DealRate));
}

// ---- shared reward rules --------------------------------------------------------------------

namespace RankingRewards {

// Joins the limits of a band with a dash: 4 and 10 give "4-10", a single 1 gives "1", and an empty
// list gives an empty text.
std::string BandText(const std::vector<int32_t>& floos) {
    std::string s;
    for (size_t i = 0; i < floos.size(); ++i) s += (i ? "-" : "") + std::to_string(floos[i]);
    return s;
}

// Gives each copy the same kind of row component as its source. The new component starts with
// default fields, so links such as rankingListPanel have to be set after this call.
void GrowRows(engine::Transform* list, int count) {
    PanelUi::GrowList(list, count, [](engine::GameObject* from, engine::GameObject* to) {
        if (from->GetComponent<RankingListItem>()) to->AddComponent<RankingListItem>();
        if (from->GetComponent<RewardListItem>()) to->AddComponent<RewardListItem>();
    });
}

// Group n is stored at position n - 1, the order ShowAwards relies on. The vectors are cleared
// first, so binding again does not append a second set.
void BindAwards(engine::Transform* root, std::vector<ObjectH>& groups, std::vector<TextH>& texts) {
    groups.clear();
    texts.clear();
    for (int n = 1; n <= 4; ++n) {
        const std::string g = "award_obj" + std::to_string(n);
        groups.push_back(ChildObject(root, g));
        texts.push_back(Child<ui::Text>(root, g + "/award_text" + std::to_string(n)));
    }
}

void ShowAwards(const Tower_RankingAward_PropertyBase& row, const std::vector<ObjectH>& groups,
                const std::vector<TextH>& texts, ComButton* box) {
    // All groups are hidden first, so that none stays visible from the row shown before.
    for (const auto& g : groups) Active(g, false);
    // Types 1 to 4 map to groups 0 to 3, and higher types share group 3, the box. Type 0 gives -1
    // and is skipped by the range check.
    auto group = [](int t) { return t > 4 ? 3 : t - 1; };
    for (int t : row.AwardType)
        if (int g = group(t); g >= 0 && g < static_cast<int>(groups.size())) Active(groups[static_cast<size_t>(g)], true);
    auto text = [&](size_t i, const std::string& s) {
        if (i < texts.size()) SetText(texts[i], s);
    };
    // Types and numbers are read in pairs up to the end of the shorter list. Types 1 and 5 with
    // numbers 20 and 2 put "20" in the first group and "x2" in the fourth, with the box look for
    // type 5. If a row held two box types, the later one would decide both text and look.
    for (size_t i = 0; i < row.AwardType.size() && i < row.AwardNumber.size(); ++i) {
        const int t = row.AwardType[i];
        const int n = row.AwardNumber[i];
        switch (t) {
            case 1: text(0, std::to_string(n)); break;
            case 2: text(1, GlobalMethod::Inst()->NumberExtension(n)); break;
            case 3: text(2, std::to_string(n) + "min"); break;
            case 4: case 5: case 6:
                text(3, "x" + std::to_string(n));
                if (box) t == 4 ? box->SetGray() : t == 5 ? box->ShowOtherColorBtn() : box->SetNormal();
                break;
            default: break;
        }
    }
}

// Bands have to be sorted by place, because the first middle band whose upper limit reaches the
// place wins. With bands 1, 2, 3, 4-10 and 11-50, place 7 passes the limits 2 and 3 and stops at
// 10, giving 4-10. Place 60 lies past the start of the last band and gets that band directly,
// while place 11 fits no middle band and reaches it through the final return. An empty table gives
// null, which callers have to check.
const Tower_RankingAward_PropertyBase* RowForPlace(int place) {
    const auto& rows = Tower_RankingAward_DataGetter::GetArray();
    if (rows.empty()) return nullptr;
    auto first = [](const Tower_RankingAward_PropertyBase& r) { return r.floos.empty() ? 0 : r.floos[0]; };
    if (place == first(rows.front())) return &rows.front();
    if (place > first(rows.back())) return &rows.back();
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        const auto& r = rows[i];
        const int upper = r.floos.size() >= 2 ? r.floos[1] : first(r);
        if (upper >= place) return &r;
    }
    // No band covers the place: the last band (the widest) rather than nothing.
    return &rows.back();
}

// Counts from midnight of the claim day, not from the hour of the claim. With a period of 7 days,
// a claim at 18:00 is followed by the next reward after 6 days and 6 hours.
engine::DateTime NextTime(engine::DateTime lastClaim, int awardDays) {
    return lastClaim.Date().AddDays(static_cast<double>(awardDays));
}

int SecondsLeft(engine::DateTime now, engine::DateTime lastClaim, int awardDays) {
    // Fractions are cut off, so with 0.9 seconds left the reward already counts as due.
    const double s = std::trunc((NextTime(lastClaim, awardDays) - now).TotalSeconds());
    if (!(s > 0)) return 0;
    // Capped at the largest int, because converting a larger double to int is undefined.
    return s >= 2147483647.0 ? 2147483647 : static_cast<int>(s);
}

// Hours are not split into days, so they can pass 24: 90061 seconds gives "25:01:01". Zero and
// negative values show as "00:00:00".
std::string Countdown(int seconds) {
    if (seconds <= 0) return "00:00:00";
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two((seconds / 60) % 60) + ":" + two(seconds % 60);
}

}  // namespace RankingRewards
