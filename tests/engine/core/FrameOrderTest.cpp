// The frame's order of calls (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable)
// across components in creation order, when components are enabled, disabled, activated,
// deactivated and destroyed in the middle of a frame; and which components each walk holds.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;
using Calls = std::vector<std::string>;

std::string g_nextId;

// Logs every call; `on[call]` runs after the call is logged (the mid-frame changes).
struct Probe : Component {
    std::string id = g_nextId;
    std::map<std::string, std::function<void()>> on;
    void Note(const std::string& call) {
        g_log.push_back(id + "." + call);
        if (auto it = on.find(call); it != on.end()) {
            auto fn = it->second;
            on.erase(it);  // once
            fn();
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("OnDisable"); }
};

// Only an Update: the other walks never hold it.
struct UpdateOnly : Component {
    void Update() override { g_log.push_back("u.Update"); }
};
// No hook of its own, and one that switched its hook off.
struct NoHooks : Component {};
struct SwitchedOff : Component {
    SwitchedOff() { SetFrameHooks(false, false, false); }
    void Update() override { g_log.push_back("off.Update"); }
};

class FrameOrder : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_log.clear();
    }
    Probe* Make(const std::string& id, bool active = true) {
        GameObject* go = GameObject::Create(id);
        if (!active) go->SetActive(false);
        g_nextId = id;
        Probe* p = go->AddComponent<Probe>();
        objects[id] = go;
        probes[id] = p;
        return p;
    }
    // One frame's calls: with one fixed step (0.02 s of game time) or with none.
    Calls Frame(bool fixedStep = false) {
        const double due = static_cast<double>(Time::fixedTime()) + Time::fixedDeltaTime() - Time::timeAsDouble();
        g_log.clear();
        world().Step(static_cast<float>(fixedStep ? due + 0.001 : due / 2));
        return g_log;
    }
    std::map<std::string, GameObject*> objects;
    std::map<std::string, Probe*> probes;
};

}  // namespace

TEST_F(FrameOrder, FramesFollowCreationOrderPhaseByPhase) {
    Make("a");
    Make("b");
    EXPECT_EQ(g_log, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    // Fixed steps run before the starts: a component's first frame has none.
    EXPECT_EQ(Frame(true), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"}));
    EXPECT_EQ(Frame(true), (Calls{"a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}));
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "a.Late", "b.Late"}));
}

TEST_F(FrameOrder, ChangesDuringAWalkReachOnlyThoseItHasNotPassed) {
    for (const char* id : {"a", "b", "c", "d", "e"}) Make(id);
    Frame();
    // During b's Update: a (passed) and d (ahead) are disabled, then a comes back; c's object is
    // deactivated and activated again; e is destroyed at once.
    probes["b"]->on["Update"] = [this] {
        probes["a"]->setEnabled(false);
        probes["d"]->setEnabled(false);
        probes["a"]->setEnabled(true);
        objects["c"]->SetActive(false);
        objects["c"]->SetActive(true);
        world().DestroyImmediate(objects["e"]);
    };
    EXPECT_EQ(Frame(true), (Calls{"a.Fixed", "b.Fixed", "c.Fixed", "d.Fixed", "e.Fixed", "a.Update", "b.Update",
                                "a.OnDisable", "d.OnDisable", "a.OnEnable", "c.OnDisable", "c.OnEnable",
                                "e.OnDisable", "c.Update", "a.Late", "b.Late", "c.Late"}));
    // In the late walk: d (ahead) comes back and takes part at once; b (passed) goes.
    probes["a"]->on["Late"] = [this] {
        probes["d"]->setEnabled(true);
        probes["b"]->setEnabled(false);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "c.Update", "a.Late", "d.OnEnable", "b.OnDisable", "c.Late",
                            "d.Late"}));
    // In the fixed walk: c's object goes and comes back behind the walk, b comes back ahead of it.
    probes["a"]->on["Fixed"] = [this] { probes["b"]->setEnabled(true); };
    probes["d"]->on["Fixed"] = [this] {
        objects["c"]->SetActive(false);
        objects["c"]->SetActive(true);
    };
    EXPECT_EQ(Frame(true), (Calls{"a.Fixed", "b.OnEnable", "b.Fixed", "c.Fixed", "d.Fixed", "c.OnDisable", "c.OnEnable",
                                "a.Update", "b.Update", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late", "d.Late"}));
}

TEST_F(FrameOrder, AComponentThatLeavesAndComesBackInItsOwnUpdateRunsOnce) {
    Make("a");
    Make("b");
    Frame();
    probes["a"]->on["Update"] = [this] {
        probes["a"]->setEnabled(false);
        probes["a"]->setEnabled(true);
        objects["a"]->SetActive(false);
        objects["a"]->SetActive(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable", "b.Update", "a.Late",
                            "b.Late"}));
}

TEST_F(FrameOrder, StartsWaitOutsideTheQueueUntilActiveAndEnabled) {
    Make("a");
    Make("hidden", false);
    Probe* c = Make("c");
    c->setEnabled(false);
    EXPECT_EQ(g_log, (Calls{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "c.OnDisable"}));
    EXPECT_EQ(Frame(), (Calls{"a.Start", "a.Update", "a.Late"}));
    EXPECT_EQ(world().WalkListSizes().starts, 0u);  // parked, not tested every frame
    Frame();
    // Activated during a's Update: it wakes at once and starts at the next frame's starts (this
    // frame's have run), then takes its place in creation order.
    probes["a"]->on["Update"] = [this] { objects["hidden"]->SetActive(true); };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "hidden.Awake", "hidden.OnEnable", "a.Late"}));
    EXPECT_EQ(world().WalkListSizes().starts, 1u);
    c->setEnabled(true);
    EXPECT_EQ(Frame(true), (Calls{"a.Fixed", "hidden.Start", "c.Start", "a.Update", "hidden.Update",
                                "c.Update", "a.Late", "hidden.Late", "c.Late"}));

    // A Start that makes others ready: the one after it starts in the same run, the one before
    // it at the next frame's.
    Make("d", false);
    Probe* e = Make("e");
    Make("f", false);
    e->on["Start"] = [this] {
        objects["d"]->SetActive(true);
        objects["f"]->SetActive(true);
    };
    Calls frame = Frame();
    EXPECT_EQ(Calls(frame.begin(), frame.begin() + 6),
              (Calls{"e.Start", "d.Awake", "d.OnEnable", "f.Awake", "f.OnEnable", "f.Start"}));
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "d.Update"), 0);
    EXPECT_EQ(Frame().front(), "d.Start");
}

TEST_F(FrameOrder, WalksHoldOnlyLiveComponentsWithThatHook) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<UpdateOnly>();
    go->AddComponent<NoHooks>();
    go->AddComponent<SwitchedOff>();
    Make("p");
    Frame();
    auto sizes = world().WalkListSizes();
    EXPECT_EQ(sizes.updates, 2u);  // the update-only one and the probe
    EXPECT_EQ(sizes.lateUpdates, 1u);
    EXPECT_EQ(sizes.fixedUpdates, 1u);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "off.Update"), 0);
    go->SetActive(false);
    objects["p"]->SetActive(false);
    sizes = world().WalkListSizes();
    EXPECT_EQ(sizes.updates + sizes.lateUpdates + sizes.fixedUpdates, 0u);
    go->SetActive(true);
    objects["p"]->SetActive(true);
    world().Destroy(objects["p"]);
    Frame();
    sizes = world().WalkListSizes();
    EXPECT_EQ(sizes.updates, 1u);
    EXPECT_EQ(sizes.lateUpdates + sizes.fixedUpdates, 0u);
}

// One handed over built is walked only for its class's hooks too: by the pointer's type, or as
// learnt from the class's earlier components when the pointer is a plain component's.
TEST_F(FrameOrder, ComponentsHandedOverBuiltAreWalkedOnlyForTheirClassHooks) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent(std::make_unique<UpdateOnly>());
    Frame();
    auto sizes = world().WalkListSizes();
    EXPECT_EQ(sizes.updates, 1u);
    EXPECT_EQ(sizes.lateUpdates + sizes.fixedUpdates, 0u);
    go->AddComponent(std::unique_ptr<Component>(new UpdateOnly()));
    go->AddComponent(std::unique_ptr<Component>(new SwitchedOff()));
    Frame();
    sizes = world().WalkListSizes();
    EXPECT_EQ(sizes.updates, 2u);
    EXPECT_EQ(sizes.lateUpdates + sizes.fixedUpdates, 0u);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "u.Update"), 2);
}

// Components switched on and off, alone and with their parents, from inside the Update walk,
// checked against the rule of a walk over every component that tests each at its turn: between
// two visits nothing runs, so the one visited was live and every one passed over was not, in
// the state the previous Update left.
TEST_F(FrameOrder, RandomChangesFollowTheRuleOfAWalkTestingEveryComponent) {
    constexpr int kCount = 60;
    struct Node : Component {
        int index = 0;
        std::function<void(int)> visit;
        void Update() override {
            if (visit) visit(index);
        }
    };
    std::vector<Node*> nodes;
    std::vector<GameObject*> gos;
    for (int i = 0; i < kCount; ++i) {
        // Chains of five objects, each under the one before.
        Transform* parent = i % 5 ? gos.back()->transform() : nullptr;
        gos.push_back(GameObject::Create("n" + std::to_string(i), parent));
        nodes.push_back(gos.back()->AddComponent<Node>());
        nodes.back()->index = i;
    }
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<bool> live(kCount);
    auto snapshot = [&] {
        for (int i = 0; i < kCount; ++i) live[i] = nodes[i]->enabled() && gos[i]->activeInHierarchy();
    };
    int last = -1, visits = 0, skips = 0;
    Frames(1);  // every one starts
    for (Node* n : nodes)
        n->visit = [&](int self) {
            EXPECT_TRUE(live[self]) << self;
            for (int j = last + 1; j < self; ++j) {
                EXPECT_FALSE(live[j]) << j << " was passed over while live";
                ++skips;
            }
            if (self <= last) ADD_FAILURE() << self << " came after " << last;
            last = self;
            ++visits;
            const int t = static_cast<int>(next() % kCount);
            if (next() % 2) nodes[t]->setEnabled(!nodes[t]->enabled());
            else gos[t]->SetActive(!gos[t]->activeSelf());
            snapshot();
        };
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        // Between frames, a few more changes, and all back on now and then, so the walk stays full.
        if (frame % 4 == 0)
            for (int i = 0; i < kCount; ++i) {
                nodes[i]->setEnabled(true);
                gos[i]->SetActive(true);
            }
        snapshot();
        last = -1;
        Frames(1);
        for (int j = last + 1; j < kCount; ++j) EXPECT_FALSE(live[j]) << j << " was left out while live";
    }
    EXPECT_GT(visits, 3000);
    EXPECT_GT(skips, 1000);
}
