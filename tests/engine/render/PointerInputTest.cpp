// The mouse as the finger: a click reaches the world as a touch that begins and ends on separate
// frames, a click on a button presses it (not when it is disabled, not when the press became a
// drag), a drag over the world pans the camera controller and the wheel zooms it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"
#include "engine/world/Input.h"
#include "engine/world/TouchCameraController.h"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::World;

// Records the first touch as the game's update sees it, frame by frame.
struct TouchLog : engine::Component {
    std::vector<TouchPhase> phases;
    void Update() override {
        // Frames without a touch add nothing, so the length of the log is the number of frames
        // that had one.
        if (engine::Input::touchCount() > 0) phases.push_back(engine::Input::GetTouch(0).phase);
    }
};

// Builds a camera with a touch controller, a touch log and one button on a canvas. World, input
// and screen size are process-wide, so world and input are reset both before and after each test.
class PointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        engine::Input::Reset();
        engine::Application::SetScreenSize(1080, 1920);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->setTag("MainCamera");
        cam = camGo->AddComponent<engine::Camera>();
        cam->orthographic = true;
        // Half the height of the view: 20 world units cover the 1920 pixels of the screen, the
        // ratio the drag test relies on.
        cam->orthographicSize = 10;
        controller = camGo->AddComponent<engine::TouchCameraController>();
        log = GameObject::Create("log")->AddComponent<TouchLog>();
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        root->AddComponent<engine::ui::Canvas>();
        button = GameObject::Create("btn", root->transform(), true);
        button->rectTransform()->setAnchoredPosition({0, 600});
        button->rectTransform()->sizeDelta = {200, 100};
        button->AddComponent<engine::ui::Image>();
        auto* b = button->AddComponent<engine::ui::Button>();
        b->onClick().AddListener([this] { ++clicks; });
        // The layout must be brought up to date before the button's screen rectangle is read, or
        // buttonAt could miss the button.
        engine::ui::Canvas::ForceUpdateCanvases();
        buttonAt = engine::ui::EventSystem::GetScreenRect(button->rectTransform())->center();
    }
    void TearDown() override {
        World::Get().Reset();
        engine::Input::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Pointer events must be handed over before the step, since the components' Update
            // reads the touch during it.
            pointer.BeforeFrame();
            World::Get().Step(World::kFrameDelta);
        }
    }
    engine::render::PointerInput pointer;
    engine::Camera* cam = nullptr;
    engine::TouchCameraController* controller = nullptr;
    TouchLog* log = nullptr;
    GameObject* button = nullptr;
    Vector2 buttonAt;
    int clicks = 0;
};

TEST_F(PointerInputTest, AClickBetweenTwoFramesReachesTheWorldAsABeganThenAnEndedTouch) {
    pointer.Down({300, 300});
    // Both events arrive before any frame runs; the queue must spread them over two frames or the
    // press would be lost to Update.
    pointer.Up({302, 301});
    Frames(3);
    ASSERT_GE(log->phases.size(), 2u);
    EXPECT_EQ(log->phases[0], TouchPhase::Began);
    EXPECT_EQ(log->phases[1], TouchPhase::Ended);
    EXPECT_EQ(pointer.pendingEvents(), 0u);
    EXPECT_EQ(clicks, 0) << "the world, not the button";
}

TEST_F(PointerInputTest, AHeldPressStaysDownAcrossFramesUntilReleased) {
    pointer.Down({300, 300});
    Frames(30);
    pointer.Up({300, 300});
    Frames(2);
    // Thirty held frames plus the one that reports the release.
    ASSERT_GE(log->phases.size(), 31u);
    EXPECT_EQ(log->phases.front(), TouchPhase::Began);
    EXPECT_EQ(log->phases[15], TouchPhase::Stationary);
    EXPECT_EQ(log->phases.back(), TouchPhase::Ended);
}

TEST_F(PointerInputTest, AClickOnAButtonPressesItAndADisabledOrDraggedOffButtonIsNotPressed) {
    pointer.Down(buttonAt);
    // No frame is run in this test: the widget under the pointer is pressed and clicked directly
    // within Down and Up.
    EXPECT_EQ(pointer.pressedWidget(), button) << "drawn pressed while held";
    pointer.Up(buttonAt);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pointer.pressedWidget(), nullptr);
    pointer.Down(buttonAt);
    // 400 pixels sideways is well outside the button, so the release no longer counts as a click.
    pointer.Move({buttonAt.x + 400, buttonAt.y});
    pointer.Up({buttonAt.x + 400, buttonAt.y});
    EXPECT_EQ(clicks, 1) << "released away from the button";
    button->GetComponent<engine::ui::Button>()->setInteractable(false);
    pointer.Down(buttonAt);
    pointer.Up(buttonAt);
    EXPECT_EQ(clicks, 1) << "disabled";
}

TEST_F(PointerInputTest, ADragOverTheWorldPansTheCameraAndTheWheelZoomsIt) {
    const engine::Vector3 before = cam->transform()->position();
    pointer.Down({500, 500});
    pointer.Move({520, 500});
    // The second move brings the drag to 100 pixels in all. The pan must cover the whole distance
    // from the press, including the first 20 pixels: 100 * 20 / 1920 is about 1.04 units.
    pointer.Move({600, 500});
    pointer.Up({600, 500});
    Frames(4);
    EXPECT_LT(cam->transform()->position().x, before.x) << "the view follows the finger";
    // One to one: 100 pixels of drag are 100 pixels of the camera's view (20 units over 1920).
    EXPECT_NEAR(before.x - cam->transform()->position().x, 100 * 20.0f / 1920, 1e-3f);
    ASSERT_FALSE(controller->pans.empty());
    pointer.Wheel(2, {500, 500});
    // Two notches take the size from 10 to 8, and the wheel acts at once without a frame.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    // Same kind of turn, but over the button: the UI there keeps it from the camera.
    pointer.Wheel(1, buttonAt);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8) << "the wheel over a panel does not zoom";
}

TEST_F(PointerInputTest, BoundsKeepTheViewsCentreOnTheGroundTheyNameWhateverTheDragOrZoom) {
    cam->transform()->setPosition({0, 50, 0});
    cam->transform()->setEulerAngles({90, 0, 0});  // looking down
    controller->bounded = true;
    // The bounds are two-dimensional and their second component limits z, since the ground lies in
    // the x and z plane.
    controller->boundsMin = {-5, -5};
    controller->boundsMax = {5, 5};
    controller->zoomMax = 15;
    // One drag of 500 pixels is already about 5.2 units, past the bound of 5; repeating it shows
    // that the overshoot does not pile up.
    for (int i = 0; i < 5; ++i) {
        pointer.Down({500, 500});
        pointer.Move({1000, 1400});
        pointer.Up({1000, 1400});
    }
    Frames(4);
    const engine::Vector3 p = cam->transform()->position();
    EXPECT_NEAR(p.x, -5, 1e-3f) << "dragged right: the view went left as far as the bounds let it";
    EXPECT_NEAR(p.z, -5, 1e-3f);
    // Panning must leave the camera's height alone.
    EXPECT_FLOAT_EQ(p.y, 50);
    // Twenty notches outwards would go far beyond zoomMax, which stops the size at 15.
    pointer.Wheel(-20, {500, 500});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15) << "zoomed out no further than the whole ground";
}

}  // namespace
