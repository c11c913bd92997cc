#include "mall/rooms/RoomModelLvCol.h"

#include "agents/IAgentScene.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomPathBase.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace

std::vector<engine::Transform*> RoomModelLvCol::aiThief_Pos() const {
    std::vector<engine::Transform*> out;
    RoomBase* r = room.get();
    RoomPathBase* path = r ? r->_roomPathArr() : nullptr;
    engine::Transform* pos = path ? LayoutMiss::Child(path->transform(), "thiefPos") : nullptr;
    if (pos)
        for (size_t i = 0; i < pos->childCount(); ++i) out.push_back(pos->GetChild(i));
    return out;
}

void RoomModelLvCol::CreatThief(RoomBase* _room) {
    room = _room;
    if (!_room) return;
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->GetShopRoomData_toIndex(_room->index, -1)) return;
    IAIGenerator& spawner = Vantor::Served<IAIGenerator>::Get();
    if (spawner.HasThief()) return;
    const auto points = aiThief_Pos();
    if (points.empty()) return;  // reported by aiThief_Pos
    const int k = engine::Random::Range(0, static_cast<int>(points.size()));
    spawner.SpawnThief(points[static_cast<size_t>(k)], _room);
}

int RoomModelLvCol::Level(int item) const {
    if (!toiletSave || item < 0 || static_cast<size_t>(item) >= toiletSave->Level.size()) return 0;
    return toiletSave->Level[static_cast<size_t>(item)];
}

void RoomModelLvCol::ShowWorkerModel_WC(const Vantor::ToiletSave& roomSave) {
    // Part references of the toilets model; the cleaner figures come with the staff models.
    engine::Transform* root = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!root) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/0");
        return;
    }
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
    for (size_t i = 0; stalls && i < 8 && i < stalls->childCount(); ++i) {
        engine::Transform* stall = stalls->GetChild(i);
        SitList.emplace_back(stall->gameObject());
        std::vector<std::vector<engine::Handle<engine::Transform>>> groups;
        for (size_t j = 0; j < 3 && j < stall->childCount(); ++j) {
            std::vector<engine::Handle<engine::Transform>> props;
            engine::Transform* g = stall->GetChild(j);
            for (size_t t = 0; t < g->childCount(); ++t) {
                engine::Transform* p = g->GetChild(t);
                // Shadows are not props: their places stay empty.
                props.emplace_back(p->gameObject()->name().find("shadow") == std::string::npos ? p : nullptr);
            }
            groups.push_back(std::move(props));
        }
        sitProbArr.push_back(std::move(groups));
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
    (void)roomSave;
}

void RoomModelLvCol::SetProb(int index) {
    std::vector<engine::Handle<engine::GameObject>>* arr = nullptr;
    switch (index) {
        case 1: arr = &prob2; break;
        case 3: arr = &prob4; break;
        case 4: arr = &prob5; break;
        case 6: arr = &prob7; break;
        default: SetProb(); return;
    }
    const int level = Level(index);
    for (size_t v = 0; v < arr->size(); ++v) Show((*arr)[v], level == static_cast<int>(v) + 1);
}

void RoomModelLvCol::SetProb() {
    for (auto& stall : sitProbArr)
        for (size_t j = 0; j < stall.size(); ++j)
            for (size_t t = 0; t < stall[j].size() && t < probIndex2.size(); ++t)
                if (engine::Transform* p = stall[j][t].get())
                    p->gameObject()->SetActive(Level(probIndex2[t]) == static_cast<int>(j) + 1);
}

void RoomModelLvCol::ShowRoomUpCamera_Wc() {
    gameObject()->SetActive(true);
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!toiletSave && mgr) toiletSave = mgr->GetWcData(-1);
    if (!toiletSave) return;
    for (int i = 0; i < 10; ++i) SetProb(i);
    for (size_t i = 0; i < SitList.size(); ++i) Show(SitList[i], static_cast<int>(i) < toiletSave->CurSitCount);
    if (PlayerSettingsSource::CurChapter() == 2 && !men_bianChi.empty()) {
        const int style = Level(0) - 1;
        const int n = toiletSave->CurSitCount;
        for (size_t g = 0; g < men_bianChi.size(); ++g)
            for (size_t k = 0; k < men_bianChi[g].size(); ++k) {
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
    for (size_t i = 0; i < 10 && i < roomLvModel.size(); ++i)
        Show(roomLvModel[i], i < canteenSave->Level.size() && canteenSave->Level[i] > 0);
    ShowSit_Canteen();
}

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
        const int shownBelow = chapter == 1 ? n : n / 2 - 1;
        Show(SitList[i], static_cast<int>(i) < shownBelow);
    }
}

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
