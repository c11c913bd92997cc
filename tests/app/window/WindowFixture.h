#pragma once
// The game in a window on a (virtual) display, driven as a player drives it: SDL mouse and key
// events pushed into the window's queue, frames stepped, and the picture read back from the
// window. Screenshots go under the build folder (window_shots/, or IDLEMALL_SHOTS). Skips where
// no display can be opened.
#include "tests/support/TestPaths.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WindowSession.h"
#include "engine/core/World.h"
#include "support/ProcessState.h"

namespace window_test {

namespace fs = std::filesystem;

inline fs::path ShotsDir() {
    const char* env = std::getenv("IDLEMALL_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(IDLEMALL_BINARY_DIR) / "window_shots";
    fs::create_directories(dir);
    return dir;
}

// The window's picture, and where a colour shows in it.
struct Picture {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    float scale = 1;  // window pixels per game screen pixel
    struct Blob {
        int x0, y0, x1, y1, pixels;  // window pixels, top-left origin
        int width() const { return x1 - x0 + 1; }
        int height() const { return y1 - y0 + 1; }
    };
    bool Near(int x, int y, uint32_t rgb, int tolerance) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        return std::abs(p[0] - static_cast<int>(rgb >> 16)) <= tolerance &&
               std::abs(p[1] - static_cast<int>((rgb >> 8) & 255)) <= tolerance &&
               std::abs(p[2] - static_cast<int>(rgb & 255)) <= tolerance;
    }
    // The largest connected area of the colour at least minW x minH window pixels big (sampled
    // every other pixel).
    std::optional<Blob> Find(uint32_t rgb, int minW, int minH, int tolerance = 10) const;
    // A blob's centre as a game screen point (origin bottom-left).
    engine::Vector2 ScreenCentre(const Blob& b) const {
        return {(static_cast<float>(b.x0 + b.x1) * 0.5f) / scale,
                (static_cast<float>(h) - static_cast<float>(b.y0 + b.y1) * 0.5f) / scale};
    }
};

class WindowGame : public ::testing::Test {
protected:
    // Boots a fresh game (debug mode keeps the tutorial away) and opens its window.
    void Boot(bool debug, int seed, const std::string& scene = "");
    void TearDown() override;
    // Game seconds, the picture drawn every 10 frames.
    void Seconds(double s);
    // A left button press or release at a game screen point, through SDL's event queue.
    void PushButton(Uint32 type, engine::Vector2 screen);
    void Click(engine::Vector2 screen);
    void Hold(engine::Vector2 screen, double seconds);
    void Key(SDL_Keycode key, bool down);
    // The mouse moved to a point, then the wheel turned (positive: away from the player).
    void Wheel(engine::Vector2 screen, float steps);
    // A press at `from`, moves to `to` in a few steps, the release there.
    void Drag(engine::Vector2 from, engine::Vector2 to);
    Picture Look();
    void Shot(const std::string& name);

    fs::path save;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<WindowSession> session;
};

}  // namespace window_test
