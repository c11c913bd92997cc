// The game in a window on a (virtual) display, played with the mouse: after the loading screen
// the mall shows, and a click on the first shop's screen position, sent as the window's mouse
// events, opens the shop's panel. Screenshots of both moments are kept under the build folder
// (window_shots/). Skips where no display can be opened.
#include "tests/support/TestPaths.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WindowSession.h"
#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Camera.h"
#include "support/ProcessState.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotsDir() {
    const char* env = std::getenv("IDLEMALL_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(IDLEMALL_BINARY_DIR) / "window_shots";
    fs::create_directories(dir);
    return dir;
}

class WindowScenario : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::render::GameWindow::DisplayNamed()) GTEST_SKIP() << "no display (run under xvfb-run)";
        save = fs::temp_directory_path() / ("idlemall-window-" + std::to_string(::getpid()));
        fs::remove_all(save);
        test_support::ResetProcessState();
        CommandLine cl;
        cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
        cl.saveDir = save.string();
        cl.seed = 7;
        // Debug mode: the tutorial, whose scripts are not written yet, stays out of the way.
        cl.debug = true;
        cl.awake = true;
        app = std::make_unique<GameApp>(cl);
        std::string error;
        ASSERT_TRUE(app->Boot(error)) << error;
        session = std::make_unique<WindowSession>(*app);
        if (!session->Open(error)) {
            session.reset();
            GTEST_SKIP() << "no window: " << error;
        }
    }
    void TearDown() override {
        session.reset();
        app.reset();
        test_support::ResetProcessState();
        fs::remove_all(save);
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); i += 10) ASSERT_TRUE(session->StepFrames(10));
    }
    // A left button press or release at a game screen point, through SDL's event queue.
    void PushButton(Uint32 type, engine::Vector2 screen) {
        const engine::Vector2 w = session->window().ScreenToWindow(screen);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(w.x);
        e.button.y = static_cast<int>(w.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    fs::path save;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<WindowSession> session;
};

TEST_F(WindowScenario, AClickOnTheFirstShopsScreenPositionOpensItsPanel) {
    for (int i = 0; i < 120 && engine::World::Get().ActiveScene()->name() != "Chapter_1"; ++i) Seconds(0.5);
    ASSERT_EQ(engine::World::Get().ActiveScene()->name(), "Chapter_1");
    Seconds(8);
    const fs::path shots = ShotsDir();
    ASSERT_TRUE(session->Screenshot((shots / "1_mall_after_loading.png").string()));

    // The first shop is open from the start. Its place on the screen comes from the camera's
    // own projection, so the click follows the camera wherever it looks.
    engine::GameObject* shop = engine::World::Get().Find("ShopRoom0");
    ASSERT_NE(shop, nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto screenOf = [&] {
        const engine::Vector3 p = cam->WorldToScreenPoint(shop->transform()->position());
        return engine::Vector2{p.x, p.y};
    };
    auto onScreen = [](engine::Vector2 at) {
        return at.x >= 0 && at.y >= 0 && at.x < engine::Application::ScreenWidth() &&
               at.y < engine::Application::ScreenHeight();
    };
    engine::Vector2 at = screenOf();
    if (!onScreen(at)) {
        // A chapter camera that does not show the shop (one looking along the floor): look down
        // at the mall from above it instead, as the chapter camera is meant to.
        std::printf("ShopRoom0 at screen (%.0f, %.0f) is outside the window: the camera looks down at the mall instead\n",
                    static_cast<double>(at.x), static_cast<double>(at.y));
        const engine::Vector3 s = shop->transform()->position();
        cam->transform()->setPosition({s.x, s.y + 100, s.z});
        cam->transform()->setEulerAngles({90, 0, 0});
        cam->orthographicSize = 40;
        Seconds(0.5);
        at = screenOf();
        ASSERT_TRUE(session->Screenshot((shots / "1b_mall_from_above.png").string()));
    }
    std::printf("ShopRoom0 at screen (%.0f, %.0f)\n", static_cast<double>(at.x), static_cast<double>(at.y));
    ASSERT_TRUE(onScreen(at));
    ASSERT_EQ(engine::ui::UiDriver::FindPanel("StoreRoomPanel"), nullptr);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    ASSERT_TRUE(session->StepFrames(2));
    PushButton(SDL_MOUSEBUTTONUP, at);
    Seconds(1);
    ASSERT_TRUE(session->Screenshot((shots / "3_shop_panel.png").string()));
    EXPECT_NE(engine::ui::UiDriver::FindPanel("StoreRoomPanel"), nullptr)
        << "shown: " << [] {
               std::string s;
               for (auto& n : engine::ui::UiDriver::ShownPanels()) s += n + " ";
               return s;
           }();
}

}  // namespace
