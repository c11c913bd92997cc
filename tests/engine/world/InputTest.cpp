/*
 * Drives Input with scripts and direct injection, then checks what game code would see on each
 * frame. Events are queued first and show up once Frames steps the world, so the tests load or
 * inject, step, and then read. Touches turns the current touch list into one string, which lets a
 * whole frame be compared at once. Input's state is static and outlives a test, so the fixture
 * resets it both before and after.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/WorldFixture.h"
#include "engine/world/Input.h"

using namespace engine;

namespace {

class InputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        WorldTest::TearDown();
    }
    // "phase@x,y#finger" for every touch this frame, in list order.
    static std::string Touches() {
        // Indexed by the numeric value of TouchPhase, so the order must match that enum.
        static const char* kNames[] = {"began", "moved", "stationary", "ended", "canceled"};
        std::string out;
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            if (!out.empty()) out += " ";
            // The casts drop any fraction, so positions are compared in whole pixels.
            out += std::string(kNames[static_cast<int>(t.phase)]) + "@" + std::to_string(int(t.position.x)) + "," +
                   std::to_string(int(t.position.y)) + "#" + std::to_string(t.fingerId);
        }
        return out.empty() ? "-" : out;
    }
};

TEST_F(InputTest, ScriptPlaysPhasesFrameByFrame) {
    // LoadScript returns the number of bad lines; the comment and the blank line do not count as
    // errors.
    ASSERT_EQ(Input::LoadScript("# a tap and a second finger\n"
                                "frame 2 began 540 960 0\n"
                                "frame 4 moved 550 960 0\n"
                                "frame 4 began 10 20 1\n"
                                "\n"
                                "frame 5 ended 550 960 0\n"
                                "frame 6 canceled 10 20 1\n"),
              0);
    // A held finger with no event of its own reports stationary, as on frames 3 and 5. An ended or
    // canceled touch is still listed on that frame and gone on the next.
    const char* expected[] = {
        "-",                                       // frame 1
        "began@540,960#0",                         // 2
        "stationary@540,960#0",                    // 3
        "moved@550,960#0 began@10,20#1",           // 4
        "ended@550,960#0 stationary@10,20#1",      // 5
        "canceled@10,20#1",                        // 6
        "-",                                       // 7
    };
    for (int f = 0; f < 7; ++f) {
        Frames(1);
        EXPECT_EQ(Touches(), expected[f]) << "frame " << f + 1;
    }
    EXPECT_TRUE(Input::ScriptFinished());
}

TEST_F(InputTest, MalformedLinesAreReportedByNumberAndSkipped) {
    // Must exist before LoadScript runs, because the bad lines are reported during that call.
    LogCapture log;
    int errors = Input::LoadScript("frame 1 began 1 2 0\n"
                                   "frame x began 1 2 0\n"
                                   "frame 2 jumped 1 2 0\n"
                                   "frame 2 moved 5 6\n"
                                   "frame 3 ended 5 6 0 extra\n"
                                   "frame 3 ended 7 8 0\n");
    // The four faults are a frame that is not a number, an unknown phase, a missing finger id and
    // an extra word.
    EXPECT_EQ(errors, 4);
    for (int line : {2, 3, 4, 5}) EXPECT_TRUE(log.Contains("touch script line " + std::to_string(line) + ":")) << line;
    EXPECT_FALSE(log.Contains("line 1:"));
    EXPECT_FALSE(log.Contains("line 6:"));
    Frames(3);
    EXPECT_EQ(Touches(), "ended@7,8#0");
}

TEST_F(InputTest, KeysMouseAndAnyKeyLastOneFrame) {
    Input::LoadScript("frame 1 key A\nframe 2 mouse 0\nframe 3 began 1 1 0\n");
    struct Expect {
        bool keyA, mouse0, any;
    } frames[] = {{true, false, true}, {false, true, true}, {false, false, true}, {false, false, false}};
    for (auto& e : frames) {
        Frames(1);
        EXPECT_EQ(Input::GetKeyDown("A"), e.keyA);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.mouse0);
        EXPECT_EQ(Input::anyKeyDown(), e.any);
    }
}

TEST_F(InputTest, DirectInjectionAndWorldReset) {
    Input::InjectTouch(TouchPhase::Began, {3, 4}, 7);
    EXPECT_EQ(Input::touchCount(), 0);  // visible from the next frame
    Frames(1);
    EXPECT_EQ(Touches(), "began@3,4#7");
    {
        LogCapture log;
        // The log is checked after the frame has run, so the test does not depend on whether the
        // complaint comes at injection or at the step.
        Input::InjectTouch(TouchPhase::Moved, {3, 4}, 9);  // never went down
        Frames(1);
        EXPECT_TRUE(log.Contains("finger 9 is not down"));
    }
    world().Reset();
    // Injected after the reset, so it must survive while finger 7, held until then, does not.
    Input::InjectKeyDown("B");  // a fresh world: the held finger is gone
    Frames(1);
    EXPECT_EQ(Touches(), "-");
    EXPECT_TRUE(Input::GetKeyDown("B"));
}

TEST_F(InputTest, SeamsDefaultAndReplace) {
    EXPECT_FALSE(Input::IsPointerOverUi(0));
    EXPECT_TRUE(Input::EventSystemPresent());
    Input::SetPointerOverUiQuery([](int finger) { return finger == 1; });
    Input::SetEventSystemQuery([] { return false; });
    EXPECT_TRUE(Input::IsPointerOverUi(1));
    EXPECT_FALSE(Input::IsPointerOverUi(0));
    EXPECT_FALSE(Input::EventSystemPresent());
    // Passing null brings back the default answers: no pointer over the UI, and an event system
    // present. The replacements are static, so they are undone here.
    Input::SetPointerOverUiQuery(nullptr);
    Input::SetEventSystemQuery(nullptr);
    EXPECT_FALSE(Input::IsPointerOverUi(1));
    EXPECT_TRUE(Input::EventSystemPresent());
}

}  // namespace
