/*
 * Turns the food court's save record into what is visible: props by level, seats by seat count,
 * and per-seat food and litter objects that start hidden. CanteenLvMgr::OnInit finds the display
 * on its first child and starts it; the display then finds its building model, builds the seat
 * lists once and refreshes the visibility from the save. SitList, rubbish and coffee share the
 * seat number as their index, which CanteenRoom and CanteenPath rely on when they show or hide a
 * seat's objects.
 */
#include "mall/rooms/canteen/CanteenLvCol.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/resources/ResMgr.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {
// An empty or expired handle is skipped, so lists may hold gaps for objects that were not found.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}
constexpr int kSeats1 = 16, kSeats2 = 18;
}  // namespace

// In chapter 1 each seat has a child of its own, and child 0 is left out because it holds the
// food; seat 8 gives child 5. In chapter 2 two neighbouring seats share a table, so seats 6 and 7
// both give child 3. Any other chapter or seat gives -1.
int CanteenLvCol::SeatChild(int chapter, int seat) {
    static const int kCh1[kSeats1] = {1, 2, 3, 4, 6, 7, 8, 9, 5, 10, 13, 12, 11, 15, 14, 16};
    if (chapter == 1 && seat >= 0 && seat < kSeats1) return kCh1[seat];
    if (chapter == 2 && seat >= 0 && seat < kSeats2) return seat / 2;
    return -1;
}

// The result counts among the children of the object SeatChild picks, not of the whole model. In
// chapter 2, seats 6 and 7 share table 3 but have litter children 5 and 1.
int CanteenLvCol::LitterChild(int chapter, int seat) {
    static const int kCh1[kSeats1] = {2, 1, 0, 0, 0, 0, 2, 2, 1, 0, 0, 0, 0, 4, 4, 4};
    static const int kCh2[kSeats2] = {0, 1, 4, 6, 2, 1, 5, 1, 5, 8, 1, 4, 4, 3, 4, 0, 3, 6};
    if (chapter == 1 && seat >= 0 && seat < kSeats1) return kCh1[seat];
    if (chapter == 2 && seat >= 0 && seat < kSeats2) return kCh2[seat];
    return -1;
}

void CanteenLvMgr::OnInit() {
    engine::Transform* first = LayoutMiss::ChildAt(transform(), 0);
    roomLv = first ? first->gameObject()->GetComponent<CanteenLvCol>() : nullptr;
    if (CanteenLvCol* c = roomLv.get()) c->OnInit(0);
    shopRoomSave = Vantor::PlayerDataMgr::Inst()->GetCanteenRoomData(-1);
}

// Appends to the lists without clearing them, so it must run once per model; OnInit ensures this
// by calling it only while the model handle was still empty. Without a model it returns with the
// lists unchanged.
void CanteenLvCol::BuildSeats(int chapter) {
    engine::Transform* m = model ? model->transform() : nullptr;
    engine::Transform* first = m ? LayoutMiss::ChildAt(m, 0) : nullptr;
    // The second chapter's tables lie one level deeper than the first chapter's seats.
    engine::Transform* tables = chapter == 2 && first ? LayoutMiss::ChildAt(first, 0) : first;
    if (!tables) return;
    const int seats = chapter == 1 ? kSeats1 : kSeats2;
    for (int k = 0; k < seats; ++k) {
        engine::Transform* seat = LayoutMiss::ChildAt(tables, SeatChild(chapter, k));
        engine::Transform* litter = seat ? LayoutMiss::ChildAt(seat, LitterChild(chapter, k)) : nullptr;
        // A seat that is not found is still stored as an empty handle; skipping it would shift the
        // later seats away from their numbers.
        SitList.emplace_back(seat ? seat->gameObject() : nullptr);
        rubbish.emplace_back(litter ? litter->gameObject() : nullptr);
    }
    // The food placed at a seat while its customer eats, hidden until then.
    if (chapter == 1) {
        engine::Transform* holder = LayoutMiss::ChildAt(first, 0);
        engine::Transform* tmpl = holder ? LayoutMiss::ChildAt(holder, 2) : nullptr;
        for (size_t k = 0; tmpl && k < rubbish.size(); ++k) {
            // The object is named after the template plus the seat number and starts at the
            // template's position; CanteenRoom::BeginCd moves it to the seat when a meal starts.
            engine::GameObject* copy = engine::GameObject::Create(tmpl->gameObject()->name() + std::to_string(k));
            copy->transform()->SetParent(holder);
            copy->transform()->setPosition(tmpl->position());
            copy->SetActive(false);
            coffee.emplace_back(copy);
        }
    } else {
        for (size_t k = 0; k < rubbish.size(); ++k) {
            engine::Transform* food = ResMgr::Inst()->LoadGameobj("food");
            // Stopping here leaves coffee shorter than rubbish, so users must check an index
            // against each list's own size.
            if (!food) break;
            food->SetParent(first);
            food->setLocalScale({0.5f, 0.5f, 0.5f});
            food->gameObject()->SetActive(false);
            coffee.emplace_back(food->gameObject());
        }
    }
    // Litter stays hidden until a meal at the seat ends.
    for (auto& l : rubbish) Show(l, false);
}

// May run again, for instance after an unlock: the model and seats are set up on the first run
// that finds a model, while the save record and visibility are refreshed each time.
void CanteenLvCol::OnInit(int index) {
    _index = index;
    if (!model) {
        UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
        model = walls ? walls->canteenRoom : nullptr;
        if (engine::GameObject* m = model.get()) {
            RoomModelLvCol* parts = m->GetComponent<RoomModelLvCol>();
            // The level parts may sit on the model itself or on its parent, so both are tried.
            if (!parts && m->parentObject()) parts = m->parentObject()->GetComponent<RoomModelLvCol>();
            _roomModelLvCol = parts;
        }
        gameObject()->SetActive(true);
        Show(model, true);
        const int ch = PlayerSettingsSource::CurChapter();
        if (ch == 1 || ch == 2) BuildSeats(ch);
        else engine::Log::Error("章节待处理");
    }
    roomSave = Vantor::PlayerDataMgr::Inst()->GetCanteenRoomData(-1);
    // No save record means the food court is not owned yet, so the display and its model are
    // hidden.
    if (!roomSave) {
        gameObject()->SetActive(false);
        Show(model, false);
        return;
    }
    gameObject()->SetActive(true);
    Show(model, true);
    // Ten is an upper limit; SetProb ignores an index beyond the props the model has.
    for (int i = 0; i < 10; ++i) SetProb(i);
    UnlockSit();
}

void CanteenLvCol::SetProb(int index) {
    RoomModelLvCol* parts = roomModelLvCol();
    if (!parts || index < 0 || static_cast<size_t>(index) >= parts->roomLvModel.size()) return;
    // A prop shows from level 1 on. With levels 2 and 0, prop 0 is shown, prop 1 is hidden, and
    // prop 2 is hidden too because the list has no entry for it.
    const bool built = roomSave && static_cast<size_t>(index) < roomSave->Level.size() && roomSave->Level[static_cast<size_t>(index)] > 0;
    Show(parts->roomLvModel[static_cast<size_t>(index)], built);
}

void CanteenLvCol::UpdateRoom() {
    RoomModelLvCol* parts = roomModelLvCol();
    for (size_t i = 0; parts && i < parts->roomLvModel.size(); ++i) SetProb(static_cast<int>(i));
}

// Seats open in order from seat 0: a count of 6 shows seats 0 to 5 and hides the rest. Without a
// save record the count is 0 and they are all hidden.
void CanteenLvCol::UnlockSit() {
    const int n = roomSave ? roomSave->CurSitCount : 0;
    for (size_t k = 0; k < SitList.size(); ++k) Show(SitList[k], static_cast<int>(k) < n);
}
