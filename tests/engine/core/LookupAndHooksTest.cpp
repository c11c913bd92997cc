// Lookups by type (on self, parents and children) through the cached type tests, and the
// frame's hook lists changed while they run.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct Walker : Component {
    virtual int Kind() const { return 1; }
};
struct Cashier : Walker {  // a derived type found by its base
    int Kind() const override { return 2; }
};
struct Tapped {  // an interface beside the component base
    virtual ~Tapped() = default;
    virtual int Taps() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    char bytes[24] = {};
};
// The interface lies at a different offset in each of these.
struct Sign : Component, Tapped {
    int Taps() const override { return 7; }
};
struct Shelf : Padding, Component, Tapped {
    int Taps() const override { return 9; }
};
struct Plain : Component {};

class Lookup : public WorldTest {};

}  // namespace

TEST_F(Lookup, ByExactBaseAndInterfaceTypeFirstMatchInOrder) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Plain>();
    auto* cashier = go->AddComponent<Cashier>();
    auto* walker = go->AddComponent<Walker>();
    auto* shelf = go->AddComponent<Shelf>();
    auto* sign = go->AddComponent<Sign>();
    // Asked twice: once to learn the types, once from what was learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(go->GetComponent<Cashier>(), cashier);
        EXPECT_EQ(go->GetComponent<Walker>(), static_cast<Walker*>(cashier));
        EXPECT_EQ(go->GetComponents<Walker>(), (std::vector<Walker*>{cashier, walker}));
        EXPECT_EQ(go->GetComponent<Sign>(), sign);
        Tapped* first = go->GetComponent<Tapped>();
        ASSERT_EQ(first, static_cast<Tapped*>(shelf));
        EXPECT_EQ(first->Taps(), 9);
        auto all = go->GetComponents<Tapped>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], static_cast<Tapped*>(sign));
        EXPECT_EQ(all[1]->Taps(), 7);
        EXPECT_EQ(go->GetComponent<Component>(), go->transform());
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(go->GetComponent<RectTransform>(), nullptr);
    }
    // Another object whose types were learnt for other queries answers its own way.
    GameObject* other = GameObject::Create("other", nullptr, true);
    other->AddComponent<Sign>();
    EXPECT_EQ(other->GetComponent<Walker>(), nullptr);
    EXPECT_EQ(other->GetComponent<Tapped>()->Taps(), 7);
    EXPECT_EQ(other->GetComponent<RectTransform>(), other->rectTransform());
    EXPECT_EQ(ComponentCast<Tapped>(nullptr), nullptr);
}

TEST_F(Lookup, DisabledFoundDestroyedNotUpAndDownTheTree) {
    GameObject* top = GameObject::Create("top");
    auto* cashier = top->AddComponent<Cashier>();
    GameObject* mid = GameObject::Create("mid", top->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    leaf->AddComponent<Plain>();
    EXPECT_EQ(leaf->GetComponentInParent<Walker>(), cashier);
    cashier->setEnabled(false);
    EXPECT_EQ(leaf->GetComponentInParent<Walker>(), cashier);  // disabled ones are found
    EXPECT_EQ(top->GetComponentInChildren<Plain>(), leaf->GetComponent<Plain>());
    auto* below = mid->AddComponent<Walker>();
    EXPECT_EQ(leaf->GetComponentInParent<Walker>(), below);
    world().DestroyImmediate(below);
    EXPECT_EQ(leaf->GetComponentInParent<Walker>(), cashier);
    Handle<Cashier> h(cashier);
    world().Destroy(top);
    Frames(1);
    EXPECT_FALSE(h);
}

namespace {
class Hooks : public WorldTest {};
}  // namespace

TEST_F(Hooks, ChangesWhileHooksRunTakeEffectAtADefinedPoint) {
    std::vector<std::string> calls;
    World::HookId second = 0, late = 0;
    const World::HookId first = world().AddHook(World::Phase::BeforeUpdate, [&] {
        calls.push_back("first");
        if (!late) {
            // Runs at its phase's next run: the tween phase of this same frame.
            late = world().AddHook(World::Phase::Tweens, [&] { calls.push_back("late"); });
            // Added to the phase running now: first runs next frame.
            world().AddHook(World::Phase::BeforeUpdate, [&] { calls.push_back("added"); });
            // Removed before its turn in this run: never runs.
            world().RemoveHook(second);
        }
    });
    second = world().AddHook(World::Phase::BeforeUpdate, [&] { calls.push_back("second"); });
    EXPECT_TRUE(world().HasHook(second));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    EXPECT_FALSE(world().HasHook(second));
    EXPECT_TRUE(world().HasHook(late));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "late"}));

    // A hook that removes itself runs no more; the others keep their order.
    World::HookId self = 0;
    self = world().AddHook(World::Phase::BeforeUpdate, [&] {
        calls.push_back("once");
        world().RemoveHook(self);
    });
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "once", "late", "first", "added", "late"}));
    world().RemoveHook(first);
    world().Reset();
    EXPECT_FALSE(world().HasHook(late));
}
