/*
 * Checks which camera Camera::main() picks and how screen and world points map onto each other.
 * The fixture sets the screen to 1080x1920, and the pixel values expected in the tests rest on
 * that size. Make builds the cameras and tags them MainCamera unless told otherwise. One test
 * sends screen points out into the world and back, while another compares projections with values
 * worked out by hand, which also catches errors that would cancel out in a round trip.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/core/WorldFixture.h"
#include "engine/world/Camera.h"
#include "engine/world/Geometry.h"

using namespace engine;

namespace {

class CameraTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetScreenSize(1080, 1920);
    }
    Camera* Make(const std::string& name, const std::string& tag = "MainCamera") {
        GameObject* go = GameObject::Create(name);
        go->setTag(tag);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& label) {
    EXPECT_NEAR(a.x, b.x, tol) << label;
    EXPECT_NEAR(a.y, b.y, tol) << label;
    EXPECT_NEAR(a.z, b.z, tol) << label;
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
    Camera* other = Make("Other", "Untagged");
    Camera* first = Make("First");
    Camera* second = Make("Second");
    // Two enabled cameras carry the tag and the one made first wins; Other is older still but has
    // the wrong tag.
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switches off the whole object rather than the component, which leaves just the untagged
    // camera, hence the null.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        const char* label;
        bool ortho;
        Vector3 position;
        Vector3 euler;
    } cases[] = {
        {"orthographic looking down", true, {0, 30, 0}, {90, 0, 0}},
        {"orthographic tilted", true, {5, 20, -10}, {45, 30, 0}},
        {"perspective straight", false, {0, 0, -10}, {0, 0, 0}},
        {"perspective tilted", false, {3, 25, -15}, {50, -20, 0}},
    };
    const Vector3 screens[] = {{540, 960, 0}, {0, 0, 0}, {1080, 1920, 0}, {100, 1500, 0}};
    for (auto& c : cases) {
        Camera* cam = Make(c.label);
        cam->orthographic = c.ortho;
        cam->orthographicSize = 8;
        cam->transform()->setPosition(c.position);
        cam->transform()->setEulerAngles(c.euler);
        for (Vector3 s : screens) {
            // Screen point -> ray -> a point along it -> back to the same screen point.
            Ray r = cam->ScreenPointToRay(s);
            Vector3 world = r.GetPoint(12);
            // back.z carries the depth that ScreenToWorldPoint needs. Towards a corner of a
            // perspective view it is less than 12, because the ray runs at a slant.
            Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 0.05) << c.label;
            EXPECT_NEAR(back.y, s.y, 0.05) << c.label;
            // ScreenToWorldPoint at the returned depth lands on the same world point.
            ExpectNear(cam->ScreenToWorldPoint(back), world, 1e-3f, c.label);
        }
        // Removes this case's camera before the next one is made; cam must not be used after this.
        world().DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, KnownProjections) {
    Camera* ortho = Make("Ortho");
    ortho->orthographic = true;
    ortho->orthographicSize = 10;  // 20 units tall, 11.25 wide on a 1080x1920 screen
    ExpectNear(ortho->WorldToScreenPoint({0, 0, 5}), {540, 960, 5}, 1e-3f, "centre");
    ExpectNear(ortho->WorldToScreenPoint({0, 10, 5}), {540, 1920, 5}, 1e-2f, "top edge");
    // 1920 pixels over 20 units gives 96 pixels per unit, so -5.625 lies 540 pixels left of the
    // centre and -10 lies 960 below it.
    ExpectNear(ortho->WorldToScreenPoint({-5.625f, -10, 5}), {0, 0, 5}, 1e-2f, "bottom-left");
    Ray r = ortho->ScreenPointToRay({1080, 960, 0});
    ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "orthographic rays are parallel");
    ExpectNear(r.origin, {5.625f, 0, 0.3f}, 1e-4f, "origin on the near plane");

    // The projection mode is not set here, so this half relies on a new Camera starting in
    // perspective.
    Camera* persp = Make("Persp");
    persp->fieldOfView = 90;  // the top edge is at 45 degrees
    Ray up = persp->ScreenPointToRay({540, 1920, 0});
    ExpectNear(up.direction, Vector3{0, 1, 1}.Normalized(), 1e-5f, "top edge ray");
    // At depth 4 half the view height is 4 * tan(45) = 4, which puts y = 4 on the top edge.
    ExpectNear(persp->WorldToScreenPoint({0, 4, 4}), {540, 1920, 4}, 1e-2f, "perspective top edge");
}

}  // namespace
