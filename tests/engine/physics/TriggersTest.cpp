/*
 * Checks which enter, stay and exit events a trigger reports as bodies pass through, come to rest
 * inside, switch off or are destroyed. A TriggerLog on the trigger's object records the events as
 * text while Steps advances the simulation, and the tests compare or count those lines. Some tests
 * remove bodies, or reset the whole simulation, from inside the enter callback, while the step may
 * still have events to deliver.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

// Enter once, then only stays, then exit once: the shape of one pass through a trigger.
void ExpectOnePass(const std::vector<std::string>& events, const std::string& other) {
    // front and back on an empty vector are undefined, so this has to end the helper rather than
    // just record a failure.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "enter:" + other);
    EXPECT_EQ(events.back(), "exit:" + other);
    for (size_t i = 1; i + 1 < events.size(); ++i) EXPECT_EQ(events[i], "stay:" + other) << i;
    // With just an enter and an exit the loop above checks nothing, so at least one stay is
    // required here.
    EXPECT_GE(events.size(), 3u);
}

}  // namespace

// Every pairing the claw machine relies on: the mover is moved by its transform (kinematic,
// or a trigger that follows its object), or falls (dynamic).
TEST_F(PhysicsWorldTest, TriggersReportEnterStayExitForEveryKindOfPair) {
    struct Case {
        const char* what;
        Motion triggerMotion;
        Motion otherMotion;
        bool otherIsTrigger;
        bool triggerMoves;  // else the other one moves
    };
    // The mover goes by its transform in each case, even the static trigger of the last one, which
    // must still hear a static collider.
    for (Case c : {Case{"kinematic body through a static trigger", Motion::Static, Motion::Kinematic, false, false},
                   Case{"kinematic trigger over a static collider", Motion::Kinematic, Motion::Static, false, true},
                   Case{"kinematic trigger through a static trigger", Motion::Static, Motion::Kinematic, true, false},
                   Case{"static trigger's own trigger moved over a static collider", Motion::Static, Motion::Static,
                        false, true}}) {
        world().Reset();
        engine::GameObject* trig = Box("Trigger", {0, 0, 0}, {1, 1, 1}, c.triggerMotion, true);
        auto* log = trig->AddComponent<TriggerLog>();
        engine::GameObject* other = Box("Other", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, c.otherMotion, c.otherIsTrigger);
        engine::GameObject* mover = c.triggerMoves ? trig : other;
        engine::GameObject* still = c.triggerMoves ? other : trig;
        // Both boxes are built at the origin, so the mover has to be put 3 away before the first
        // step or it would start inside. 60 moves of 0.1 then take it from -3 to 3, right through.
        mover->transform()->setPosition(still->transform()->position() + Vector3{-3, 0, 0});
        Steps(2);
        EXPECT_TRUE(log->events.empty()) << c.what;
        for (int i = 0; i < 60; ++i) {
            mover->transform()->Translate({0.1f, 0, 0});
            Steps(1);
        }
        SCOPED_TRACE(c.what);
        ExpectOnePass(log->events, "Other");
        // Overlapping from x = -0.6 to 0.6: about a dozen steps of 0.1.
        EXPECT_NEAR(static_cast<int>(log->events.size()), 12, 2);
    }
}

TEST_F(PhysicsWorldTest, ADynamicBodyFallingIntoATriggerEntersOnce) {
    Floor();
    engine::GameObject* trig = Box("Chute", {0, 0.3f, 0}, {1, 0.6f, 1}, Motion::Static, true);
    auto* log = trig->AddComponent<TriggerLog>();
    Ball("Prize", {0, 2, 0}, 0.1f);
    // The chute reaches from y 0 to 0.6 and the ball comes to rest at 0.1. It falls 1.3 before
    // touching the top, about 0.52 s or 26 steps, so well over 100 of the 200 steps are left for
    // stays.
    Steps(200);
    EXPECT_EQ(log->Count("enter:Prize"), 1);
    EXPECT_EQ(log->Count("exit:Prize"), 0);
    EXPECT_GT(log->Count("stay:Prize"), 100);  // it rests inside
}

TEST_F(PhysicsWorldTest, ThePartOfABodyThatOverlapsIsReportedWithItsOwnTag) {
    // One static body made of two child colliders; only the wall touches the sensor.
    engine::GameObject* cabinet = engine::GameObject::Create("Cabinet");
    engine::GameObject* floor = engine::GameObject::Create("Floor", cabinet->transform());
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {4, 1, 4};
    engine::GameObject* wall = engine::GameObject::Create("Wall", cabinet->transform());
    wall->setTag("InsideWall");
    wall->transform()->setPosition({2, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->size = {0.1f, 2, 4};
    // Added last, so that both child colliders exist when the body reads them.
    AddBody(cabinet, Motion::Static);
    // Spans x 1.75 to 2.05 and y 1.35 to 1.65, which meets the wall at x 1.95 to 2.05 but stays
    // clear of the floor, whose top is at 0.
    engine::GameObject* sensor = Box("Sensor", {1.9f, 1.5f, 0}, {0.3f, 0.3f, 0.3f}, Motion::Kinematic, true);
    auto* log = sensor->AddComponent<TriggerLog>();
    Steps(1);
    ASSERT_EQ(log->events, std::vector<std::string>{"enter:Wall"});
    auto overlaps = engine::physics::PhysicsWorld::Get().Overlaps(sensor->GetComponent<engine::Collider>());
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_TRUE(overlaps[0]->gameObject()->CompareTag("InsideWall"));
}

TEST_F(PhysicsWorldTest, ATriggerDoesNotHearTheCollidersOfItsOwnBody) {
    engine::GameObject* head = Box("Head", {0, 0, 0}, {0.4f, 0.2f, 0.4f}, Motion::Kinematic);
    engine::GameObject* sensor = engine::GameObject::Create("Sensor", head->transform());
    auto* c = sensor->AddComponent<engine::BoxCollider>();
    c->isTrigger = true;
    auto* log = sensor->AddComponent<TriggerLog>();
    // The sensor's collider came after the body was built, so the body has to read its colliders
    // again to take it in.
    head->GetComponent<engine::physics::PhysicsBody>()->Rebuild();
    Steps(5);
    EXPECT_TRUE(log->events.empty());
    // It follows its object as the body moves.
    Box("Wall", {0, 0, 3}, {1, 1, 1}, Motion::Static);
    // The wall's near face is at z 2.5, so at 2.6 the sensor's centre is inside it.
    head->transform()->setPosition({0, 0, 2.6f});
    Steps(1);
    EXPECT_EQ(log->events, std::vector<std::string>{"enter:Wall"});
}

// Listeners may remove bodies while the step delivers its events: at once or at the end of the
// frame, the other body or their own; nothing crashes and the other triggers still hear theirs.
TEST_F(PhysicsWorldTest, BodiesMayBeRemovedFromInsideATriggerCallback) {
    enum class Act { DestroyOtherAtOnce, DestroyOtherAtFrameEnd, DisableOwnBody, DestroySelfAtOnce };
    for (Act act : {Act::DestroyOtherAtOnce, Act::DestroyOtherAtFrameEnd, Act::DisableOwnBody, Act::DestroySelfAtOnce}) {
        world().Reset();
        Floor();
        // The twin comes first, so it hears this step's events before the chute acts on them.
        engine::GameObject* twin = Box("Twin", {0, 0.3f, 0}, {1, 0.6f, 1}, Motion::Static, true);
        engine::GameObject* chute = Box("Chute", {0, 0.3f, 0}, {1, 0.6f, 1}, Motion::Static, true);
        auto* log = chute->AddComponent<TriggerLog>();
        auto* twinLog = twin->AddComponent<TriggerLog>();
        // The callback may destroy the chute, so later code asks the handle whether it still
        // exists.
        engine::Handle<engine::GameObject> chuteH(chute);
        log->onEnter = [&, act](engine::Collider* other) {
            const std::string& n = other->gameObject()->name();
            if (n != "A" && n != "B") return;  // the floor and the twin touch it too
            switch (act) {
                case Act::DestroyOtherAtOnce: world().DestroyImmediate(other->gameObject()); break;
                case Act::DestroyOtherAtFrameEnd: world().Destroy(other->gameObject()); break;
                case Act::DisableOwnBody: chuteH->GetComponent<engine::physics::PhysicsBody>()->setEnabled(false); break;
                case Act::DestroySelfAtOnce: world().DestroyImmediate(chuteH.get()); break;
            }
        };
        // Both balls start at the same height, so they reach the chute in the same step and the
        // second enter is still to come when the first callback acts.
        engine::GameObject* a = Ball("A", {-0.2f, 1, 0}, 0.1f);
        engine::GameObject* b = Ball("B", {0.2f, 1, 0}, 0.1f);
        (void)a;
        (void)b;
        Steps(100);
        SCOPED_TRACE(static_cast<int>(act));
        EXPECT_EQ(twinLog->Count("enter:A"), 1);
        EXPECT_EQ(twinLog->Count("enter:B"), 1);
        const bool removesOthers = act == Act::DestroyOtherAtOnce || act == Act::DestroyOtherAtFrameEnd;
        if (removesOthers) {
            EXPECT_EQ(world().Find("A"), nullptr);
            EXPECT_EQ(world().Find("B"), nullptr);
            EXPECT_EQ(twinLog->Count("exit:A"), 0);  // destroyed: it just leaves the set
            // Floor, twin and chute remain; in the other cases the chute is the one gone, leaving
            // floor, twin, A and B.
            EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 3u);
        } else {
            EXPECT_NE(world().Find("A"), nullptr);
            EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 4u);
        }
        // log belongs to the chute and is read only while that exists. A chute that disabled its
        // body on the first enter must not hear the second, so the count is 1, not 2.
        if (act == Act::DestroySelfAtOnce) EXPECT_FALSE(chuteH);
        else EXPECT_EQ(log->Count("enter:A") + log->Count("enter:B"), removesOthers ? 2 : 1);
    }
}

TEST_F(PhysicsWorldTest, AColliderThatIsSwitchedOffExitsTheTrigger) {
    engine::GameObject* trig = Box("Detector", {0, 0, 0}, {1, 1, 1}, Motion::Static, true);
    auto* log = trig->AddComponent<TriggerLog>();
    engine::GameObject* sensor = Box("Sensor", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, Motion::Kinematic, true);
    Steps(3);
    sensor->SetActive(false);
    Steps(2);
    // Three steps give the enter and two stays; switching off adds one exit and nothing more over
    // the next two steps. Unlike a destroyed body, one that is switched off does report its exit.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Sensor", "stay:Sensor", "stay:Sensor", "exit:Sensor"}));
}

TEST_F(PhysicsWorldTest, TheSimulationMayBeResetFromInsideATriggerCallback) {
    Floor();
    engine::GameObject* chute = Box("Chute", {0, 0.3f, 0}, {1, 0.6f, 1}, Motion::Static, true);
    auto* log = chute->AddComponent<TriggerLog>();
    // The first enter, from whichever collider, empties the simulation in the middle of its own
    // step, while the objects themselves live on.
    log->onEnter = [](engine::Collider*) { engine::physics::PhysicsWorld::Get().Reset(); };
    engine::GameObject* ball = Ball("Ball", {0, 1, 0}, 0.1f);
    Steps(60);
    EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 0u);
    const float y = Pos(ball).y;
    Steps(10);
    EXPECT_EQ(Pos(ball).y, y);  // no longer simulated
}
