/*
 * Checks how objects, components and handles behave from creation to destruction, stepping the
 * engine world frame by frame. Recorder components append their hook calls to one shared event
 * list, so a test can compare the exact order and then clear the list for the next phase. Other
 * tests hold handles across a destruction, or move objects in a hierarchy and compare positions.
 * Destroy and LoadScene take effect at the end of the frame, so a handle is checked once before
 * Frames and once after; DestroyImmediate needs no frame.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

struct Recorder : Component {
    std::string tag = "r";
    void Awake() override { g_events.push_back(tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
    void Start() override { g_events.push_back(tag + ".Start"); }
    void Update() override { g_events.push_back(tag + ".Update"); }
    void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class ObjectLife : public WorldTest {
protected:
    void SetUp() override {
        // The base class resets the world first; clearing after it also drops whatever that reset
        // makes components log.
        WorldTest::SetUp();
        g_events.clear();
    }
};

}  // namespace

TEST_F(ObjectLife, LifeCycleRunsInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, with no frame stepped; Start waits for the first
    // frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_events.clear();
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    g_events.clear();
    // The frame stepped while inactive must log nothing, so the two SetActive calls leave just the
    // OnDisable and OnEnable pair. Awake and Start do not run a second time, and Destroy has only
    // queued the object by then.
    go->SetActive(false);
    Frames(1);
    go->SetActive(true);
    world().Destroy(go);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    g_events.clear();
    Frames(1);  // destroyed at the end of the frame, after its last update
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectLife, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child is active itself but sits under an inactive parent, so its hooks are held back
    // until the parent is switched on; then Awake and OnEnable both run inside SetActive, without
    // a frame.
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectLife, HandlesReadNoneAfterDestruction) {
    GameObject* go = GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    Handle<GameObject> hg(go);
    Handle<Counter> hc(c);
    // A base-type handle made from a derived one must go dead together with it.
    Handle<Component> hbase = hc;
    world().Destroy(go);
    EXPECT_TRUE(hg);  // deferred to the end of the frame
    Frames(1);
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hbase);
    EXPECT_EQ(hc.get(), nullptr);

    GameObject* now = GameObject::Create("b");
    Handle<GameObject> hn(now);
    GameObject* kid = GameObject::Create("kid", now->transform());
    Handle<GameObject> hk(kid);
    // Destroying a parent takes its child along in the same call, so both handles read none
    // without a frame being stepped.
    world().DestroyImmediate(now);
    EXPECT_FALSE(hn);
    EXPECT_FALSE(hk);
}

TEST_F(ObjectLife, AHandleStaysNoneWhenItsObjectsPlaceIsTakenAgain) {
    // Liveness is kept by reusable slots: objects made after a death take the freed places, and
    // a handle to the dead one must not read the newcomer.
    std::vector<Handle<GameObject>> dead;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("gone" + std::to_string(i));
        dead.emplace_back(go);
        go->AddComponent<Counter>();
    }
    std::vector<Handle<Counter>> deadCounters;
    // Collected while the objects still live, since a dead handle has no object to ask for its
    // component.
    for (auto& h : dead) deadCounters.emplace_back(h->GetComponent<Counter>());
    for (auto& h : dead) world().DestroyImmediate(h.get());
    std::vector<Handle<GameObject>> fresh;
    // Sixteen newcomers against eight dead objects, so the freed places have plenty of takers.
    for (int i = 0; i < 16; ++i) fresh.emplace_back(GameObject::Create("new" + std::to_string(i)));
    for (size_t i = 0; i < dead.size(); ++i) {
        EXPECT_FALSE(dead[i]) << i;
        EXPECT_FALSE(deadCounters[i]) << i;
    }
    for (auto& h : fresh) EXPECT_TRUE(h);
    // The copy must read none even though the object is destroyed through another handle; the last
    // object is untouched.
    Handle<GameObject> copy = fresh.front();
    world().DestroyImmediate(fresh.front().get());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(fresh.back());
}

TEST_F(ObjectLife, CachedPlacementsFollowAMovingParentWhateverWasReadBetweenMoves) {
    // A moving object marks its children only when one was placed since its last move; every
    // read in between must still see the latest placement.
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* leaf = GameObject::Create("leaf", child->transform());
    // An offset of 1 in x on the child and 1 in y on the leaf puts both at rootX + 1, so one
    // formula checks either.
    child->transform()->setLocalPosition({1, 0, 0});
    leaf->transform()->setLocalPosition({0, 1, 0});
    GameObject* late = GameObject::Create("late");
    late->transform()->setPosition({0, 0, 5});
    struct Step {
        float rootX;
        int read;  // 0 nothing, 1 the child, 2 the leaf, 3 reparent "late" under the root first
    };
    // A step with read 0 leaves two moves with no read between them. Reading just the child at 3
    // leaves the leaf unread until 4, where it must still come out at 5.
    const Step steps[] = {{1, 2}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 3}, {7, 0}, {8, 1}, {9, 2}};
    for (const Step& s : steps) {
        // Runs before this step's move, while the root is still at 5, so late gets a local x of 0
        // - 5 = -5 and ends at 9 - 5 = 4.
        if (s.read == 3) late->transform()->SetParent(root->transform(), true);
        root->transform()->setPosition({s.rootX, 0, 0});
        if (s.read == 1) {
            EXPECT_NEAR(child->transform()->position().x, s.rootX + 1, 1e-4) << s.rootX;
        } else if (s.read == 2) {
            EXPECT_NEAR(leaf->transform()->position().x, s.rootX + 1, 1e-4) << s.rootX;
        }
    }
    EXPECT_NEAR(child->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(leaf->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(leaf->transform()->position().y, 1, 1e-4);
    // Put under the root (then at 5) where it stood, at x 0: it moved with the root from there.
    EXPECT_NEAR(late->transform()->position().x, 4, 1e-4);
    EXPECT_NEAR(late->transform()->position().z, 5, 1e-4);
}

TEST_F(ObjectLife, DestroyingDuringUpdateIsSafe) {
    struct Killer : Component {
        Handle<GameObject> victim;
        void Update() override {
            // In the second frame the victim is already gone and its handle reads none, so the
            // call is not repeated on a dead object.
            if (victim) World::Get().DestroyImmediate(victim.get());
        }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* counter = b->AddComponent<Counter>();
    Handle<Counter> hc(counter);
    a->AddComponent<Killer>()->victim = Handle<GameObject>(b);
    Frames(2);
    EXPECT_FALSE(hc);
    // The Killer on a is what remains; the object's transform does not add to the count.
    EXPECT_EQ(world().ComponentCount(), 1u);
}

TEST_F(ObjectLife, FindsComponentsOnSelfParentAndScenes) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Counter>();
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    leaf->AddComponent<Counter>();
    // mid has no Counter of its own, so the search climbs to root.
    EXPECT_EQ(mid->GetComponentInParent<Counter>(), root->GetComponent<Counter>());
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u);
    leaf->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(world().Find("root/mid"), mid);
    EXPECT_EQ(world().Find("mid"), mid);
    EXPECT_EQ(world().Find("leaf"), nullptr);  // inactive objects are not found by name
}

TEST_F(ObjectLife, ReparentingKeepsWorldPlacement) {
    GameObject* a = GameObject::Create("a");
    a->transform()->setPosition({10, 0, 0});
    a->transform()->setLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform()->setPosition({12, 4, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 12, 1e-4);
    // Local values are in the parent's scaled space: (12 - 10) / 2 = 1 and (4 - 0) / 2 = 2.
    EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().y, 2, 1e-4);
    // With false the local values are kept instead, so local x 1 becomes world x 1.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 1, 1e-4);
    EXPECT_EQ(a->transform()->childCount(), 0u);
    EXPECT_EQ(world().ActiveScene()->roots().size(), 2u);
}

TEST_F(ObjectLife, PersistentObjectsSurviveSceneLoads) {
    scenes["Next"] = R"({"objects": [{"name": "fresh"}]})";
    GameObject* keep = GameObject::Create("keep");
    GameObject* drop = GameObject::Create("drop");
    Handle<GameObject> hk(keep), hd(drop);
    world().DontDestroyOnLoad(keep);
    std::vector<std::string> loaded;
    world().AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    world().LoadScene("Next");
    EXPECT_TRUE(hd);  // the switch waits for the end of the frame
    Frames(1);
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hd);
    EXPECT_EQ(loaded, std::vector<std::string>{"Next"});
    EXPECT_EQ(world().ActiveScene()->name(), "Next");
    EXPECT_NE(world().Find("fresh"), nullptr);
}
