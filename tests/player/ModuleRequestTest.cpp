/*
 * Checks the defaults of a new ModuleRequest and that a changed one survives serialisation
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/serial/Serializer.h"
#include "player/ModuleRequest.h"

TEST(ModuleRequest, NewRecordAndRoundTrip) {
    ModuleRequest fresh(7);
    EXPECT_EQ(fresh.gameVersion, engine::Application::Version());
    EXPECT_FALSE(fresh.forceClearData);
    EXPECT_FALSE(fresh.loadFromCloud);
    EXPECT_EQ(fresh.curChapterID, 1);
    EXPECT_TRUE(fresh.isNewUser);
    EXPECT_EQ(fresh.countryState, 0);

    // Each of these three values differs from its default, so a field lost on the way would come
    // back as the default and fail the checks below.
    fresh.curChapterID = 2;
    fresh.countryState = 1;
    fresh.isNewUser = false;
    auto bytes = engine::serial::Serialize(fresh);
    auto back = engine::serial::Deserialize<ModuleRequest>(bytes);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value->gameVersion, fresh.gameVersion);
    EXPECT_EQ(back.value->curChapterID, 2);
    EXPECT_EQ(back.value->countryState, 1);
    EXPECT_FALSE(back.value->isNewUser);
    EXPECT_EQ(engine::serial::Serialize(*back.value), bytes);  // same graph, same bytes
}
