// The claw machine in the window, played by its keys: the arrows held down (SDL key events)
// steer the claw over a prize, space drops it, the arrows carry what it holds over the chute and
// space lets it go there. Where the claw and the prizes are is read from the game, as a player
// reads it from the picture; the win is read from the machine's coins and prizes.
#include "tests/app/window/WindowFixture.h"

#include <cmath>
#include <cstdio>

#include "claw/ClawConsole.h"
#include "claw/ClawTriggers.h"
#include "claw/Manager_ClawMovement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using window_test::WindowGame;

class ClawByKeys : public WindowGame {
protected:
    Manager_ClawMovement* Machine() { return engine::World::Get().FindObjectOfType<Manager_ClawMovement>(); }
    int Prizes() { return static_cast<int>(engine::World::Get().FindObjectsOfType<Item_ClawMachine>().size()); }
    // Holds the arrows towards a point of the floor until the claw is over it (or stops).
    void SteerOver(engine::Vector3 target) {
        Manager_ClawMovement* m = Machine();
        const float tolerance = m->movementSpeed * engine::Time::fixedDeltaTime() + 1e-3f;
        struct Arrow {
            SDL_Keycode key;
            bool held = false;
        } right{SDLK_RIGHT}, left{SDLK_LEFT}, up{SDLK_UP}, down{SDLK_DOWN};
        auto set = [&](Arrow& a, bool on) {
            if (a.held != on) Key(a.key, on);
            a.held = on;
        };
        engine::Vector3 last{1e9f, 0, 0};
        for (int f = 0, still = 0; f < 60 * 30 && still < 8; ++f) {
            const engine::Vector3 p = m->clawHolder->transform()->position();
            const float dx = target.x - p.x, dz = target.z - p.z;
            set(right, dx > tolerance), set(left, dx < -tolerance), set(up, dz > tolerance), set(down, dz < -tolerance);
            if (std::fabs(dx) <= tolerance && std::fabs(dz) <= tolerance) break;
            ASSERT_TRUE(session->StepFrames(1));
            still = p == last ? still + 1 : 0;
            last = p;
        }
        for (Arrow* a : {&right, &left, &up, &down}) set(*a, false);
        ASSERT_TRUE(session->StepFrames(2));
    }
    // Space pressed and let go; then the drop (or the release) runs its course.
    void Space() {
        Key(SDLK_SPACE, true);
        ASSERT_TRUE(session->StepFrames(3));
        Key(SDLK_SPACE, false);
        Manager_ClawMovement* m = Machine();
        for (int f = 0; f < 60 * 30 && (f < 10 || m->IsDropRunning() || m->isDroppingBall); ++f)
            ASSERT_TRUE(session->StepFrames(1));
        Seconds(0.5);
    }
};

TEST_F(ClawByKeys, ThePrizeCarriedToTheChuteByTheArrowsAndSpaceIsWon) {
    Boot(false, 29, "Claw");
    if (!session) return;
    Seconds(1);
    Manager_ClawMovement* m = Machine();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->clawHolder, nullptr);
    Shot("claw_machine");
    const int coins0 = m->playerCoins, prizes0 = Prizes();
    for (const char* prize : {"Prize_06", "Prize_12", "Prize_16", "Prize_18"}) {
        engine::GameObject* p = engine::World::Get().Find(prize);
        if (!p) continue;
        SteerOver(p->transform()->position());
        Space();  // down, grip, up
        ASSERT_NE(m->prizeCatcherDetector, nullptr);
        SteerOver(m->prizeCatcherDetector->transform()->position());
        Space();  // over the chute: the claw opens
        Seconds(1.5);
        std::printf("after %s: %s\n", prize, ClawConsole::StatusLine(*m).c_str());
        if (Prizes() < prizes0) break;
    }
    Shot("claw_after");
    EXPECT_LT(Prizes(), prizes0) << "a prize went down the chute";
    EXPECT_GT(m->playerCoins, coins0 - 4) << "and paid its value";
}

// The window idles: once the machine is at rest its unchanged picture is not shown again; a held
// arrow moves the claw and the picture is shown again, frame after frame.
TEST_F(ClawByKeys, AnUnchangedPictureIsKeptAndAMovingClawIsShown) {
    Boot(false, 29, "Claw");
    if (!session) return;
    Seconds(4);  // the prizes settle
    const uint64_t shown0 = session->window().shownPictures(), kept0 = session->window().keptPictures();
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(session->StepFrames(1));
    EXPECT_GE(session->window().keptPictures() - kept0, 25u) << "the machine at rest is not drawn again";
    EXPECT_LE(session->window().shownPictures() - shown0, 5u);
    const uint64_t shown1 = session->window().shownPictures();
    Key(SDLK_RIGHT, true);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(session->StepFrames(1));
    Key(SDLK_RIGHT, false);
    ASSERT_TRUE(session->StepFrames(1));
    EXPECT_GE(session->window().shownPictures() - shown1, 20u) << "the moving claw is shown as it moves";
}

}  // namespace
