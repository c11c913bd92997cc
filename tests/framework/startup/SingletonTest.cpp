/*
 * Exercises Inst() on both singleton bases against a live world: creating a missing instance,
 * removing duplicates, and lasting through a scene load. The tests place components on objects by
 * hand, call Inst(), then count what the world still holds and what was logged. Handles show which
 * objects died, since a raw pointer cannot tell.
 */
#include "StartupFixture.h"
#include "engine/Log.h"
#include "framework/startup/Singleton.h"

using namespace engine;

namespace {
// The tests spell this type's name out, as the created object's name and in the duplicate error,
// so renaming it means changing those strings too.
struct SceneMgr : Vantor::Singleton<SceneMgr> {};
struct ProcessMgr : Vantor::SDKSingleton<ProcessMgr> {};
class Singletons : public StartupTest {};
}  // namespace

TEST_F(Singletons, CreatesOneNamedAfterTheTypeAndRemembersIt) {
    SceneMgr* a = SceneMgr::Inst();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "SceneMgr");
    EXPECT_EQ(SceneMgr::Inst(), a);
    EXPECT_EQ(World::Get().FindObjectsOfType<SceneMgr>().size(), 1u);
}

TEST_F(Singletons, DuplicatesAreDestroyedAtOnceWithOneErrorLine) {
    struct Case {
        bool sdk;
        const char* text;
    };
    for (Case c : {Case{false, "场景出现多个单例实例：SceneMgr"},
                   Case{true, "场景出现多个单例实例：ProcessMgr，请修复该问题，否则会造成不可预估的后果"}}) {
        World::Get().Reset();
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        // Taken before Inst() runs, because afterwards `second` may point at a destroyed object.
        Handle<GameObject> h2(second);
        Component* expected;
        if (c.sdk) {
            expected = first->AddComponent<ProcessMgr>();
            second->AddComponent<ProcessMgr>();
        } else {
            expected = first->AddComponent<SceneMgr>();
            second->AddComponent<SceneMgr>();
        }
        // Starts after the components are added, so the single error counted below comes from
        // Inst() itself.
        LogCapture log;
        Component* got = c.sdk ? static_cast<Component*>(ProcessMgr::Inst()) : SceneMgr::Inst();
        EXPECT_EQ(got, expected);
        EXPECT_FALSE(h2);  // gone at once, not at the end of the frame
        EXPECT_EQ(log.Count("场景出现多个单例实例："), 1u);
        EXPECT_TRUE(log.Contains(c.text));
        log.Clear();
        // With the duplicate gone, a second call must return the same instance and log nothing.
        got = c.sdk ? static_cast<Component*>(ProcessMgr::Inst()) : SceneMgr::Inst();
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(Singletons, SdkSingletonSurvivesASceneLoadAndASceneOneDoesNot) {
    scenes["Chapter_1"] = R"({"objects": []})";
    ProcessMgr* p = ProcessMgr::Inst();
    SceneMgr* s = SceneMgr::Inst();
    Handle<ProcessMgr> hp(p);
    Handle<SceneMgr> hs(s);
    ASSERT_TRUE(World::Get().LoadSceneNow("Chapter_1"));
    EXPECT_TRUE(hp);
    EXPECT_FALSE(hs);
    EXPECT_EQ(ProcessMgr::Inst(), p);
    SceneMgr* fresh = SceneMgr::Inst();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
}

TEST_F(Singletons, AnExtraThatHoldsTheFirstLosesOnlyItsComponent) {
    // Two on one object, and one on an object below another: whichever is found first, the
    // instance returned is alive and the only one left, and the objects above it stay.
    for (bool sameObject : {true, false}) {
        World::Get().Reset();
        GameObject* top = GameObject::Create("top");
        // When both names mean one object, it gets two components. Otherwise destroying `top`
        // would take `below` with it, so the surviving instance could die with the extra's object.
        GameObject* below = sameObject ? top : GameObject::Create("below", top->transform());
        top->AddComponent<SceneMgr>();
        below->AddComponent<SceneMgr>();
        Handle<GameObject> hTop(top);
        LogCapture log;
        SceneMgr* got = SceneMgr::Inst();
        ASSERT_NE(got, nullptr) << sameObject;
        EXPECT_TRUE(Handle<SceneMgr>(got));
        EXPECT_TRUE(hTop);
        EXPECT_EQ(World::Get().FindObjectsOfType<SceneMgr>().size(), 1u);
        EXPECT_EQ(log.Count("场景出现多个单例实例：SceneMgr"), 1u);
        EXPECT_EQ(SceneMgr::Inst(), got);
    }
}
