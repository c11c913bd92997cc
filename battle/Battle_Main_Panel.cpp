/*
 * Fills the screen shown before a selling fight from three sources: the level table row for the
 * current total level, the saved battle data and the figures kept by GlobalMethod. OnInit binds
 * the widgets once and fixes the per-slot lists, and the Flash methods then redraw one part each
 * from current data. Order matters among them, because FlashFirePower and FlashLevelRequest store
 * myFirePower and goodsRequest, and FlashJoinState compares the two to pick the join button.
 * OnShow runs nearly the whole set, while the later callbacks rerun just the parts their change
 * touches. Starting the fight goes through OnJoinClick, which wants at least one manager in the
 * team.
 */
#include "battle/Battle_Main_Panel.h"

#include <algorithm>

#include "battle/BattleArt.h"
#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Fight_Panel.h"
#include "battle/Battle_MgrLayout_Item.h"
#include "battle/BattleResultPanels.h"
#include "battle/BattleOfflinePanels.h"
#include "battle/Battle_TeamUp_Panel.h"
#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/MathExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
// Width of the level path. From level 5 on it shows four levels behind the current one, the
// current one at index 4, and four ahead.
constexpr int kNodes = 9;
// Levels are numbered from 1 to 50 within a map, and FlashLevelPath uses this to carry a label
// over into the neighbouring map.
constexpr int kLevelsPerMap = 50;

GlobalMethod* GM() { return GlobalMethod::Existing(); }
// With no GlobalMethod around, the screen falls back to the row of level 1, so table lookups still
// get a usable id.
int TotalLevel() { return GM() ? GM()->totalLevel : 1; }
}  // namespace

// The paths here are the ones OnInit binds by, so a renamed node has to change in both places. For
// repeated layouts the inner widgets are declared on the first child alone, yet OnInit looks up
// the same child names under each sibling, which means the siblings must share one structure.
std::vector<Vantor::WidgetDecl> Battle_Main_Panel::Widgets() {
    using Vantor::Node;
    using Vantor::Nodes;
    using Vantor::Widget;
    return {Widget<Image>("Level_BG_img"), Widget<Text>("Title_Text"), Widget<Button>("Close_Btn"),
            Nodes("LevelLayout", kNodes), Widget<Text>("LevelLayout/Level0/levelText"),
            Node("LevelLayout/Level0/iconTypeObj_1"), Node("LevelLayout/Level0/iconTypeObj_2"),
            Node("LevelLayout/Level0/iconTypeObj_3"), Node("LevelLayout/Level0/lockTypeObj_1"),
            Node("LevelLayout/Level0/lockTypeObj_2"), Nodes("MarkerLayout", kNodes), Node("Marker"),
            Nodes("GoodsLayout", 3), Widget<Image>("GoodsLayout/Goods0/goodImg"),
            Widget<Image>("GoodsLayout/Goods0/goodTypeIconImg"), Widget<Text>("GoodsRequest_Text"), Node("BossRequest_obj"),
            Widget<Image>("BossRequest_obj/Boss1/BossIcon_img"), Widget<Text>("BossRequest_obj/Boss1/BossName_Text"),
            Widget<Text>("BossRequest_obj/Boss1/BossAmount_Text"), Widget<Image>("BossRequest_obj/Boss2/BossIcon_img"),
            Widget<Text>("BossRequest_obj/Boss2/BossName_Text"), Widget<Text>("BossRequest_obj/Boss2/BossAmount_Text"),
            Widget<Text>("Team_Text"), Widget<Text>("FirePower_Text"), Vantor::List<Battle_MgrLayout_Item>("TeamLayout", 5),
            Node("TeamLayout/Mgr0/bg_on"), Widget<Button>("TeamLayout/Mgr0/bg_off"),
            Widget<Battle_Mgr_Drag>("TeamLayout/Mgr0"), Widget<Text>("TeamLayout/Mgr0/bg_on/firePowerText"),
            Nodes("PropertyLayout", 4), Widget<Image>("PropertyLayout/Property1/tyepIcon"),
            Widget<Text>("PropertyLayout/Property1/properyNameText"), Widget<Text>("PropertyLayout/Property1/propertyText"),
            Widget<Button>("EditTeam_Btn"), Widget<Text>("EditTeam_Btn/EditTeam_Text"), Widget<Text>("Reward_Text"),
            Nodes("RewardLayout", 3), Node("RewardLayout/Reward0/rewardItemObj"),
            Widget<Image>("RewardLayout/Reward0/rewardItemObj/rewardIcon"),
            Widget<Text>("RewardLayout/Reward0/rewardItemObj/rewardAmountText"), Widget<Button>("Join_Btn"),
            Widget<Text>("Join_Btn/Join_Text"), Widget<Button>("RedJoin_Btn"), Widget<Text>("RedJoin_Btn/RedJoin_Text"),
            Widget<Button>("GreyJoin_Btn"), Widget<Text>("GreyJoin_Btn/GreyJoin_Text"), Widget<Text>("JoinCount_Text"),
            Node("DownTime_obj"), Widget<Text>("DownTime_obj/DownTimeTitle_Text"), Widget<Text>("DownTime_obj/DownTime_Text"),
            Widget<Button>("Offline_Btn"), Widget<Image>("Offline_Btn/OfflineFill_img"), Node("Offline_Btn/Stage1"),
            Node("Offline_Btn/Stage2"), Node("Offline_Btn/Stage3"), Node("Offline_Btn/Stage4"), Node("Offline_Btn/TurnLine"),
            Widget<Text>("Offline_Btn/OfflineAmount_Text")};
}

// Runs the one-time part: fixed texts, handles, click listeners and the per-slot lists. What
// depends on the level or the team is mostly left to OnShow, with the goods icons as the
// exception.
void Battle_Main_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    battle::SetText(bind.Get<Text>("Title_Text"), battle::Lang(74, 1));
    battle::SetText(bind.Get<Text>("Team_Text"), battle::Lang(74, 2));
    battle::SetText(bind.Get<Text>("EditTeam_Btn/EditTeam_Text"), battle::Lang(74, 3));
    battle::SetText(bind.Get<Text>("Reward_Text"), battle::Lang(33, 4));
    for (const char* p : {"Join_Btn/Join_Text", "RedJoin_Btn/RedJoin_Text", "GreyJoin_Btn/GreyJoin_Text"})
        battle::SetText(bind.Get<Text>(p), battle::Lang(37, 18));
    battle::SetText(bind.Get<Text>("DownTime_obj/DownTimeTitle_Text"), battle::Lang(74, 31));
    GoodsRequest_Text = bind.Get<Text>("GoodsRequest_Text");
    FirePower_Text = bind.Get<Text>("FirePower_Text");
    JoinCount_Text = bind.Get<Text>("JoinCount_Text");
    DownTime_Text = bind.Get<Text>("DownTime_obj/DownTime_Text");
    DownTime_obj = bind.Object("DownTime_obj");
    OfflineAmount_Text = bind.Get<Text>("Offline_Btn/OfflineAmount_Text");
    OfflineFill_img = bind.Get<Image>("Offline_Btn/OfflineFill_img");
    Level_BG_img = bind.Get<Image>("Level_BG_img");
    Marker = bind.Object("Marker");
    BossRequest_obj = bind.Object("BossRequest_obj");
    TurnLine = bind.Object("Offline_Btn/TurnLine");
    Join_Btn = bind.Get<Button>("Join_Btn");
    RedJoin_Btn = bind.Get<Button>("RedJoin_Btn");
    GreyJoin_Btn = bind.Get<Button>("GreyJoin_Btn");
    for (int n = 1; n <= 4; ++n) stages_.emplace_back(bind.Object("Offline_Btn/Stage" + std::to_string(n)));
    // FlashLevelRequest indexes boss_ directly for up to two requests, so both entries have to be
    // made here even if a level uses one.
    for (int n = 1; n <= 2; ++n) {
        const std::string b = "BossRequest_obj/Boss" + std::to_string(n) + "/";
        boss_.push_back({bind.Get<Image>(b + "BossIcon_img"), bind.Get<Text>(b + "BossName_Text"),
                         bind.Get<Text>(b + "BossAmount_Text")});
    }

    battle::OnClick(bind.Get<Button>("Close_Btn"), [this] { ClosePanel(); });
    battle::OnClick(bind.Get<Button>("EditTeam_Btn"), [] { Vantor::UIMgr::Inst()->ShowUI<Battle_TeamUp_Panel>(); });
    // Both colours of the join button lead to the same handler. Red tells the player that
    // firepower is short, but it does not block the fight.
    if (auto* b = Join_Btn.get()) b->onClick().AddListener([this] { OnJoinClick(); });
    if (auto* b = RedJoin_Btn.get()) b->onClick().AddListener([this] { OnJoinClick(); });
    battle::OnClick(GreyJoin_Btn.get(), [] { Vantor::UIMgr::Inst()->ShowUI<Battle_BuyBattle_Panel>(); });
    battle::OnClick(bind.Get<Button>("Offline_Btn"), [] { Vantor::UIMgr::Inst()->ShowUI<Battle_Offline_Panel>(); });

    // Comes before the cards are set up below, since card i is paired with entry i of mgrList.
    if (GM()) GM()->SortTeamOrder();
    const auto marks = bind.ChildObjects("MarkerLayout");
    // On a wrong marker count the list of x positions stays empty, and FlashMarker then leaves the
    // marker where it is instead of indexing past the end.
    if (marks.size() != kNodes) engine::Log::Error("关卡坐标数量错误");
    else
        for (engine::GameObject* m : marks) levelPosXList.push_back(m->transform()->localPosition().x);
    const auto nodes = bind.ChildObjects("LevelLayout");
    if (nodes.size() != kNodes) engine::Log::Error("关卡列表数量错误");
    for (engine::GameObject* g : nodes) {
        LevelNode n;
        n.root = g;
        n.text = Child<Text>(g, "levelText");
        // The order is a contract: FlashLevelPath picks a look by this index and NodeLook names it
        // by the same one. 0 is passed, 1 normal, 2 boss, 3 locked and 4 locked boss.
        const char* looks[5] = {"iconTypeObj_1", "iconTypeObj_2", "iconTypeObj_3", "lockTypeObj_1", "lockTypeObj_2"};
        for (int k = 0; k < 5; ++k) n.looks[k] = ChildObject(g, looks[k]);
        levels_.push_back(n);
    }
    for (engine::GameObject* g : bind.ChildObjects("GoodsLayout")) goods_.emplace_back(g);
    // Needs goods_ filled first, because it compares the number of slots with the goods of the
    // level. OnShow does not repeat it, so a level change reaches the icons through
    // FlashLevelInfo.
    FlashGoods();
    BattleData* b = battle::Data();
    for (Battle_MgrLayout_Item* card : bind.Children<Battle_MgrLayout_Item>("TeamLayout")) {
        // The list size before the push is the slot index of this card. A slot with no entry in
        // the team data starts with manager id 0, which means empty.
        const size_t i = mgrItemList.size();
        card->Init(b && i < b->mgrList.size() && b->mgrList[i] ? b->mgrList[i]->mgrID : 0);
        mgrItemList.push_back(card);
    }
    // Property ids in the table start at 1 while properties_ starts at 0, so id 1 ends up at index
    // 0. FlashProperty relies on that offset.
    int k = 1;
    for (engine::GameObject* g : bind.ChildObjects("PropertyLayout")) {
        PropertyItem item{Child<Image>(g, "tyepIcon"), Child<Text>(g, "properyNameText"), Child<Text>(g, "propertyText")};
        if (k <= 4)
            if (const BossProperty_PropertyBase* row = battle::FindRow<BossProperty_DataGetter>(k)) {
                if (auto* i = item.icon.get()) i->sprite = BattleArt::Load(BattleArt::kBossAtlas, row->iconName);
                battle::SetText(item.name.get(), LanguageMgr::GetTranstionStr(row->LanguageID));
            }
        properties_.push_back(item);
        ++k;
    }
    for (engine::GameObject* g : bind.ChildObjects("RewardLayout")) rewards_.emplace_back(g);
}

// Redraws the screen each time it opens. Firepower goes first and the level request before the
// join state, since the later steps compare the stored numbers and would otherwise judge by those
// of the last visit.
void Battle_Main_Panel::OnShow(UIDataPtr) {
    // The screen is reached only once battle mode is unlocked: its one-second timer runs from now.
    if (GM() && !GM()->battleOfflineStart) GM()->SetBattleOfflineStart(true);
    FlashFirePower();
    bossRequestList.clear();
    FlashOfflineAmount();
    FlashLevelPath();
    FlashMarker();
    FlashLevelRequest();
    FlashBackground();
    FlashTeamCards();
    FlashProperty();
    FlashRewards();
    // Has to precede FlashJoinState, which reads joinCount to choose between the grey button and
    // the other two.
    if (GM()) GM()->SetJoinCount();
    FlashJoinState();
    FlashOfflineProgress(GM() ? GM()->GetOfflinePencen() : 0);
    // Kept after FlashJoinState, which may turn the countdown on. This step can still hide it when
    // no countdown is running.
    FlashJoinCountDown();
    Vantor::Served<ITopmostPanel>::Get().ShowGoldBrick();
}

void Battle_Main_Panel::OnHide() { Vantor::Served<ITopmostPanel>::Get().HideGoldBrick(); }

void Battle_Main_Panel::OnDestroy() {}

// Answers false when there is no UI manager, so callers need no check of their own.
bool Battle_Main_Panel::IsShow() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui && ui->CheckUIIsShow<Battle_Main_Panel>();
}

// Redraws what depends on the level after it has changed. The team's firepower is not recalculated
// here: the new request is compared with the myFirePower stored by the last FlashFirePower.
void Battle_Main_Panel::FlashLevelInfo() {
    // Must come first, because the steps below pick their table rows through TotalLevel().
    if (GM()) GM()->SetTotalLevel();
    FlashOfflineAmount();
    FlashMarker();
    FlashLevelPath();
    FlashGoods();
    FlashLevelRequest();
    FlashBackground();
    FlashRewards();
    FlashJoinState();
}

// Draws the nine nodes in one of two ways. Up to total level 4 the path stands still and the
// marker walks along it; from level 5 the marker stays on the middle node and the labels slide
// instead. FlashMarker splits at the same point, and the two must stay in step.
void Battle_Main_Panel::FlashLevelPath() {
    BattleData* b = battle::Data();
    if (!b) return;
    const int T = TotalLevel();
    const int map = b->battleMap;
    // Switches one look on and the other four off, so a node redrawn for a new level keeps nothing
    // of its former state.
    auto look = [](LevelNode& n, int which) {
        for (int k = 0; k < 5; ++k) battle::Active(n.looks[k].get(), k == which);
    };
    for (size_t idx = 0; idx < levels_.size() && idx < static_cast<size_t>(kNodes); ++idx) {
        LevelNode& n = levels_[idx];
        const int i = static_cast<int>(idx);
        n.nodeLevel = b->battleLevel + i;
        Text* t = n.text.get();
        if (t) t->gameObject()->SetActive(true);
        if (T <= 4) {
            battle::SetText(t, std::to_string(map) + "-" + std::to_string(i + 1));
            // At total level 3, nodes 0 and 1 are passed, 2 and 3 normal, 4 is the boss of level
            // 5, 5 to 7 are normal, and 8 is locked with its label hidden.
            if (i + 1 < T) look(n, 0);
            else if (i == 4) look(n, 2);
            else if (i == 8) {
                look(n, 3);
                if (t) t->gameObject()->SetActive(false);
            } else look(n, 1);
            continue;
        }
        // Puts the current level on node 4. At level 2 of map 2, node 0 gives 2 + 0 - 4 = -2 and
        // is labelled "1-48"; at level 50 of map 1, node 5 gives 51 and is labelled "2-1".
        const int L = b->battleLevel + i - 4;
        if (L <= 0) battle::SetText(t, std::to_string(map - 1) + "-" + std::to_string(L + kLevelsPerMap));
        else if (L > kLevelsPerMap) battle::SetText(t, std::to_string(map + 1) + "-" + std::to_string(L - kLevelsPerMap));
        else battle::SetText(t, std::to_string(map) + "-" + std::to_string(L));
        // Works on the number before it is carried over to another map, because 50 is itself a
        // multiple of 5: 55 here is level 5 of the next map, and both are boss levels.
        const bool boss = L % 5 == 0;
        if (i <= 3) look(n, 0);
        else if (i <= 7) look(n, boss ? 2 : 1);
        else {
            // The last node is a locked preview. It tells whether a boss waits there but hides the
            // level number, so the label is switched off again after being set above.
            look(n, boss ? 4 : 3);
            if (t) t->gameObject()->SetActive(false);
        }
    }
}

// Describes a node as it is drawn now, read back from the active objects and not worked out from
// the level. Gives for example "1-5 boss" or "(no label) lock", and an empty string for an index
// out of range.
std::string Battle_Main_Panel::NodeLook(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= levels_.size()) return "";
    const LevelNode& n = levels_[static_cast<size_t>(i)];
    const char* names[5] = {"passed", "normal", "boss", "lock", "boss lock"};
    std::string look;
    for (int k = 0; k < 5; ++k)
        if (n.looks[k] && n.looks[k]->activeSelf()) look = names[k];
    const Text* t = n.text.get();
    const bool labelled = t && t->gameObject()->activeSelf();
    return (labelled ? t->text : std::string("(no label)")) + " " + look;
}

// Moves the marker along x alone. Total level 3 puts it on node 2, level 5 and above on node 4,
// and a level below 1 is treated as 1.
void Battle_Main_Panel::FlashMarker() {
    engine::GameObject* m = Marker.get();
    if (!m || levelPosXList.size() != static_cast<size_t>(kNodes)) return;
    const int T = TotalLevel();
    const size_t node = T < 5 ? static_cast<size_t>(std::max(1, T) - 1) : 4u;
    engine::Vector3 p = m->transform()->localPosition();
    p.x = levelPosXList[node];
    m->transform()->setLocalPosition(p);
}

void Battle_Main_Panel::FlashGoods() {
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(TotalLevel());
    // Slots and goods are matched by index, so on a count mismatch nothing is drawn and the
    // earlier icons stay. A missing row further down costs just its own slot, or only the type
    // icon if the good itself was found.
    if (goods_.size() != row.GoodID.size()) {
        engine::Log::Error("配置错误");
        return;
    }
    for (size_t i = 0; i < goods_.size(); ++i) {
        const BattleGoods_PropertyBase* g = battle::FindRow<BattleGoods_DataGetter>(row.GoodID[i]);
        if (!g) {
            engine::Log::Error("配置错误1");
            continue;
        }
        if (auto img = Child<Image>(goods_[i].get(), "goodImg"); img) {
            img->sprite = BattleArt::Load(BattleArt::kGoodsAtlas, g->icon);
            img->SetNativeSize();
        }
        const BattleGoodsType_PropertyBase* t = battle::FindRow<BattleGoodsType_DataGetter>(g->GoodTypeID);
        if (!t) {
            engine::Log::Error("配置错误2");
            continue;
        }
        if (auto img = Child<Image>(goods_[i].get(), "goodTypeIconImg"); img) img->sprite = BattleArt::Load(BattleArt::kSkillAtlas, t->GoodTypeIcon);
    }
}

// Sums one property over the managers in the team, skipping slots that are unused or hold id 0.
// The property is counted from 1 as in the table, and GetWorkerValue is asked with one less. An id
// outside 1 to 4 gives 0, as does missing data.
int Battle_Main_Panel::TeamTotal(int property) const {
    BattleData* b = battle::Data();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!b || !mgr || property < 1 || property > 4) return 0;
    int sum = 0;
    for (const auto& e : b->mgrList)
        if (e && e->used && e->mgrID != 0) sum += mgr->GetWorkerValue(e->mgrID, property - 1);
    return sum;
}

// Works out what the level asks for and colours it by whether the team has it. It leaves
// isBossLevel, bossRequestList and goodsRequest behind for IsBossRequestUnmet and FlashJoinState,
// and needs myFirePower to be current.
void Battle_Main_Panel::FlashLevelRequest() {
    const int T = TotalLevel();
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(T);
    // Each fifth level is a boss level, the same rule the node looks follow.
    isBossLevel = T % 5 == 0;
    battle::Active(BossRequest_obj.get(), isBossLevel);
    bossRequestList.clear();
    if (isBossLevel) {
        const int amounts[2] = {row.BossPropertyAmount1, row.BossPropertyAmount2};
        for (size_t k = 0; k < 2 && k < row.BossPropertyID.size(); ++k) {
            const int id = row.BossPropertyID[k];
            BossView& v = boss_[k];
            if (const BossProperty_PropertyBase* p = battle::FindRow<BossProperty_DataGetter>(id)) {
                if (auto* i = v.icon.get()) i->sprite = BattleArt::Load(BattleArt::kBossAtlas, p->iconName);
                battle::SetText(v.name.get(), LanguageMgr::GetTranstionStr(p->LanguageID));
            }
            battle::SetText(v.amount.get(), std::to_string(amounts[k]));
            bossRequestList.push_back({id, amounts[k]});
            // Reaching the amount exactly counts as met: with 40 asked, a team total of 40 gets
            // metColor and 39 gets unmetColor.
            if (auto* t = v.amount.get()) t->color = TeamTotal(id) < amounts[k] ? unmetColor : metColor;
        }
    }
    // The level asks for one firepower figure, the sum over its goods. Amounts of 300, 200 and 100
    // make a goodsRequest of 600.
    const int amounts[3] = {row.GoodAmount1, row.GoodAmount2, row.GoodAmount3};
    goodsRequest = 0;
    for (size_t i = 0; i < 3 && i < row.GoodID.size(); ++i) {
        battle::FindRow<BattleGoods_DataGetter>(row.GoodID[i]);
        goodsRequest += amounts[i];
    }
    if (auto* t = GoodsRequest_Text.get()) {
        t->text = GM() ? GM()->NumberExtension(goodsRequest) : std::to_string(goodsRequest);
        t->color = myFirePower < goodsRequest ? unmetColor : metColor;
    }
}

// Answers from the list FlashLevelRequest built last, but adds up the team afresh, so a team
// change counts at once. With two requests and one met it returns true; with an empty list it
// returns false.
bool Battle_Main_Panel::IsBossRequestUnmet() {
    if (!isBossLevel) return false;
    // Every request the level makes must be met (one request on a one-request level).
    size_t met = 0;
    for (const BattleBossRequestEntry& e : bossRequestList)
        if (TeamTotal(e.propertyID) >= e.requestAmount) ++met;
    return met < bossRequestList.size();
}

void Battle_Main_Panel::FlashBackground() {
    BattleData* b = battle::Data();
    if (auto* i = Level_BG_img.get()) i->sprite = BattleArt::Load(BattleArt::kBgAtlas, BattleArt::LevelBgName(b ? b->battleMap : 1));
}

// Redraws each card from the team entry with the same index. A card whose entry is missing or
// unused gets id 0 and is hidden, so a removed manager does not linger.
void Battle_Main_Panel::FlashTeamCards() {
    BattleData* b = battle::Data();
    for (size_t i = 0; i < mgrItemList.size(); ++i) {
        Battle_MgrLayout_Item* card = mgrItemList[i];
        const bool used = b && i < b->mgrList.size() && b->mgrList[i] && b->mgrList[i]->used;
        if (used) {
            card->SetMgrID(b->mgrList[i]->mgrID);
            card->ShowMgr();
            card->FlashMgr_Type1();
        } else {
            card->SetMgrID(0);
            card->HideMgr();
        }
    }
}

void Battle_Main_Panel::FlashProperty() {
    for (size_t k = 0; k < properties_.size() && k < 4; ++k) {
        // Despite its name, requestCounts holds the team's own totals here, not what the level
        // asks for.
        requestCounts[k] = TeamTotal(static_cast<int>(k) + 1);
        battle::SetText(properties_[k].value.get(), std::to_string(requestCounts[k]));
    }
}

void Battle_Main_Panel::FlashRewards() {
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(TotalLevel());
    const std::pair<int, float> r[3] = {{row.Reward1ID, row.RewardAmount1},
                                        {row.Reward2ID, static_cast<float>(row.RewardAmount2)},
                                        {row.Reward3ID, static_cast<float>(row.RewardAmount3)}};
    for (size_t i = 0; i < rewards_.size() && i < 3; ++i) rewards_[i].Flash(r[i].first, r[i].second, false, false);
}

// Stores the number as well as showing it. FlashLevelRequest and FlashJoinState compare against
// the stored value, so run this before them whenever the team or its levels change.
void Battle_Main_Panel::FlashFirePower() {
    myFirePower = GM() ? GM()->GetAllSelectedFirePower() : 0;
    battle::SetText(FirePower_Text.get(), GM() ? GM()->NumberExtension(myFirePower) : std::to_string(myFirePower));
}

// Shows one of the three join buttons. With no chances left it is grey, whatever the firepower;
// otherwise firepower 600 against a request of 600 gives the normal button and 599 the red one.
void Battle_Main_Panel::FlashJoinState() {
    BattleData* b = battle::Data();
    const int chances = b ? b->joinCount : 0;
    auto show = [](engine::ui::Button* x, bool on) {
        if (x) x->gameObject()->SetActive(on);
    };
    if (chances <= 0) {
        show(GreyJoin_Btn.get(), true);
        show(Join_Btn.get(), false);
        show(RedJoin_Btn.get(), false);
    } else {
        show(GreyJoin_Btn.get(), false);
        show(Join_Btn.get(), myFirePower >= goodsRequest);
        show(RedJoin_Btn.get(), myFirePower < goodsRequest);
    }
    // The countdown belongs to regaining chances, so it is shown whenever the count is below the
    // maximum, not just at zero.
    ShowJoinCountDown(chances < battle::kMaxChances);
    battle::SetText(JoinCount_Text.get(), battle::JoinCountText(chances));
}

void Battle_Main_Panel::ShowJoinCountDown(bool show) { battle::Active(DownTime_obj.get(), show); }

// A negative number of seconds means there is nothing to count, and the block is hidden. This
// method never shows the block again by itself; FlashJoinState does that.
void Battle_Main_Panel::FlashJoinCountDown() {
    const int n = battle::JoinCountdownSeconds();
    if (n < 0) {
        ShowJoinCountDown(false);
        return;
    }
    battle::SetText(DownTime_Text.get(), Vantor::MathExtension::CoverNumberToTimer(static_cast<float>(n), true) + " +1");
}

void Battle_Main_Panel::FlashOfflineProgress(float rate) {
    // Capped at the top so that progress beyond full still draws a full bar.
    const float fill = std::min(rate, 1.0f);
    if (auto* f = OfflineFill_img.get()) f->setFillAmount(fill);
    // Picks one of four pictures: 0.005 gives the first, 0.2 the second, 0.5 the third and 0.66 or
    // more the last. The numbers match the order in which OnInit filled stages_.
    const int stage = fill < 0.01f ? 0 : fill < 0.33f ? 1 : fill < 0.66f ? 2 : 3;
    for (size_t k = 0; k < stages_.size(); ++k) battle::Active(stages_[k].get(), static_cast<int>(k) == stage);
    // Compared with a little less than 1 so that float rounding cannot keep the line hidden on a
    // full bar.
    battle::Active(TurnLine.get(), fill >= 0.999f);
    FlashOfflineAmount();
}

void Battle_Main_Panel::FlashOfflineAmount() {
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(TotalLevel());
    const int amount = battle::OfflineAmount(row.OfflineTimeRate);
    battle::SetText(OfflineAmount_Text.get(), GM() ? GM()->NumberExtension(amount) : std::to_string(amount));
}

// Opens the fight if at least one used slot holds a manager, and shows a tip otherwise. Firepower
// and boss requests are not checked here, so an underpowered team may still go in.
void Battle_Main_Panel::OnJoinClick() {
    battle::Sound(MusicEffType::M_Return);
    BattleData* b = battle::Data();
    bool any = false;
    if (b)
        for (const auto& e : b->mgrList)
            if (e && e->used && e->mgrID != 0) any = true;
    if (any) Vantor::UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    else Vantor::TipsMgr::Inst()->OpenTips(TipsType::CommonTips, battle::Lang(74, 16));
}

void Battle_Main_Panel::OnMgrDrop(Battle_MgrLayout_Item* card) { battle::SwapByDrop(mgrItemList, card); }

// A level-up changes property values and firepower, so both are recalculated. The join state comes
// last because it reads the new myFirePower.
void Battle_Main_Panel::OnMgrLevelUp() {
    FlashTeamCards();
    FlashProperty();
    FlashFirePower();
    engine::Log::Info("Mgr LevelUp");
    FlashJoinState();
}

// Only the cards are redrawn: the property totals are plain sums over the team and do not change
// with its order.
void Battle_Main_Panel::FlashTeamOrder() {
    if (GM()) GM()->SortTeamOrder();
    FlashTeamCards();
}

void Battle_Main_Panel::OnSlotMgrOn(int) { FlashProperty(); }

// Empties the card of the manager who left. The totals are summed from the saved team and not from
// the cards, so they drop only if that entry was already cleared before this call.
void Battle_Main_Panel::OnSlotMgrOff(int mgrID) {
    FlashProperty();
    for (Battle_MgrLayout_Item* c : mgrItemList)
        if (c->mgrID == mgrID) {
            c->HideMgr();
            c->SetMgrID(0);
            break;
        }
}

// Gives the empty-slot button of the first card, or null when no cards were bound, so the caller
// has to check.
engine::ui::Button* Battle_Main_Panel::Guide_GetMgrSlotBtn() {
    return mgrItemList.empty() ? nullptr : mgrItemList.front()->bgOffButton();
}
