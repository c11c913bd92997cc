/*
 * Steps small physics worlds at 0.02 s a step and compares where bodies end up with where contact,
 * gravity, friction or a script's move should put them. The shared floor has its top at y = 0, so
 * a box at rest on it sits at half its height and a ball at its radius. Tests let bodies settle
 * first where the later check depends on their being at rest.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/World.h"

using engine::Vector3;

TEST_F(PhysicsWorldTest, BodiesAtRestOnTheFloorStayAtRestAndSleep) {
    Floor();
    engine::GameObject* box = Box("Box", {0, 0.1f, 0}, {0.2f, 0.2f, 0.2f}, Motion::Dynamic);
    engine::GameObject* ball = Ball("Ball", {1, 0.11f, 0}, 0.11f);
    const Vector3 b0 = Pos(box), s0 = Pos(ball);
    Steps(500);  // ten seconds
    EXPECT_LT(Vector3::Distance(Pos(box), b0), 2e-3f);
    EXPECT_LT(Vector3::Distance(Pos(ball), s0), 2e-3f);
    EXPECT_TRUE(box->GetComponent<engine::physics::PhysicsBody>()->IsSleeping());
}

TEST_F(PhysicsWorldTest, ADroppedBodyLandsOnTheFloorAndNotThrough) {
    Floor();
    engine::GameObject* ball = Ball("Ball", {0, 2, 0}, 0.1f);
    Steps(30);
    // 30 steps are 0.6 s, a free fall of about 1.77 down to y 0.23; the bound counts just 0.5 s,
    // which gives 0.82 and leaves ample room.
    EXPECT_LT(Pos(ball).y, 2.0f - 0.5f * 9.81f * 0.5f * 0.5f + 0.05f);  // falling under gravity
    Steps(200);
    EXPECT_NEAR(Pos(ball).y, 0.1f, 0.01f);
}

TEST_F(PhysicsWorldTest, AKinematicPlatformCarriesWhatRestsOnItByFrictionAlone) {
    struct Case {
        float friction;
        bool carried;
    };
    for (Case c : {Case{0.8f, true}, Case{0.0f, false}}) {
        world().Reset();
        engine::GameObject* platform = Box("Platform", {0, 0, 0}, {3, 0.2f, 3}, Motion::Kinematic, false, c.friction);
        engine::GameObject* box = Box("Box", {0, 0.2f, 0}, {0.2f, 0.2f, 0.2f}, Motion::Dynamic, false, c.friction);
        Steps(50);
        // The script moves the platform; the simulation takes its pose through the motion state.
        for (int i = 0; i < 100; ++i) {
            // 100 moves of 0.004 make 0.4, which the box follows only if friction drags it along.
            platform->transform()->Translate({0.004f, 0, 0});
            Steps(1);
        }
        const float moved = Pos(box).x;
        if (c.carried) EXPECT_NEAR(moved, 0.4f, 0.03f) << "friction " << c.friction;
        else EXPECT_LT(moved, 0.05f) << "friction " << c.friction;
    }
}

TEST_F(PhysicsWorldTest, AScriptMoveOfADynamicBodyIsTaken) {
    Floor();
    engine::GameObject* box = Box("Box", {0, 0.1f, 0}, {0.2f, 0.2f, 0.2f}, Motion::Dynamic);
    Steps(150);
    box->transform()->setPosition({2, 0.1f, 1});
    Steps(20);
    EXPECT_NEAR(Pos(box).x, 2, 1e-3f);
    EXPECT_NEAR(Pos(box).z, 1, 1e-3f);
    EXPECT_NEAR(Pos(box).y, 0.1f, 5e-3f);
}

TEST_F(PhysicsWorldTest, TheSameInputsGiveTheSameResultsRunAfterRun) {
    auto run = [this] {
        world().Reset();
        Floor();
        std::vector<engine::GameObject*> pile;
        // The small sideways offsets repeat every 3 and 4 boxes, so the stack is uneven and many
        // contacts have to come out alike in both runs.
        for (int i = 0; i < 12; ++i)
            pile.push_back(Box("B" + std::to_string(i), {0.05f * (i % 3), 0.5f + 0.25f * i, 0.03f * (i % 4)},
                               {0.2f, 0.2f, 0.2f}, Motion::Dynamic));
        Steps(300);
        std::vector<float> out;
        for (auto* b : pile) {
            Vector3 p = Pos(b);
            engine::Quaternion q = b->transform()->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    const auto first = run();
    EXPECT_EQ(first, run());  // bit for bit
}

TEST_F(PhysicsWorldTest, BodiesRestingOnOneThatLeavesFallInsteadOfHangingAsleep) {
    Floor();
    engine::GameObject* bottom = Box("Bottom", {0, 0.1f, 0}, {0.2f, 0.2f, 0.2f}, Motion::Dynamic);
    engine::GameObject* top = Box("Top", {0, 0.3f, 0}, {0.2f, 0.2f, 0.2f}, Motion::Dynamic);
    Steps(200);
    // Without a sleeping top box the rest would prove nothing: it must wake when its support goes,
    // and sink from 0.3 to 0.1.
    ASSERT_TRUE(top->GetComponent<engine::physics::PhysicsBody>()->IsSleeping());
    world().DestroyImmediate(bottom);
    Steps(60);
    EXPECT_NEAR(Pos(top).y, 0.1f, 0.01f);
}

TEST_F(PhysicsWorldTest, ABodyLeavesTheSimulationWhenDisabledOrDestroyedAndAnEmptyWorldStartsAfresh) {
    Floor();
    engine::GameObject* ball = Ball("Ball", {0, 1, 0}, 0.1f);
    // The floor and the ball.
    EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 2u);
    ball->SetActive(false);
    EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 1u);
    Steps(10);
    // Exact equality holds because nothing writes the position while the body is out.
    EXPECT_EQ(Pos(ball).y, 1.0f);  // not simulated while inactive
    ball->SetActive(true);
    EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 2u);
    world().Reset();
    EXPECT_EQ(engine::physics::PhysicsWorld::Get().BodyCount(), 0u);
}
