/*
 * Checks the camera lookups, the world-to-UI conversion, the damping setter and the tag names that
 * taps rely on. CarmerMgr caches cameras and looks again once a cached one is gone;
 * ScreenToWorldMgr projects a world point through the main camera and then into a container's
 * rectangle. Several components do their set-up in a frame, so tests call Frames(1) between adding
 * them and checking them.
 */
#include "TapFixture.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/world/TouchCameraController.h"
#include "framework/taps/CameraSetting.h"
#include "framework/taps/CarmerMgr.h"
#include "framework/taps/ScreenToWorldMgr.h"
#include "framework/taps/TagController.h"

using namespace engine;

namespace {

TEST_F(TapTest, CarmerMgrCachesRefillAfterTheirCameraGoes) {
    Vantor::CarmerMgr* mgr = Vantor::CarmerMgr::Inst();
    Camera* main1 = camera->GetComponent<Camera>();
    EXPECT_EQ(mgr->MainCamera(), main1);
    // Finding nothing must not be remembered: the same call succeeds below as soon as an object
    // named "UICamera" exists.
    EXPECT_EQ(mgr->UICameraTrans(), nullptr);
    EXPECT_EQ(mgr->UICamera(), nullptr);

    GameObject* ui1 = GameObject::Create("UICamera");
    Camera* uiCam1 = ui1->AddComponent<Camera>();
    EXPECT_EQ(mgr->UICameraTrans(), ui1->transform());
    EXPECT_EQ(mgr->UICamera(), uiCam1);

    // Another main camera appearing does not replace a live cache.
    GameObject* cam2 = GameObject::Create("Camera2");
    cam2->setTag("MainCamera");
    Camera* main2 = cam2->AddComponent<Camera>();
    EXPECT_EQ(mgr->MainCamera(), main1);

    world().Destroy(camera);
    world().Destroy(ui1);
    // Destroy takes effect with the frame, so the caches are asked again after one has passed.
    Frames(1);
    EXPECT_EQ(mgr->MainCamera(), main2);
    EXPECT_EQ(mgr->UICameraTrans(), nullptr);
    EXPECT_EQ(mgr->UICamera(), nullptr);

    GameObject* ui2 = GameObject::Create("UICamera");
    Camera* uiCam2 = ui2->AddComponent<Camera>();
    EXPECT_EQ(mgr->UICameraTrans(), ui2->transform());
    EXPECT_EQ(mgr->UICamera(), uiCam2);
}

TEST_F(TapTest, UiPositionOfWorldPoint) {
    ScreenToWorldMgr* s2w = ScreenToWorldMgr::Inst();
    // A screen-space container (no UI camera) at the screen's centre.
    GameObject* container = GameObject::Create("Follow", nullptr, true);
    // The main camera shows 10 pixels to a unit, so world (3, 0, -2) lands at (540 + 30, 960 - 20)
    // = (570, 940). Taking away the container's centre leaves the expected (30, -20).
    container->transform()->setPosition({540, 960, 0});
    s2w->FollowParentTrans = Handle<Transform>(container->transform());
    Frames(1);  // Start takes the rectangle
    ASSERT_TRUE(s2w->FollowParentRectTrans);

    Vector2 p = s2w->GetUILocalPostion({3, 0, -2});  // screen (570, 940)
    EXPECT_NEAR(p.x, 30, 1e-3);
    EXPECT_NEAR(p.y, -20, 1e-3);
    EXPECT_NEAR(s2w->screenPoint.x, 570, 1e-3);
    EXPECT_EQ(s2w->uiLocalPostion, p);

    // Seen through a UI camera 10 units in front of the container.
    GameObject* uiCam = GameObject::Create("UICamera");
    auto* cam = uiCam->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the screen's height of 1920, which makes one unit equal one pixel, so the route through
    // a UI camera must give the same answer as before.
    cam->orthographicSize = 960;
    uiCam->transform()->setPosition({540, 960, -10});
    p = s2w->GetUILocalPostion({3, 0, -2});
    EXPECT_NEAR(p.x, 30, 1e-2);
    EXPECT_NEAR(p.y, -20, 1e-2);

    // No main camera: (0, 0).
    world().DestroyImmediate(camera);
    // The camera is gone at once here, so a stale cached camera would show up as a non-zero
    // result.
    EXPECT_EQ(s2w->GetUILocalPostion({3, 0, -2}), (Vector2{0, 0}));
}

TEST_F(TapTest, UiPositionWithoutRectangleIsZero) {
    ScreenToWorldMgr* s2w = ScreenToWorldMgr::Inst();
    s2w->FollowParentTrans = Handle<Transform>(GameObject::Create("Plain")->transform());
    Frames(1);
    EXPECT_FALSE(s2w->FollowParentRectTrans);
    EXPECT_EQ(s2w->GetUILocalPostion({3, 0, -2}), (Vector2{0, 0}));
    // The screen point is still worked out without a rectangle; it is the local position that
    // falls back to zero.
    EXPECT_NEAR(s2w->screenPoint.x, 570, 1e-3);

    GameObject* child = GameObject::Create("Bubble");
    child->transform()->setPosition({7, 7, 7});
    child->transform()->setLocalScale({2, 2, 2});
    // Called with true, this must clear the child's own offset and scale, which were set to 7 and
    // 2 to make that visible.
    s2w->AddChild(child->transform(), true);
    EXPECT_EQ(child->transform()->parent(), s2w->FollowParentTrans.get());
    EXPECT_EQ(child->transform()->localPosition(), Vector3::Zero());
    EXPECT_EQ(child->transform()->localScale(), Vector3::One());
}

TEST_F(TapTest, CameraSettingSetsDamping) {
    auto* ctl = camera->AddComponent<TouchCameraController>();
    camera->AddComponent<CameraSetting>();
    EXPECT_NE(ctl->autoScrollDamping, 600);
    // The damping is written during the frame, not by AddComponent, as the check before this line
    // shows.
    Frames(1);
    EXPECT_EQ(ctl->autoScrollDamping, 600);

    LogCapture log;
    GameObject::Create("Bare")->AddComponent<CameraSetting>();
    Frames(1);
    EXPECT_TRUE(log.Contains("CameraSetting: no TouchCameraController"));
}

TEST(TagControllerTest, NamesInValueOrder) {
    auto names = TagController::Name;
    EXPECT_EQ(names(TagTypeName::StartTag), "StartTag");
    EXPECT_EQ(names(TagTypeName::ShopRoom), "ShopRoom");
    EXPECT_EQ(names(TagTypeName::vendingUI), "vendingUI");
    EXPECT_EQ(names(TagTypeName::bus), "bus");
    EXPECT_EQ(names(TagTypeName::EndTag), "EndTag");
    // EndTag has value 19, so 20 is the first value past the end and must give an empty string,
    // not a read beyond the names.
    EXPECT_EQ(names(static_cast<TagTypeName>(20)), "");
}

TEST_F(TapTest, TagControllerSingletonAndRegistry) {
    TagController* tc = TagController::Inst();
    auto all = tc->ConverTag();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front(), "StartTag");
    EXPECT_EQ(all.back(), "EndTag");
    // Position in the list equals the enum value, so inserting a tag in the middle shifts every
    // later one.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(all[size_t(i)], tc->GetTagToString(static_cast<TagTypeName>(i)));

    for (const char* n : {"ClickRayMgr", "CameraSetting", "ScreenToWorldMgr", "TapTargetStub"})
        EXPECT_NE(ComponentRegistry::Get().Find(n), nullptr) << n;
}

}  // namespace
