/*
 * Fills a pool of rows from the manager table and keeps them in two stacked lists, hired and not
 * hired. The panel's OnInit binds the rows and wires their buttons; OnShow then calls RefreshItem,
 * which refills row i from table entry i, moves it under its list, sorts, and has FitLists set the
 * heights. Filling a row resets its curTime, and the next Update lets Tick work out the level-up
 * mark once. A tap passes ShowWorkerMsg a callback that refills just the tapped row, so the list
 * order stays until RefreshItem runs again.
 */
#include "ui/rooms/WorkerPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/StoreAreaBasic.h"
#include "ui/rooms/StoreManagerInfoPanel.h"
#include "ui/store/cards/CardCollectionPanel.h"

using namespace RoomsUi;
namespace ui = engine::ui;

namespace {
// The lists scroll inside the staff column.
const std::string kList = "Content_trans/Viewport/Content";
// Every row is declared under ItemParent1_trans, so this path is for binding only: RefreshItem may
// later move the row under ItemParent2_trans.
std::string RowPath(int i) { return kList + "/ItemParent1_trans/item" + std::to_string(i); }
void Reparent(const ObjectH& row, const ObjectH& parent) {
    if (row && parent) row->transform()->SetParent(parent->transform(), false);
}
// The manager's home shop (1-based) and the chapter whose shop list holds it.
int HomeRoom(const Worker_PropertyBase& w) {
    // With roomId1 3 and roomId2 7, chapter 2 gives 7 and another chapter gives 3. With roomId1 0
    // the result is roomId2 in any chapter.
    if (w.roomId1 <= 0) return w.roomId2;
    if (Mgr().GetGameChaperId() == 2) return w.roomId2 > 0 ? w.roomId2 : w.roomId1;
    return w.roomId1;
}
}  // namespace

// The widgets of the three row states sit under unlock_Obj, lock_Obj and notUnlock_Obj, so OnInit
// changes state by switching those parents. lvStar_Arr is appended to without being cleared: bind
// a row once, or its stars are listed twice.
void WorkerItem::Bind(Vantor::PanelBinder& b, const std::string& p) {
    root = ObjectH(b.Object(p));
    name_Text = TextH(b.Get<ui::Text>(p + "/name_Text"));
    cardNum = ObjectH(b.Object(p + "/cardNum"));
    unlock_Obj = ObjectH(b.Object(p + "/unlock_Obj"));
    lock_Obj = ObjectH(b.Object(p + "/lock_Obj"));
    notUnlock_Obj = ObjectH(b.Object(p + "/notUnlock_Obj"));
    workerIconBG_Img = ImageH(b.Get<ui::Image>(p + "/unlock_Obj/workerIconBG_Img"));
    workerIcon_Img = ImageH(b.Get<ui::Image>(p + "/unlock_Obj/workerIcon_Img"));
    jobIcon_Img = ImageH(b.Get<ui::Image>(p + "/unlock_Obj/jobIcon_Img"));
    wokerlv_Text = TextH(b.Get<ui::Text>(p + "/unlock_Obj/wokerlv_Text"));
    carnumBtn = ComButtonH(b.Get<ComButton>(p + "/unlock_Obj/carnumBtn"));
    wokering_Obj = ObjectH(b.Object(p + "/unlock_Obj/wokering_Obj"));
    for (ui::Button* s : b.Children<ui::Button>(p + "/unlock_Obj/lvStar_Arr")) lvStar_Arr.emplace_back(s);
    numFill_img = ImageH(b.Get<ui::Image>(p + "/unlock_Obj/numFill_img"));
    canUpStar_Obj = ObjectH(b.Object(p + "/unlock_Obj/canUpStar_Obj"));
    canUpTips_obj = ObjectH(b.Object(p + "/unlock_Obj/canUpTips_obj"));
    UnlockBtn = ButtonH(b.Get<ui::Button>(p + "/unlock_Obj/UnlockBtn"));
    workerIconGary_Img = ImageH(b.Get<ui::Image>(p + "/lock_Obj/workerIconGary_Img"));
    lockText = TextH(b.Get<ui::Text>(p + "/lock_Obj/lockText"));
    lockBtn = ButtonH(b.Get<ui::Button>(p + "/lock_Obj/lockBtn"));
    notUnlockText = TextH(b.Get<ui::Text>(p + "/notUnlock_Obj/notUnlockText"));
}

// The state is decided in order: a save means hired, else an existing home shop means waiting,
// else locked. Each branch sets all three state objects, because the row may be refilled from a
// different state and must end with exactly one visible.
void WorkerItem::OnInit(int workerID, WorkerPanel* panel) {
    id = workerID;
    // A negative curTime asks Tick to compute the level-up mark again for the new data.
    curTime = -1;
    workerPanel = panel;
    workerSave = Mgr().GetWorkerSave(workerID);
    Worker_proper = Worker_DataGetter::GetDataByID(workerID);
    SetLang(name_Text, Worker_proper.Name);
    Display(cardNum, false);
    ResMgr* res = ResMgr::Inst();
    if (workerSave) {
        _unlockState = unlockState::_unlock;
        Display(unlock_Obj, true);
        Display(lock_Obj, false);
        Display(notUnlock_Obj, false);
        const int stage = workerSave->stageLv;
        if (ui::Image* bg = workerIconBG_Img.get()) bg->sprite = res->LoadTexture("WorkerIcon", "iconBg_" + std::to_string(stage));
        // Stages count from 1 and the table rows of one manager from 0, so stage 1 reads row 0.
        WorkerLevel_proper = WorkerLevel_DataGetter::GetDataBySameID(workerID, stage - 1);
        if (ui::Image* i = workerIcon_Img.get()) i->sprite = res->LoadTexture("WorkerIcon", Worker_proper.bustIcon);
        if (ui::Image* i = jobIcon_Img.get()) i->sprite = res->LoadTexture("WorkerSkill", Worker_proper.jobIcon);
        SetText(wokerlv_Text, "Lv." + std::to_string(workerSave->lv));
        if (Worker_proper.gradeType == 3) SetLook(carnumBtn, Look::Gray);
        else if (Worker_proper.gradeType == 2) SetLook(carnumBtn, Look::Yellow);
        else if (Worker_proper.gradeType == 1) SetLook(carnumBtn, Look::Normal);
        Display(wokering_Obj, workerSave->classRoomId() > 0);
        // Stars below the stage are shown, and of those only the last five are interactable. At
        // stage 7, stars 0 to 6 show; 0 and 1 are not interactable, 2 to 6 are. Up to stage 5 all
        // shown stars are interactable.
        for (size_t i = 0; i < lvStar_Arr.size(); ++i) {
            const int k = static_cast<int>(i);
            Display(lvStar_Arr[i], k < stage);
            if (ui::Button* s = lvStar_Arr[i].get()) s->setInteractable(k >= stage - 5);
        }
        // A need of 0 fills the bar and avoids a division by zero; otherwise 5 cards of 20 give
        // 0.25. The cast keeps the division from being done in integers.
        const int need = WorkerLevel_proper.UpProm2;
        SetFill(numFill_img, need > 0 ? static_cast<float>(workerSave->clipCount) / need : 1.0f);
        // A star-up needs all three: a stage below the maximum, enough cards, and enough of the
        // GetAdvExp amount for UpProm1.
        Display(canUpStar_Obj, stage < Worker_proper.maxLevel && workerSave->clipCount >= need &&
                                   Mgr().GetAdvExp() >= WorkerLevel_proper.UpProm1);
        return;
    }
    const int home = HomeRoom(Worker_proper);
    // While this list has fewer than two shops, every manager without a save falls through to the
    // locked state, even if the home shop exists.
    if (Mgr().GetAllShopRoomData(1).size() >= 2) {
        const int chapter = Worker_proper.roomId1 == 0 ? 2 : 1;
        // home counts from 1 and the lookup from 0; the home > 0 test keeps a manager without a
        // shop from asking for index -1.
        if (home > 0 && Mgr().GetShopRoomData_toIndex(home - 1, chapter)) {
            _unlockState = unlockState::_waitUnlock;
            Display(lock_Obj, true);
            Display(unlock_Obj, false);
            Display(notUnlock_Obj, false);
            SetLang(lockText, 25, 44);
            // The gray portrait is a separate image from the one in unlock_Obj, so the hired look
            // needs no step to restore its colour.
            if (ui::Image* i = workerIconGary_Img.get()) {
                i->sprite = res->LoadTexture("WorkerIcon", Worker_proper.bustIcon);
                ImageExtension::SetGray(i);
            }
            return;
        }
    }
    _unlockState = unlockState::_lock;
    Display(lock_Obj, false);
    Display(unlock_Obj, false);
    Display(notUnlock_Obj, true);
    if (auto* t = notUnlockText.get())
        LanguageMgr::SetTranstionStr(t, 25, 46, {LanguageArg(StoreAreaBasic_DataGetter::GetDataByID(home).OutletNameID)});
}

// Runs every frame but works only once per fill: curTime goes from -1 to 1 and blocks later calls
// until OnInit resets it. Changes in books or jewels after that frame show up only on the next
// fill.
void WorkerItem::Tick() {
    if (curTime >= 0 || !workerSave) return;
    curTime = 1;
    const auto& s = *workerSave;
    // The save can reach a new stage after the row was filled, so the table row is read again when
    // its level no longer matches.
    if (WorkerLevel_proper.level != s.stageLv) WorkerLevel_proper = WorkerLevel_DataGetter::GetDataBySameID(id, s.stageLv - 1);
    // The cap splits level-up from stage-up. At stage 2 with advNeedLv 10 it is 20: a manager at
    // level 19 is checked for books, one at level 20 for jewels.
    const int cap = s.stageLv * Worker_proper.advNeedLv;
    const bool can = s.stageLv != Worker_proper.maxLevel &&
                     ((s.lv < cap && Mgr().CheckBook(s.upNeedBook, false)) ||
                      (s.lv >= cap && Mgr().CheckJewel(WorkerLevel_proper.UpProm2, false)));
    Display(canUpTips_obj, can);
}

WorkerPanel::WorkerPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    // Update has work in every frame: the rows' Tick and the pinned heading.
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> WorkerPanel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{Widget<ui::Button>("Title_btn"), Widget<ui::Text>("Title_btn/Title_Text"),
                                      Widget<ui::Text>("Title1_Text"), Node("carTips_obj"), Node("item_"),
                                      Widget<ui::ScrollRect>("Content_trans"), Node(kList), Widget<ui::Text>(kList + "/ItemHead1_text"),
                                      Vantor::Nodes(kList + "/ItemParent1_trans", kRows), Node(kList + "/ItemParent1_trans"),
                                      Node(kList + "/ItemHead2_trans"), Widget<ui::Text>(kList + "/ItemHead2_trans/ItemHead2_text"),
                                      Node(kList + "/ItemParent2_trans"), Node("ItemHead3_obj"),
                                      Widget<ui::Text>("ItemHead3_obj/ItemHead3_text")};
    // All kRows rows are declared whatever the table length; OnInit hides the ones it does not
    // need. The empty suffix below declares the row object itself. A widget that WorkerItem::Bind
    // asks for must have its path here.
    for (int i = 0; i < kRows; ++i) {
        const std::string p = RowPath(i);
        for (const char* t : {"/name_Text", "/unlock_Obj/wokerlv_Text", "/lock_Obj/lockText", "/notUnlock_Obj/notUnlockText"})
            w.push_back(Widget<ui::Text>(p + t));
        for (const char* n : {"", "/cardNum", "/unlock_Obj", "/lock_Obj", "/notUnlock_Obj", "/unlock_Obj/wokering_Obj",
                              "/unlock_Obj/canUpStar_Obj", "/unlock_Obj/canUpTips_obj"})
            w.push_back(Node(p + n));
        for (const char* m : {"/unlock_Obj/workerIconBG_Img", "/unlock_Obj/workerIcon_Img", "/unlock_Obj/jobIcon_Img",
                              "/unlock_Obj/numFill_img", "/lock_Obj/workerIconGary_Img"})
            w.push_back(Widget<ui::Image>(p + m));
        w.push_back(Widget<ComButton>(p + "/unlock_Obj/carnumBtn"));
        w.push_back(Widget<ui::Button>(p + "/unlock_Obj/UnlockBtn"));
        w.push_back(Widget<ui::Button>(p + "/lock_Obj/lockBtn"));
        w.push_back(Vantor::List<ui::Button>(p + "/unlock_Obj/lvStar_Arr", WorkerItem::kStars));
    }
    return w;
}

void WorkerPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    SetLang(TextH(b.Get<ui::Text>(kList + "/ItemHead1_text")), 25, 35);
    SetLang(TextH(b.Get<ui::Text>(kList + "/ItemHead2_trans/ItemHead2_text")), 25, 36);
    SetLang(TextH(b.Get<ui::Text>("ItemHead3_obj/ItemHead3_text")), 25, 36);
    SetLang(TextH(b.Get<ui::Text>("Title1_Text")), 25, 13);
    SetLang(TextH(b.Get<ui::Text>("Title_btn/Title_Text")), 56, 1);
    Content_trans = ObjectH(b.Object(kList));
    ItemParent1_trans = ObjectH(b.Object(kList + "/ItemParent1_trans"));
    ItemParent2_trans = ObjectH(b.Object(kList + "/ItemParent2_trans"));
    ItemHead2_trans = ObjectH(b.Object(kList + "/ItemHead2_trans"));
    ItemHead3_obj = ObjectH(b.Object("ItemHead3_obj"));
    carTips_obj = ObjectH(b.Object("carTips_obj"));
    item_ = ObjectH(b.Object("item_"));
    const int rows = Worker_DataGetter::GetArrayLenth();
    // Managers past kRows get no row, so the overflow is logged and itemList is cut to kRows.
    if (rows > kRows) engine::Log::Error("店长列表行数不足：" + std::to_string(rows) + " > " + std::to_string(kRows));
    itemList.resize(static_cast<size_t>(std::min(rows, kRows)));
    // itemList has its final size by now. The click handlers keep an index into it and RefreshItem
    // keeps pointers for the length of a call, so it must not be resized while those are in use.
    for (int i = 0; i < kRows; ++i) {
        if (i < static_cast<int>(itemList.size())) itemList[static_cast<size_t>(i)].Bind(b, RowPath(i));
        else Display(ObjectH(b.Object(RowPath(i))), false);
    }
    // The handlers hold a handle and an index, and test the handle before use, because the info
    // panel's callback can run after this panel is gone.
    engine::Handle<WorkerPanel> self(this);
    for (size_t i = 0; i < itemList.size(); ++i) {
        auto open = [self, i](bool useSave) {
            if (!self) return;
            WorkerItem& row = self->itemList[i];
            // The id is read at the time of the tap, since rows get their managers in RefreshItem,
            // after the handlers are wired.
            const int id = useSave && row.workerSave ? row.workerSave->id : row.id;
            self->ShowWorkerMsg(id, [self, i, id] {
                if (self) self->itemList[i].OnInit(id, self.get());
            });
        };
        OnClick(itemList[i].UnlockBtn, [open] { open(true); });
        OnClick(itemList[i].lockBtn, [open] { open(false); });
    }
    OnClick(ButtonH(b.Get<ui::Button>("Title_btn")), [] {
        if (auto* cards = Vantor::UIMgr::Inst()->GetUIByAllUIDic<CardCollectionPanel>()) cards->ShowStudent();
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    });
}

void WorkerPanel::OnShow(UIDataPtr) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    RefreshItem();
    Display(carTips_obj, false);
    // One card in the book whose award is not set is enough to show the tip, so the search stops
    // there.
    if (auto* book = Mgr().GetPictorialBook(-1))
        for (const auto& [cardId, card] : *book)
            if (card && !card->award) {
                Display(carTips_obj, true);
                break;
            }
}

// Works in passes whose order matters. First each row is filled and put under its list in table
// order, then locked rows move behind waiting ones, then hired rows are sorted by value, and only
// then are heights measured.
void WorkerPanel::RefreshItem() {
    std::vector<WorkerItem*> hired, other;
    const auto& table = Worker_DataGetter::GetArray();
    for (size_t i = 0; i < itemList.size() && i < table.size(); ++i) {
        WorkerItem& row = itemList[i];
        row.OnInit(table[i].ID, this);
        if (row.workerSave) {
            hired.push_back(&row);
            Reparent(row.root, ItemParent1_trans);
        } else {
            other.push_back(&row);
            Reparent(row.root, ItemParent2_trans);
        }
        // This comes after the reparenting because sibling order counts within the current parent.
        // It also undoes the order left by the previous fill.
        if (row.root) row.root->transform()->SetAsLastSibling();
    }
    // Moving just the locked rows to the end, in table order, leaves the waiting rows in front
    // with both groups still in table order. Rows A locked, B waiting, C locked end as B, A, C.
    for (WorkerItem* row : other)
        if (row->_unlockState == unlockState::_lock && row->root) row->root->transform()->SetAsLastSibling();
    // The comparator reads the save through the pointer, which holds because hired has only rows
    // with a save. The strict > together with a stable sort keeps equal values in table order.
    std::stable_sort(hired.begin(), hired.end(), [](WorkerItem* a, WorkerItem* b) {
        return Mgr().GetWorkerAllValue(*a->workerSave) > Mgr().GetWorkerAllValue(*b->workerSave);
    });
    // Indices are given from 0 upward, so each placed row pushes the remaining ones back and is
    // not moved again.
    for (size_t k = 0; k < hired.size(); ++k)
        if (hired[k]->root) hired[k]->root->transform()->SetSiblingIndex(static_cast<int>(k));
    FitLists();
    // Each fill starts the list at its top.
    if (engine::GameObject* c = Content_trans.get())
        if (auto* rt = c->rectTransform()) rt->setAnchoredPosition({rt->anchoredPosition().x, 0});
    Display(item_, false);
}

// Heights are set by hand from the layout group's padding and spacing plus the active children.
// With padding 10 and 10, spacing 5 and three rows of 100 the result is 20 + 300 + 10 = 330.
void WorkerPanel::FitLists() {
    auto stacked = [](engine::GameObject* g) {
        float h = 0, gap = 0;
        if (auto* v = g->GetComponent<ui::VerticalLayoutGroup>()) {
            gap = v->spacing;
            h = static_cast<float>(v->padding.top + v->padding.bottom);
        }
        int shown = 0;
        // Hidden children and those about to be destroyed take no room. The gap is added from the
        // second shown child on, so there is none before the first.
        for (auto& ch : g->children())
            if (ch->activeSelf() && !ch->PendingDestroy())
                if (engine::RectTransform* rt = ch->rectTransform()) h += rt->sizeDelta.y + (shown++ > 0 ? gap : 0.f);
        return h;
    };
    // The two lists are sized first because the content's height below is summed from their sizes.
    for (const ObjectH& list : {ItemParent1_trans, ItemParent2_trans})
        if (engine::GameObject* g = list.get())
            if (engine::RectTransform* rt = g->rectTransform()) rt->sizeDelta.y = stacked(g);
    if (engine::GameObject* c = Content_trans.get())
        if (engine::RectTransform* rt = c->rectTransform()) {
            rt->sizeDelta.y = stacked(c);
            ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
}

// Reads the order from the object tree rather than from itemList, which stays in table order.
// Children that belong to no bound row, such as the spare ones, are skipped.
std::vector<int> WorkerPanel::ShownOrder() const {
    std::vector<int> out;
    for (const ObjectH& parent : {ItemParent1_trans, ItemParent2_trans}) {
        if (!parent) continue;
        for (auto& child : parent->children())
            for (const WorkerItem& row : itemList)
                if (row.root.get() == child.get()) out.push_back(row.id);
    }
    return out;
}

// Finds a row by the id set in its last fill; the pointer points into itemList, and null means no
// row has that id.
WorkerItem* WorkerPanel::Row(int workerId) {
    for (WorkerItem& row : itemList)
        if (row.id == workerId) return &row;
    return nullptr;
}

void WorkerPanel::ShowWorkerMsg(int workerId, std::function<void()> callback) {
    Vantor::UIMgr::Inst()->ShowUI<StoreManagerInfoPanel>(std::make_shared<WorkerInfoPanelData>(workerId, std::move(callback)));
}

void WorkerPanel::Update() {
    for (WorkerItem& row : itemList) row.Tick();
    engine::GameObject* head = ItemHead2_trans.get();
    engine::GameObject* pinned = ItemHead3_obj.get();
    if (!head || !pinned) return;
    // Once the list's second heading has scrolled up to the height of the fixed one, the fixed one
    // takes over; it goes away when the heading drops below that height again.
    const bool pin = head->transform()->position().y >= pinned->transform()->position().y;
    // The active state is touched only when it changes, not in every frame.
    if (pin != pinned->activeSelf()) pinned->SetActive(pin);
}
