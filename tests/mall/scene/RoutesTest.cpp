/*
 * Follows customers along the routes of the malls of chapters 1 and 2, from the street or the
 * parking to the shops, over the escalators and out again. A call on the road manager leaves an
 * order with the recording walker; the test reads it with LastOrder, and Arrive plays its end,
 * which lets the route code give the next leg. The chain ends when the customer is handed to the
 * hub, a lift or an escalator. Both the walker and the quiet hub are installed services, and the
 * hub has to be installed again after each scene load, which Enter takes care of.
 */
#include "MallSceneEnv.h"
#include "support/RecordingParkingLot.h"
#include "support/RecordingAiWalk.h"
#include "mall/IMallManagers.h"

#include "agents/LiftThresholds.h"
#include "agents/StandInAgents.h"
#include "engine/world/TrackMover.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/paths/RoadPathMgr.h"

using namespace mall_test;

namespace {

class Routes : public MallSceneTest {
public:
    // A customer of the stand-in mover.
    Ai_Move* Customer() {
        auto* go = engine::GameObject::Create("customer" + std::to_string(++made));
        return go->AddComponent<Ai_Move>();
    }
    // The routing hub's stand-in, except that a customer handed to a queue or off an
    // escalator is only recorded: these tests follow the routes' own legs.
    struct QuietHub : IRoomMgrController {
        IRoomMgrController& base = RoomMgrControllerStandIn();
        void OnInit() override { base.OnInit(); }
        // Answers true, as if the queue had taken the customer, and gives no new order. Follow
        // therefore sees an empty form and ends at the queue. The recorded text, such as
        // "RoomMgrController.CheckQueueLine ShopRoom 0", is compared word for word.
        bool CheckQueueLine(RoomType t, int i, Ai_Move*) override {
            StandInCalls::Record(std::string("RoomMgrController.CheckQueueLine ") + RoomTypeName(t) + " " + std::to_string(i));
            return true;
        }
        void TakeElevatorOver(int index, Ai_Move*) override {
            StandInCalls::Record("RoomMgrController.TakeElevatorOver " + std::to_string(index));
        }
        void UnlockRoom(RoomType t, int i) override { base.UnlockRoom(t, i); }
        bool MoveTo_Room(RoomType t, int i, Ai_Move* ai) override { return base.MoveTo_Room(t, i, ai); }
        bool MoveTo_CheckCash(RoomType t, int i, int c, Ai_Move* ai) override { return base.MoveTo_CheckCash(t, i, c, ai); }
        void QuqueIsFull(RoomType t, int i, Ai_Move* ai) override { base.QuqueIsFull(t, i, ai); }
        void ExitDoorOverEvent(Ai_Move* ai, bool succ) override { base.ExitDoorOverEvent(ai, succ); }
        void Prepare_OutRoom(RoomType t, int i) override { base.Prepare_OutRoom(t, i); }
        engine::Transform* QueueCheckPoint2(RoomType t, int i) override { return base.QueueCheckPoint2(t, i); }
        std::optional<engine::Vector3> ExitDoorPoint(RoomType t, int i, int k) override { return base.ExitDoorPoint(t, i, k); }
        void CreatThief(int i) override { base.CreatThief(i); }
    };
    void SetUp() override {
        MallSceneTest::SetUp();
        Walk().Reset();
        Vantor::Served<IAiWalk>::Install(&Walk());
        // The hub is a member of the fixture, so it stays alive while the service points to it,
        // also when a test runs TearDown and SetUp itself.
        Vantor::Served<IRoomMgrController>::Install(&hub);
    }
    // The room model brings the real hub; these tests follow the legs alone.
    bool Enter(int chapter) {
        // This Enter hides the static one of the base fixture, hence the qualified call. Calling
        // the base version from a test would leave the scene's own hub in place.
        const bool ok = MallSceneTest::Enter(chapter);
        Vantor::Served<IRoomMgrController>::Install(&hub);
        return ok;
    }
    QuietHub hub;
    static RecordingAiWalk& Walk() { return RecordingAiWalk::Get(); }
    // Usable only after Enter, because it dereferences the road manager that comes with the loaded
    // scene.
    static RoadPathMgr& Roads() { return *RoadPathMgr::Existing(); }
    // Plays arrivals until the customer is handed on (no order left); the orders' forms, and
    // whether each began where the one before it ended.
    std::vector<std::string> Follow(Ai_Move* ai, int maxLegs = 12) {
        // Gives the forms in the order they were walked. maxLegs bounds the loop, so a chain of
        // orders that never ends stops after 12 legs instead of hanging the test.
        std::vector<std::string> forms;
        for (int i = 0; i < maxLegs; ++i) {
            const auto& o = Walk().LastOrder(ai);
            // A ride is not finished by an arrival: the rider is let go by the escalator's floor
            // test, so the walk is followed no further.
            if (o.form.empty() || o.form == "ride") break;
            forms.push_back(o.form);
            // A route begins where the last leg ended; a single point is the destination itself.
            if (!o.points.empty() && o.points.size() > 1) {
                // Measured before Arrive, which moves the customer on to the next order. Up to 4.5
                // units are allowed, so routes need to meet closely but not share a point.
                const float gap = engine::Vector3::Distance(Walk().Position(ai), o.points.front());
                EXPECT_LT(gap, 4.5f) << "leg " << i << " (" << o.form << ") starts " << gap << " units from where the customer stands";
            }
            Walk().Arrive(ai);
        }
        return forms;
    }
    int made = 0;
};

// Each TEST_P below runs once per chapter, with the chapter number as its parameter.
class RoutesBoth : public Routes, public ::testing::WithParamInterface<int> {};

TEST_P(RoutesBoth, ReadsEveryRouteByItsChildIndex) {
    const int ch = GetParam();
    ASSERT_TRUE(Enter(ch));
    RoadPathMgr& r = Roads();
    engine::Transform* root = r.transform();
    ASSERT_EQ(root->childCount(), 30u);
    // Routes are told apart by their place under the root, not by name: child 15 fills
    // in_cashCheck_path and child 18 fills out_cashCheck2_path. Inserting or moving a child in the
    // layout would shift every route after it.
    auto count = [&](int i) { return root->GetChild(static_cast<size_t>(i))->childCount(); };
    EXPECT_EQ(r.in_parkingTODoor_Path.size(), count(0));
    EXPECT_EQ(r.out_parkingDoor_Path.size(), count(1));
    EXPECT_EQ(r.in_ShopRoom_Path.size(), count(2));
    EXPECT_EQ(r.in_fountTODoor_Path.size(), count(7));
    EXPECT_EQ(r.in_otherPosTODoor_Path.size(), count(9));
    EXPECT_EQ(r.in_cashCheck_path.size(), count(15));
    EXPECT_EQ(r.out_cashCheck2_path.size(), count(18));
    EXPECT_EQ(r.classRoomToWc_in.size(), count(23));
    EXPECT_EQ(r.classRoom5ToDoor_Exit.size(), count(26));
    EXPECT_EQ(r.classRoom5ToDoor2_Exit.size(), count(27));
    EXPECT_EQ(r.in_BusToDoor.size(), count(28));
    EXPECT_EQ(r.classRoom5ToDoor3_Exit.size(), count(29));
    EXPECT_GE(r.classRoom5ToDoor_Exit.size(), 6u);
    EXPECT_GE(r.classRoom5ToDoor2_Exit.size(), 5u);
    // The exits pick single points of this route by index. Leaving shop 2 of chapter 1 goes to
    // point 3, which needs at least four.
    EXPECT_GE(r.out_cashCheck2_path.size(), 4u);
    EXPECT_EQ(r.sitdownCar.size(), 20u);
    for (auto& t : r.sitdownCar) EXPECT_TRUE(t.space && t.first && t.second);
    EXPECT_EQ(r.parking_Entr_Left.size(), 2u);
    EXPECT_EQ(r.parking_Exit_Right.size(), 2u);
    // Chapter 2 has four lift waiting points and chapter 1 has none, so code that uses this list
    // has to allow for an empty one.
    EXPECT_EQ(r.Elevator_wait.size(), ch == 2 ? 4u : 0u);
    EXPECT_TRUE(r.TakeLiftPathArr.empty());
    // Chapter 1 has a third escalator, so index 2 is valid there and out of range in chapter 2.
    ASSERT_EQ(ElevatorMgr::Existing()->TakeLiftPath.size(), ch == 1 ? 3u : 2u);
}

TEST_P(RoutesBoth, AWalkInCustomerWalksStreetDoorAndShop0AsJoinedLegs) {
    const int ch = GetParam();
    ASSERT_TRUE(Enter(ch));
    engine::Random::Seed(1);  // a draw that keeps the customer on the way to shop 0
    // Drops the records of the other shops, which leaves shop 0 as the only one a walk-in can be
    // sent to.
    Mgr()->GetAllShopRoomData(-1).resize(1);
    Ai_Move* ai = Customer();
    StandInCalls::Reset();
    Roads().WalkToSchoolDoor(ai);
    EXPECT_EQ(Walk().State(ai).sourceType, SourceType::walk);
    const auto forms = Follow(ai);
    // One leg leads from the street to the door and one from the door to shop 0; after that the
    // hub gets the customer and no order is left.
    EXPECT_EQ(forms.size(), 2u);
    EXPECT_EQ(StandInCalls::Last("RoomMgrController.CheckQueueLine"), "RoomMgrController.CheckQueueLine ShopRoom 0");
}

TEST_P(RoutesBoth, EveryArrivalRouteEndsAtTheDoorAndEveryExitStartsWhereItsEscalatorEnds) {
    const int ch = GetParam();
    ASSERT_TRUE(Enter(ch));
    RoadPathMgr& r = Roads();
    // The first point of the route into the shops serves as the door, so arrival routes are
    // compared with the place where the next leg really begins.
    const engine::Vector3 door = r.in_ShopRoom_Path.front()->position();
    for (auto* route : {&r.in_otherPosTODoor_Path, &r.in_fountTODoor_Path, &r.in_BusToDoor})
        EXPECT_LT(engine::Vector3::Distance(route->back()->position(), door), 4.0f);
    const auto& lifts = ElevatorMgr::Existing()->TakeLiftPath;
    // Gives the world position of an escalator's start (false) or end (true). The track points are
    // relative to the parent of the steps, so they go through its TransformPoint. Step 0 can stand
    // for the whole escalator here, as its mover holds the track's points.
    auto trackEnd = [&](int i, bool end) {
        auto* m = lifts[static_cast<size_t>(i)][0]->gameObject()->GetComponent<engine::TrackMover>();
        return lifts[static_cast<size_t>(i)][0]->parent()->TransformPoint(end ? m->points.back() : m->points.front());
    };
    EXPECT_LT(engine::Vector3::Distance(r.in_cashCheck2_path.back()->position(), trackEnd(0, false)), 4.0f);
    EXPECT_LT(engine::Vector3::Distance(r.classRoomToWc_in.front()->position(), trackEnd(0, true)), 4.0f);
    EXPECT_LT(engine::Vector3::Distance(r.classRoom5ToDoor_Exit.back()->position(), trackEnd(1, false)), 4.0f);
    EXPECT_LT(engine::Vector3::Distance(r.out_cashCheck2_path.front()->position(), trackEnd(1, true)), 4.0f);
    EXPECT_LT(engine::Vector3::Distance(r.out_cashCheck3_path.front()->position(), trackEnd(1, true)), 4.0f);
    // Escalator 2 exists only in chapter 1; trackEnd(2, ...) would read past the list in chapter
    // 2.
    if (ch == 1) {
        EXPECT_LT(engine::Vector3::Distance(r.classRoom5ToDoor3_Exit.back()->position(), trackEnd(2, false)), 4.0f);
        EXPECT_LT(engine::Vector3::Distance(r.in_cashCheck3_path.front()->position(), trackEnd(2, true)), 4.0f);
    }
}

TEST_P(RoutesBoth, EscalatorsCarryARiderAcrossTheFloorTest) {
    const int ch = GetParam();
    ASSERT_TRUE(Enter(ch));
    const auto& lifts = ElevatorMgr::Existing()->TakeLiftPath;
    for (size_t i = 0; i < lifts.size(); ++i) {
        auto threshold = LiftThresholdFor(ch, static_cast<int>(i));
        ASSERT_TRUE(threshold);
        // The rider boards the step nearest the escalator's foot and keeps its offset to it.
        auto* first = lifts[i][0]->gameObject()->GetComponent<engine::TrackMover>();
        const engine::Vector3 foot = lifts[i][0]->parent()->TransformPoint(first->points.front());
        Ai_Move* ai = Customer();
        // Puts the rider at the start of the track first, because TakeElevator picks the step by
        // its distance from the customer.
        Walk().Place(ai, foot);
        Roads().TakeElevator(static_cast<int>(i), ai);
        const auto& ride = Walk().LastOrder(ai);
        ASSERT_EQ(ride.form, "ride");
        ASSERT_EQ(ride.index, static_cast<int>(i));
        engine::Transform* step = nullptr;
        // The order holds the position of the boarded step, not the step itself, so the step is
        // found again by that position. This has to happen before the world advances, since the
        // steps then move away from it.
        for (auto* s : lifts[i])
            if (engine::Vector3::Distance(s->position(), ride.points[0]) < 1e-3f) step = s;
        ASSERT_NE(step, nullptr);
        const engine::Vector3 offset = foot - step->position();
        bool released = false;
        engine::Vector3 at = foot;
        // At most 1800 frames of 1/60 second, which is 30 seconds of escalator time; the loop ends
        // earlier once the rider is released.
        for (int f = 0; f < 60 * 30 && !released; ++f) {
            engine::World::Get().Step(1.0f / 60);
            // The rider is not moved by the recorder, so its position is worked out from the
            // moving step plus the distance kept since boarding.
            at = step->position() + offset;
            released = threshold->Released(at);
        }
        EXPECT_TRUE(released) << "escalator " << i << " never carried its rider across the floor test";
        const float floorY = threshold->toUpstairs ? foot.y + 4 : foot.y - 4;
        // The fours cancel out, so this compares the rider with the foot. From a foot at height 0,
        // going up needs a release above 0 and going down one below 0.
        EXPECT_TRUE(threshold->toUpstairs ? at.y > floorY - 4 : at.y < floorY + 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Malls, RoutesBoth, ::testing::Values(1, 2));

TEST_F(Routes, TakeElevatorBoardsTheNearestActiveStepOrStep0WhenNoneIsNear) {
    ASSERT_TRUE(Enter(1));
    const auto& steps = ElevatorMgr::Existing()->TakeLiftPath[0];
    Ai_Move* ai = Customer();
    // At 0.1 units away, step 3 would be the nearest by far, so boarding another one can only come
    // from its being inactive.
    Walk().Place(ai, steps[3]->position() + engine::Vector3{0.1f, 0, 0});
    steps[3]->gameObject()->SetActive(false);  // inactive steps are never boarded
    Roads().TakeElevator(0, ai);
    const engine::Vector3 boarded = Walk().LastOrder(ai).points[0];
    EXPECT_GT(engine::Vector3::Distance(boarded, steps[3]->position()), 1e-3f);
    // Far from each step of the escalator, so no step counts as near and the choice falls back to
    // step 0.
    Walk().Place(ai, {500, 0, 500});
    Roads().TakeElevator(0, ai);
    EXPECT_LT(engine::Vector3::Distance(Walk().LastOrder(ai).points[0], steps[0]->position()), 1e-4f);
}

TEST_F(Routes, OneWalkInInTenStartsAtShop1OnlyWhenShop1IsOpen) {
    struct Case {
        int chapter, shops;
        SourceType source;
        int lift;
        bool eligible;
    };
    // A walk-in qualifies when shop 1 has a record. In chapter 2 the lower parking customer who
    // came by lift 1 qualifies too, while lift 2 and the upper parking do not.
    for (const Case& c : {Case{1, 2, SourceType::walk, 0, true}, Case{1, 1, SourceType::walk, 0, false},
                          Case{2, 2, SourceType::parking_down, 1, true}, Case{2, 2, SourceType::parking_down, 2, false},
                          Case{2, 2, SourceType::parking_up, 0, false}}) {
        TearDown();
        SetUp();
        // Comes before the shop records are touched, since GetAllShopRoomData(-1) means those of
        // the current mall. The records in turn are set before Enter, so the scene is set up with
        // them.
        MakeCurrent(c.chapter);
        Mgr()->GetAllShopRoomData(-1).clear();
        OpenShops(c.shops);
        ASSERT_TRUE(Enter(c.chapter));
        int shop1 = 0;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            Ai_Move* ai = Customer();
            // These customers skip the arrival legs, so the source and the lift that those legs
            // would have noted are filled in here.
            Walk().State(ai).sourceType = c.source;
            Walk().State(ai).elevatorIndex_door = c.lift;
            Roads().Door_To_CashCheck1(ai);
            if (Walk().State(ai).firstToRoomIndex == 1) {
                ++shop1;
                EXPECT_EQ(Walk().LastOrder(ai).form, "positions");
            }
        }
        if (c.eligible) {
            // With n at 2000 the expected count is 200, and the bounds are 200 - 80 = 120 and 200
            // + 80 = 280. That is wide enough for chance, yet excludes a share of one in five or
            // one in twenty.
            EXPECT_GT(shop1, n / 10 - n / 25);
            EXPECT_LT(shop1, n / 10 + n / 25);
        } else {
            // Exactly zero, not just few: without the right to start at shop 1 the draw must have
            // no effect at all.
            EXPECT_EQ(shop1, 0) << "chapter " << c.chapter;
        }
    }
}

TEST_F(Routes, ALowerParkingCustomerOfChapter2LeavesByOneOfTheFourLifts) {
    ASSERT_TRUE(Enter(2));
    test_support::RecordingParkingLot lot;
    std::map<std::string, int> lifts;
    for (int k = 0; k < 800; ++k) {
        Ai_Move* ai = Customer();
        Walk().State(ai).sourceType = SourceType::parking_down;
        // Cleared for each customer, so that Last cannot return the lift of the customer before.
        StandInCalls::Reset();
        Roads().AiGoOut(ai);
        int points = 0;
        while (!Walk().LastOrder(ai).form.empty()) {
            EXPECT_EQ(Walk().LastOrder(ai).form, "point");  // no spread on the way to the lifts
            ++points;
            Walk().Arrive(ai);
        }
        const std::string lift = StandInCalls::Last("ParkingLot_down.GotoWaitElevator");
        ASSERT_FALSE(lift.empty());
        ++lifts[lift];
        // The recorded text ends in the lift's number, so one character is enough for lifts 0 to
        // 3. Lifts 0 and 3 take two points to reach, lifts 1 and 2 take one.
        const char last = lift.back();
        EXPECT_EQ(points, (last == '0' || last == '3') ? 2 : 1) << lift;
    }
    // A lift that was never chosen would have no entry in the map, and the loop below would not
    // notice it. The size is therefore checked first; an even draw gives about 200 of the 800 to
    // each.
    ASSERT_EQ(lifts.size(), 4u);
    for (auto& [name, n] : lifts) EXPECT_GT(n, 150) << name;
}

TEST_F(Routes, LeavingAGroundFloorShopTakesTheRightExit) {
    struct Case {
        int chapter, shop;
        std::string form;
        int point;  // index into out_cashCheck2_path, -1: the route out_ShopRoom_Path
    };
    // The same shop number leaves differently by chapter: shop 1 heads for a single point in
    // chapter 2 but walks the whole route in chapter 1. Shop 2 goes to point 2 in chapter 2 and to
    // point 3 in chapter 1.
    for (const Case& c : {Case{2, 1, "point-spread", 2}, Case{2, 2, "point-spread", 2}, Case{1, 2, "point-spread", 3},
                          Case{1, 1, "route", -1}, Case{2, 0, "route", -1}}) {
        TearDown();
        SetUp();
        ASSERT_TRUE(Enter(c.chapter));
        Ai_Move* ai = Customer();
        Walk().State(ai).classRoomIndex = c.shop;
        Roads().ShopRoom4_To_Door(ai);
        const auto& o = Walk().LastOrder(ai);
        EXPECT_EQ(o.form, c.form) << c.chapter << "/" << c.shop;
        const auto& r = Roads();
        const engine::Vector3 expected =
            c.point >= 0 ? r.out_cashCheck2_path[static_cast<size_t>(c.point)]->position() : r.out_ShopRoom_Path.back()->position();
        // The last point is the destination for both forms: a single-point order has just that
        // one, and a route ends there.
        EXPECT_LT(engine::Vector3::Distance(o.points.back(), expected), 1e-4f);
    }
}

TEST_F(Routes, Chapter1WithEightShopsSendsShop5ByTheFloorTheCustomerIsOn) {
    Mgr()->GetAllShopRoomData(-1).clear();
    OpenShops(8);
    ASSERT_TRUE(Enter(1));
    Ai_Move* down = Customer();
    Walk().State(down).classRoomIndex = 5;
    Walk().State(down).upstairs = false;
    Roads().ShopRoom_To_Door(down);
    EXPECT_EQ(Walk().LastOrder(down).form, "route");
    // The form "route" is the same for both floors, so the number of points is what tells which
    // route was given.
    EXPECT_EQ(Walk().LastOrder(down).points.size(), Roads().out_ShopRoom_Path.size());
    Ai_Move* up = Customer();
    Walk().State(up).classRoomIndex = 5;
    Walk().State(up).upstairs = true;
    Walk().Place(up, Roads().classRoom5ToDoor_Exit.front()->position());
    Roads().ShopRoom_To_Door(up);
    EXPECT_EQ(Walk().LastOrder(up).points.size(), Roads().classRoom5ToDoor_Exit.size());
    Walk().Arrive(up);
    EXPECT_EQ(Walk().LastOrder(up).form, "ride");
    // Escalator 1 is the one whose track starts where classRoom5ToDoor_Exit ends, so the customer
    // upstairs rides down before going on to the door.
    EXPECT_EQ(Walk().LastOrder(up).index, 1);
}

TEST_F(Routes, AMissingRouteIsLoggedOnceAndNoCustomerIsSentAnywhere) {
    ASSERT_TRUE(Enter(1));
    RoadPathMgr& r = Roads();
    // Leaves points 0 and 1, while the exit from shop 2 in chapter 1 asks for point 3.
    r.out_cashCheck2_path.resize(2);  // as from a layout with too few points
    Ai_Move* ai = Customer();
    Walk().State(ai).classRoomIndex = 2;
    Roads().ShopRoom4_To_Door(ai);
    // The second call meets the same gap; it must neither log again nor give an order.
    Roads().ShopRoom4_To_Door(ai);
    EXPECT_TRUE(Walk().LastOrder(ai).form.empty());
    int logged = 0;
    // Each match adds 1. The text names the route and the missing index 3, and errors holds only
    // lines logged at error level, so a mere warning would not count.
    for (auto& e : errors) logged += e.find("layout: missing node AiPath_1/out_cashCheck2_path/3") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace
