/*
 * Dresses a room's display model from its save record: staff figures on their anchors, fittings by
 * level, seats by count, and a spot for a thief. The ShowWorkerModel methods collect anchors and
 * place figures, and the toilet one also gathers the stalls and part lists that
 * ShowRoomUpCamera_Wc later switches on and off, so it has to run first for those to show. Level
 * answers for the toilet record once that is loaded. Figures already placed are kept between
 * calls, so repeated calls add only what is missing.
 */
#include "mall/rooms/RoomModelLvCol.h"

#include "agents/IAgentScene.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "tables/AllTables.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomPathBase.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

// A handle whose object is gone is skipped, so the lists may hold stale entries.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace

// Reads the room set by CreatThief. The result is empty when the room, its path object or the
// thiefPos child is missing.
std::vector<engine::Transform*> RoomModelLvCol::aiThief_Pos() const {
    std::vector<engine::Transform*> out;
    RoomBase* r = room.get();
    RoomPathBase* path = r ? r->_roomPathArr() : nullptr;
    engine::Transform* pos = path ? LayoutMiss::Child(path->transform(), "thiefPos") : nullptr;
    if (pos)
        for (size_t i = 0; i < pos->childCount(); ++i) out.push_back(pos->GetChild(i));
    return out;
}

// Stores the room before the null test, since aiThief_Pos reads it from the field; passing null
// therefore clears it. A thief needs a saved shop record and no other thief present.
void RoomModelLvCol::CreatThief(RoomBase* _room) {
    room = _room;
    if (!_room) return;
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->GetShopRoomData_toIndex(_room->index, -1)) return;
    IAIGenerator& spawner = Vantor::Served<IAIGenerator>::Get();
    if (spawner.HasThief()) return;
    const auto points = aiThief_Pos();
    if (points.empty()) return;  // reported by aiThief_Pos
    // The upper bound is exclusive: 4 points give 0 to 3. The empty test above guarantees that
    // there is something to pick.
    const int k = engine::Random::Range(0, static_cast<int>(points.size()));
    spawner.SpawnThief(points[static_cast<size_t>(k)], _room);
}

// A figure holds two groups of two variants. This turns on child v of group g and turns the other
// three off: g = 1, v = 0 leaves just the first child of the second group active. Children past
// the second are not touched, nor is the active flag of the groups themselves.
void RoomModelLvCol::SetPose(engine::Transform* figure, int g, int v) {
    if (!figure) return;
    for (size_t i = 0; i < figure->childCount() && i < 2; ++i) {
        engine::Transform* group = figure->GetChild(i);
        for (size_t k = 0; k < group->childCount() && k < 2; ++k)
            group->GetChild(k)->gameObject()->SetActive(static_cast<int>(i) == g && static_cast<int>(k) == v);
    }
}

// Takes up to two anchors for each list. A list or manager anchor that is already set stays as it
// is, so registered values win and repeated calls add no duplicates.
void RoomModelLvCol::BindAnchors() {
    auto anchors = [this](const char* name, std::vector<engine::Handle<engine::Transform>>& out) {
        if (!out.empty()) return;
        engine::Transform* parent = LayoutMiss::Child(transform(), name);
        for (size_t i = 0; parent && i < 2 && i < parent->childCount(); ++i) out.emplace_back(parent->GetChild(i));
    };
    anchors("Cashier", Cashier);
    anchors("Sales", Sales);
    if (!shopManager_pos) shopManager_pos = LayoutMiss::Child(transform(), "worker");
}

// Brings the number of figures up to `wanted`, one per anchor. Counting starts at placed.size():
// with 1 placed and 2 wanted, a single figure is added on anchor 1. A smaller `wanted` removes
// nothing.
void RoomModelLvCol::PlaceFigures(std::vector<engine::Handle<engine::Transform>>& placed,
                                  const std::vector<engine::Handle<engine::Transform>>& anchors, size_t wanted,
                                  const std::string& templ, engine::Vector3 euler, engine::Vector3 scale, int g, int v) {
    for (size_t i = placed.size(); i < wanted; ++i) {
        engine::Transform* anchor = i < anchors.size() ? anchors[i].get() : nullptr;
        // Stops instead of skipping, because figure i belongs on anchor i and the next call
        // resumes from the number placed.
        if (!anchor) return;
        engine::Transform* figure = ResMgr::Inst()->LoadGameobj(templ);
        if (!figure) return;  // the loader has logged the missing template
        placed.emplace_back(figure);
        // The parent comes first, since the position, angles and scale set next are relative to
        // it.
        figure->SetParent(anchor, false);
        figure->setLocalPosition({0, 0, 0});
        figure->setLocalEulerAngles(euler);
        figure->setLocalScale(scale);
        // A negative group means that no pose is known, and the template's own look stays.
        if (g >= 0) SetPose(figure, g, v);
    }
}

namespace {
// The default group -1 marks "leave the figure as it is".
struct Pose {
    int g = -1, v = 0;
};
// Poses by room id 1-11: cashier ch1, cashier ch2, salesperson ch1, salesperson ch2, manager.
const Pose kPoses[11][5] = {
    {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 0}, {1, 1}, {0, 0}}, {{1, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}, {{1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}},
    {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}}, {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}},
    {{1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
};
// Rows start at id 1, so id 3 with column 3 reads kPoses[2][3], which is group 1, variant 1. Ids
// outside 1 to 11 get the default pose, which also keeps the index inside the table.
Pose PoseOf(int id, int column) {
    if (id < 1 || id > 11) return {};
    return kPoses[id - 1][column];
}
}  // namespace

// Shows one cashier and one salesperson per saved level entry, as far as anchors reach, plus the
// shop manager. The chapter picks the pose column for the first two; in a chapter other than 1 or
// 2 they keep the template's look. The manager uses column 4 in each chapter.
void RoomModelLvCol::ShowWorkerModel(const Vantor::ClassRoomSave& roomSave) {
    BindAnchors();
    const int chapter = PlayerSettingsSource::CurChapter();
    const bool known = chapter == 1 || chapter == 2;
    const Pose cashier = known ? PoseOf(roomSave.id, chapter == 1 ? 0 : 1) : Pose{};
    const Pose sales = known ? PoseOf(roomSave.id, chapter == 1 ? 2 : 3) : Pose{};
    PlaceFigures(Cashier_model, Cashier, roomSave.cashierLv.size(), "Upwaiter_1", {0, -45, 0}, {1.2f, 1.45f, 1.2f},
                 cashier.g, cashier.v);
    if (roomSave.shopMgrId > 0) {
        const std::string name = Worker_DataGetter::GetDataByID(roomSave.shopMgrId).ModelNae + "_up";
        // The object's name tells which manager stands there. A different one goes back to the
        // pool, and the handle is cleared so that the spawn below runs.
        if (shopManager && shopManager->gameObject()->name() != name) {
            Vantor::PoolMgr::Inst()->Despawn(shopManager.get());
            shopManager = nullptr;
        }
        if (!shopManager)
            if (engine::Transform* figure = Vantor::PoolMgr::Inst()->Spawn(name)) {
                shopManager = figure;
                // The name must equal the spawned template, because the comparison above relies on
                // it at the next call.
                figure->gameObject()->setName(name);
                figure->SetParent(shopManager_pos.get(), false);
                figure->setLocalPosition({0, 0, 0});
                figure->setLocalEulerAngles({0, -45, 0});
                figure->setLocalScale({1, 1.2f, 1});
                const Pose p = PoseOf(roomSave.id, 4);
                if (p.g >= 0) SetPose(figure, p.g, p.v);
            }
    } else if (shopManager) {
        shopManager->gameObject()->SetActive(false);
    }
    PlaceFigures(Sales_model, Sales, roomSave.salesLv.size(), "Upwaiter_2", {0, -45, 0}, StringNameMgr::workerScale, sales.g,
                 sales.v);
}

// The canteen uses one fixed pose, group 1 variant 0, whatever the chapter.
void RoomModelLvCol::ShowWorkerModel_canteen(const Vantor::CanteenSave& roomSave) {
    BindAnchors();
    PlaceFigures(Cashier_model, Cashier, roomSave.cashierLv.size(), "Upwaiter_1", {0, -45, 0}, StringNameMgr::workerScale, 1, 0);
    PlaceFigures(Sales_model, Sales, roomSave.salesLv.size(), "Upwaiter_4", {0, -45, 0}, StringNameMgr::workerScale, 1, 0);
}

// Gives 0 when no record is loaded or the item lies outside the saved list, so callers may ask for
// items that were never saved.
int RoomModelLvCol::Level(int item) const {
    if (!toiletSave || item < 0 || static_cast<size_t>(item) >= toiletSave->Level.size()) return 0;
    return toiletSave->Level[static_cast<size_t>(item)];
}

// Rebuilds the references to the toilet model's parts and then places the cleaners. The part lists
// are cleared before refilling, so a second call leaves no duplicates. When the model has no first
// child, the miss is reported and no cleaner is placed.
void RoomModelLvCol::ShowWorkerModel_WC(const Vantor::ToiletSave& roomSave) {
    if (Cashier.empty()) {
        if (engine::Transform* parent = LayoutMiss::Child(transform(), "Cashier"))
            for (size_t i = 0; i < 2 && i < parent->childCount(); ++i) Cashier.emplace_back(parent->GetChild(i));
    }
    // Part references of the toilets model; the cleaner figures come with the staff models.
    engine::Transform* root = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!root) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/0");
        return;
    }
    // Collects up to three variants of one fitting, found by its child position under the root;
    // the order of children in the model therefore matters.
    auto variants = [&](int child, std::vector<engine::Handle<engine::GameObject>>& out) {
        out.clear();
        engine::Transform* g = LayoutMiss::ChildAt(root, child);
        for (size_t v = 0; g && v < 3 && v < g->childCount(); ++v) out.emplace_back(g->GetChild(v)->gameObject());
    };
    variants(2, prob2);
    variants(3, prob4);
    variants(4, prob5);
    variants(5, prob7);
    SitList.clear();
    sitProbArr.clear();
    engine::Transform* stalls = LayoutMiss::ChildAt(root, 1);
    // Stalls are children 0 to 7. The limit of 8 keeps out child 8, which holds the urinal groups
    // in chapter 2.
    for (size_t i = 0; stalls && i < 8 && i < stalls->childCount(); ++i) {
        engine::Transform* stall = stalls->GetChild(i);
        SitList.emplace_back(stall->gameObject());
        AddStall(stall);
    }
    men_bianChi.clear();
    if (PlayerSettingsSource::CurChapter() == 2 && stalls) {
        engine::Transform* rows = LayoutMiss::ChildAt(stalls, 8);
        for (size_t g = 0; rows && g < 3 && g < rows->childCount(); ++g) {
            std::vector<engine::Handle<engine::GameObject>> urinals;
            for (size_t k = 0; k < 4 && k < rows->GetChild(g)->childCount(); ++k)
                urinals.emplace_back(rows->GetChild(g)->GetChild(k)->gameObject());
            men_bianChi.push_back(std::move(urinals));
        }
    }
    // Cleaner figures stand on the Sales anchors, which only the scene supplies.
    const bool ch1 = PlayerSettingsSource::CurChapter() == 1;
    // Sales is not bound here, so without anchors supplied from outside no figure appears. The
    // number of cleaners comes from cashierLv.
    PlaceFigures(Sales_model, Sales, roomSave.cashierLv.size(), "Upwaiter_3", {0, -90, 0}, {1.2f, 1.4f, 1.2f}, ch1 ? 0 : 1, 0);
}

// Hands Level over as a lookup, so an item without a saved level reads as 0.
void RoomModelLvCol::SetProb(int index) {
    ShowFittings(index, [this](int item) { return Level(item); });
}

void RoomModelLvCol::SetProb() {
    ShowStallFittings([this](int item) { return Level(item); });
}

// Turns the model on, fetches the record once and keeps it, then applies fittings and seats.
// Without a record the object stays active, but its parts are left as they were.
void RoomModelLvCol::ShowRoomUpCamera_Wc() {
    gameObject()->SetActive(true);
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!toiletSave && mgr) toiletSave = mgr->GetWcData(-1);
    if (!toiletSave) return;
    for (int i = 0; i < 10; ++i) SetProb(i);
    // Seats fill from the front: a count of 3 shows stalls 0, 1 and 2 and hides the rest.
    for (size_t i = 0; i < SitList.size(); ++i) Show(SitList[i], static_cast<int>(i) < toiletSave->CurSitCount);
    if (PlayerSettingsSource::CurChapter() == 2 && !men_bianChi.empty()) {
        // Level 1 picks group 0 and level 2 group 1. Level 0 gives -1, which matches no group, so
        // no urinal is shown.
        const int style = Level(0) - 1;
        const int n = toiletSave->CurSitCount;
        for (size_t g = 0; g < men_bianChi.size(); ++g)
            for (size_t k = 0; k < men_bianChi[g].size(); ++k) {
                // Within the chosen group the urinals appear in steps, above counts of 2, 4 and 6.
                // A count of 5 shows the first three, since 5 > 4 but not 5 > 6.
                const bool shown = static_cast<int>(g) == style &&
                                   (k == 0 ? n >= 0 : (k == 1 ? n > 2 : (k == 2 ? n > 4 : n > 6)));
                Show(men_bianChi[g][k], shown);
            }
    }
}

void RoomModelLvCol::ShowRoomUpCamera_Canteen() {
    gameObject()->SetActive(true);
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!canteenSave && mgr) canteenSave = mgr->GetCanteenRoomData(-1);
    if (!canteenSave) return;
    // A fitting shows once its level is above 0. Models beyond the saved list are hidden, and
    // those past the tenth are not touched.
    for (size_t i = 0; i < 10 && i < roomLvModel.size(); ++i)
        Show(roomLvModel[i], i < canteenSave->Level.size() && canteenSave->Level[i] > 0);
    ShowSit_Canteen();
}

// Collects the seats on the first call and reuses the list afterwards, then shows as many as the
// record allows. With no record the count is 0 and the seats are hidden.
void RoomModelLvCol::ShowSit_Canteen() {
    const int chapter = PlayerSettingsSource::CurChapter();
    if (SitList.empty()) {
        engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
        engine::Transform* root = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
        if (!root) {
            LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/0/0");
            return;
        }
        if (chapter == 1) {
            // Seats open in this order, not in child order: a count of 5 shows children 1, 2, 3, 4
            // and 6, and child 5 waits for a count of 9.
            static const int kOrder[] = {1, 2, 3, 4, 6, 7, 8, 9, 5, 10, 13, 12, 11, 15, 14, 16};
            for (int c : kOrder)
                if (engine::Transform* s = LayoutMiss::ChildAt(root, c)) SitList.emplace_back(s->gameObject());
        } else if (engine::Transform* row = LayoutMiss::ChildAt(root, 0)) {
            for (int c = 1; c <= 8; ++c)
                if (engine::Transform* s = LayoutMiss::ChildAt(row, c)) SitList.emplace_back(s->gameObject());
        }
    }
    const int n = canteenSave ? canteenSave->CurSitCount : 0;
    for (size_t i = 0; i < SitList.size(); ++i) {
        // Outside chapter 1 a list entry stands for two seats of the count, with the first pair
        // left out. A count of 6 gives 6 / 2 - 1 = 2 entries, 7 gives 2 as well, and 0 gives -1,
        // which shows none.
        const int shownBelow = chapter == 1 ? n : n / 2 - 1;
        Show(SitList[i], static_cast<int>(i) < shownBelow);
    }
}

// Seat and toilet part lists are not registered, because the methods above fill them from the
// model's children.
void RoomModelLvCol::Register() {
    engine::ComponentRegistry::Get()
        .Register<RoomModelLvCol>("RoomModelLvCol")
        .Field("roomLvModel", &RoomModelLvCol::roomLvModel)
        .Field("clothesLvModel", &RoomModelLvCol::clothesLvModel)
        .Field("Cashier", &RoomModelLvCol::Cashier)
        .Field("Sales", &RoomModelLvCol::Sales)
        .Field("Customers_Lv", &RoomModelLvCol::Customers_Lv)
        .Field("shopManager_pos", &RoomModelLvCol::shopManager_pos);
}
