/*
 * Runs TrackMover objects in the test world at 60 steps a second and checks where each one places
 * its object. The track is a polyline in the parent's space, so a position is derived from the
 * distance travelled along it, wrapped at the end when looping and held there when open. Make sets
 * the fields and then wakes the mover; Seconds steps the shared world, so movers made in one test
 * advance together.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/WorldFixture.h"
#include "engine/world/TrackMover.h"
#include "engine/world/WorldComponents.h"

using namespace engine;

namespace {

class TrackMoverTest : public WorldTest {
protected:
    TrackMover* Make(std::vector<Vector3> points, float speed, float phase, bool loop, Vector3 parentAt = {}) {
        GameObject* parent = GameObject::Create("Escalator");
        parent->transform()->setPosition(parentAt);
        GameObject* go = GameObject::Create("step", parent->transform());
        auto* m = go->AddComponent<TrackMover>();
        m->points = std::move(points);
        m->speed = speed;
        m->phase = phase;
        m->loop = loop;
        // Called by hand because AddComponent returned before the fields were filled. The phase
        // test reads the position right after Make, with no step in between.
        m->Awake();
        return m;
    }
    static void Seconds(float s) {
        // Adding 0.5 before the cast rounds to whole steps: 1.5 s gives 90.5, cut to 90.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) World::Get().Step(1.0f / 60);
    }
};

TEST_F(TrackMoverTest, MovesAtItsSpeedAlongEverySegmentAndLoopsBackToTheStart) {
    // An L-shaped track of length 10: 6 along x, then 4 along z.
    TrackMover* m = Make({{0, 0, 0}, {6, 0, 0}, {6, 0, 4}}, 2.0f, 0.0f, true, {100, 5, 0});
    EXPECT_FLOAT_EQ(m->Length(), 10.0f);
    Seconds(1.0f);
    EXPECT_NEAR(m->transform()->localPosition().x, 2.0f, 1e-3);
    EXPECT_NEAR(m->transform()->position().x, 102.0f, 1e-3);  // in the parent's space
    Seconds(2.0f);                                            // 6: the corner
    EXPECT_NEAR(m->transform()->localPosition().x, 6.0f, 1e-3);
    EXPECT_NEAR(m->transform()->localPosition().z, 0.0f, 1e-3);
    Seconds(1.5f);                                            // 9: 3 along the second leg
    EXPECT_NEAR(m->transform()->localPosition().z, 3.0f, 1e-3);
    Seconds(1.0f);                                            // 11 wraps to 1
    // Distance is the wrapped value, not the total: 5.5 s at 2 per second is 11, less the length
    // of 10.
    EXPECT_NEAR(m->Distance(), 1.0f, 1e-3);
    EXPECT_NEAR(m->transform()->localPosition().x, 1.0f, 1e-3);
}

TEST_F(TrackMoverTest, PhaseSpreadsStepsAndAnOpenTrackStopsAtItsEnd) {
    // Phase is a fraction of the length: 0.5 of 8 starts this step at 4.
    TrackMover* half = Make({{0, 0, 0}, {0, 0, 8}}, 1.0f, 0.5f, true);
    EXPECT_NEAR(half->transform()->localPosition().z, 4.0f, 1e-4);
    TrackMover* open = Make({{0, 0, 0}, {0, 0, 8}}, 4.0f, 0.0f, false);
    // 5 s at speed 4 would cover 20, so the mover must be held at 8.
    Seconds(5.0f);
    EXPECT_NEAR(open->transform()->localPosition().z, 8.0f, 1e-4);
}

TEST_F(TrackMoverTest, StandsStillWhenPausedWithoutTimeOrWithADegenerateTrack) {
    TrackMover* paused = Make({{0, 0, 0}, {0, 0, 8}}, 1.0f, 0.0f, true);
    paused->playing = false;
    TrackMover* single = Make({{3, 0, 0}}, 1.0f, 0.0f, true);
    Time::setTimeScale(0);
    Seconds(1.0f);
    // With time running again, the playing flag alone has to hold the paused mover.
    Time::setTimeScale(1);
    EXPECT_NEAR(paused->transform()->localPosition().z, 0.0f, 1e-6);
    Seconds(1.0f);
    EXPECT_NEAR(paused->transform()->localPosition().z, 0.0f, 1e-6);
    EXPECT_NEAR(single->transform()->localPosition().x, 3.0f, 1e-6);
}

TEST_F(TrackMoverTest, ReadsItsTrackFromASceneFile) {
    RegisterWorldComponents();
    const char* text = R"({"objects": [{"name": "Esc", "position": [10, 0, 0], "children": [
        {"name": "step0", "components": [{"type": "TrackMover",
          "fields": {"points": [[0, 0, 0], [4, 2, 0]], "speed": 1.5, "phase": 0.25, "loop": true}}]}]}]})";
    auto doc = SceneLoader::Parse(text, "track");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(SceneLoader::Instantiate(*doc, nullptr, "track"));
    // Nothing here calls Awake or steps the world, so instantiating the scene must already have
    // put the step at its phase: 0.25 of (4, 2, 0) is (1, 0.5, 0), plus the parent's 10 on x.
    auto* m = World::Get().FindObjectOfType<TrackMover>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->speed, 1.5f);
    EXPECT_NEAR(m->transform()->position().x, 11.0f, 1e-3);  // a quarter of the way, in world space
    EXPECT_NEAR(m->transform()->position().y, 0.5f, 1e-3);
}

}  // namespace
