/*
 * Loads a scene holding a JumpSceneMgr from memory and checks that it shows the pictures of the
 * player's chapter, runs the bar and moves on to that chapter's scene. The scene source reads
 * jumpScene when a load asks for it, so a test changes that string, and the player's chapter,
 * before calling LoadSceneNow. After that the tests advance the world one frame at a time with
 * Step.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/language/LanguageMgr.h"
#include "support/ProcessState.h"
#include "framework/loading/JumpSceneMgr.h"

using engine::World;

namespace {

class JumpScene : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        // The source captures this, so it may only be called while the fixture exists. An unknown
        // name gives nullopt, meaning that there is no such scene.
        World::Get().SetSceneSource([this](const std::string& n) -> std::optional<std::string> {
            if (n == "Jump") return jumpScene;
            if (n == "Chapter_1" || n == "Chapter_2") return std::string(R"({"objects": []})");
            return std::nullopt;
        });
    }
    void TearDown() override {
        test_support::ResetProcessState();
    }
    // icons is pasted in as raw JSON, which lets a test supply a short list or an element of the
    // wrong type. The references are paths from the root object C, so renaming a child means
    // changing its reference too.
    static std::string Scene(const std::string& icons) {
        return R"({"objects": [{"name": "C", "rect": true, "components": [{"type": "JumpSceneMgr", "fields": {
            "icon": )" + icons + R"(, "BGIcon": ["bg1", "bg2"],
            "mapIcon_img": {"ref": "C/Map"}, "BgIcon_img": {"ref": "C/Bg"}, "mapName": {"ref": "C/Name"},
            "LoadFillImage": {"ref": "C/Fill"}, "PrecenText": {"ref": "C/Label"}, "ParticTrans": {"ref": "C/Spark"},
            "particPos": [0, 4, 2], "distance": 600}}],
          "children": [
            {"name": "Map", "rect": true, "components": [{"type": "Image"}]},
            {"name": "Bg", "rect": true, "components": [{"type": "Image"}]},
            {"name": "Name", "rect": true, "components": [{"type": "Text"}]},
            {"name": "Fill", "rect": true, "components": [{"type": "Image"}]},
            {"name": "Label", "rect": true, "components": [{"type": "Text"}]},
            {"name": "Spark"}]}]})";
    }
    // The pointer belongs to the loaded scene and must not be used once the chapter has replaced
    // it.
    static JumpSceneMgr* Mgr() { return World::Get().FindObjectOfType<JumpSceneMgr>(); }
    std::string jumpScene = Scene(R"(["map1", "map2"])");
};

}  // namespace

TEST_F(JumpScene, ShowsTheTargetMallAndRunsTheBar) {
    test_support::PlayerInChapter(2);
    ASSERT_TRUE(World::Get().LoadSceneNow("Jump"));
    JumpSceneMgr* m = Mgr();
    ASSERT_NE(m, nullptr);
    // Loading the scene is enough to start the bar; no separate call is needed.
    EXPECT_TRUE(m->startLoad);
    // Chapters count from 1, so chapter 2 takes the second entry of both lists.
    EXPECT_EQ(m->mapIcon_img->sprite.name, "map2");
    EXPECT_EQ(m->BgIcon_img->sprite.name, "bg2");

    World::Get().Step(World::kFrameDelta);
    // The first frame closes 1 % of the gap from 0 to 100.
    EXPECT_FLOAT_EQ(m->curLoadedValue, 1.0f);
    EXPECT_EQ(m->PrecenText->text, "Loading...1%");
    EXPECT_FLOAT_EQ(m->LoadFillImage->fillAmount(), 0.01f);
    const engine::Vector3 p = m->ParticTrans->localPosition();
    // 1 % of the distance of 600 is 6. Only x moves, while y and z come from particPos.
    EXPECT_FLOAT_EQ(p.x, 6.0f);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 2);
    // One frame has already run, so this loop brings the total to 253.
    for (int i = 1; i < 253; ++i) World::Get().Step(World::kFrameDelta);
    EXPECT_EQ(World::Get().ActiveScene()->name(), "Chapter_2");
}

TEST_F(JumpScene, AChapterWithoutAPictureIsLoggedAndStillLoaded) {
    jumpScene = Scene(R"(["map1"])");
    test_support::PlayerInChapter(2);
    engine::LogCapture log;
    ASSERT_TRUE(World::Get().LoadSceneNow("Jump"));
    EXPECT_TRUE(log.Contains("icon has no picture for chapter 2"));
    // The picture stays empty, yet the bar needs the same 253 frames and the chapter still opens.
    EXPECT_FALSE(Mgr()->mapIcon_img->sprite);
    for (int i = 0; i < 253; ++i) World::Get().Step(World::kFrameDelta);
    EXPECT_EQ(World::Get().ActiveScene()->name(), "Chapter_2");
}

TEST_F(JumpScene, BadIconListIsRefusedWithTheField) {
    // The 7 is not a string, and the log has to name the field that holds it.
    jumpScene = Scene(R"(["map1", 7])");
    engine::LogCapture log;
    World::Get().LoadSceneNow("Jump");
    EXPECT_TRUE(log.Contains("field 'icon'"));
}
