// The game's save reaches the disk: the start-up creates it, the console's `save` writes it
// now, and quitting writes the last state.
#include "support/BootGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace {

namespace fs = std::filesystem;

// Gives the test a booted game on an empty folder, and reads saves back from the file, not from
// the running game's memory.
class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        save = fs::temp_directory_path() / ("idlemall-savecmd-" + std::to_string(::getpid()));
        fs::remove_all(save);
        test_support::ResetProcessState();  // the save paths follow this test's folder
        // A fatal failure inside BootGame returns only from BootGame; the wrapper ends SetUp too,
        // before app is used.
        ASSERT_NO_FATAL_FAILURE(test_support::BootGame(app, save));
        app->Frame();
    }
    void TearDown() override {
        // The game goes first, while its process state and folder still exist.
        app.reset();
        test_support::ResetProcessState();
        fs::remove_all(save);
    }
    // Reads the file anew at each call; null means it did not load as a save.
    std::shared_ptr<Vantor::PlayerData> OnDisk() const {
        bool ok = false;
        auto graph = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((save / "PlayerData.data").string(), ok);
        return ok ? graph : nullptr;
    }
    fs::path save;
    std::unique_ptr<GameApp> app;
};

}  // namespace

TEST_F(SaveCommandTest, StartUpSaveConsoleSaveAndQuitSave) {
    BinarySerializHelp::WaitForPendingWrites();
    ASSERT_TRUE(OnDisk()) << "the start-up creates the new player's save";
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    ASSERT_TRUE(mgr && mgr->data);

    // Changed in memory only, so this value on disk must come from the save command.
    mgr->data->MagicSchoolName = std::string("console");
    Console console(*app);
    std::string out;
    console.Execute("save", out);
    EXPECT_EQ(out, "save: written to " + (save / "PlayerData.data").string());
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->MagicSchoolName, std::optional<std::string>("console"));

    // The file already holds "console", so a new value shows that quitting wrote again. Nothing
    // waits for pending writes after Shutdown: the file must be complete when it returns.
    mgr->data->MagicSchoolName = std::string("quit");
    app->Shutdown();
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->MagicSchoolName, std::optional<std::string>("quit"));
}
