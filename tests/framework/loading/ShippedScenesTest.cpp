/*
 * Runs the scene files kept in the source tree through the parser and the start-up, so a broken
 * scene file fails here. The fixture gives World a source that reads those files. The tests then
 * parse each file on its own, or load Loading or Jump and step frames until a mall scene takes
 * over. The exact frame counts pin how long that takes.
 */
#include "tests/support/TestPaths.h"
#include <fstream>
#include <sstream>

#include "LoadingFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Camera.h"
#include "framework/audio/AudioMgr.h"
#include "framework/startup/GameEntry.h"
#include "framework/loading/JumpSceneMgr.h"

using engine::World;

namespace {

// Gives nullopt when the file cannot be opened; an empty file gives an empty string instead.
std::optional<std::string> ShippedScene(const std::string& name) {
    std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/Scenes/" + name + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ShippedScenes : public LoadingTest {
protected:
    void SetUp() override {
        LoadingTest::SetUp();
        // Set after the base set-up, so it replaces any source chosen there.
        World::Get().SetSceneSource(ShippedScene);
    }
};

}  // namespace

TEST_F(ShippedScenes, EveryFileParsesWithItsComponents) {
    for (const char* name : {"Loading", "Jump", "Chapter_1", "Chapter_2"}) {
        SCOPED_TRACE(name);
        auto text = ShippedScene(name);
        // A missing file ends the whole test here, because the optional is dereferenced below.
        ASSERT_TRUE(text);
        engine::LogCapture log;
        EXPECT_TRUE(engine::SceneLoader::Parse(*text, name));
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
    }
}

TEST_F(ShippedScenes, FromTheLoadingScreenIntoTheFirstMall) {
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));  // the start-up runs here
    GameLoadingMgr* mgr = GameLoadingMgr::Existing();
    ASSERT_NE(mgr, nullptr);
    ASSERT_TRUE(mgr->startLoad);
    SceneLoadingItem* item = mgr->loadingItem.get();
    ASSERT_NE(item, nullptr);  // 1080 x 1920: the ordinary canvas
    EXPECT_EQ(item->gameObject()->name(), "normalCanvasObj");
    EXPECT_EQ(mgr->m_dis, 541);

    Frame();
    EXPECT_EQ(item->PrecenText->text, "Loading...1%");
    while (SceneName() == "Loading" && engine::Time::frameCount() < 1000) Frame();
    // The loop also stops at frame 1000, so a load that never finishes fails here instead of
    // hanging.
    EXPECT_EQ(SceneName(), "Chapter_1");
    EXPECT_EQ(engine::Time::frameCount(), 253);
    EXPECT_FALSE(GameEntry::Inst()->m_isLoadingScene);
    // The mall's camera is the main camera the distance sounds measure from.
    engine::Camera* cam = AudioMgr::Inst()->mainCam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name(), "Main Camera");
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(SceneName(), "Chapter_1");
}

TEST_F(ShippedScenes, SwitchingSceneLoadsTheChosenMall) {
    test_support::PlayerInChapter(2);
    ASSERT_TRUE(World::Get().LoadSceneNow("Jump"));
    auto* jump = World::Get().FindObjectOfType<JumpSceneMgr>();
    ASSERT_NE(jump, nullptr);
    // The 2 given to PlayerInChapter decides the scene ID, both sprite names and the final
    // Chapter_2.
    EXPECT_EQ(jump->sceneID, 2);
    EXPECT_EQ(jump->mapIcon_img->sprite.name, "map_icon_2");
    EXPECT_EQ(jump->BgIcon_img->sprite.name, "map_bg_2");
    int frames = 0;
    while (SceneName() == "Jump" && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 253);
    EXPECT_EQ(SceneName(), "Chapter_2");
}
