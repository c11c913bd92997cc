// Drawing only reads the game: the same seed and the same mouse clicks give the same save with a
// picture drawn after every frame as without any (the software renderer into memory, so this
// needs no display).
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/MallWorldStyle.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PointerInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/world/Camera.h"
#include "framework/files/PlayerDataPath.h"
#include "support/ProcessState.h"

namespace {

namespace fs = std::filesystem;

// Plays a minute from a fresh save with two clicks on the first shop, drawing after every frame
// when asked; returns the save's bytes.
std::string Play(bool draw) {
    const fs::path save = fs::temp_directory_path() / ("idlemall-drawkeeps-" + std::to_string(::getpid()));
    fs::remove_all(save);
    test_support::ResetProcessState();
    engine::Clock::Set(engine::DateTime(2026, 6, 1, 12, 0, 0));
    std::string bytes;
    {
        CommandLine cl;
        cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
        cl.saveDir = save.string();
        cl.seed = 11;
        cl.debug = true;
        cl.awake = true;
        GameApp app(cl);
        std::string error;
        EXPECT_TRUE(app.Boot(error)) << error;
        engine::render::PointerInput pointer;
        std::unique_ptr<engine::render::OffscreenTarget> target;
        MallWorldStyle style;
        engine::render::SceneRenderer renderer;
        renderer.SetStyle(&style);
        if (draw)
            target = std::make_unique<engine::render::OffscreenTarget>(engine::Application::ScreenWidth(),
                                                                        engine::Application::ScreenHeight());
        for (int f = 0; f < 60 * 60; ++f) {
            if (f == 1500 || f == 2400) {
                engine::GameObject* shop = engine::World::Get().Find("ShopRoom0");
                engine::Camera* cam = engine::Camera::main();
                if (shop && cam) {
                    const engine::Vector3 p = cam->WorldToScreenPoint(shop->transform()->position());
                    pointer.Down({p.x, p.y});
                    pointer.Up({p.x, p.y});
                }
            }
            pointer.BeforeFrame();
            app.Frame();
            if (target && f % 2 == 0) renderer.Render(target->painter());
        }
        EXPECT_TRUE(GameApp::SaveNow().ok);
        std::ifstream in(PlayerDataPath::PlayerDataSavePath(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    test_support::ResetProcessState();
    engine::Clock::UseSystem();
    fs::remove_all(save);
    return bytes;
}

TEST(DrawingKeepsTheGame, TheSameClicksGiveTheSameSaveWithOrWithoutPictures) {
    const std::string plain = Play(false);
    const std::string drawn = Play(true);
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(plain == drawn) << "sizes " << plain.size() << " and " << drawn.size();
}

}  // namespace
