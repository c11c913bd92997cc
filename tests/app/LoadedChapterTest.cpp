// Managers in a loaded chapter are known to the code that asks for them: every one awake is
// the instance its type's Existing() answers, however it was made (by a scene, a template or
// Inst()).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/startup/GameEntry.h"
#include "framework/startup/Singleton.h"
#include "framework/ui/UIMgr.h"
#include "mall/rooms/RoomMgrController.h"
#include "support/BootedGame.h"

namespace {

class LoadedChapter : public test_support::PlayingGame {};

TEST_F(LoadedChapter, EveryManagerPresentIsTheOneItsTypeAnswers) {
    std::vector<std::string> unknown;
    int managers = 0;
    for (engine::Component* c : engine::World::Get().FindObjectsOfType<engine::Component>()) {
        auto* id = dynamic_cast<Vantor::SingletonIdentity*>(c);
        if (!id) continue;
        ++managers;
        const engine::Component* known = id->KnownInstance();
        if (!known || !known->gameObject()->activeInHierarchy()) unknown.push_back(c->gameObject()->name() + " (" + engine::TypeNameOf(typeid(*c)) + ")");
    }
    EXPECT_GT(managers, 20) << "the chapter and the start-up hold many managers";
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
    // The ones whose absence silently skipped work in play.
    EXPECT_NE(RoomMgrController::Existing(), nullptr);
    EXPECT_NE(Vantor::UIMgr::Existing(), nullptr);
    EXPECT_NE(GameEntry::Existing(), nullptr);
}

}  // namespace
