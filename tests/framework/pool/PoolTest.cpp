#include "tests/framework/pool/PoolFixture.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using Vantor::PoolMgr;

TEST_F(PoolTest, UnknownTemplateLogsOnEveryRequestAndMakesNoPool) {
    engine::LogCapture log;
    EXPECT_EQ(Pool()->Spawn("Nope"), nullptr);
    EXPECT_EQ(Pool()->Spawn("Nope"), nullptr);
    EXPECT_EQ(Pool()->LoadAi("Other", "Ghost"), nullptr);
    EXPECT_EQ(log.Count("找不到对应的资源：Nope"), 2u);
    EXPECT_EQ(log.Count("找不到对应的资源：Ghost"), 1u);
    EXPECT_EQ(Pool()->FindPool("Nope"), nullptr);
    EXPECT_TRUE(Pool()->PoolNames().empty());
}

TEST_F(PoolTest, SpawnPlacesInWorldSpaceAndReusesOldestFirst) {
    WriteTemplate("Box");
    engine::GameObject* room = engine::GameObject::Create("Room");
    room->transform()->setPosition({5, 6, 7});

    // With a parent and no position: at the world origin, not at the parent.
    Transform* a = Pool()->Spawn("Box", room->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), room->transform());
    EXPECT_NEAR(Vector3::Distance(a->position(), Vector3{}), 0, 1e-5);
    // Without a parent a new instance goes under the pool manager.
    Transform* b = Pool()->Spawn("Box", nullptr, {1, 2, 3});
    EXPECT_EQ(b->parent(), Pool()->transform());
    EXPECT_NEAR(Vector3::Distance(b->position(), Vector3{1, 2, 3}), 0, 1e-5);
    EXPECT_EQ(Item("Box").spwanedList.size(), 2u);

    Pool()->Despawn(a);
    Pool()->Despawn(b);
    EXPECT_FALSE(Active(a));
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 2u);

    // Reuse without a parent keeps the parent it had; reuse takes the first handed back.
    Transform* again = Pool()->Spawn("Box", nullptr, {0, 0, 9});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(Active(again));
    EXPECT_EQ(again->parent(), room->transform());
    EXPECT_NEAR(Vector3::Distance(again->position(), Vector3{0, 0, 9}), 0, 1e-5);
    // Reuse with a parent moves it there.
    Transform* second = Pool()->Spawn("Box", room->transform(), {2, 0, 0}, Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(second, b);
    EXPECT_EQ(second->parent(), room->transform());
    EXPECT_NEAR(second->eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(Item("Box").dispawnedQue.empty());
}

TEST_F(PoolTest, ImmediateHandBackForms) {
    WriteTemplate("Box");
    Transform* t = Pool()->Spawn("Box", nullptr, {4, 0, 0});
    engine::LogCapture log;

    Pool()->Despawn(nullptr);
    Pool()->Despawn("Box", nullptr);
    EXPECT_EQ(log.Count("删除的物体为空"), 2u);
    Pool()->Despawn("Crate", t);
    EXPECT_TRUE(log.Contains("找不到该池子：Crate"));
    EXPECT_EQ(Item("Box").spwanedList.size(), 1u);

    Pool()->Despawn("Box", t);
    EXPECT_FALSE(Active(t));
    EXPECT_NEAR(t->position().x, 4, 1e-5);  // keeps its placement
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 1u);

    // Twice: the unnamed form is silent, the named form names the object.
    log.Clear();
    Pool()->Despawn(t);
    EXPECT_TRUE(log.Entries().empty());
    Pool()->Despawn("Box", t);
    EXPECT_TRUE(log.Contains("池子：Box 里找不到物体：Box"));
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 1u);

    // An object no pool lists is ignored.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    log.Clear();
    Pool()->Despawn(stray->transform());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(stray->activeSelf());
}

TEST_F(PoolTest, DelayedHandBackRunsOnTheTimer) {
    WriteTemplate("Box");
    Transform* t = Pool()->Spawn("Box");
    engine::LogCapture log;
    Pool()->Despawn(nullptr, 1.0f);
    EXPECT_TRUE(log.Contains("延时删除的物体为空"));

    Pool()->Despawn(t, 2.0f);
    Frames(1.75f);
    EXPECT_TRUE(Active(t));
    Frames(0.5f);
    EXPECT_FALSE(Active(t));
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 1u);
}

// An effect under a scene object goes with its scene when the player changes malls while its
// delayed return is pending: the timer finds nothing to hand back and says nothing.
TEST_F(PoolTest, DelayedHandBackOfAnInstanceDestroyedMeanwhileIsDroppedQuietly) {
    WriteTemplate("Box");
    Transform* t = Pool()->Spawn("Box");
    Pool()->Despawn(t, 1.0f);
    engine::World::Get().DestroyImmediate(t->gameObject());
    engine::LogCapture log;
    Frames(1.5f);
    EXPECT_FALSE(log.Contains("删除的物体为空"));
    EXPECT_NE(Pool()->Spawn("Box"), nullptr) << "a new instance takes its place";
}

TEST_F(PoolTest, DespawnAllEmptiesEveryListAndDropsDestroyedEntries) {
    WriteTemplate("Box");
    WriteTemplate("Car");
    engine::GameObject* room = engine::GameObject::Create("Room");
    std::vector<Transform*> boxes = {Pool()->Spawn("Box"), Pool()->Spawn("Box", room->transform())};
    Transform* car = Pool()->Spawn("Car");
    engine::World::Get().DestroyImmediate(room);  // takes the second box with it

    Pool()->DespawnAll();
    EXPECT_TRUE(Item("Box").spwanedList.empty());
    EXPECT_TRUE(Item("Car").spwanedList.empty());
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 1u);
    EXPECT_EQ(Item("Car").dispawnedQue.size(), 1u);
    EXPECT_FALSE(Active(boxes[0]));
    EXPECT_FALSE(Active(car));
}

TEST_F(PoolTest, DestroyedWaitingInstanceIsReplacedByAFreshOne) {
    WriteTemplate("Box");
    engine::GameObject* room = engine::GameObject::Create("Room");
    Transform* t = Pool()->Spawn("Box", room->transform());
    engine::Handle<Transform> old(t);
    Pool()->Despawn(t);
    engine::World::Get().DestroyImmediate(room);
    ASSERT_FALSE(old);

    Transform* fresh = Pool()->Spawn("Box");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), Pool()->transform());
    EXPECT_TRUE(Item("Box").dispawnedQue.empty());
    ASSERT_EQ(Item("Box").spwanedList.size(), 1u);
    EXPECT_EQ(Item("Box").spwanedList[0], fresh);
}

TEST_F(PoolTest, TrimmingHalvesQueuesOfFiveOrMoreFromTheHead) {
    struct Case {
        size_t waiting;
        size_t left;
    };
    const Case cases[] = {{4, 4}, {5, 3}, {9, 5}, {10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        const std::string name = "Box" + std::to_string(c.waiting);
        WriteTemplate(name);
        std::vector<engine::Handle<Transform>> made;
        for (size_t i = 0; i < c.waiting; ++i) made.emplace_back(Pool()->Spawn(name));
        for (auto& h : made) Pool()->Despawn(h.get());
    }
    engine::LogCapture log;
    Pool()->ClearPool();
    engine::World::Get().Step(engine::World::kFrameDelta);  // destruction happens at the frame's end
    EXPECT_TRUE(log.Contains("开始清理池子"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        const auto& q = Item("Box" + std::to_string(c.waiting)).dispawnedQue;
        EXPECT_EQ(q.size(), c.left);
        for (auto& h : q) EXPECT_TRUE(h);  // the survivors are the ones handed back last
    }
}

TEST_F(PoolTest, InitSchedulesTrimmingEvery120Seconds) {
    WriteTemplate("Box");
    Pool()->Init();
    EXPECT_TRUE(Pool()->clearPool);
    std::vector<Transform*> made;
    for (int i = 0; i < 6; ++i) made.push_back(Pool()->Spawn("Box"));
    for (auto* t : made) Pool()->Despawn(t);
    engine::LogCapture log;
    Frames(119.5f, 0.5f);
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 6u);
    Frames(1.0f, 0.5f);
    EXPECT_EQ(log.Count("开始清理池子"), 1u);
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 3u);
    Frames(120.0f, 0.5f);
    EXPECT_EQ(log.Count("开始清理池子"), 2u);
    EXPECT_EQ(Item("Box").dispawnedQue.size(), 3u);  // below five: left alone
}

TEST_F(PoolTest, LoadAiAndSpawnShareOnePoolPerName) {
    WriteAiTemplate("RoleBody", "Body1");
    Transform* body = Pool()->LoadAi("RoleBody", "Body1");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->parent(), Pool()->transform());
    body->setPosition({3, 3, 3});
    Pool()->Despawn(body);

    // Reused by LoadAi: neither moved nor re-parented.
    EXPECT_EQ(Pool()->LoadAi("RoleBody", "Body1"), body);
    EXPECT_NEAR(body->position().x, 3, 1e-5);
    // Spawn of the same name uses the built-in template (no bundle exists for it).
    Transform* other = Pool()->Spawn("Body1", nullptr, {1, 0, 0});
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, body);
    EXPECT_EQ(Item("Body1").spwanedList.size(), 2u);
}

TEST_F(PoolTest, AutoDespawnHandsBackAfterEachActivation) {
    WriteTemplate("Coin", R"({"type": "AutoDespawn"})");
    Transform* t = Pool()->Spawn("Coin");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->gameObject()->GetComponent<AutoDespawn>()->DespawnTime, 10.0f);
    Frames(9.75f);
    EXPECT_TRUE(Active(t));
    Frames(0.5f);
    EXPECT_FALSE(Active(t));

    EXPECT_EQ(Pool()->Spawn("Coin"), t);  // reuse starts a new 10 s
    Frames(9.75f);
    EXPECT_TRUE(Active(t));
    Frames(0.5f);
    EXPECT_FALSE(Active(t));
}

TEST_F(PoolTest, AutoDespawnTimeFromTheTemplate) {
    WriteTemplate("Spark", R"({"type": "AutoDespawn", "fields": {"DespawnTime": 2.5}})");
    Transform* t = Pool()->Spawn("Spark");
    Frames(2.25f);
    EXPECT_TRUE(Active(t));
    Frames(0.5f);
    EXPECT_FALSE(Active(t));
}

TEST_F(PoolTest, AnEarlierDelayedReturnDoesNotTakeAwayTheNextUse) {
    WriteTemplate("Coin", R"({"type": "AutoDespawn"})");
    Transform* t = Pool()->Spawn("Coin");  // its timer ends at 10 s
    Frames(3.0f);
    Pool()->Despawn(t);                    // handed back early
    Frames(2.0f);
    EXPECT_EQ(Pool()->Spawn("Coin"), t);   // reused at 5 s: its own timer ends at 15 s
    Frames(5.5f);
    EXPECT_TRUE(Active(t));                // the first timer (10 s) left this use alone
    Frames(4.75f);
    EXPECT_FALSE(Active(t));
}

TEST_F(PoolTest, ADelayedReturnAskedWhileWaitingLeavesTheReuseAlone) {
    WriteTemplate("Box");
    Transform* t = Pool()->Spawn("Box");
    Pool()->Despawn(t);
    Pool()->Despawn(t, 2.0f);             // asked for while it waits in the queue
    Frames(1.0f);
    EXPECT_EQ(Pool()->Spawn("Box"), t);   // reused before the timer ends
    Frames(1.5f);
    EXPECT_TRUE(Active(t));
    Pool()->Despawn(t, 1.0f);             // a return asked for during this use still happens
    Frames(1.25f);
    EXPECT_FALSE(Active(t));
}
