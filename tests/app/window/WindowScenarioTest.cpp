// The game in a window played with the mouse and the keys: after the loading screen the mall
// shows; a click on the first shop's screen position opens the shop's panel; Escape closes it; the
// HUD's buttons open the store and the chapter map. Screenshots of each moment are kept.
#include "tests/app/window/WindowFixture.h"

#include <cstdio>

#include "app/Console.h"
#include "app/GameApp.h"
#include "debug/LogPanelMgr.h"
#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/TouchCameraController.h"

namespace {

using window_test::WindowGame;

std::string Shown() {
    std::string s;
    for (auto& n : engine::ui::UiDriver::ShownPanels()) s += n + " ";
    return s;
}

// Where a widget of a shown panel is drawn (its rectangle's centre), in game screen pixels.
engine::Vector2 CentreOf(const std::string& panel, const std::string& widget) {
    engine::GameObject* w = engine::ui::UiDriver::FindWidget(panel, widget);
    EXPECT_NE(w, nullptr) << panel << " " << widget;
    auto r = w ? engine::ui::EventSystem::GetScreenRect(w->rectTransform()) : std::nullopt;
    return r ? r->center() : engine::Vector2{-1, -1};
}

class WindowScenario : public WindowGame {
protected:
    // A customer's card that came meanwhile stands over the mall: the player clicks it away
    // first, as each new card asks.
    void ClickAwayCards() {
        for (int i = 0; i < 20 && engine::ui::UiDriver::FindPanel("UnlockCustomerPanel"); ++i) {
            engine::GameObject* bg = engine::ui::UiDriver::FindWidget("UnlockCustomerPanel", "bg_btn");
            if (auto at = bg ? engine::ui::UiDriver::ScreenCenter(bg) : std::nullopt) Click(*at);
            Seconds(2);
        }
        ASSERT_EQ(engine::ui::UiDriver::FindPanel("UnlockCustomerPanel"), nullptr);
    }
};

TEST_F(WindowScenario, TheMouseOpensAShopAndTheHudsScreensAndEscapeClosesThem) {
    Boot(true, 7);
    if (!session) return;
    for (int i = 0; i < 120 && engine::World::Get().ActiveScene()->name() != "Chapter_1"; ++i) Seconds(0.5);
    ASSERT_EQ(engine::World::Get().ActiveScene()->name(), "Chapter_1");
    Seconds(8);
    ClickAwayCards();
    Shot("hud_and_mall");

    // The first shop is open from the start; its place on the screen is the camera's projection.
    engine::GameObject* shop = engine::World::Get().Find("ShopRoom0");
    ASSERT_NE(shop, nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 p = cam->WorldToScreenPoint(shop->transform()->position());
    const engine::Vector2 at{p.x, p.y};
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < engine::Application::ScreenWidth() &&
                at.y < engine::Application::ScreenHeight())
        << at.x << ", " << at.y;
    ASSERT_EQ(engine::ui::UiDriver::FindPanel("StoreRoomPanel"), nullptr);
    Click(at);
    Seconds(1);
    Shot("shop_panel");
    ASSERT_NE(engine::ui::UiDriver::FindPanel("StoreRoomPanel"), nullptr) << "shown: " << Shown();

    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    Seconds(1);
    EXPECT_EQ(engine::ui::UiDriver::FindPanel("StoreRoomPanel"), nullptr) << "Escape closes the top panel: " << Shown();

    for (auto [button, panel, shot] : {std::tuple{"JewelShop_Btn", "StorePanel", "store"},
                                       std::tuple{"Map_btn", "ChapterMapPanel", "chapter_map"}}) {
        ASSERT_NE(engine::ui::UiDriver::FindPanel("MainMenuPanel"), nullptr) << "the HUD is back: " << Shown();
        Click(CentreOf("MainMenuPanel", button));
        Seconds(1);
        ASSERT_NE(engine::ui::UiDriver::FindPanel(panel), nullptr) << button << " shows " << panel << ": " << Shown();
        Shot(shot);
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
        Seconds(1);
        EXPECT_EQ(engine::ui::UiDriver::FindPanel(panel), nullptr) << "Escape closes " << panel << ": " << Shown();
    }
}

// F1 is the mouse player's four-finger touch: the debug console hides, and comes back.
TEST_F(WindowScenario, F1HidesTheDebugConsoleAndBringsItBack) {
    Boot(true, 7);
    if (!session) return;
    Seconds(1);
    auto* log = engine::World::Get().FindObjectOfType<LogPanelMgr>();
    ASSERT_NE(log, nullptr) << "debug mode has the debug console";
    for (bool hidden : {true, false}) {
        Key(SDLK_F1, true);
        Key(SDLK_F1, false);
        Seconds(0.2);
        EXPECT_EQ(log->m_HideAll, hidden);
        if (auto* small = log->SmallPanel.get()) { EXPECT_EQ(small->activeSelf(), !hidden); }
    }
}

// The loading screen's bar shows how far the loading is: filled up to its progress, the rest of
// the bar in its track's colour.
TEST_F(WindowScenario, TheLoadingBarFillsWithItsProgress) {
    Boot(true, 7);
    if (!session) return;
    auto value = [] { return GameApp::LoadingValue().value_or(-1); };
    for (int i = 0; i < 600 && value() < 40; ++i) ASSERT_TRUE(session->StepFrames(1));
    ASSERT_GE(value(), 40) << "the loading scene shows its bar";
    ASSERT_LT(value(), 70) << "caught on its way";
    engine::GameObject* fill = engine::World::Get().Find("LoadFillImage");
    ASSERT_NE(fill, nullptr);
    const auto bar = engine::ui::EventSystem::GetScreenRect(fill->rectTransform());
    ASSERT_TRUE(bar);
    // A bar's colour at a share of its length, read from the window's picture.
    auto at = [&](const window_test::Picture& pic, float share) {
        const engine::Vector2 w =
            session->window().ScreenToWindow({bar->xMin + bar->size().x * share, bar->center().y});
        const auto x = static_cast<size_t>(w.x * pic.scale), y = static_cast<size_t>(w.y * pic.scale);
        const uint8_t* px = &pic.rgba[(y * static_cast<size_t>(pic.w) + x) * 4];
        return (px[0] << 16) | (px[1] << 8) | px[2];
    };
    Shot("loading");
    const window_test::Picture half = Look();
    const float shown = value() / 100.0f;
    const int filled = at(half, shown * 0.5f), empty = at(half, (1 + shown) * 0.5f);
    EXPECT_NE(filled, empty) << "the part loaded reads apart from the part to come at " << value() << "%";
    EXPECT_EQ(at(half, shown * 0.2f), filled);
    EXPECT_EQ(at(half, 0.98f), empty);
    for (int i = 0; i < 600 && value() >= 0 && value() < 96; ++i) ASSERT_TRUE(session->StepFrames(1));
    if (value() >= 0) { EXPECT_EQ(at(Look(), 0.9f), filled) << "nearly loaded, the bar is nearly full"; }
}

// Where the ray through a screen point meets the ground.
engine::Vector3 GroundAt(const engine::Camera& cam, engine::Vector2 screen, float groundY) {
    const engine::Ray r = cam.ScreenPointToRay({screen.x, screen.y, 0});
    const float t = (groundY - r.origin.y) / r.direction.y;
    return r.origin + r.direction * t;
}

TEST_F(WindowScenario, TheMallIsAFloorPlanThatPansOneToOneAndZoomsWithinTheMall) {
    Boot(true, 7);
    if (!session) return;
    for (int i = 0; i < 120 && engine::World::Get().ActiveScene()->name() != "Chapter_1"; ++i) Seconds(0.5);
    Seconds(8);
    ClickAwayCards();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* ctl = cam->gameObject()->GetComponent<engine::TouchCameraController>();
    ASSERT_NE(ctl, nullptr);
    ASSERT_TRUE(ctl->bounded) << "the window bounds the camera by the mall's plan";
    const engine::Vector2 mid{engine::Application::ScreenWidth() * 0.5f, engine::Application::ScreenHeight() * 0.45f};

    // Zoomed all the way out, the whole mall fits: the view stops at the plan's size.
    for (int i = 0; i < 40; ++i) Wheel(mid, -3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, ctl->zoomMax);
    const float span = 2 * cam->orthographicSize * cam->aspect();
    EXPECT_GE(span * 1.2f, ctl->boundsMax.x - ctl->boundsMin.x) << "the mall's width fits on the screen";
    Seconds(1);
    Shot("floor_plan");

    // A drag moves the ground under the finger with the finger.
    for (int i = 0; i < 10; ++i) Wheel(mid, 3);
    const engine::Vector3 before = GroundAt(*cam, mid, ctl->groundY);
    const engine::Vector2 to = mid + engine::Vector2{-250, 150};
    Drag(mid, to);
    const engine::Vector3 after = GroundAt(*cam, to, ctl->groundY);
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.z, before.z, 0.5f);

    // However far the drag, the view's centre stays on the mall.
    for (int i = 0; i < 8; ++i) Drag(mid, mid + engine::Vector2{900, -900});
    const engine::Vector3 centre =
        GroundAt(*cam, {engine::Application::ScreenWidth() * 0.5f, engine::Application::ScreenHeight() * 0.5f}, ctl->groundY);
    EXPECT_LE(centre.x, ctl->boundsMax.x + 0.01f);
    EXPECT_GE(centre.z, ctl->boundsMin.y - 0.01f);
}

TEST_F(WindowScenario, TheConsolesScreenshotWritesTheWindowsPictureAndHeadlessSaysWhy) {
    std::string error;
    EXPECT_FALSE(WindowScreenshot("x.png", error));
    EXPECT_NE(error.find("no window"), std::string::npos) << error;
    Boot(true, 7);
    if (!session) return;
    Seconds(1);
    const auto file = window_test::ShotsDir() / "console_screenshot.png";
    std::filesystem::remove(file);
    Console console(*app);
    std::string out;
    bool ok = false;
    console.Execute("screenshot " + file.string(), out, ok);
    ASSERT_TRUE(ok) << out;
    // The PNG's own header names its size: the window's.
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24] = {};
    ASSERT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
    std::fclose(f);
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    const window_test::Picture pic = Look();
    EXPECT_EQ(be(16), pic.w);
    EXPECT_EQ(be(20), pic.h);
}

}  // namespace
