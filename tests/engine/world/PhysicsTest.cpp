/*
 * Casts rays at boxes and spheres and checks which object is hit, where, and under which filters.
 * Box and Sphere build the targets, and Cast reduces a raycast to the name of the object hit, or
 * "none", so that cases fit in a table. Many tests share kDown, a ray falling from y = 100 along
 * the y axis, and stack objects so that the wrong answer has a different name. The plane test
 * needs no world and stands apart from the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/WorldFixture.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"

using namespace engine;

namespace {

class PhysicsTest : public WorldTest {
protected:
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size = {1, 1, 1}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->setLayer(layer);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    GameObject* Sphere(const std::string& name, Vector3 pos, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->AddComponent<SphereCollider>()->radius = radius;
        return go;
    }
    std::string Cast(Ray ray, float maxDistance = Physics::kInfinity, int mask = Physics::kDefaultRaycastLayers) {
        RaycastHit hit;
        if (!Physics::Raycast(ray, maxDistance, mask, hit)) return "none";
        return hit.transform->gameObject()->name();
    }
};

const Ray kDown({0, 100, 0}, {0, -1, 0});

TEST_F(PhysicsTest, NearestHitAcrossShapesAndDistances) {
    Box("low", {0, 0, 0});
    Sphere("high", {0, 10, 0}, 1);
    // Its top is higher than the sphere's, but it spans x from 4.5 to 5.5 and the ray falls at x =
    // 0.
    Box("aside", {5, 20, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.transform->gameObject()->name(), "high");
    // The sphere's top is at 10 + 1 = 11, and 100 - 11 = 89.
    EXPECT_NEAR(hit.distance, 89, 1e-3);
    EXPECT_NEAR(hit.point.y, 11, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);

    struct Case {
        const char* label;
        float maxDistance;
        const char* expected;
    } cases[] = {{"short of everything", 88.9f, "none"}, {"just reaches the sphere", 89.01f, "high"}};
    for (auto& c : cases) EXPECT_EQ(Cast(kDown, c.maxDistance), c.expected) << c.label;
}

TEST_F(PhysicsTest, LayerMasksInactiveAndDisabledColliders) {
    GameObject* top = Box("top", {0, 10, 0});
    Box("bottom", {0, 0, 0});
    // Each row sets the layer, active flag and enabled flag of the same top box, so nothing
    // carries over from the row before. A row expecting "bottom" shows that the ray passes through
    // a filtered box and goes on to the next one.
    struct Case {
        const char* label;
        int topLayer;
        bool topActive;
        bool topEnabled;
        int mask;
        const char* expected;
    } cases[] = {
        {"plain", 0, true, true, Physics::kDefaultRaycastLayers, "top"},
        {"ignore-raycast layer is skipped by default", 2, true, true, Physics::kDefaultRaycastLayers, "bottom"},
        {"ignore-raycast layer when asked for", 2, true, true, Physics::kAllLayers, "top"},
        {"layer outside a narrow mask", 5, true, true, 1 << 0, "bottom"},
        {"layer inside a narrow mask", 5, true, true, 1 << 5, "top"},
        {"inactive object", 0, false, true, Physics::kDefaultRaycastLayers, "bottom"},
        {"disabled collider", 0, true, false, Physics::kDefaultRaycastLayers, "bottom"},
    };
    for (auto& c : cases) {
        top->setLayer(c.topLayer);
        top->SetActive(c.topActive);
        top->GetComponent<BoxCollider>()->setEnabled(c.topEnabled);
        // A mask holds one bit per layer: 1 << 5 lets layer 5 through, while 1 << 0 admits layer 0
        // alone.
        EXPECT_EQ(Cast(kDown, Physics::kInfinity, c.mask), c.expected) << c.label;
    }
}

TEST_F(PhysicsTest, ShapesFollowTheirTransform) {
    // A flat, rotated, scaled box: the ray passes beside its untransformed extent.
    GameObject* plate = Box("plate", {3, 0, 0}, {1, 1, 1});
    plate->transform()->setLocalScale({4, 1, 1});
    // Scaled by 4, the plate spans x from 1 to 5, so 4.5 hits; unscaled it would end at 3.5.
    EXPECT_EQ(Cast(Ray({4.5f, 100, 0}, {0, -1, 0})), "plate");
    plate->transform()->setEulerAngles({0, 90, 0});  // now long along z
    EXPECT_EQ(Cast(Ray({4.5f, 100, 0}, {0, -1, 0})), "none");
    // After the turn the plate covers z from -2 to 2 but x just from 2.5 to 3.5, so this point
    // hits and the previous one misses.
    EXPECT_EQ(Cast(Ray({3, 100, 1.5f}, {0, -1, 0})), "plate");

    GameObject* ball = Sphere("ball", {0, 0, -10}, 0.5f);
    ball->transform()->setLocalScale({3, 3, 3});
    // The scaled radius is 0.5 * 3 = 1.5, which lies between the two offsets tried, 1.2 and 1.6.
    EXPECT_EQ(Cast(Ray({1.2f, 100, -10}, {0, -1, 0})), "ball");
    EXPECT_EQ(Cast(Ray({1.6f, 100, -10}, {0, -1, 0})), "none");
}

TEST_F(PhysicsTest, BehindOriginMissesInsideHitsAtZero) {
    Box("behind", {0, 0, -5});
    EXPECT_EQ(Cast(Ray({0, 0, 0}, {0, 0, 1})), "none");
    Sphere("around", {0, 0, 0}, 2);
    RaycastHit hit;
    // The origin is inside the sphere, which counts as a hit at once instead of at the far wall.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.transform->gameObject()->name(), "around");
    EXPECT_FLOAT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, DestroyedColliderIsNotHit) {
    GameObject* top = Box("top", {0, 10, 0});
    Box("bottom", {0, 0, 0});
    world().Destroy(top);
    // Gives the destroy a frame to take effect; the test says nothing about a cast made before
    // that.
    Frames(1);
    EXPECT_EQ(Cast(kDown), "bottom");
}

TEST(PlaneTest, RaycastFrontBehindParallel) {
    // A plane facing up through y = 2, so from y = 10 the distance down to it is 8.
    Plane ground({0, 1, 0}, {0, 2, 0});
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray({1, 10, 1}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8);
    EXPECT_FALSE(ground.Raycast(Ray({1, 10, 1}, {0, 1, 0}), enter));
    // A plane behind the ray returns false yet still writes a negative distance, while a parallel
    // ray writes 0. Callers can tell the two misses apart by the value.
    EXPECT_LT(enter, 0);
    EXPECT_FALSE(ground.Raycast(Ray({1, 10, 1}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 0);
}

}  // namespace
