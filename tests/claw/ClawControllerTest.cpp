// The controller: travel limits, steering, and the timing of its three sequences.
#include "claw/ClawFixture.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
constexpr float kStep = 0.02f;  // movementSpeed 1 for one fixed step
}

TEST_F(ClawScene, TheTravelLimitsAreTheMarkersMovedInByTheHeadSizeAndAMayPassThemByOneStep) {
    EXPECT_NEAR(machine->boundaryX_Left, -0.7f, 1e-5f);
    EXPECT_NEAR(machine->boundaryX_Right, 0.7f, 1e-5f);
    EXPECT_NEAR(machine->boundaryZ_Back, 0.67f, 1e-5f);
    EXPECT_NEAR(machine->boundaryZ_Forward, -0.67f, 1e-5f);
    struct Case {
        const char* key;
        bool alongX;
        float limit;
        float sign;  // +1 when the move goes up to the limit
    };
    for (Case c : {Case{"left", true, -0.7f, -1}, Case{"right", true, 0.7f, 1}, Case{"up", false, 0.67f, 1},
                   Case{"down", false, -0.67f, -1}}) {
        Hold({c.key}, 3);
        const Vector3 p = Claw();
        const float at = c.alongX ? p.x : p.z;
        const float past = (at - c.limit) * c.sign;  // how far beyond the limit
        EXPECT_GE(past, -1e-4f) << c.key;
        EXPECT_LE(past, kStep + 1e-4f) << c.key;
    }
}

TEST_F(ClawScene, SteeringMovesTheMotorWithTheClawTheRailOnlyInZAndTiltsTheJoystick) {
    engine::Transform* motor = machine->topMainMotor->transform();
    engine::Transform* rail = machine->overHeadMotorRailSystem->transform();
    engine::Transform* stick = machine->propJoyStick->transform();
    const Vector3 c0 = Claw(), m0 = motor->position(), r0 = rail->position();
    Hold({"right"}, 0.5);  // 25 fixed steps
    EXPECT_NEAR(Claw().x - c0.x, 25 * kStep, 1e-4f);
    EXPECT_NEAR(motor->position().x - m0.x, 25 * kStep, 1e-4f);
    EXPECT_EQ(rail->position().x, r0.x);
    EXPECT_NEAR(stick->localEulerAngles().z, 360 - 25 * 2 * kStep, 1e-2f);  // -tilt about z
    Hold({"up"}, 0.5);
    EXPECT_NEAR(Claw().z - c0.z, 25 * kStep, 1e-4f);
    EXPECT_NEAR(rail->position().z - r0.z, 25 * kStep, 1e-4f);
    EXPECT_NEAR(motor->position().z - m0.z, 25 * kStep, 1e-4f);
    EXPECT_EQ(Claw().y, c0.y);
}

TEST_F(ClawScene, TheKeysAreReadOnlyWhileTheClawMayMove) {
    machine->canMove = false;
    const Vector3 c0 = Claw();
    Hold({"left", "up", "p", "o", "space"}, 1);
    EXPECT_EQ(Claw(), c0);
    EXPECT_EQ(machine->playerCoins, 10);
    EXPECT_FALSE(machine->isDroppingBall);
}

TEST_F(ClawScene, APaidDropDescendsBelowTheLimitGripsAndRisesAboveItsStartThenGivesControlBack) {
    const Vector3 start = Claw();
    machine->UI_DropClawButton();
    EXPECT_EQ(machine->playerCoins, 9);
    EXPECT_FALSE(machine->canMove);
    EXPECT_LT(Claw().y, start.y);  // the first step runs in the same frame
    const double down = Until([&] { return Claw().y < machine->LimitY; });
    EXPECT_NEAR(down, (start.y - machine->LimitY) / machine->dropSpeed, 0.05);
    EXPECT_GT(Claw().y, machine->LimitY - 1.0f / 60 - 1e-4f);
    EXPECT_EQ(Plays("Claw_Open_New"), 1u);  // opened at the start
    const double grip = Until([&] { return Plays("Claw_Open_New") == 2; });
    EXPECT_NEAR(grip, 1.0, 0.05);
    EXPECT_EQ(Head()->State("Claw_Open_New")->speed, -1);  // closing: the opening clip backwards
    const double rise = Until([&] { return machine->canMove; });
    EXPECT_NEAR(rise, 1.0 + (start.y - machine->LimitY) / machine->dropSpeed, 0.08);
    EXPECT_GT(Claw().y, start.y);
    EXPECT_NEAR(Claw().x, start.x, 1e-6f);  // no trip home unless asked for
    EXPECT_FALSE(machine->stopMovement);
    EXPECT_FALSE(machine->IsDropRunning());
}

TEST_F(ClawScene, TheGripIsWeakWithProbabilityFailRateInNinths) {
    for (int failRate : {0, 3, 9}) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SetUp();
            machine->failRate = failRate;
            engine::Random::Seed(seed);
            const int roll = engine::Random::Range(1, 10);
            engine::Random::Seed(seed);
            machine->dropClawButtonInput();
            Until([&] { return Plays("Claw_Open_New") == 2 || Plays("Claw_Open_Weak") == 1; }, 5);
            const bool weak = Plays("Claw_Open_Weak") == 1;
            EXPECT_EQ(weak, roll <= failRate) << "failRate " << failRate << " roll " << roll;
            if (!weak) continue;
            EXPECT_EQ(Plays("Claw_Open_New"), 1u);  // the weak grip replaces the close
            const double later = Until([&] { return Plays("Claw_Close_From_Weak") == 1; }, 5);
            EXPECT_GE(later, 2.15 - 1.0 / 60);
            EXPECT_LE(later, 2.85 + 1.0 / 60);
            EXPECT_EQ(Head()->State("Claw_Close_From_Weak")->speed, -1);
        }
    }
}

// A wall contact, before the drop or during its descent, makes the drop come up open, close
// 0.15 s after it passes its start height, and hand control back where it is.
TEST_F(ClawScene, AWallContactMakesTheDropComeUpOpenWithoutATripHome) {
    for (bool during : {false, true}) {
        SetUp();
        machine->shouldReturnHomeAutomatically = true;
        if (during) SteerTo(-0.40f, -0.55f);  // beside the chute's shield
        else machine->stopMovement = true;
        const Vector3 at = Claw();
        machine->dropClawButtonInput();
        Until([&] { return Claw().y < machine->LimitY; });
        EXPECT_TRUE(machine->stopMovement) << during;
        EXPECT_LT(Claw().y, machine->LimitY);  // the descent is not cut short
        Until([&] { return Claw().y > at.y; }, 10);
        EXPECT_EQ(Plays("Claw_Open_New"), 1u) << "still open on the way up";
        const double close = Until([&] { return Plays("Claw_Open_New") == 2; }, 2);
        EXPECT_NEAR(close, 0.15, 0.03);
        EXPECT_TRUE(machine->canMove);
        EXPECT_FALSE(machine->stopMovement);
        EXPECT_NEAR(Claw().x, at.x, 1e-6f);
        EXPECT_NEAR(Claw().z, at.z, 1e-6f);
    }
}

TEST_F(ClawScene, AskedToReturnHomeTheClawGlidesBackOpensThereAndClosesAfterwards) {
    machine->shouldReturnHomeAutomatically = true;
    const Vector3 home = machine->clawHomePosition;
    const Vector3 motorHome = machine->topMainMotorHomePosition;
    SteerTo(0.5f, 0.3f);
    machine->dropClawButtonInput();
    Until([&] { return Claw().y > home.y; }, 10);
    EXPECT_NEAR(Claw().x, 0.5f, 0.011f);
    Until([&] { return Claw().x < 0.49f; }, 3);
    // Gliding: the fraction grows with time, so it reaches home within a few seconds.
    const double glide = Until([&] { return Claw() == home; }, 15);
    EXPECT_LT(glide, 10);
    EXPECT_EQ(Claw(), home);
    EXPECT_LT(Vector3::Distance(machine->topMainMotor->transform()->position(), motorHome), 0.1f);
    EXPECT_EQ(Plays("Claw_Open_New"), 3u);  // open, close, open at home
    EXPECT_FALSE(machine->canMove);
    const double close = Until([&] { return machine->canMove; }, 3);
    EXPECT_NEAR(close, 1.55, 0.05);
    EXPECT_EQ(Plays("Claw_Open_New"), 4u);
}

TEST_F(ClawScene, AReleaseOpensForAQuarterSecondPlusAndHoldingORepeatsIt) {
    machine->openClawButtonInput();
    EXPECT_TRUE(machine->isDroppingBall);
    machine->openClawButtonInput();  // ignored while one runs
    EXPECT_EQ(Plays("Claw_Open_New"), 1u);
    const double open = Until([&] { return !machine->isDroppingBall; }, 2);
    EXPECT_NEAR(open, 0.55, 0.02);
    EXPECT_EQ(Plays("Claw_Open_New"), 2u);
    SetUp();
    Hold({"o"}, 2.0);
    // 0.55 s each and the next step with O down starts another: three in two seconds, a fourth under way.
    EXPECT_EQ(Plays("Claw_Open_New"), 7u);
    EXPECT_EQ(machine->playerCoins, 10);
}
