/*
 * Checks delayed calls, repeating calls and coroutines by counting frames of one sixtieth of a
 * second. Expected times come from game time, which advances by the frame length times the time
 * scale, apart from the delay that asks for real time. Work started by a component must end with
 * it or, for routines, when its object goes inactive.
 */
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Job : Component {
    std::vector<float> fired;
    Job() {
        // Invoke takes a method by name, so the name has to be registered before it can be
        // scheduled.
        RegisterMethod("Tick", [this] { fired.push_back(Time::time()); });
    }
};

class Scheduling : public WorldTest {};

Routine Steps(std::vector<std::string>* out) {
    out->push_back("begin");
    co_await NextFrame{};
    out->push_back("frame");
    co_await WaitForSeconds(1.0f);
    out->push_back("second");
}

Routine Outer(std::vector<std::string>* out) {
    co_await Steps(out);
    out->push_back("after");
}

}  // namespace

TEST_F(Scheduling, RepeatingInvokeFiresOnScaledTime) {
    struct Case {
        float scale;
        int frames;
        size_t expected;
    };
    // First after 2 s then every 1 s: at scale 1, 5 s (300 frames) gives 4 fires.
    // At 0.01, 300 frames are 0.05 s of game time: nothing; 30060 frames are 5.01 s: 4 fires.
    for (Case c : {Case{1.0f, 300, 4}, Case{0.01f, 300, 0}, Case{0.01f, 30060, 4}}) {
        world().Reset();
        Time::setTimeScale(c.scale);
        auto* job = GameObject::Create("j")->AddComponent<Job>();
        job->InvokeRepeating("Tick", 2, 1);
        Frames(c.frames);
        EXPECT_EQ(job->fired.size(), c.expected) << "scale " << c.scale;
        // The call lands on the first frame at or past 2 s, up to 1/60 = 0.0167 s late at scale 1,
        // within the 0.02 allowed.
        if (!job->fired.empty()) { EXPECT_NEAR(job->fired[0], 2.0f, 0.02f); }
        Time::setTimeScale(1);
    }
}

TEST_F(Scheduling, InvokeEndsWithItsComponentAndUnknownNamesLog) {
    LogCapture log;
    GameObject* go = GameObject::Create("j");
    auto* job = go->AddComponent<Job>();
    job->InvokeRepeating("Tick", 0.5f, 0.5f);
    job->Invoke("Missing", 1);
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_TRUE(job->IsInvoking("Tick"));
    job->CancelInvoke("Tick");
    EXPECT_FALSE(job->IsInvoking("Tick"));
    job->InvokeRepeating("Tick", 0.5f, 0.5f);
    world().Destroy(go);
    Frames(120);  // would fire had the component lived
    EXPECT_EQ(world().scheduler().IsInvoking(nullptr, ""), false);
}

TEST_F(Scheduling, DelayedCallsUseScaledOrRealTime) {
    int scaled = 0, real = 0;
    world().scheduler().Delay(1.0f, [&] { ++scaled; });
    world().scheduler().Delay(1.0f, [&] { ++real; }, nullptr, true);
    Time::setTimeScale(0.5f);
    // 61 frames are 1.02 s real but 0.51 s at scale 0.5, so just the real-time delay is due; 122
    // frames give 1.02 s of game time.
    Frames(61);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Frames(61);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(Scheduling, RoutinesWaitAcrossFramesAndNest) {
    std::vector<std::string> out;
    auto* host = GameObject::Create("h")->AddComponent<Job>();
    host->StartCoroutine(Outer(&out));
    // The routine runs to its first wait inside StartCoroutine, before a frame is stepped.
    EXPECT_EQ(out, std::vector<std::string>{"begin"});
    Frames(1);
    EXPECT_EQ(out.back(), "frame");
    // The one-second wait began in frame 1; 59 more frames are 0.98 s, still short, and two more
    // pass it.
    Frames(59);
    EXPECT_EQ(out.size(), 2u);
    Frames(2);
    EXPECT_EQ(out, (std::vector<std::string>{"begin", "frame", "second", "after"}));
    EXPECT_EQ(world().scheduler().RoutineCount(), 0u);
}

TEST_F(Scheduling, RoutinesStopWhenTheirObjectGoesInactive) {
    std::vector<std::string> out;
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Job>();
    host->StartCoroutine(Steps(&out));
    go->SetActive(false);
    Frames(120);
    EXPECT_EQ(out, std::vector<std::string>{"begin"});
    // The routine is dropped, not paused: 120 frames are 2 s, more than its waits need.
    EXPECT_EQ(world().scheduler().RoutineCount(), 0u);
}
