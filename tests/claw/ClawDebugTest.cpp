/*
 * Two diagnostic runs print what the claw does to a prize instead of judging it; their only
 * assertions guard the setup. The DISABLED_ prefix makes GoogleTest skip them unless disabled
 * tests are asked for. One prints a single drop over time, the other plays a full grab and release
 * for each numbered prize.
 */
#include <cstdio>

#include "claw/ClawFixture.h"

TEST_F(ClawScene, DISABLED_Trace) {
    const char* target = std::getenv("PRIZE") ? std::getenv("PRIZE") : "Prize_06";
    engine::GameObject* prize = Find(target);
    ASSERT_NE(prize, nullptr);
    engine::Vector3 p = prize->transform()->position();
    SteerTo(p.x, p.z);
    machine->dropClawButtonInput();
    engine::GameObject* f0 = Find("Finger_0");
    // Seven seconds of game time, printed every sixth frame, so ten lines a second.
    for (int i = 0; i < 60 * 7; ++i) {
        Frames(1);
        if (i % 6 == 0) {
            engine::Vector3 c = Claw();
            engine::Vector3 q = prize ? prize->transform()->position() : engine::Vector3{};
            std::printf("t %.2f claw y %.3f finger %.1f prize (%.3f %.3f %.3f)\n", i / 60.0, c.y,
                        f0->transform()->localEulerAngles().x, q.x, q.y, q.z);
        }
    }
}

TEST_F(ClawScene, DISABLED_Survey) {
    for (int n = 1; n <= 23; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "Prize_%02d", n);
        // Each prize gets a freshly loaded scene and the same seed, so an earlier grab cannot
        // disturb a later one.
        engine::World::Get().Reset();
        engine::Random::Seed(29);
        GameApp::RegisterComponents();
        ASSERT_TRUE(engine::World::Get().LoadSceneNow("Claw"));
        Frames(1);
        machine = engine::World::Get().FindObjectOfType<Manager_ClawMovement>();
        engine::GameObject* prize = Find(name);
        engine::Vector3 p = prize->transform()->position();
        SteerTo(p.x, p.z);
        // Read before the drop, because a finished drop clears this flag.
        bool stop = machine->stopMovement;
        machine->dropClawButtonInput();
        WaitIdle();
        float lifted = prize->transform()->position().y;
        engine::GameObject* chute = Find("PrizeCatcherDetector");
        engine::Vector3 c = chute->transform()->position();
        SteerTo(c.x, c.z);
        // Taken after the paid drop, so the difference printed as paid leaves out that coin.
        int before = machine->playerCoins;
        machine->dropClawButtonInput();
        WaitIdle();
        Frames(60);
        std::printf("%s value %d at (%.2f %.2f) wall %d lifted %.2f paid %d\n", name,
                    Find(name) ? Find(name)->GetComponent<Item_ClawMachine>()->value : -1, p.x, p.z, stop, lifted,
                    machine->playerCoins - before);
    }
}
