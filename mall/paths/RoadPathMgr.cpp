/*
 * Loads the customers' walking routes from the scene and strings them together into journeys.
 * OnInit reads each route from a numbered child; the other methods then start a walk and pass on a
 * callback that begins the next stage, so a journey runs from an arrival method through
 * Door_To_CashCheck1 to a shop queue, and later from a room's exit to AiGoOut. The choices rest on
 * the chapter and on the customer's route state, above all sourceType, classRoomIndex and
 * upstairs, which must be right before the method that reads them is called. Missing points are
 * mostly reported and end the journey's current step.
 */
#include "mall/paths/RoadPathMgr.h"

#include <limits>

#include "agents/IAgentScene.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/paths/ElevatorMgr.h"
#include "player/PlayerDataMgr.h"

namespace {

IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IRoomMgrController& Hub() { return Vantor::Served<IRoomMgrController>::Get(); }
int Chapter() { return PlayerSettingsSource::CurChapter(); }

int ShopRoomCount() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? static_cast<int>(mgr->GetAllShopRoomData(-1).size()) : 0;
}

bool HasShop(int index) {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->GetShopRoomData_toIndex(index, -1) != nullptr;
}

}  // namespace

engine::Transform* RoadPathMgr::Child(int index) const { return LayoutMiss::ChildAt(transform(), index); }

// Keeps the live nodes, whereas GetPathArr copies their positions as they are at init. A null
// parent gives an empty route, and the second parameter is not read.
RoadPathMgr::Route RoadPathMgr::GetPathArr_Trans(engine::Transform* pathParent, const Route&) const {
    Route out;
    if (!pathParent) return out;
    for (size_t i = 0; i < pathParent->childCount(); ++i) out.push_back(pathParent->GetChild(i));
    return out;
}

std::vector<engine::Vector3> RoadPathMgr::GetPathArr(engine::Transform* pathParent,
                                                     const std::vector<engine::Vector3>&) const {
    std::vector<engine::Vector3> out;
    if (!pathParent) return out;
    for (size_t i = 0; i < pathParent->childCount(); ++i) out.push_back(pathParent->GetChild(i)->position());
    return out;
}

// The child numbers are a contract with the scene: reordering this object's children swaps the
// routes. Groups 4 and 5 nest one level deeper, with child 0 for the left side, child 1 for the
// right, and one route per child of those.
void RoadPathMgr::OnInit() {
    auto routes = [this](engine::Transform* group) {
        std::vector<Route> out;
        if (!group) return out;
        for (size_t i = 0; i < group->childCount(); ++i) out.push_back(GetPathArr_Trans(group->GetChild(i)));
        return out;
    };
    in_parkingTODoor_Path = GetPathArr_Trans(Child(0));
    in_fountTODoor_Path = GetPathArr_Trans(Child(7));
    in_otherPosTODoor_Path = GetPathArr_Trans(Child(9));
    in_BusToDoor = GetPathArr_Trans(Child(28));
    out_parkingDoor_Path = GetPathArr_Trans(Child(1));
    out_fountDoor_Path = GetPathArr_Trans(Child(8));
    in_ShopRoom_Path = GetPathArr_Trans(Child(2));
    out_ShopRoom_Path = GetPathArr_Trans(Child(3));
    in_cashCheck_path = GetPathArr(Child(15));
    in_cashCheck2_path = GetPathArr_Trans(Child(17));
    out_cashCheck2_path = GetPathArr_Trans(Child(18));
    in_cashCheck3_path = GetPathArr_Trans(Child(19));
    out_cashCheck3_path = GetPathArr_Trans(Child(20));
    parking_Remove_Path = GetPathArr_Trans(Child(21));
    classRoomToWc_in = GetPathArr_Trans(Child(23));
    engine::Transform* entr = Child(4);
    engine::Transform* exit = Child(5);
    parking_Entr_Left = routes(LayoutMiss::ChildAt(entr, 0));
    parking_Entr_Right = routes(LayoutMiss::ChildAt(entr, 1));
    parking_Exit_Left = routes(LayoutMiss::ChildAt(exit, 0));
    parking_Exit_Right = routes(LayoutMiss::ChildAt(exit, 1));
    parking2_Entr = GetPathArr_Trans(Child(24));
    parking2_Exit = GetPathArr_Trans(Child(25));
    // Emptied in every chapter but filled only in chapter 2, so a repeated init leaves no old
    // entries behind.
    Elevator_wait.clear();
    if (Chapter() == 2) {
        std::vector<Route> waits = routes(Child(10));
        if (waits.size() > 4) waits.resize(4);  // room for four lifts
        Elevator_wait = std::move(waits);
    }
    pathIn_bus = GetPathArr_Trans(Child(11));
    pathOut_bus = GetPathArr_Trans(Child(12));
    sitdownCar.clear();
    if (engine::Transform* cars = Child(13))
        for (size_t k = 0; k < cars->childCount(); ++k) {
            engine::Transform* s = cars->GetChild(k);
            // The node itself is the first of the three points, its children 0 and 1 the others.
            // ParkingTab looks entries up by space index, so one is pushed for each child, in
            // order.
            sitdownCar.push_back({s, LayoutMiss::ChildAt(s, 0), LayoutMiss::ChildAt(s, 1)});
        }
    outLot_Up = GetPathArr_Trans(Child(14));
    classRoom5ToDoor_Exit = GetPathArr_Trans(Child(26));
    classRoom5ToDoor2_Exit = GetPathArr_Trans(Child(27));
    classRoom5ToDoor3_Exit = GetPathArr_Trans(Child(29));
}

engine::Transform* RoadPathMgr::PointOf(const Route& route, int index, const char* routeName) const {
    if (index >= 0 && static_cast<size_t>(index) < route.size()) return route[static_cast<size_t>(index)];
    LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/" + routeName + "/" + std::to_string(index));
    return nullptr;
}

// Points that PointOf can't find are skipped, so the walk goes on with those that exist, in the
// order asked for.
RoadPathMgr::Route RoadPathMgr::Pick(const Route& route, std::initializer_list<int> indices, const char* routeName) const {
    Route out;
    for (int i : indices)
        if (engine::Transform* p = PointOf(route, i, routeName)) out.push_back(p);
    return out;
}

// 1
void RoadPathMgr::WalkToSchoolDoor(Ai_Move* ai) {
    // AiGoOut and Door_To_CashCheck1 both branch on this, so it is set before the walk begins.
    Walk().State(ai).sourceType = SourceType::walk;
    if (engine::Transform* p = PointOf(in_otherPosTODoor_Path, 0, "in_otherPosTODoor_Path")) Walk().Place(ai, p->position());
    Walk().WalkRoute(ai, in_otherPosTODoor_Path, Then([](RoadPathMgr& r, Ai_Move* a) { r.Door_To_CashCheck1(a); }));
}

// 2
void RoadPathMgr::GoToSchoolDoor_parking(Ai_Move* aiLogic, int index) {
    // In chapter 2 index picks the entry point: the customer appears at that point's child 0 and
    // walks out to the point itself. In other chapters index is ignored and the path is walked as
    // a single route.
    if (Chapter() == 2) {
        engine::Transform* entry = PointOf(in_parkingTODoor_Path, index, "in_parkingTODoor_Path");
        if (!entry) return;
        if (engine::Transform* start = LayoutMiss::ChildAt(entry, 0)) Walk().Place(aiLogic, start->position());
        Walk().WalkPoint(aiLogic, entry, false, Then([](RoadPathMgr& r, Ai_Move* a) { r.Door_To_CashCheck1(a); }));
        return;
    }
    if (engine::Transform* p = PointOf(in_parkingTODoor_Path, 0, "in_parkingTODoor_Path")) Walk().Place(aiLogic, p->position());
    Walk().WalkRoute(aiLogic, in_parkingTODoor_Path, Then([](RoadPathMgr& r, Ai_Move* a) { r.Door_To_CashCheck1(a); }));
}

// 3
void RoadPathMgr::GoToSchoolDoor_Fountion(Ai_Move* aiLogic) {
    Walk().WalkRoute(aiLogic, in_fountTODoor_Path, Then([](RoadPathMgr& r, Ai_Move* a) { r.Door_To_CashCheck1(a); }));
}

// 4
void RoadPathMgr::AdditionalCustomers(Ai_Move* aiLogic) {
    // Goes on through Door_To_ShopRoom1, so these customers skip the draw for shop 1 and queue at
    // shop 0.
    Walk().State(aiLogic).sourceType = SourceType::walk;
    if (engine::Transform* p = PointOf(in_BusToDoor, 0, "in_BusToDoor")) Walk().Place(aiLogic, p->position());
    Walk().WalkRoute(aiLogic, in_BusToDoor, Then([](RoadPathMgr& r, Ai_Move* a) { r.Door_To_ShopRoom1(a); }));
}

// 5
void RoadPathMgr::Door_To_CashCheck1(Ai_Move* aiLogic) {
    const int chapter = Chapter();
    AiRouteState& st = Walk().State(aiLogic);
    // Shop 1 can be the first stop for everyone in chapter 1, and in chapter 2 for walkers and for
    // underground customers from lifts 0 and 1. The draw must then give 0 and the shop must exist;
    // otherwise the customer falls through to shop 0.
    const bool eligible = chapter == 1 || (chapter == 2 && (st.sourceType == SourceType::walk ||
                                                           (st.sourceType == SourceType::parking_down && st.elevatorIndex_door < 2)));
    if (eligible && engine::Random::Range(0, 10) == 0 && HasShop(1)) {
        st.firstToRoomIndex = 1;
        Walk().WalkPositions(aiLogic, in_cashCheck_path, [](Ai_Move* a) { Hub().CheckQueueLine(RoomType::ShopRoom, 1, a); });
        return;
    }
    st.firstToRoomIndex = 0;
    auto toShop0 = [](Ai_Move* a) { Hub().CheckQueueLine(RoomType::ShopRoom, 0, a); };
    if (chapter == 1) {
        Walk().WalkRoute(aiLogic, in_ShopRoom_Path, toShop0);
    } else if (chapter == 2) {
        // Walkers and customers from lifts 2 and 3 head straight for point 1. One from lift 1 who
        // was not drawn for shop 1 takes the whole route.
        if (st.sourceType == SourceType::walk || st.elevatorIndex_door > 1) {
            if (engine::Transform* p = PointOf(in_ShopRoom_Path, 1, "in_ShopRoom_Path")) Walk().WalkPoint(aiLogic, p, true, toShop0);
        } else {
            Walk().WalkRoute(aiLogic, in_ShopRoom_Path, toShop0);
        }
    } else {
        engine::Log::Error("章节待处理");
    }
}

// 6
void RoadPathMgr::Door_To_ShopRoom1(Ai_Move* aiLogic) {
    Walk().WalkRoute(aiLogic, in_ShopRoom_Path, [](Ai_Move* a) { Hub().CheckQueueLine(RoomType::ShopRoom, 0, a); });
}

// 7
void RoadPathMgr::Promote_To_CashCheck2(Ai_Move* aiLogic) {
    Walk().WalkRoute(aiLogic, in_cashCheck2_path, Then([](RoadPathMgr& r, Ai_Move* a) {
        Walk().Face(a, Chapter() == 1 ? AiDir::Left : AiDir::Up);
        Walk().StandStill(a);
        r.TakeElevator(0, a);
    }));
}

// 8
void RoadPathMgr::TakeElevator(int index, Ai_Move* ai) {
    ElevatorMgr* lifts = ElevatorMgr::Existing();
    if (!lifts || index < 0 || static_cast<size_t>(index) >= lifts->TakeLiftPath.size() ||
        lifts->TakeLiftPath[static_cast<size_t>(index)].empty()) {
        LayoutMiss::Report("ElevatorMgr/" + std::to_string(index));
        return;
    }
    const auto& steps = lifts->TakeLiftPath[static_cast<size_t>(index)];
    // The steps move, so the nearest is looked for at the moment of boarding. With active steps at
    // distances 3.0 and 1.2 and an inactive one at 0.5, the one at 1.2 wins. If none qualifies,
    // steps[0] serves, which is why an empty list is turned away above.
    const engine::Vector3 at = Walk().Position(ai);
    engine::Transform* best = nullptr;
    float bestDistance = 100.0f;  // only step points nearer than this qualify
    for (engine::Transform* s : steps) {
        if (!s->gameObject()->activeInHierarchy()) continue;
        const float d = engine::Vector3::Distance(at, s->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    Walk().RideElevator(ai, index, best ? best : steps[0]);
}

// 9
void RoadPathMgr::TakeElevatorOver(int index, Ai_Move* ai) { Hub().TakeElevatorOver(index, ai); }

// 10
void RoadPathMgr::CashCheck2_To_Door(Ai_Move* aiLogic) {
    const Route& route = engine::Random::Range(0, 2) == 1 ? out_cashCheck3_path : out_cashCheck2_path;
    Walk().WalkRoute(aiLogic, route, Then([](RoadPathMgr& r, Ai_Move* a) { r.AiGoOut(a); }));
}

// 11
void RoadPathMgr::ShopRoom4_To_Door(Ai_Move* aiLogic) {
    const int chapter = Chapter();
    const int i = Walk().State(aiLogic).classRoomIndex;
    auto out = Then([](RoadPathMgr& r, Ai_Move* a) { r.AiGoOut(a); });
    // Rooms 1 and 2 in chapter 2, and room 2 in chapter 1 below, walk to a single point of
    // out_cashCheck2_path instead of following out_ShopRoom_Path.
    if (chapter == 2 && (i == 1 || i == 2)) {
        if (engine::Transform* p = PointOf(out_cashCheck2_path, 2, "out_cashCheck2_path")) Walk().WalkPoint(aiLogic, p, true, out);
        return;
    }
    if (chapter == 1 && i == 2) {
        if (engine::Transform* p = PointOf(out_cashCheck2_path, 3, "out_cashCheck2_path")) Walk().WalkPoint(aiLogic, p, true, out);
        return;
    }
    if (chapter != 1 && chapter != 2) engine::Log::Error("章节待处理");
    Walk().WalkRoute(aiLogic, out_ShopRoom_Path, out);
}

// 12
void RoadPathMgr::ShopRoom_To_Door(Ai_Move* aiLogic) {
    const int chapter = Chapter();
    AiRouteState& st = Walk().State(aiLogic);
    const int i = st.classRoomIndex;
    const int n = ShopRoomCount();
    auto escalator = [](int k) { return Then([k](RoadPathMgr& r, Ai_Move* a) { r.TakeElevator(k, a); }); };
    if (chapter == 1) {
        // The number of shops decides how room 3 is treated. With 8 shops it leaves through
        // ShopRoom4_To_Door; with 7 it takes points 2 to 4 of classRoom5ToDoor2_Exit and then
        // escalator 1.
        if (i < 3 || n > 7) {
            if (i <= 3) {
                ShopRoom4_To_Door(aiLogic);
            } else if (i == 4 || i == 5) {
                // The room number alone doesn't settle the floor for rooms 4 and 5 here, so the
                // customer's upstairs flag does.
                if (!st.upstairs) ShopRoom4_To_Door(aiLogic);
                else Walk().WalkRoute(aiLogic, classRoom5ToDoor_Exit, escalator(1));
            } else if (i == 6) {
                Walk().WalkRoute(aiLogic, classRoom5ToDoor2_Exit, escalator(1));
            } else if (st.inRoomType == RoomType::canteen) {
                Walk().WalkRoute(aiLogic, classRoom5ToDoor3_Exit, escalator(2));
            } else if (st.inRoomType == RoomType::ShopRoom && i == 7) {
                // Room 7 passes the canteen's check point before joining the route to escalator 2;
                // without that point no walk starts.
                engine::Transform* check = Hub().QueueCheckPoint2(RoomType::canteen, 0);
                if (!check) return;
                Walk().WalkPoints(aiLogic, {check}, Then([escalator](RoadPathMgr& r, Ai_Move* a) {
                    Walk().WalkRoute(a, r.classRoom5ToDoor3_Exit, escalator(2));
                }));
            } else if (st.inRoomType == RoomType::ShopRoom) {
                Walk().WalkRoute(aiLogic, classRoom5ToDoor3_Exit, escalator(2));
            }
        } else {
            if (i == 3) Walk().WalkPoints(aiLogic, Pick(classRoom5ToDoor2_Exit, {2, 3, 4}, "classRoom5ToDoor2_Exit"), escalator(1));
            else if (i == 4 || i == 5) Walk().WalkRoute(aiLogic, classRoom5ToDoor_Exit, escalator(1));
            else Walk().WalkRoute(aiLogic, classRoom5ToDoor2_Exit, escalator(1));
        }
    } else if (chapter == 2) {
        // Each upstairs room joins classRoom5ToDoor_Exit at its own point: room 3 at 2, rooms 4
        // and 5 at the start, room 6 at 1. Without the flag the same rooms reach the i < 7 branch
        // and take no escalator, so these tests must come first.
        if (st.upstairs && i == 3) {
            Walk().WalkPoints(aiLogic, Pick(classRoom5ToDoor_Exit, {2, 3, 4, 5}, "classRoom5ToDoor_Exit"), escalator(1));
        } else if (st.upstairs && (i == 4 || i == 5)) {
            Walk().WalkRoute(aiLogic, classRoom5ToDoor_Exit, escalator(1));
        } else if (st.upstairs && i == 6) {
            Walk().WalkPoints(aiLogic, Pick(classRoom5ToDoor_Exit, {1, 2, 3, 4, 5}, "classRoom5ToDoor_Exit"), escalator(1));
        } else if (i < 7) {
            ShopRoom4_To_Door(aiLogic);
        } else if (i == 8) {
            // Room 8 goes by its own check point first; room 7 and those above 8 start on the
            // route directly.
            engine::Transform* check = Hub().QueueCheckPoint2(RoomType::ShopRoom, 8);
            if (!check) return;
            Walk().WalkPoint(aiLogic, check, true, Then([escalator](RoadPathMgr& r, Ai_Move* a) {
                Walk().WalkRoute(a, r.classRoom5ToDoor2_Exit, escalator(1));
            }));
        } else {
            Walk().WalkRoute(aiLogic, classRoom5ToDoor2_Exit, escalator(1));
        }
    }
}

// 13
void RoadPathMgr::ClassRoomToWc(Ai_Move* aiLogic) {
    const int chapter = Chapter();
    auto toWc = [](Ai_Move* a) { Hub().CheckQueueLine(RoomType::Wc, 0, a); };
    if (chapter == 2) {
        // In chapter 2 the customer walks to an exit-door point of the Wc before joining its
        // queue; in chapter 1 the queue is joined at once.
        auto exit = Hub().ExitDoorPoint(RoomType::Wc, 0, 4);
        if (!exit) return;
        Walk().WalkPosition(aiLogic, *exit, toWc);
    } else if (chapter == 1) {
        toWc(aiLogic);
    }
}

// 14
void RoadPathMgr::AiGoOut(Ai_Move* aiLogic) {
    // The way home follows the way in: ground-floor drivers go back to their car, underground ones
    // to the lifts, and everyone else walks off along parking_Remove_Path.
    switch (Walk().State(aiLogic).sourceType) {
        case SourceType::parking_up: OutDespawn_Fountion(aiLogic); break;
        case SourceType::parking_down: OutDespawn_parking(aiLogic); break;
        default: OutDespawn(aiLogic); break;
    }
}

// 15
void RoadPathMgr::OutDespawn_parking(Ai_Move* aiLogic) {
    if (Chapter() == 2) {
        // Lifts 0 and 3 are reached through two points (1 then 0, 2 then 3), lifts 1 and 2
        // through their own point; none of these spread.
        const int k = engine::Random::Range(0, 4);
        auto wait = [k](Ai_Move* a) { Vantor::Served<IParkingLotMgr>::Get().GotoWaitElevator(a, k); };
        // For k = 3 the customer walks to point 2, then to point 3, and then waits at lift 3. For
        // k = 1 first is 1 and the wait follows that single leg.
        const int first = k == 0 ? 1 : (k == 3 ? 2 : k);
        AiAction then = wait;
        if (k == 0 || k == 3) {
            then = Then([k, wait](RoadPathMgr& r, Ai_Move* a) {
                if (engine::Transform* p = r.PointOf(r.out_parkingDoor_Path, k, "out_parkingDoor_Path"))
                    Walk().WalkPoint(a, p, false, wait);
            });
        }
        if (engine::Transform* p = PointOf(out_parkingDoor_Path, first, "out_parkingDoor_Path")) Walk().WalkPoint(aiLogic, p, false, then);
        return;
    }
    Walk().WalkRoute(aiLogic, out_parkingDoor_Path, [](Ai_Move* a) {
        // Outside chapter 2 nobody waits at a lift: the customer is destroyed at the end of the
        // route and the car park is told that one more has come down.
        Vantor::Served<IAIGenerator>::Get().DestroyAi(a);
        Vantor::Served<IParkingLotMgr>::Get().Elevator_Enter();
    });
}

// 16
void RoadPathMgr::OutDespawn_Fountion(Ai_Move* a) { Vantor::Served<IParkingLotMgr>::Get().GoOutParkingLot(a); }

// 17
void RoadPathMgr::OutDespawn(Ai_Move* aiLogic) {
    Walk().WalkRoute(aiLogic, parking_Remove_Path, [](Ai_Move* a) { Vantor::Served<IAIGenerator>::Get().DestroyAi(a); });
}

// 18
void RoadPathMgr::GoToEleavtor_out(Ai_Move* aiLogic, int index) {
    // Child 0 of the lift's point is the spot the customer walks on to and is destroyed at; if
    // either node is missing, no walk starts.
    engine::Transform* p = PointOf(out_parkingDoor_Path, index, "out_parkingDoor_Path");
    engine::Transform* inside = p ? LayoutMiss::ChildAt(p, 0) : nullptr;
    if (!inside) return;
    Walk().WalkPoint(aiLogic, inside, true, [](Ai_Move* a) { Vantor::Served<IAIGenerator>::Get().DestroyAi(a); });
}

void RoadPathMgr::Register() { engine::ComponentRegistry::Get().Register<RoadPathMgr>("RoadPathMgr"); }
