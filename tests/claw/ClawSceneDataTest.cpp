// The shipped scene holds what the code reads: names, tags, clips, references, prizes.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include "claw/ClawFixture.h"
#include "claw/ClawMachineScreen.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/world/Collider.h"
#include <filesystem>
#include <fstream>
#include <sstream>

#include "claw/ClawSceneCheck.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"

// Holds the shipped claw scene to three standards: the Python generator's own check, the live
// objects, and CheckClawScene, which reads a data directory. The fixture test goes through its
// machine pointer and World queries, so it sees references after they are resolved. The two plain
// tests use no fixture and work on files, one through a shell command and the other through a
// scratch directory holding a damaged copy of the scene.
TEST(ClawSceneData, TheSceneFileIsWhatItsGeneratorWrites) {
    int status = 0;
    std::string out =
        test_support::Shell((std::string("python3 ") + IDLEMALL_SOURCE_DIR + "/tools/gen_claw_scene.py --check"), status);
    EXPECT_EQ(status, 0) << out;
}

TEST_F(ClawScene, TheSceneHoldsEveryPartTheMachineReads) {
    // A reference that names no object shows up here as a null pointer. EXPECT is used so that the
    // loop goes on to the remaining references.
    for (auto* ref : {machine->clawBoundaryX_Left.get(), machine->clawBoundaryX_Right.get(),
                      machine->clawBoundaryZ_Back.get(), machine->clawBoundaryZ_Forward.get(), machine->topMainMotor.get(),
                      machine->overHeadMotorRailSystem.get(), machine->propJoyStick.get()})
        EXPECT_NE(ref, nullptr);
    ASSERT_NE(machine->prizeCatcherDetector.get(), nullptr);
    for (const char* clip : {"Claw_Open_New", "Claw_Open_Weak", "Claw_Close_From_Weak"})
        EXPECT_NE(Head()->State(clip), nullptr) << clip;
    // The sensor: a trigger tagged "WallSensor" that carries the wall sensor and knows the machine.
    auto sensors = engine::World::Get().FindObjectsOfType<WallSensor_ClawMachine>();
    // The count is asserted because sensors[0] is indexed right below; an empty result must end
    // the test here.
    ASSERT_EQ(sensors.size(), 1u);
    EXPECT_TRUE(sensors[0]->gameObject()->CompareTag("WallSensor"));
    EXPECT_TRUE(sensors[0]->gameObject()->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(sensors[0]->managerClawMovement.get(), machine);
    // Adds one for each collider that is both tagged "InsideWall" and solid. A wall turned into a
    // trigger adds nothing, so four tagged walls with one trigger give 3 and fail.
    int insideWalls = 0;
    for (auto* c : engine::World::Get().FindObjectsOfType<engine::Collider>())
        insideWalls += c->gameObject()->CompareTag("InsideWall") && !c->isTrigger;
    EXPECT_GE(insideWalls, 4);
    auto catchers = engine::World::Get().FindObjectsOfType<PrizeCatcher_ClawMachine>();
    ASSERT_EQ(catchers.size(), 1u);
    EXPECT_EQ(catchers[0]->managerClawMachine.get(), machine);
    EXPECT_NE(catchers[0]->coinExplosion.get(), nullptr);
    EXPECT_TRUE(catchers[0]->gameObject()->GetComponent<engine::Collider>()->isTrigger);
    // Every prize is a dynamic body whose collider sits on the object with the prize's value.
    auto items = engine::World::Get().FindObjectsOfType<Item_ClawMachine>();
    EXPECT_GE(items.size(), 20u);
    for (auto* item : items) {
        // A value of 0 would make a prize that pays nothing, so 1 is the lowest accepted.
        EXPECT_GE(item->value, 1) << item->name();
        EXPECT_NE(item->gameObject()->GetComponent<engine::Collider>(), nullptr) << item->name();
        auto* body = item->gameObject()->GetComponent<engine::physics::PhysicsBody>();
        // Asserted rather than expected, since body is dereferenced on the next line.
        ASSERT_NE(body, nullptr) << item->name();
        EXPECT_EQ(body->motion, engine::physics::PhysicsBody::Motion::Dynamic);
    }
    auto* screen = engine::World::Get().FindObjectOfType<ClawMachineScreen>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->dropButton.get(), nullptr);
    EXPECT_NE(screen->openButton.get(), nullptr);
    EXPECT_NE(screen->purchaseMoreButton.get(), nullptr);
    EXPECT_FALSE(screen->outOfCoinsPopup->activeSelf());
}

TEST(ClawSceneData, TheValidatorNamesWhatABrokenSceneLacks) {
    // The untouched data must give no violation first; only then can the violations found below be
    // put down to the cuts.
    EXPECT_TRUE(CheckClawScene((std::string(IDLEMALL_BINARY_DIR) + "/data")).empty());
    auto dir = test_support::FreshTestDir("claw-check");
    std::filesystem::create_directories(dir / "Scenes");
    std::ifstream in((std::string(IDLEMALL_BINARY_DIR) + "/data/Scenes/Claw.json"));
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Replaces the first match only. A missing piece fails the test, but ASSERT_NE returns from
    // the lambda alone, so the text stays as it was and the later cuts still run.
    auto cut = [&](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Three kinds of damage in one copy: a renamed clip, a lost tag and a reference to an object
    // that does not exist. One run of the check has to name all three.
    cut("\"Claw_Open_Weak\"", "\"Claw_Open_Feeble\"");
    cut("\"tag\": \"WallSensor\"", "\"tag\": \"Untagged\"");
    cut("\"ref\": \"ClawMachine/PropJoyStick\"", "\"ref\": \"ClawMachine/NoSuchStick\"");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before CheckClawScene opens it.
    std::ofstream(dir / "Scenes" / "Claw.json") << text;
    std::string all;
    // The messages are joined into one string so that the searches below depend neither on their
    // order nor on how many there are.
    for (auto& v : CheckClawScene(dir.string())) all += FormatViolation(v) + "\n";
    EXPECT_NE(all.find("no clip \"Claw_Open_Weak\""), std::string::npos) << all;
    EXPECT_NE(all.find("no object is tagged \"WallSensor\""), std::string::npos) << all;
    EXPECT_NE(all.find("propJoyStick names no object ('ClawMachine/NoSuchStick')"), std::string::npos) << all;
    // With no scene file there is nothing else to report, so exactly one violation is expected.
    // The assertion on the size also guards the [0] that follows.
    std::filesystem::remove(dir / "Scenes" / "Claw.json");
    ASSERT_EQ(CheckClawScene(dir.string()).size(), 1u);
    EXPECT_NE(FormatViolation(CheckClawScene(dir.string())[0]).find("scene is missing"), std::string::npos);
}
