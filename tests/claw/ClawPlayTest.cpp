// Playing the machine: coins, the chute, the detector, the physical grip, and one drop at a time.
#include "claw/ClawMachineScreen.h"
#include "claw/ClawFixture.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"

using engine::Vector3;

namespace {
// Looked up on each call, because SetUp reloads the scene and a pointer kept from before would
// dangle.
ClawMachineScreen* Screen() { return engine::World::Get().FindObjectOfType<ClawMachineScreen>(); }
}  // namespace

// Compares each prize with its own starting place by index, so slow creep over ten seconds fails
// as well as a visible fall.
TEST_F(ClawScene, ThePrizesStartAtRestAndStayThere) {
    auto items = engine::World::Get().FindObjectsOfType<Item_ClawMachine>();
    ASSERT_GE(items.size(), 20u);
    std::vector<Vector3> before;
    for (auto* i : items) before.push_back(i->transform()->position());
    Seconds(10);
    for (size_t k = 0; k < items.size(); ++k)
        EXPECT_LT(Vector3::Distance(items[k]->transform()->position(), before[k]), 2e-3f) << items[k]->name();
}

TEST_F(ClawScene, TheClosedClawLiftsAPrizeByContactAndHoldsIt) {
    engine::GameObject* prize = Find("Prize_06");
    ASSERT_NE(prize, nullptr);
    const Vector3 p = prize->transform()->position();
    SteerTo(p.x, p.z);
    machine->dropClawButtonInput();
    // Control comes back only when the drop has finished, so this waits through descent, grip and
    // rise.
    Until([&] { return machine->canMove; }, 10);
    // Two more seconds with the claw idle test that the prize is held, not just carried up.
    Seconds(2);
    // Nothing ties the prize to the claw: it hangs below the claw holder on the fingers.
    EXPECT_GT(prize->transform()->position().y, 2.4f);
    // Both heights are set to 0, so only the sideways offset between prize and claw is measured.
    EXPECT_LT(Vector3::Distance({prize->transform()->position().x, 0, prize->transform()->position().z},
                                {Claw().x, 0, Claw().z}),
              0.08f);
    // The parent is still the scene's own group, which shows that the lift did not attach the
    // prize to the claw.
    EXPECT_EQ(prize->transform()->parent()->gameObject()->name(), "Prizes");
    // Opened over the chute it falls in and pays its value.
    const int coins = machine->playerCoins;
    // Value and coins are read while the prize still exists; coins are read after the paid drop,
    // so the later gain is the value alone.
    const int value = prize->GetComponent<Item_ClawMachine>()->value;
    // The handle turns false once the object is destroyed, so it can be polled where the raw
    // pointer could not.
    engine::Handle<engine::GameObject> h(prize);
    SteerTo(ChuteTop().x, ChuteTop().z);
    // Over the chute this same input opens the claw and takes no coin, which is why the expected
    // total is exactly coins + value.
    machine->dropClawButtonInput();
    Until([&] { return !h; }, 5);
    EXPECT_FALSE(h);
    EXPECT_EQ(machine->playerCoins, coins + value);
}

// The same grip with frictionless fingers lifts nothing: the prize is carried by friction alone.
TEST_F(ClawScene, TheGripHoldsByFrictionAlone) {
    // The pass with friction 1 is the control: the same steps must lift the prize above 2.4, so a
    // prize left below 1.8 in the second pass is down to friction.
    for (float friction : {1.0f, 0.0f}) {
        SetUp();
        // rfind with position 0 matches only names that begin with Finger_, so the other bodies
        // keep their friction.
        for (auto* body : engine::World::Get().FindObjectsOfType<engine::physics::PhysicsBody>())
            if (body->gameObject()->name().rfind("Finger_", 0) == 0) {
                body->friction = friction;
                body->Rebuild();
            }
        engine::GameObject* prize = Find("Prize_06");
        const Vector3 p = prize->transform()->position();
        SteerTo(p.x, p.z);
        machine->dropClawButtonInput();
        Until([&] { return machine->canMove; }, 10);
        const float y = prize->transform()->position().y;
        if (friction > 0) EXPECT_GT(y, 2.4f);
        else EXPECT_LT(y, 1.8f);
    }
}

TEST_F(ClawScene, APrizeInTheChutePaysItsValueOnceBurstsOnceAndLeavesOtherObjectsChangeNothing) {
    engine::GameObject* prize = Find("Prize_06");
    // The total checked below relies on this value: 10 starting coins + 5 = 15, with no drop made
    // to take a coin.
    ASSERT_EQ(prize->GetComponent<Item_ClawMachine>()->value, 5);
    engine::Handle<engine::GameObject> h(prize);
    auto* burst = Find("CoinExplosion")->GetComponent<engine::ParticleSystem>();
    const Vector3 chute = ChuteTop();
    prize->transform()->setPosition({chute.x, 2.4f, chute.z});
    // Something that is not a prize falls in beside it.
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    // Set off by 0.1 in x and z so that the stone falls beside the prize. It must outlive the fall
    // and leave the coins at 15.
    stone->transform()->setPosition({chute.x + 0.1f, 2.4f, chute.z + 0.1f});
    stone->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    stone->AddComponent<engine::physics::PhysicsBody>();
    Seconds(3);
    EXPECT_FALSE(h);
    EXPECT_EQ(machine->playerCoins, 15);
    EXPECT_EQ(burst->playCount, 1);
    EXPECT_NE(Find("Stone"), nullptr);
    EXPECT_LT(Find("Stone")->transform()->position().y, 1.0f);  // it went down the chute
}

TEST_F(ClawScene, TheDetectorTellsWhetherTheClawHangsOverTheChute) {
    // A couple of frames let the detector's flag settle before it is read; the same wait follows
    // the steering.
    Frames(2);
    EXPECT_FALSE(machine->prizeCatcherDetector->isClawAbovePrizeCatcher);
    SteerTo(ChuteTop().x, ChuteTop().z);
    Frames(2);
    EXPECT_TRUE(machine->prizeCatcherDetector->isClawAbovePrizeCatcher);
    Hold({"right"}, 1);
    EXPECT_FALSE(machine->prizeCatcherDetector->isClawAbovePrizeCatcher);
}

TEST_F(ClawScene, OverTheChuteEveryDropInputOpensTheClawAndCostsNothingEvenWithoutCoins) {
    // The run with 0 coins shows that the chute is considered before the purse: the claw must open
    // even when a paid drop would be refused.
    for (int coins : {10, 0}) {
        for (const char* input : {"button", "p", "space"}) {
            SetUp();
            machine->playerCoins = coins;
            SteerTo(ChuteTop().x, ChuteTop().z);
            Frames(2);
            if (std::string(input) == "button") {
                ASSERT_EQ(engine::ui::UiDriver::Press(Screen()->dropButton->gameObject()), engine::ui::PressResult::Pressed);
            } else {
                // One fixed step is enough for the key to be read, and releasing it at once keeps
                // it from asking again.
                Tap({input});
            }
            EXPECT_TRUE(machine->isDroppingBall) << input << " " << coins;
            EXPECT_FALSE(machine->IsDropRunning());
            EXPECT_EQ(machine->playerCoins, coins);
        }
    }
}

TEST_F(ClawScene, EachDropCostsACoinWithoutCoinsNothingDropsAndThePopUpBuysMoreForFree) {
    machine->playerCoins = 2;
    auto* popup = Screen()->outOfCoinsPopup.get();
    for (int expect : {1, 0}) {
        machine->UI_DropClawButton();
        EXPECT_EQ(machine->playerCoins, expect);
        // The next request must wait for control to return, or it would be refused as a drop
        // during a drop.
        Until([&] { return machine->canMove; }, 10);
    }
    Frames(1);
    EXPECT_TRUE(popup->activeSelf());
    machine->UI_DropClawButton();
    EXPECT_FALSE(machine->IsDropRunning());
    // Still 2 after the third request: being out of coins starts nothing and does not take the
    // balance below 0.
    EXPECT_EQ(machine->dropsStarted(), 2);
    ASSERT_EQ(engine::ui::UiDriver::Press(Screen()->purchaseMoreButton->gameObject()), engine::ui::PressResult::Pressed);
    EXPECT_EQ(machine->playerCoins, 10);
    Frames(1);
    EXPECT_FALSE(popup->activeSelf());
    machine->UI_OutOfCoinsPopup_PurchaseMore();
    EXPECT_EQ(machine->playerCoins, 20);  // every press adds ten, with no other test
}

// The fault: a second drop while one runs would take another coin and fight the first over the
// claw's height. Whichever input asks, it is refused and the running drop goes on as before.
TEST_F(ClawScene, ADropIsRefusedWhileOneRunsWhicheverInputAsks) {
    struct Case {
        const char* what;
        // Makes the first request as well as the repeated one, so each case must end with one drop
        // started and one refused.
        std::function<void(Manager_ClawMovement&)> second;
    };
    const std::vector<Case> cases = {
        {"P and Space in one step", [](Manager_ClawMovement&) { Tap({"p", "space"}); }},
        {"the button during the descent",
         [](Manager_ClawMovement& m) {
             Tap({"p"});
             Seconds(0.3);
             m.UI_DropClawButton();
         }},
        {"the button at the bottom",
         [](Manager_ClawMovement& m) {
             m.UI_DropClawButton();
             Seconds(1.5);
             m.UI_DropClawButton();
         }},
        {"the button twice in one frame",
         [](Manager_ClawMovement& m) {
             m.UI_DropClawButton();
             m.UI_DropClawButton();
         }},
    };
    for (const Case& c : cases) {
        // Puts the purse back to 10 coins, so 9 after the case means one coin was taken, and 8
        // after the final drop means the next one was.
        SetUp();
        const Vector3 start = Claw();
        c.second(*machine);
        EXPECT_EQ(machine->playerCoins, 9) << c.what;
        EXPECT_EQ(machine->dropsStarted(), 1) << c.what;
        EXPECT_EQ(machine->dropsRefused(), 1) << c.what;
        float lowest = Claw().y;
        const double left = Until([&] {
            // Until calls this before every frame, so the lowest point is sampled all the way
            // through the drop.
            lowest = std::min(lowest, Claw().y);
            return machine->canMove;
        }, 10);
        EXPECT_GT(lowest, machine->LimitY - 1.0f / 60 - 1e-4f) << c.what;  // one descent's depth
        // Even the case that asks again after 1.5 s must have more than two seconds left, so the
        // refused request did not cut the running drop short.
        EXPECT_GT(left, 2.0) << c.what;
        EXPECT_GT(Claw().y, start.y) << c.what;
        machine->UI_DropClawButton();  // after it, drops work again
        EXPECT_EQ(machine->playerCoins, 8) << c.what;
    }
}

TEST_F(ClawScene, AWeakGripLetsThePrizeSlipBeforeTheTop) {
    // The roll runs from 1 to 9 and a grip is weak when roll <= failRate, so 9 makes every grip
    // weak whatever the seed.
    machine->failRate = 9;
    engine::GameObject* prize = Find("Prize_06");
    const Vector3 p = prize->transform()->position();
    SteerTo(p.x, p.z);
    machine->dropClawButtonInput();
    Until([&] { return machine->canMove; }, 10);
    // Gives a prize that slipped time to land before its height is read.
    Seconds(2);
    // Shows that the weak grip really ran, so the low prize is not just a missed grab.
    EXPECT_EQ(Plays("Claw_Close_From_Weak"), 1u);
    EXPECT_LT(prize->transform()->position().y, 1.8f);  // back in the bin
}
