/*
 * Drives the loading screen frame by frame and checks the choice of canvas, the bar, label and
 * particle, and the switch to the chapter scene. Begin loads a scene built from JSON text and
 * starts the bar, and Frame then advances it. The progress depends on the number of frames alone
 * and takes 253 of them, a count that many tests share. The switch destroys the manager and its
 * canvases, so tests that look at them past that point hold engine::Handle objects instead of
 * plain pointers.
 */
#include <cmath>
#include <vector>

#include "LoadingFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/loading/LoadingProgress.h"

using engine::GameObject;
using engine::World;

namespace {

// One canvas: bar fill, label and particle, referenced by its SceneLoadingItem.
std::string Canvas(const std::string& name, bool active) {
    // Paths start at the root object, so the parent in LoadingScene has to be called Canvases for
    // the references to resolve.
    const std::string p = "Canvases/" + name;
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "rect": true,
      "components": [{"type": "CanvasScaler"}, {"type": "ScreenAdita"},
        {"type": "SceneLoadingItem", "fields": {"screenAdita": {"ref": ")" + p + R"("},
          "LoadFillImage": {"ref": ")" + p + R"(/Fill"}, "PrecenText": {"ref": ")" + p + R"(/Label"},
          "ParticTrans": {"ref": ")" + p + R"(/Spark"}, "gameNameObj": {"ref": ")" + p + R"(/Title"}}}],
      "children": [
        {"name": "Fill", "rect": true, "components": [{"type": "Image", "fields": {"fillAmount": 0}}]},
        {"name": "Label", "rect": true, "components": [{"type": "Text"}]},
        {"name": "Spark", "position": [0, 7, 3]},
        {"name": "Title", "rect": true}]})";
}

// The loading scene without the start-up: the test starts the bar itself.
std::string LoadingScene(bool withCanvases = true) {
    // Normal starts active and High inactive, so a tall screen has to change both. Without
    // canvases the two references below become null.
    std::string canvases = withCanvases ? Canvas("Normal", true) + "," + Canvas("High", false) : "";
    return R"({"objects": [{"name": "Canvases", "children": [)" + canvases + R"(]},
      {"name": "GameLoadingMgr", "components": [{"type": "GameLoadingMgr", "fields": {
        "normalCanvasObj": )" + std::string(withCanvases ? R"({"ref": "Canvases/Normal"})" : "null") +
           R"(, "hightCanvasObj": )" + (withCanvases ? R"({"ref": "Canvases/High"})" : "null") +
           R"(, "particPostion": [0, 7, 3]}}]}]})";
}

class LoadingScreen : public LoadingTest {
protected:
    void SetUp() override {
        LoadingTest::SetUp();
        // The base class has already installed the source, but it reads the map only on a load, so
        // filling it now is early enough.
        scenes["Loading"] = LoadingScene();
        scenes["Chapter_1"] = R"({"objects": [{"name": "Mall1"}]})";
        scenes["Chapter_2"] = R"({"objects": [{"name": "Mall2"}]})";
    }
    // Uses EXPECT because the ASSERT macros need a function that returns void. The returned
    // pointer is valid only until the scene is replaced.
    GameLoadingMgr* Begin() {
        EXPECT_TRUE(World::Get().LoadSceneNow("Loading"));
        GameLoadingMgr* mgr = GameLoadingMgr::Inst();
        mgr->BegainLoading();
        return mgr;
    }
    static GameObject* Obj(const std::string& path) { return World::Get().Find(path); }
    static SceneLoadingItem* Item(GameLoadingMgr* m) { return m->loadingItem.get(); }
};

}  // namespace

TEST_F(LoadingScreen, CanvasByAspect) {
    struct Case {
        int w, h;
        bool tall;
        float travel;
    };
    // 2400 / 1080 and 3200 / 1440 are both about 2.22 and take the tall canvas with its longer
    // travel. 2268 / 1080 is exactly 2.1 and still takes the normal one, as does a width of 0,
    // which allows no ratio.
    for (Case c : {Case{1080, 2400, true, 720}, Case{1080, 2268, false, 541}, Case{1080, 1920, false, 541},
                   Case{1440, 3200, true, 720}, Case{0, 1920, false, 541}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Starts each case without the previous one's manager and canvas states.
        ResetWorld();
        engine::Application::SetScreenSize(c.w, c.h);
        GameLoadingMgr* mgr = Begin();
        GameObject* high = mgr->hightCanvasObj.get();
        GameObject* normal = mgr->normalCanvasObj.get();
        EXPECT_EQ(high->activeSelf(), c.tall);
        EXPECT_EQ(normal->activeSelf(), !c.tall);
        EXPECT_EQ(mgr->m_dis, c.travel);
        EXPECT_EQ(Item(mgr), (c.tall ? high : normal)->GetComponent<SceneLoadingItem>());
    }
}

TEST_F(LoadingScreen, TallCanvasMatchesItsHeight) {
    engine::Application::SetScreenSize(1080, 2400);
    GameLoadingMgr* mgr = Begin();
    // 2400 / 1080 is about 2.22 against 1280 / 720, about 1.78, so the scaler has to follow the
    // height entirely.
    auto* scaler = mgr->hightCanvasObj->GetComponent<engine::ui::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);  // taller than the 720 x 1280 reference
}

TEST_F(LoadingScreen, ProgressFrameByFrame) {
    // The handle turns empty when the manager is destroyed, which is what ends the loop and what
    // the last checks look at.
    engine::Handle<GameLoadingMgr> mgr(Begin());
    EXPECT_TRUE(mgr->startLoad);
    EXPECT_EQ(mgr->sceneID, 1);
    engine::Handle<SceneLoadingItem> item(Item(mgr.get()));
    ASSERT_TRUE(item);

    int passed30 = 0, frames = 0;
    float previous = 0;
    // Until the frame whose end switches to the mall (the manager goes with its scene).
    while (mgr && frames < 1000) {
        const int64_t before = engine::Time::frameCount();
        // Has to be worked out before the frame runs, because after the final one there is no
        // manager left to ask. The bar counts as full from 99.99 on.
        const bool last = (100 - previous) * (previous < 30 ? 0.01f : 0.04f) + previous >= 99.99f;
        Frame();
        ++frames;
        // One call must be exactly one engine frame, or the counts below would mean nothing.
        ASSERT_EQ(engine::Time::frameCount(), before + 1);
        if (last) break;
        ASSERT_TRUE(mgr);
        if (!passed30 && mgr->m_curLoadedValue >= 30) passed30 = frames;
        // Each frame closes 1 % of the gap below 30 % and 4 % from there on.
        const float expected = previous + (100 - previous) * (previous < 30 ? 0.01f : 0.04f);
        EXPECT_FLOAT_EQ(mgr->m_curLoadedValue, expected) << frames;
        // The rate follows from the value before the step. Multiplied by a fixed step of 0.02, the
        // rates 0.5 and 2 give the 1 % and 4 % used above.
        EXPECT_EQ(mgr->m_rate, previous < 30 ? 0.5f : 2.0f);
        EXPECT_TRUE(mgr->startLoad);
        // "Loading..." is ten characters long, so the number starts at index 10 and std::stoi
        // stops at the percent sign.
        EXPECT_LE(std::stoi(item->PrecenText->text.substr(10)), 99) << item->PrecenText->text;
        EXPECT_EQ(item->PrecenText->text,
                  "Loading..." + std::to_string(static_cast<int>(mgr->m_curLoadedValue)) + "%");
        EXPECT_FLOAT_EQ(item->LoadFillImage->fillAmount(), mgr->m_curLoadedValue / 100);
        const engine::Vector3 spark = item->ParticTrans->localPosition();
        // The particle covers the travel of 541 in proportion to the bar: at 50 % it would be at
        // 270.5. Its y and z stay at the values of particPostion.
        EXPECT_NEAR(spark.x, 541 * mgr->m_curLoadedValue / 100, 1e-3);
        EXPECT_EQ(spark.y, 7);
        EXPECT_EQ(spark.z, 3);
        EXPECT_EQ(SceneName(), "Loading");
        previous = mgr->m_curLoadedValue;
    }
    // After n frames at 1 % the gap is 100 * 0.99^n, which first drops to 70 or less at n = 36.
    EXPECT_EQ(passed30, 36);
    // The gap of about 69.6 left after frame 36 needs 217 more frames at 4 % to fall to 0.01 or
    // less, and 36 + 217 = 253.
    EXPECT_EQ(frames, 253);
    EXPECT_EQ(SceneName(), "Chapter_1");
    EXPECT_FALSE(mgr);  // gone with its scene
    EXPECT_FALSE(GameLoadingMgr::Existing());
}

TEST_F(LoadingScreen, LastFrameShowsAFullBarBeforeTheSwitch) {
    GameLoadingMgr* mgr = Begin();
    engine::Handle<SceneLoadingItem> item(Item(mgr));
    std::string label;
    float fill = 0;
    // Look at the screen at the end of the frame, just before the scene switch.
    int hook = World::Get().AddHook(World::Phase::EndOfFrame, [&] {
        if (SceneLoadingItem* i = item.get()) {
            label = i->PrecenText->text;
            fill = i->LoadFillImage->fillAmount();
        }
    });
    // One frame short of the total, to see the last state before the bar is full.
    for (int i = 0; i < 252; ++i) Frame();
    EXPECT_EQ(label, "Loading...99%");
    EXPECT_EQ(SceneName(), "Loading");
    Frame();
    EXPECT_EQ(label, "Loading...100%");
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(SceneName(), "Chapter_1");
    // The hook refers to local variables of this test, so it has to be removed before they go out
    // of scope.
    World::Get().RemoveHook(hook);
}

TEST_F(LoadingScreen, SameFrameCountAtAnotherFrameRate) {
    engine::Handle<GameLoadingMgr> mgr(Begin());
    int frames = 0;
    while (mgr && frames < 1000) {
        // Twice the usual frame time would halve the count if the bar used it; the same 253 shows
        // a fixed step per frame.
        Frame(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 253);
}

TEST_F(LoadingScreen, SecondMallLoadsItsScene) {
    // The chapter has to be set before Begin, since sceneID is already fixed when that returns.
    test_support::PlayerInChapter(2);
    GameLoadingMgr* mgr = Begin();
    EXPECT_EQ(mgr->sceneID, 2);
    for (int i = 0; i < 253; ++i) Frame();
    EXPECT_EQ(SceneName(), "Chapter_2");
}

TEST_F(LoadingScreen, IdleUntilStarted) {
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    // 300 frames are more than a started bar needs, so a value of 0 means that it never ran.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(GameLoadingMgr::Inst()->m_curLoadedValue, 0);
    EXPECT_EQ(SceneName(), "Loading");
}

TEST_F(LoadingScreen, MissingCanvasesStillReachTheMall) {
    scenes["Loading"] = LoadingScene(false);
    engine::LogCapture log;
    GameLoadingMgr* mgr = Begin();
    EXPECT_TRUE(log.Contains("SceneLoadingItem is missing"));
    // With no item to draw on, the progress still runs and switches after the usual number of
    // frames.
    EXPECT_FALSE(mgr->loadingItem);
    for (int i = 0; i < 253; ++i) Frame();
    EXPECT_EQ(SceneName(), "Chapter_1");
}

TEST_F(LoadingScreen, AMallWithoutASceneEntersMall1WithALog) {
    // No scene is stored for chapter 7, so the manager has to fall back to chapter 1.
    test_support::PlayerInChapter(7);
    engine::Handle<GameLoadingMgr> mgr(Begin());
    engine::LogCapture log;
    for (int i = 0; i < 253; ++i) Frame();
    EXPECT_TRUE(log.Contains("scene Chapter_7 is missing"));
    EXPECT_EQ(engine::World::Get().ActiveScene()->name(), "Chapter_1");
    // The fallback worked, so the engine must not have recorded a failed scene.
    EXPECT_TRUE(engine::World::Get().FailedScene().empty());
}

TEST_F(LoadingScreen, MissingChapterSceneIsTheEnginesFailure) {
    // Chapter 1 is also the fallback, so with it gone no scene can be opened.
    scenes.erase("Chapter_1");
    engine::Handle<GameLoadingMgr> mgr(Begin());
    engine::LogCapture log;
    for (int i = 0; i < 253; ++i) Frame();
    ASSERT_TRUE(mgr);  // the scene could not be replaced
    // The bar has stopped, so the failed load is not tried again on each later frame.
    EXPECT_FALSE(mgr->startLoad);
    EXPECT_TRUE(log.Contains("Chapter_1"));
    EXPECT_EQ(engine::World::Get().FailedScene(), "Chapter_1");  // the executable ends the run on it
    Frame();  // the game goes on
}

TEST(LoadingProgressRule, LabelAndSceneName) {
    EXPECT_EQ(LoadingProgress::Label(0), "Loading...0%");
    // The fraction is cut off and not rounded, so 100 % appears only when the bar is really full.
    EXPECT_EQ(LoadingProgress::Label(99.7f), "Loading...99%");
    EXPECT_EQ(LoadingProgress::Label(100), "Loading...100%");
    // NaN has to be caught before the conversion, because casting it to an int is undefined.
    EXPECT_EQ(LoadingProgress::Label(NAN), "Loading...0%");
    EXPECT_EQ(LoadingProgress::ChapterSceneName(2), "Chapter_2");
    // A fixed step so long that the step clamps to 1 fills the bar in one frame.
    EXPECT_EQ(LoadingProgress::Advance(10, 1.0f, 2.0f), 100.0f);
    // With a step of 0 nothing is added: 10 + 90 * 0 stays 10.
    EXPECT_EQ(LoadingProgress::Advance(10, 0.0f, 2.0f), 10.0f);
}
