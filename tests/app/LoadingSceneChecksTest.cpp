// The checks that wait while a loading scene is shown, with the entry component the first scene
// carries: the player coming back to the game during the loading screen finds no offline
// earnings over it, and the quest check pauses while a loading scene is the scene last loaded.
#include <gtest/gtest.h>

#include <string>

#include "framework/startup/GameEntry.h"
#include "mall/events/TaskManager.h"
#include "player/PlayerDataMgr.h"
#include "mall/events/TaskTypes.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "support/BootedGame.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

class LoadingScreen : public test_support::BootedGame {};

TEST_F(LoadingScreen, ComingBackDuringItOpensNoOfflineEarnings) {
    ASSERT_TRUE(Has(Run("status"), "scene Loading")) << Run("status");
    // Away long enough for offline earnings; the loading screen is still up on return.
    Run("background 3600");
    ASSERT_TRUE(Has(Run("status"), "scene Loading")) << Run("status");
    const std::string shown = Run("panels");
    EXPECT_FALSE(Has(shown, "OfflineEarningsPanel")) << shown;
    EXPECT_FALSE(Has(shown, "OverlayPanel")) << shown;
    // The mall, once open, offers them.
    Run("wait 15");
    EXPECT_TRUE(Has(Run("panels"), "OfflineEarningsPanel")) << Run("panels");
}

class QuestCheck : public test_support::PlayingGame {};

TEST_F(QuestCheck, WaitsWhileTheSceneLastLoadedIsALoadingScene) {
    auto* quests = Vantor::TaskManager::Existing();
    ASSERT_NE(quests, nullptr);
    auto task = Vantor::PlayerDataMgr::Inst()->GetTaskData(-1);
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->state, static_cast<int>(Vantor::TaskState::E_being));
    // The first quest (the first shop at level 2) met: the next check marks it finished, unless
    // a loading scene is up.
    Vantor::PlayerDataMgr::Inst()->GetShopRoomData_toIndex(0, -1)->roomLevel = 2;
    GameEntry* entry = GameEntry::Existing();
    ASSERT_NE(entry, nullptr) << "the first scene's entry component is known";
    entry->m_isLoadingScene = true;
    Run("wait 5");
    EXPECT_EQ(task->state, static_cast<int>(Vantor::TaskState::E_being));
    entry->m_isLoadingScene = false;
    Run("wait 5");
    EXPECT_EQ(task->state, static_cast<int>(Vantor::TaskState::E_UnReceive));
}

}  // namespace
