/*
 * Checks how a car follows a route of nodes, calls back at its end, turns while reversing and
 * shows comment bubbles. Each test makes its cars through the fixture, which places the object and
 * then calls OnInit, and hands them nodes through one of the SetAiTarget forms. The world is then
 * stepped, and position, index and callback count are read. The bubble test sets the clock
 * instead, because all cars share one table of cool-down stamps.
 */
#include "AgentsEnv.h"

#include <cmath>

#include "agents/CarAi.h"
#include "engine/Clock.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "tables/AllTables.h"

using namespace agents_test;

namespace {

class Cars : public AgentsTest {
public:
    static CarAi* Car(engine::Vector3 at) {
        auto* go = engine::GameObject::Create("car");
        go->transform()->setPosition(at);
        auto* c = go->AddComponent<CarAi>();
        c->OnInit(3);
        return c;
    }
    // The order of the points is the order of driving, and the nodes are named n0, n1 and so on
    // after it.
    static CarAi::Nodes Nodes(std::initializer_list<engine::Vector3> pts) {
        CarAi::Nodes out;
        int i = 0;
        for (auto p : pts) out.push_back(Point("n" + std::to_string(i++), p));
        return out;
    }
};

}  // namespace

// Set up: 7 units a second, no space, not at the check position.
TEST_F(Cars, DriveAtSevenUnitsASecondAndCallBackOnArrival) {
    CarAi* car = Car({0, 0, 0});
    EXPECT_FLOAT_EQ(car->MoveSpeed, 7);
    EXPECT_EQ(car->sitIndex, -1);
    EXPECT_FALSE(car->GetIsArrivedCheckPos());
    int arrived = 0;
    car->SetAiTarget(Nodes({{0, 0, 0}, {14, 0, 0}}), [&](CarAi*) { ++arrived; });
    // This form begins at node 1, so 14 units remain, which take 2 s at 7 units a second. After
    // 1.9 s the car is near 13.3 and must not have called back; the next 0.2 s carry it past the
    // end.
    Step(1.9f);
    EXPECT_EQ(arrived, 0);
    EXPECT_NEAR(car->transform()->position().x, 7 * 1.9f, 0.2f);
    Step(0.2f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(car->Driving());
    Step(1);
    EXPECT_EQ(arrived, 1) << "the callback runs once";
}

// A drive handed to a car already put away is not driven when the pool hands it out again.
TEST_F(Cars, ACarTakenUpAgainForgetsADriveGivenWhileItWasPutAway) {
    CarAi* car = Car({0, 0, 0});
    car->gameObject()->SetActive(false);
    int arrived = 0;
    car->SetAiTarget(Nodes({{0, 0, 0}, {3, 0, 0}}), [&](CarAi*) { ++arrived; });
    // Activating and then calling OnInit is how a pooled car is taken up again, and the old route
    // has to be gone after both.
    car->gameObject()->SetActive(true);
    car->OnInit(5);
    // The 3 units would take under half a second, so a drive that survived would have called back
    // by now.
    Step(2);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(car->Driving());
}

// Where each form starts, and how short routes end.
TEST_F(Cars, RouteFormsStartWhereTheySayAndShortRoutesFinishInTheFirstFrame) {
    struct Case {
        const char* what;
        int form;  // 0: (nodes, cb) from node 1; 1: (cb, nodes); 2: (cb, dir, nodes)
        engine::Vector3 start;
        std::vector<engine::Vector3> route;
        // A frame covers 7/60, about 0.117 units, so 0.5 units need 5 frames and are allowed 6.
        // The case that first drives to node 0 has 1 unit in two legs, about 9 frames, and is
        // allowed 12.
        int framesToArrive;  // at most
        int firstIndex;
    };
    const Case cases[] = {
        {"two nodes from node 1", 0, {0, 0, 0}, {{0, 0, 0}, {0.5f, 0, 0}}, 6, 1},
        {"one node from node 1 (too short): put on it, done", 0, {5, 0, 5}, {{0, 0, 0}}, 1, 0},
        {"one node, standing on it", 1, {0, 0, 0}, {{0, 0, 0}}, 1, 0},
        {"one node within 0.1", 1, {0.05f, 0, 0}, {{0, 0, 0}}, 1, 0},
        {"standing on node 0 skips it", 1, {0, 0, 0}, {{0, 0, 0}, {0.5f, 0, 0}}, 6, 1},
        {"away from node 0 drives to it first", 1, {-0.5f, 0, 0}, {{0, 0, 0}, {0.5f, 0, 0}}, 12, 0},
        {"reverse, standing on node 0", 2, {0, 0, 0}, {{0, 0, 0}, {0.5f, 0, 0}}, 6, 1},
        {"empty route", 1, {1, 0, 1}, {}, 1, 0},
    };
    for (const Case& c : cases) {
        CarAi* car = Car(c.start);
        CarAi::Nodes nodes;
        int i = 0;
        for (auto p : c.route) nodes.push_back(Point(std::string(c.what) + std::to_string(i++), p));
        int arrived = 0;
        auto cb = [&](CarAi*) { ++arrived; };
        if (c.form == 0) car->SetAiTarget(nodes, cb);
        else if (c.form == 1) car->SetAiTarget(cb, nodes);
        else car->SetAiTarget(cb, -1, nodes);
        // Read before any step, while the index still shows where the route begins. A single node
        // gives 0 even in the form that starts at node 1, as there is no such node.
        EXPECT_EQ(car->m_curIndex, c.firstIndex) << c.what;
        EXPECT_EQ(car->direction, c.form == 2 ? -1 : 1) << c.what;
        for (int f = 0; f < c.framesToArrive && !arrived; ++f) engine::World::Get().Step(1.0f / 60);
        EXPECT_EQ(arrived, 1) << c.what;
        // An empty route has no last node to measure from, and calling back() on an empty vector
        // is undefined.
        if (!c.route.empty()) { EXPECT_LT(engine::Vector3::Distance(car->transform()->position(), c.route.back()), 0.1f) << c.what; }
    }
}

// A reversing car moves towards its nodes but turns its back to the way; a forward one faces it.
TEST_F(Cars, AReversingCarShowsItsBackToItsWay) {
    for (int dir : {1, -1}) {
        CarAi* car = Car({0, 0, 0});
        auto nodes = Nodes({{0, 0, 0}, {40, 0, 0}});
        if (dir > 0) car->SetAiTarget([](CarAi*) {}, nodes);
        else car->SetAiTarget([](CarAi*) {}, -1, nodes);
        // Two seconds cover about 14 of the 40 units, so the car is still under way and its facing
        // is the one used while driving.
        Step(2);
        EXPECT_GT(car->transform()->position().x, 10) << "it moves towards the node either way";
        const engine::Vector3 fwd = car->transform()->forward();
        // The way leads along positive x, so the forward vector has x = 1 when driving ahead and x
        // = -1 when reversing.
        EXPECT_NEAR(fwd.x, static_cast<float>(dir), 0.05f) << (dir > 0 ? "forward" : "reversing");
    }
}

// A bubble kind shows at most once per bubbleCD seconds across all cars (one cool-down table),
// and only while the player keeps dialogue bubbles on.
TEST_F(Cars, CarBubblesShareOneCoolDownPerKind) {
    ASSERT_TRUE(Enter(1));
    Data().DialogueDisplay = true;
    // The table is static and outlives a test, so a stamp left by an earlier one could silence the
    // first car.
    GlobalMethod::bubbleTypeTimeCD.clear();
    const float cd = Const_DataGetter::Data().bubbleCD;
    // With a cool-down of a second or less, the time cd - 1 used below would not lie after the
    // first bubble.
    ASSERT_GT(cd, 1);
    CarAi* a = Car({0, 0, 0});
    CarAi* b = Car({5, 0, 0});
    const auto key = std::make_pair(static_cast<int>(BubbleType::QueueFull_ParkingLot), 0);
    a->ShowBubble(BubbleType::QueueFull_ParkingLot);
    ASSERT_TRUE(GlobalMethod::bubbleTypeTimeCD.count(key));
    EXPECT_TRUE(a->aiBubble) << "the first car shows its bubble";
    const engine::DateTime first = GlobalMethod::bubbleTypeTimeCD[key];
    engine::Clock::Set(mall_test::FixedNow().AddSeconds(cd - 1));
    b->ShowBubble(BubbleType::QueueFull_ParkingLot);
    EXPECT_FALSE(b->aiBubble) << "another car within the cool-down shows none";
    // A refused request leaves the stamp alone; if it renewed it, frequent requests could keep a
    // kind silent for good.
    EXPECT_EQ(GlobalMethod::bubbleTypeTimeCD[key], first);
    b->ShowBubble(BubbleType::QueueTimeout_ParkingLot);
    EXPECT_TRUE(b->aiBubble) << "another kind has its own cool-down";
    engine::Clock::Set(mall_test::FixedNow().AddSeconds(cd + 1));
    Data().DialogueDisplay = false;
    // A fresh car is used because the first two already hold a bubble, which would hide whether
    // this request made one.
    CarAi* c = Car({9, 0, 0});
    c->ShowBubble(BubbleType::QueueFull_ParkingLot);
    EXPECT_FALSE(c->aiBubble) << "bubbles switched off";
    // The stamp is renewed although nothing was shown, so the cool-down is handled apart from the
    // player's switch.
    EXPECT_NE(GlobalMethod::bubbleTypeTimeCD[key], first) << "the cool-down still restarts";
}
