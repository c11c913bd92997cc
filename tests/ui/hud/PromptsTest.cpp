// The review prompt's refusals and the cloud-restore confirmation, which quits only once the
// cloud copy is on disk.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Application.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "ui/hud/prompts/ReviewPrompts.h"

namespace {

// Boots a game, opens a prompt, presses its buttons through console commands, then reads the
// outcome from the player data, the list of open panels and the application's quit flag. The tests
// work on the game's live singletons, so the state a prompt acts on is put in place before it
// opens. The quit flag outlives the game object, which is why teardown clears it.
class PromptsTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
    void TearDown() override {
        // The game goes first, so a quit requested while it shuts down is cleared too; left set,
        // the flag would reach the next test in this process.
        app.reset();
        engine::Application::ResetQuit();
        BootedGame::TearDown();
    }
};

}  // namespace

TEST_F(PromptsTest, EachRefusalCountsAndConfirmingMarksTheReview) {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    // A fresh record makes the count of 1 below come from this one refusal.
    mgr->data->playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
    Run("open GoogleAppraisalPanel");
    Run("press GoogleAppraisalPanel Cancle_Btn");
    EXPECT_EQ(mgr->data->playerInappReviewData->cancleTime, 1);
    EXPECT_TRUE(mgr->data->playerInappReviewData->isCancle);
    EXPECT_EQ(Run("panels").find("GoogleAppraisalPanel"), std::string::npos);
    Run("open GoogleAppraisalPanel");
    Run("press GoogleAppraisalPanel Confirm_Btn");
    EXPECT_TRUE(mgr->data->playerInappReviewData->isReviewed);
    EXPECT_NE(Run("panels").find("GoogleAppraisalPanel"), std::string::npos) << "the prompt stays open";
}

TEST_F(PromptsTest, TheCloudCopyIsWrittenBeforeTheGameQuits) {
    auto cloud = std::make_shared<Vantor::PlayerData>(*Vantor::PlayerDataMgr::Inst()->data);
    // The copy gets a request object of its own, so the flag checked below is not read from the
    // live player data.
    cloud->moduleRequest = std::make_shared<ModuleRequest>();
    Vantor::UIMgr::Inst()->ShowUI<GameplayLogin>(std::make_shared<GameplayLoginData>(false, cloud));
    Run("press GameplayLogin Comfirm_Btn");
    EXPECT_TRUE(cloud->moduleRequest->loadFromCloud);
    EXPECT_FALSE(engine::Application::QuitRequested()) << "not at once";
    Run("wait 3.1");
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_TRUE(std::filesystem::exists(save / GameplayLogin::kCloudFile)) << "the copy is on disk when the game quits";
}
