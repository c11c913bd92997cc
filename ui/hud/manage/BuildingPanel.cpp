/*
 * Lists the chapter's rooms with their state and sells the next ones for gold, given enough mall
 * stars. BuildingPanel binds a fixed set of layout rows under a prefix and hides the spare ones;
 * each BuildingItem works out its row from the room table and the player data. A tap runs Buy,
 * which checks the conditions again, pays and queues the room, and then the whole list is
 * refreshed. Rows count from 0 while room IDs count from 1, so row i is room i + 1 and its
 * predecessor has ID i.
 */
#include "ui/hud/manage/BuildingPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Image;
using engine::ui::Text;
const char* const kTexts[] = {"nameText", "decText", "UnlockBtn/UnlockText", "UnlockBtn/UnlockGoldText",
                              "demand/demandText", "demand/starNumText", "lock_obj/lock_text"};
// A room without a record counts as not built, the same as one at level 0.
bool Built(int index) {
    auto s = Mgr()->GetShopRoomData_toIndex(index, -1);
    return s && s->roomLevel > 0;
}
// Takes a room ID, not a row index: for row 2 callers ask for ID 3.
bool Queued(int id) {
    const auto& q = Mgr()->GetBackupUnlockID();
    return std::find(q.begin(), q.end(), id) != q.end();
}
}  // namespace

// Takes the longer of the tables for chapters 1 and 2, as one layout serves both.
int BuildingPanel::RowsTheDataNeeds() {
    int n = 0;
    for (int chapter : {1, 2}) n = std::max(n, StoreAreaBasic_DataGetter::GetArrayLenth(chapter));
    return n;
}

std::vector<Vantor::WidgetDecl> BuildingPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::NodesFor("rows", kRows, "one per StoreAreaBasic row", RowsTheDataNeeds),
                                      Vantor::Widget<Text>("TitleHead_Text"),
                                      Vantor::Widget<Text>("Title_Text")};
    // Declares all kRows rows whatever the chapter needs; BuildingPanel::Bind hides the surplus.
    for (int i = 0; i < kRows; ++i) {
        const std::string r = "rows/item" + std::to_string(i);
        w.push_back(Vantor::Node(r));
        w.push_back(Vantor::Node(r + "/demand"));
        w.push_back(Vantor::Node(r + "/lock_obj"));
        for (const char* t : kTexts) w.push_back(Vantor::Widget<Text>(r + "/" + t));
        w.push_back(Vantor::Widget<Image>(r + "/roomIcon"));
        w.push_back(Vantor::Widget<Image>(r + "/iconBG"));
        w.push_back(Vantor::Widget<ComButton>(r + "/UnlockBtn"));
        w.push_back(Vantor::Node(r + "/done_obj"));
    }
    return w;
}

void BuildingItem::Bind(Vantor::PanelBinder& b, const std::string& p) {
    root = H(b.Object(p));
    nameText = H(b.Get<Text>(p + "/nameText"));
    decText = H(b.Get<Text>(p + "/decText"));
    UnlockText = H(b.Get<Text>(p + "/UnlockBtn/UnlockText"));
    UnlockGoldText = H(b.Get<Text>(p + "/UnlockBtn/UnlockGoldText"));
    demandText = H(b.Get<Text>(p + "/demand/demandText"));
    starNumText = H(b.Get<Text>(p + "/demand/starNumText"));
    lock_text = H(b.Get<Text>(p + "/lock_obj/lock_text"));
    roomIcon = H(b.Get<Image>(p + "/roomIcon"));
    iconBG = H(b.Get<Image>(p + "/iconBG"));
    UnlockBtn = H(b.Get<ComButton>(p + "/UnlockBtn"));
    demand = H(b.Object(p + "/demand"));
    lock_obj = H(b.Object(p + "/lock_obj"));
    done_obj = H(b.Object(p + "/done_obj"));
    // Hands the done mark to the button, for the SetMaxLevSprite call on finished rows in OnInit.
    if (ComButton* c = UnlockBtn.get()) c->m_MaxLevSprite = done_obj;
    LanguageMgr::SetTranstionStr(UnlockText.get(), 1, 5);
    LanguageMgr::SetTranstionStr(demandText.get(), 1, 20);
}

// Fills row i and puts it in one of three states: done, locked behind its predecessor, or for
// sale. It runs again on the same row at each refresh, so it must also undo what an earlier state
// left behind.
void BuildingItem::OnInit(int i) {
    index = i;
    const int chapter = Mgr()->GetGameChaperId();
    const auto& r = StoreAreaBasic_DataGetter::GetDataByIndex(i);
    LanguageMgr::SetTranstionStr(nameText.get(), r.OutletNameID);
    LanguageMgr::SetTranstionStr(decText.get(), r.AreaDesc);
    if (Image* img = roomIcon.get()) img->sprite = ResMgr::Inst()->LoadTexture("RoomIcon" + std::to_string(chapter), r.Badge);
    // The backgrounds come from RoomIcon1 in every chapter, while the icon folder above follows
    // the chapter. Row 0 uses roombg_1_1.
    if (Image* img = iconBG.get()) img->sprite = ResMgr::Inst()->LoadTexture("RoomIcon1", "roombg_1_" + std::to_string(i + 1));
    ComButton* btn = UnlockBtn.get();
    auto setActive = [](const engine::Handle<engine::GameObject>& o, bool on) {
        if (auto* g = o.get()) g->SetActive(on);
    };
    // An earlier pass may have hidden the button for a locked row, so it is switched back on
    // before the state is decided.
    if (btn) btn->gameObject()->SetActive(true);
    setActive(done_obj, false);
    // A queued room already counts as done here, so the row changes as soon as it is bought.
    if (Built(i) || Queued(i + 1)) {
        setActive(lock_obj, false);
        if (btn) btn->SetMaxLevSprite();
        setActive(demand, false);
        return;
    }
    if (r.OpenCondition <= 0) {
        setActive(demand, false);
    } else {
        setActive(demand, true);
        // The star number is coloured by whether the player meets it; rows that need no stars hide
        // the demand altogether.
        const std::string colour = Mgr()->CheckMallStar(r.OpenCondition) ? "<color=#49D96B>" : "<color=#E02D03>";
        if (Text* t = starNumText.get()) t->text = colour + std::to_string(r.OpenCondition) + "</color>";
    }
    // A predecessor that is merely queued is enough to unlock the row. For row 2 that means room
    // index 1 is built or ID 2 is queued; row 0 has no predecessor and is never locked.
    if (i > 0 && !Built(i - 1) && !Queued(i)) {
        setActive(lock_obj, true);
        setActive(demand, false);
        // The lock sits where the button would be.
        if (btn) btn->gameObject()->SetActive(false);
        // ID i is the room before row i, so the text names the room that has to come first.
        LanguageMgr::SetTranstionStr(lock_text.get(), 42, 4, {LanguageArg(StoreAreaBasic_DataGetter::GetDataByID(i).OutletNameID)});
        return;
    }
    setActive(lock_obj, false);
    if (Text* t = UnlockGoldText.get()) t->text = GlobalMethod::Inst()->NumberExtension(r.ConstructCost);
    if (btn) {
        // The same gold and star conditions as in Buy, so the button is grey when a tap would be
        // refused. Change both together.
        if (r.ConstructCost <= Mgr()->GetCurGold(-1) && Mgr()->CheckMallStar(r.OpenCondition))
            btn->SetNormal();
        else
            btn->SetGray();
    }
}

// Tests the state afresh, because gold or rooms may have changed since the row was drawn. False
// means nothing was paid or queued.
bool BuildingItem::Buy() {
    const auto& r = StoreAreaBasic_DataGetter::GetDataByIndex(index);
    // A queued or built room, or one behind a locked predecessor, is not for sale.
    if (Built(index) || Queued(index + 1) || (index > 0 && !Built(index - 1) && !Queued(index))) return false;
    if (r.ConstructCost > Mgr()->GetCurGold(-1) || !Mgr()->CheckMallStar(r.OpenCondition)) return false;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // The cost goes in as a negative amount.
    Mgr()->SetGold(engine::BigInteger(0) - r.ConstructCost, false, -1);
    Mgr()->SetMallStar(r.OpenStoreLevel, -1);
    // The room is queued, not built: its level is not touched here, but Queued now reports it and
    // so unlocks the next row.
    Mgr()->AddBackupUnlockID(r.StoreCodeID);
    return true;
}

void BuildingPanel::Bind(engine::Component& panel, const std::string& prefix) {
    auto decls = Vantor::Under(prefix, Widgets());
    decls.push_back(Vantor::Node(prefix));
    Vantor::PanelBinder b(panel, decls);
    root = H(b.Object(prefix));
    LanguageMgr::SetTranstionStr(b.Get<Text>(prefix + "/TitleHead_Text"), 1, 5);
    LanguageMgr::SetTranstionStr(b.Get<Text>(prefix + "/Title_Text"), 25, 15);
    const int n = std::min(StoreAreaBasic_DataGetter::GetArrayLenth(), kRows);
    if (StoreAreaBasic_DataGetter::GetArrayLenth() > kRows)
        engine::Log::Error("建筑列表行数不足：" + std::to_string(StoreAreaBasic_DataGetter::GetArrayLenth()) + " > " +
                           std::to_string(kRows));
    // Rows past the table's length are hidden and get no item, so itemList holds just the rows in
    // use.
    auto rows = b.ChildObjects(prefix + "/rows");
    for (int i = 0; i < kRows; ++i) {
        if (i >= n) {
            if (i < static_cast<int>(rows.size())) rows[static_cast<size_t>(i)]->SetActive(false);
            continue;
        }
        itemList.emplace_back();
        itemList.back().Bind(b, prefix + "/rows/item" + std::to_string(i));
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        ComButton* c = b.Get<ComButton>(prefix + "/rows/item" + std::to_string(i) + "/UnlockBtn");
        if (!c) continue;
        engine::Handle<engine::GameObject> owner = root;
        // The item is looked up by index at the tap. A purchase refreshes all rows, since it
        // lowers the gold the others are judged by and can unlock the next room.
        c->onClick().AddListener([this, owner, i] {
            if (!owner) return;
            if (itemList[i].Buy()) RefreshItem();
        });
    }
}

// While shown, the panel sits in the single GameGoldChangeEvent slot. On hiding it clears the slot
// only if it is still the one there, so another listener that took over is not dropped.
void BuildingPanel::Show(bool on) {
    if (auto* r = root.get()) r->SetActive(on);
    if (on) {
        GlobalMethod::GameGoldChangeEvent = this;
        RefreshItem();
    } else if (GlobalMethod::GameGoldChangeEvent == this) {
        GlobalMethod::GameGoldChangeEvent = nullptr;
    }
}

// Without this a panel destroyed while shown would leave a dangling pointer in the global slot.
BuildingPanel::~BuildingPanel() {
    if (GlobalMethod::GameGoldChangeEvent == this) GlobalMethod::GameGoldChangeEvent = nullptr;
}

void BuildingPanel::RefreshItem() {
    for (size_t i = 0; i < itemList.size(); ++i) itemList[i].OnInit(static_cast<int>(i));
}
