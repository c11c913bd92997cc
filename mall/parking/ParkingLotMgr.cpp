/*
 * Ties the two floors, the spawner, the save and the main menu together through one shared count,
 * carCount, from which the vacancy is derived. At start-up OnInit must run first: it empties
 * fakeCar and fakeAi and hands the scene nodes to the spawner. FakeData or FakeData_Guide then
 * append one customer per call, and AllotFakeData turns the finished list into parked cars and
 * room visits. During play the calls are forwarded to whichever floor exists, while Update
 * refreshes the parking-full hint about once a second.
 */
#include "mall/parking/ParkingLotMgr.h"

#include "agents/AIGenerator.h"
#include "agents/AiCustomer_Move.h"
#include "agents/BodyParts.h"
#include "agents/CarAi.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/ui/UIMgr.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_down.h"
#include "mall/parking/ParkingLot_up.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "mall/scene/ChapterSceneColl.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/hud/MainMenuPanel.h"

using Vantor::PlayerDataMgr;

IParkingLotMgr& ParkingLotMgrServed() { return *ParkingLotMgr::Inst(); }

ParkingLotMgr::~ParkingLotMgr() { Vantor::Served<IParkingLotMgr>::Uninstall(this); }

void ParkingLotMgr::Awake() { Vantor::Served<IParkingLotMgr>::Install(this); }

// Child order is the contract here: the position of a node under its parent becomes its index in
// the spawner's list. Each list is emptied first, so a second OnInit does not append the same
// nodes again. Outside chapter 2 the lift list stays empty.
void ParkingLotMgr::BindSpawnerRefs() {
    AIGenerator* gen = AIGenerator::Inst();
    engine::Transform* t = transform();
    gen->parkingLotLvTab.clear();
    if (engine::Transform* tabs = LayoutMiss::Child(t, "parkingLotLvTab"))
        for (size_t i = 0; i < tabs->childCount(); ++i) gen->parkingLotLvTab.emplace_back(tabs->GetChild(i)->gameObject());
    gen->parkingAnimator.clear();
    if (engine::Transform* gates = LayoutMiss::Child(t, "parkingAnimator"))
        for (size_t i = 0; i < gates->childCount(); ++i)
            gen->parkingAnimator.emplace_back(gates->GetChild(i)->gameObject()->GetComponent<engine::Animator>());
    gen->ElevatorAnima_chapter2.clear();
    if (PlayerDataMgr::Inst()->GetGameChaperId() == 2)
        if (engine::Transform* lifts = LayoutMiss::Child(t, "lowerLifts"))
            for (size_t i = 0; i < lifts->childCount(); ++i)
                gen->ElevatorAnima_chapter2.emplace_back(lifts->GetChild(i)->gameObject()->GetComponent<engine::Animator>());
}

// The order matters. The spawner's lists are bound before the lower floor starts, because that
// floor copies its lift animators from them. Both floor pointers are stored before either OnInit
// runs, and the upper floor goes first, since the lower one takes its queue line from it.
void ParkingLotMgr::OnInit() {
    Vantor::Served<IParkingLotMgr>::Install(this);
    carCount = 0;
    fakeCar.clear();
    fakeAi.clear();
    BindSpawnerRefs();
    parkingLot_up = gameObject()->GetComponent<ParkingLot_up>();
    parkingLot_down = gameObject()->GetComponent<ParkingLot_down>();
    if (!parkingLot_up) LayoutMiss::Report(LayoutMiss::PathOf(transform()) + " (ParkingLot_up)");
    if (!parkingLot_down) LayoutMiss::Report(LayoutMiss::PathOf(transform()) + " (ParkingLot_down)");
    if (parkingLot_up) parkingLot_up->OnInit();
    if (parkingLot_down) parkingLot_down->OnInit();
    parkingSave = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    // Two spaces share one marker, and a marker is switched off once its pair is open. With
    // parkingSpacNum_2F at 6, open is 3: markers 0 to 2 are hidden and those from 3 on are shown.
    // Without a save, open is 0 and the markers all stay visible.
    const int open = parkingSave ? parkingSave->parkingSpacNum_2F / 2 : 0;
    auto& tabs = AIGenerator::Inst()->parkingLotLvTab;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::GameObject* g = tabs[i].get()) g->SetActive(static_cast<int>(i) >= open);
}

// State 2 sends the car to the upper floor and state 3 sends it out of the lower one;
// ParkingLot_down asks the spawner for state 3 when a customer has left by lift. Other states are
// ignored.
void ParkingLotMgr::GeneratorCar(CarAi* car, int state) {
    if (!car) return;
    if (state == 2 && parkingLot_up) parkingLot_up->GeneratorCar(car);
    else if (state == 3 && parkingLot_down) parkingLot_down->OutParking(car);
}

// Adds up what the floors hold themselves and does not read carCount, so the two figures come from
// separate bookkeeping.
int ParkingLotMgr::GetCurAllCarNum() const {
    return (parkingLot_up ? static_cast<int>(parkingLot_up->carList.size()) : 0) + (parkingLot_down ? parkingLot_down->carCount : 0);
}

// The capacity is read from the player data on each call, so newly bought spaces count at once.
// The result can fall to zero or below, which is why callers compare with <= 0 or > 0.
int ParkingLotMgr::GetVacancyCount() const { return PlayerDataMgr::Inst()->GetAllParkingSpaceNum(-1) - carCount; }

void ParkingLotMgr::CheckParkingLot() {
    // The save may not have been there at OnInit. Update does nothing while parkingSave is null,
    // so fetching it here is also what lets the hint start working.
    if (!parkingSave) parkingSave = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    ChapterSceneColl* coll = ChapterSceneColl::Ins();
    engine::ui::Text* text = coll ? coll->ParkingText_Up.get() : nullptr;
    if (!text) return;
    const int v = GetVacancyCount();
    // A negative vacancy is shown as zero: with 20 spaces and 21 cars the sign reads "0" in red,
    // not "-1".
    if (v <= 0) {
        text->text = "0";
        text->color = red;
    } else {
        text->text = std::to_string(v);
        text->color = green;
    }
}

void ParkingLotMgr::GoOutParkingLot(Ai_Move* ai) {
    if (parkingLot_up) parkingLot_up->GoOutParkingLot(ai);
}

void ParkingLotMgr::GotoWaitElevator(Ai_Move* ai, int index) {
    if (parkingLot_down) parkingLot_down->GotoWaitElevator(ai, index);
}

void ParkingLotMgr::Elevator_Enter() {
    if (parkingLot_down) parkingLot_down->Elevator_Enter();
}

// A customer that could not be created is not stored, so fakeAi has no null entries and
// AllotFakeData can use its elements unchecked.
void ParkingLotMgr::FakeData(CarAi* car) {
    if (Ai_Move* ai = AIGenerator::Inst()->CreateAiModel(car)) fakeAi.push_back(ai);
}

// The last point of a bay's drive path is its parking position. An index without a bay leaves the
// car where it is; a bay with an empty path still turns the car.
void ParkingLotMgr::PlaceParked(CarAi* car, int k, float yaw) {
    ParkingLotMgr* mgr = Existing();
    ParkingLot_up* up = mgr ? mgr->parkingLot_up : nullptr;
    if (!car || !up || k < 0 || k >= static_cast<int>(up->ParkingTabList.size())) return;
    const auto& path = up->ParkingTabList[static_cast<size_t>(k)].parking_arr;
    if (!path.empty()) car->transform()->setPosition(path.back()->position());
    car->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
}

// Higher room indexes change more of the outfit, as the thresholds add up. Room 0 changes nothing,
// room 3 gives parts 1, 0 and 2, room 5 adds part 3 and room 9 adds part 4, whose catalogue number
// is drawn from a wider range.
void ParkingLotMgr::DressFor(AiCustomer_Move* ai, int r) {
    if (!ai) return;
    AIGenerator* gen = AIGenerator::Existing();
    if (!gen) return;
    std::vector<int> parts;
    if (r >= 1) parts.push_back(1);
    if (r >= 2) parts.push_back(0);
    if (r >= 3) parts.push_back(2);
    if (r >= 5) parts.push_back(3);
    if (r >= 9) parts.push_back(4);
    for (int p : parts) {
        const int c = engine::Random::Range(0, p == 4 ? 10 : 5);
        engine::Transform* views[4] = {};
        // A part is applied only when its four views are all found in the catalogue. The search
        // stops at the first gap and the customer keeps its present part, so it never wears a mix
        // of old and new views.
        bool whole = true;
        for (int v = 0; v < 4 && whole; ++v) {
            const auto& cat = gen->CatalogueOf(ai->isMen, v);
            auto it = cat.find(c);
            BodyPartsColItem* item = it != cat.end() ? it->second.get() : nullptr;
            views[v] = item ? item->body[static_cast<size_t>(p)].get() : nullptr;
            whole = views[v] != nullptr;
        }
        if (!whole) continue;
        if (InstanNewBody* body = ai->instanNewBody.get()) body->SetBody(c, p, views[0], views[1], views[2], views[3], false);
        if (BodyPartsCol* up = ai->bodyPartsCol_up.get()) up->SetBody(p, c);
        if (BodyPartsCol* down = ai->bodyPartsCol_Down.get()) down->SetBody(p, c);
    }
}

namespace {
// A missing path counts as full, so callers need no null check of their own.
bool HasVacancy(RoomPathBase* path) { return path && path->GetVacancyCount() > 0; }
}  // namespace

// One pass's share of the start-up customers for the built toilets (each side) and food court.
bool ParkingLotMgr::AllotToFacilities(int& next) {
    // Hands out at most one customer per toilet side and one to the food court, then reports
    // whether anyone was placed. The index next is shared with AllotFakeData, which carries on
    // from where this stops.
    auto* players = PlayerDataMgr::Inst();
    const int n = static_cast<int>(fakeAi.size());
    const int wcIndex = PlayerSettingsSource::CurChapter() == 1 ? 3 : 5;
    bool placed = false;
    // Takes the customer at next without a range check, so next < n must be tested before each
    // call. The room indexes and type are set before the customer reaches the facility's FakeData.
    auto hand = [&](int index) {
        Ai_Move* ai = fakeAi[static_cast<size_t>(next)];
        ai->SetRoomIndex(index);
        ai->SetClassRoomIndex(index);
        ai->SetRoomType(RoomType::ShopRoom);
        ++next;
        placed = true;
        return ai;
    };
    if (ToiletsMgr* toilets = ToiletsMgr::Existing(); toilets && players->GetWcData(-1))
        for (auto& side : toilets->room) {
            Toilets* t = side.get();
            // The bound is tested again for each side, because the side before may have taken the
            // last customer.
            if (next >= n || !t || !HasVacancy(t->roomPath())) continue;
            toilets->FakeData(hand(wcIndex));
        }
    if (CanteenMgr* court = CanteenMgr::Existing(); court && players->GetCanteenRoomData(-1) && next < n)
        if (CanteenRoom* r = court->room.get(); r && HasVacancy(r->roomPath())) court->FakeData(hand(7));
    return placed;
}

// Works in two passes over fakeAi. The first decides how each customer arrived and does the
// parking counts; the second spreads them over the rooms in rounds, so that early rooms do not
// take everyone.
void ParkingLotMgr::AllotFakeData() {
    auto* players = PlayerDataMgr::Inst();
    const int n = static_cast<int>(fakeAi.size());
    int d = 0;
    for (int k = 0; k < n; ++k) {
        Ai_Move* ai = fakeAi[static_cast<size_t>(k)];
        if (ai->carAi) {
            ai->sourceType = SourceType::parking_up;
            if (parkingLot_up) {
                parkingLot_up->carList.push_back(ai->carAi);
                // The customer's place in the list is also its bay number. Past the last bay the
                // car is still listed and counted, but no bay records it and PlaceParked leaves it
                // where it stands.
                if (k < static_cast<int>(parkingLot_up->ParkingTabList.size())) {
                    ParkingTab& tab = parkingLot_up->ParkingTabList[static_cast<size_t>(k)];
                    tab.Car = engine::Handle<CarAi>(ai->carAi);
                    tab.ai = engine::Handle<Ai_Move>(ai);
                }
            }
            carCount += 1;
            ai->carAi->sitIndex = k;
            // Odd bays and bay 8 face the other way: bays 0, 2 and 10 get 0 degrees, bays 1, 3 and
            // 8 get 180.
            PlaceParked(ai->carAi, k, (k % 2 == 1 || k == 8) ? 180.0f : 0.0f);
        } else if (d < players->GetAllParkingSpaceNum_1F(-1) / 2) {
            // Customers without a car fill half of the 1F spaces before the rest count as walkers.
            // With 10 such spaces the first five belong to the lower floor and the sixth came on
            // foot.
            ai->sourceType = SourceType::parking_down;
            if (parkingLot_down) parkingLot_down->carCount += 1;
            carCount += 1;
            d += 1;
        } else {
            ai->sourceType = SourceType::walk;
        }
    }
    if (fakeAi.empty()) return;
    ShopRoomMgr* shops = ShopRoomMgr::Existing();
    RoadPathMgr* roads = RoadPathMgr::Existing();
    const int rooms = static_cast<int>(players->GetAllShopRoomData(-1).size());
    int next = 0;
    // Each round offers one customer to each room with a vacancy and then to the facilities. With
    // three free shops, two free toilet sides and a free food court, ten customers go six in the
    // first round and four in the second: three to the shops and one to a toilet side.
    while (next < n) {
        bool placed = false;
        for (int r = 0; r < rooms; ++r) {
            // The number of rooms comes from the save, while the scene may hold fewer, hence the
            // check against Count().
            ShopRoom* room = shops && r < shops->Count() ? shops->room[static_cast<size_t>(r)].get() : nullptr;
            RoomPathBase* path = room ? room->_roomPathArr() : nullptr;
            if (next >= n || !path || path->GetVacancyCount() <= 0) continue;
            Ai_Move* ai = fakeAi[static_cast<size_t>(next)];
            // The cast gives null for another kind of agent, which DressFor accepts and leaves
            // undressed.
            DressFor(dynamic_cast<AiCustomer_Move*>(ai), r);
            ai->SetRoomIndex(r);
            ai->SetClassRoomIndex(r);
            ai->SetRoomType(RoomType::ShopRoom);
            room->FakeData(ai);
            ++next;
            placed = true;
        }
        // The call stands on the left of || on purpose: the other way round, a round that had
        // filled a shop would skip the facilities.
        placed = AllotToFacilities(next) || placed;
        if (!placed) {
            // With no vacancy anywhere, one customer is sent to the door and next still advances.
            // That step is what guarantees the loop ends.
            if (roads) roads->WalkToSchoolDoor(fakeAi[static_cast<size_t>(next)]);
            ++next;
        }
    }
}

void ParkingLotMgr::FakeData_Guide(CarAi* car) {
    AIGenerator* gen = AIGenerator::Inst();
    // The car is stored before its customer is created, so the bay number worked out below from
    // the size of fakeCar follows the order of the calls, even when a creation fails.
    fakeCar.push_back(car);
    Ai_Move* ai = gen->CreateAiModel_guide(car);
    if (!ai) return;
    fakeAi.push_back(ai);
    // The first customer made becomes the guide, unless the spawner already holds one.
    if (!gen->guide_ai) gen->guide_ai = engine::Handle<Ai_Move>(fakeAi[0]);
    ai->transform()->setPosition({11.85f, -3.76f, 71.21f});
    if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->GoToSchoolDoor_Fountion(ai);
    carCount += 1;
    if (!car) return;
    car->isUpLot = true;
    ai->sourceType = SourceType::parking_up;
    if (!parkingLot_up) return;
    parkingLot_up->carList.push_back(car);
    const int k = static_cast<int>(fakeCar.size()) - 1;
    if (k < static_cast<int>(parkingLot_up->ParkingTabList.size())) {
        ParkingTab& tab = parkingLot_up->ParkingTabList[static_cast<size_t>(k)];
        tab.Car = engine::Handle<CarAi>(car);
        tab.ai = engine::Handle<Ai_Move>(ai);
    }
    car->sitIndex = k;
    PlaceParked(car, k, k % 2 == 0 ? 0.0f : 180.0f);
}

// Puts the new customer in the bay of the one it replaces, found through the old customer's car.
// The null test on the bay's car matters: without it an empty bay would match an old customer that
// has no car.
void ParkingLotMgr::MergeAiData(Ai_Move* ai, Ai_Move* oldAi) {
    if (!ai || !oldAi || ai->sourceType != SourceType::parking_up || !parkingLot_up) return;
    for (ParkingTab& t : parkingLot_up->ParkingTabList)
        if (t.Car.get() && t.Car.get() == oldAi->carAi) {
            t.ai = engine::Handle<Ai_Move>(ai);
            return;
        }
}

void ParkingLotMgr::Update() {
    if (!parkingSave || !parkingLot_up) return;
    // No panel manager (a car park without screens, in tests): no hint button to set.
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    MainMenuPanel* menu = ui ? ui->GetUIByAllUIDic<MainMenuPanel>() : nullptr;
    if (!menu) return;
    const float now = engine::Time::time();
    // The time is stored only when a check really runs, so the hint is worked out at most once per
    // second of game time.
    if (now - curDownTime <= 1) return;
    curDownTime = now;
    // A missing queue line counts as a short queue. The hint therefore needs a full car park and
    // at least two waiting cars.
    const bool fewQueued = !parkingLot_up->parkingLotQueue || parkingLot_up->parkingLotQueue->inQueueAiList().size() < 2;
    if (GetVacancyCount() > 0 || fewQueued) {
        menu->CheckParkLotNum(false);
        return;
    }
    // Even then the hint appears only while Lv1F is below the length of the level table, that is,
    // while there is a level left to buy.
    menu->CheckParkLotNum(parkingSave->Lv1F < ParkingLot1F_DataGetter::GetArrayLenth(-1));
}

// Registers the floors and the queue line too, so one call covers the car park's components.
void ParkingLotMgr::Register() {
    auto& r = engine::ComponentRegistry::Get();
    r.Register<ParkingLotMgr>("ParkingLotMgr");
    ParkingLot_down::Register();
    ParkingLotQueueLine::Register();
    ParkingLot_up::Register();
}
