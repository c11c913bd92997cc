/*
 * Probes when a touch counts as a tap: how far it moved, how long it was held, where it began,
 * which finger it was and how recently another tap was consumed. Injected touches are handled when
 * the world next steps, so each phase is followed by a frame. The recorded calls then show whether
 * the tap reached its target; they are cleared between cases because they accumulate.
 */
#include "TapFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

TEST_F(TapTest, MovementThreshold) {
    // Wide enough that every end point is still over it.
    Target("Toilets", "ToiletsRoom", 0, 0)->GetComponent<BoxCollider>()->size = {10, 2, 10};
    struct Case {
        const char* label;
        std::vector<Vector2> moves;  // offsets from the start, one frame each
        bool tap;
    } cases[] = {
        {"no movement", {}, true},
        {"19 px away", {{19, 0}}, true},
        {"19 px diagonally", {{11.4f, 15.2f}}, true},
        {"20 px away", {{20, 0}}, false},
        {"20 px away and back", {{0, 20}, {0, 0}}, false},
    };
    // The diagonal case is 19 pixels by straight distance, sqrt(11.4² + 15.2²), though its two
    // offsets add up to 26.6. The last case ends where it began, so movement along the way has to
    // count, not just the end point.
    for (auto& c : cases) {
        calls().clear();
        Vector2 start = ScreenOf(0, 0);
        Input::InjectTouch(TouchPhase::Began, start, 0);
        Frames(1);
        Vector2 last = start;
        for (Vector2 m : c.moves) {
            last = start + m;
            Input::InjectTouch(TouchPhase::Moved, last, 0);
            Frames(1);
        }
        // Released at the last position reached, so the release adds no movement of its own.
        Input::InjectTouch(TouchPhase::Ended, last, 0);
        Frames(1);
        EXPECT_EQ(calls().size(), c.tap ? 1u : 0u) << c.label;
    }
}

TEST_F(TapTest, HoldTimeThreshold) {
    Target("Toilets", "ToiletsRoom", 0, 0);
    struct Case {
        const char* label;
        float held;  // seconds between the frame the touch began and the frame it ended
        bool tap;
    // Exact binary fractions first, so that the clock is still exact for the 1.5 s edge.
    } cases[] = {{"1.5 s", 1.5f, true}, {"0.25 s", 0.25f, true}, {"1.51 s", 1.51f, false}, {"1.6 s", 1.6f, false}};
    for (auto& c : cases) {
        calls().clear();
        Input::InjectTouch(TouchPhase::Began, ScreenOf(0, 0), 0);
        // This step handles the beginning and sets m_enterTime; the next one lasts exactly the
        // held time and handles the end. A hold of 1.5 s still taps and 1.51 s does not.
        world().Step(0.25f);
        Input::InjectTouch(TouchPhase::Ended, ScreenOf(0, 0), 0);
        float began = clicker->m_enterTime;
        world().Step(c.held);
        EXPECT_NEAR(Time::time() - began, c.held, 1e-6) << c.label;
        EXPECT_EQ(calls().size(), c.tap ? 1u : 0u) << c.label;
    }
}

TEST_F(TapTest, BegunOverUiNeverTaps) {
    Target("Toilets", "ToiletsRoom", 0, 0);
    bool overUi = true;
    // The query captures overUi by reference, so changing the variable below changes the answer
    // between the two phases.
    Input::SetPointerOverUiQuery([&](int) { return overUi; });
    Input::InjectTouch(TouchPhase::Began, ScreenOf(0, 0), 0);
    Frames(1);
    overUi = false;  // ends over the shop room: still nothing
    Input::InjectTouch(TouchPhase::Ended, ScreenOf(0, 0), 0);
    Frames(1);
    EXPECT_TRUE(calls().empty());
    Tap(ScreenOf(0, 0));  // the next touch starts clean
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI ToiletsPanel"});
}

TEST_F(TapTest, OnlyTheFirstListedTouchCounts) {
    Target("Toilets", "ToiletsRoom", 0, 0);
    Target("Canteen", "Canteen", 5, 5);
    // The first finger has the higher id, so the test tells order of arrival from order of id.
    Input::InjectTouch(TouchPhase::Began, ScreenOf(0, 0), 3);
    Frames(1);
    Input::InjectTouch(TouchPhase::Began, ScreenOf(5, 5), 1);
    Frames(1);
    Input::InjectTouch(TouchPhase::Ended, ScreenOf(5, 5), 1);  // the second finger: ignored
    Frames(1);
    EXPECT_TRUE(calls().empty());
    Input::InjectTouch(TouchPhase::Ended, ScreenOf(0, 0), 3);
    Frames(1);
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI ToiletsPanel"});
}

TEST_F(TapTest, RecentConsumedTapGuard) {
    Target("Toilets", "ToiletsRoom", 0, 0);
    struct Case {
        const char* label;
        float sinceClick;  // engine time at dispatch minus clickTime
        bool opens;
    } cases[] = {{"0.5 s after", 0.5f, false}, {"0.99 s after", 0.99f, false}, {"1 s after", 1.0f, true},
                 {"2 s after", 2.0f, true}};
    for (auto& c : cases) {
        calls().clear();
        Input::InjectTouch(TouchPhase::Began, ScreenOf(0, 0), 0);
        Frames(1);
        Input::InjectTouch(TouchPhase::Ended, ScreenOf(0, 0), 0);
        // The dispatch happens in the next frame, at the time that frame reaches.
        GlobalMethodClock::clickTime = static_cast<float>(Time::timeAsDouble() + World::kFrameDelta) - c.sinceClick;
        Frames(1);
        EXPECT_EQ(calls().size(), c.opens ? 1u : 0u) << c.label;
    }
}

TEST_F(TapTest, NothingWithoutCameraEventSystemOrBeforeStart) {
    Target("Toilets", "ToiletsRoom", 0, 0);
    Input::SetEventSystemQuery([] { return false; });
    Tap(ScreenOf(0, 0));
    EXPECT_TRUE(calls().empty()) << "no event system";
    // Takes the query away again, so the camera check below fails for its own reason alone.
    Input::SetEventSystemQuery(nullptr);

    camera->setTag("Untagged");
    Tap(ScreenOf(0, 0));
    EXPECT_TRUE(calls().empty()) << "no main camera";
    camera->setTag("MainCamera");

    // A new manager detects from the frame after it starts.
    world().DestroyImmediate(clicker->gameObject());
    auto* fresh = GameObject::Create("ClickRayMgr2")->AddComponent<ClickRayMgr>();
    Frames(1);
    EXPECT_FALSE(fresh->init);
    Frames(1);
    EXPECT_TRUE(fresh->init);
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(TapTest, FieldsOnConstruction) {
    // Built directly, with no object and no frame run, so these are the plain initial values. The
    // 20 and 1.5 are the limits that the movement and hold tests probe at their edges.
    ClickRayMgr m;
    EXPECT_FALSE(m.WX_GameOr_DY_Game);
    EXPECT_FALSE(m.init);
    EXPECT_TRUE(m.isPhone);
    EXPECT_FALSE(m.isMouseMoved);
    EXPECT_FLOAT_EQ(m.mouseMoveDist, 0.02f);
    EXPECT_EQ(m.m_enterPos, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(m.m_enterTime, 0);
    EXPECT_FLOAT_EQ(m.m_fingerMoveDist, 20);
    EXPECT_FLOAT_EQ(m.m_clickTime, 1.5f);
}

}  // namespace
