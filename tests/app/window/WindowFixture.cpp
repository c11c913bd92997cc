/*
 * Runs the game in a real SDL window for tests and plays it with made-up input. Boot has to
 * succeed first, because the other methods use the session it opens. Input methods turn screen
 * points into window points and push SDL events, which take effect as the session steps frames;
 * the picture is then read back and searched for patches of a colour. TearDown takes everything
 * apart in reverse order and deletes the save.
 */
#include "tests/app/window/WindowFixture.h"

#include <algorithm>

namespace window_test {

// Flood-fills each patch of matching colour and returns the one with the most pixels among those
// whose bounding box is at least minW by minH, or nothing. It samples every second pixel each way,
// so thinner details can be missed. On a tie the patch met first, from the top row down, wins.
std::optional<Picture::Blob> Picture::Find(uint32_t rgb, int minW, int minH, int tolerance) const {
    const int step = 2, gw = w / step, gh = h / step;
    std::vector<uint8_t> seen(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
    std::optional<Blob> best;
    std::vector<std::pair<int, int>> stack;
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
            const size_t i = static_cast<size_t>(gy) * static_cast<size_t>(gw) + static_cast<size_t>(gx);
            if (seen[i] || !Near(gx * step, gy * step, rgb, tolerance)) continue;
            Blob b{gx, gy, gx, gy, 0};
            stack.assign(1, {gx, gy});
            // Cells are marked when pushed, not when popped, so none enters the stack twice or is
            // counted twice.
            seen[i] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ++b.pixels;
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    // The bounds test comes before the index is computed, as a neighbour at -1
                    // would wrap to a huge size_t.
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= gw || ny[k] >= gh) continue;
                    const size_t j = static_cast<size_t>(ny[k]) * static_cast<size_t>(gw) + static_cast<size_t>(nx[k]);
                    if (seen[j] || !Near(nx[k] * step, ny[k] * step, rgb, tolerance)) continue;
                    seen[j] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            // Back from grid cells to picture pixels, which minW and minH are given in: cells 10
            // to 39 cover pixels 20 to 79, and 300 cells count as 1200 pixels.
            b = {b.x0 * step, b.y0 * step, b.x1 * step + step - 1, b.y1 * step + step - 1, b.pixels * step * step};
            if (b.width() >= minW && b.height() >= minH && (!best || b.pixels > best->pixels)) best = b;
        }
    return best;
}

// A skip or a failed assertion returns from Boot only, not from the test that called it. The
// session is then null, so each test must check it before going on.
void WindowGame::Boot(bool debug, int seed, const std::string& scene) {
    if (!engine::render::GameWindow::DisplayNamed()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // The process id keeps test processes running side by side out of each other's saves.
    save = fs::temp_directory_path() / ("idlemall-window-" + std::to_string(::getpid()));
    fs::remove_all(save);
    test_support::ResetProcessState();
    CommandLine cl;
    cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
    cl.saveDir = save.string();
    cl.seed = seed;
    cl.debug = debug;
    cl.awake = true;
    if (!scene.empty()) cl.scene = scene;
    app = std::make_unique<GameApp>(cl);
    std::string error;
    ASSERT_TRUE(app->Boot(error, cl.scene)) << error;
    session = std::make_unique<WindowSession>(*app);
    if (!session->Open(error)) {
        // Clearing the session tells the test that there is no window to play in.
        session.reset();
        GTEST_SKIP() << "no window: " << error;
    }
}

// The session was built on the app, so it goes first. The save path is still empty when Boot
// skipped for want of a display, and then there is nothing to delete.
void WindowGame::TearDown() {
    session.reset();
    app.reset();
    test_support::ResetProcessState();
    if (!save.empty()) fs::remove_all(save);
}

void WindowGame::Seconds(double s) {
    // Counts 60 frames to a second and steps them in tens, rounding up: 0.5 is 30 frames, 0.25 is
    // 15 and becomes 20.
    for (int i = 0; i < static_cast<int>(s * 60); i += 10) ASSERT_TRUE(session->StepFrames(10));
}

// Only queues the event; the caller must step frames for the game to see it.
void WindowGame::PushButton(Uint32 type, engine::Vector2 screen) {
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

void WindowGame::Click(engine::Vector2 screen) {
    PushButton(SDL_MOUSEBUTTONDOWN, screen);
    // Frames run between press and release so that the game sees the button down before it goes
    // up.
    ASSERT_TRUE(session->StepFrames(2));
    PushButton(SDL_MOUSEBUTTONUP, screen);
    ASSERT_TRUE(session->StepFrames(2));
}

void WindowGame::Hold(engine::Vector2 screen, double seconds) {
    PushButton(SDL_MOUSEBUTTONDOWN, screen);
    Seconds(seconds);
    PushButton(SDL_MOUSEBUTTONUP, screen);
    ASSERT_TRUE(session->StepFrames(2));
}

// Queues one key change without stepping. A key pressed here stays down until a second call
// releases it.
void WindowGame::Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void WindowGame::Wheel(engine::Vector2 screen, float steps) {
    const engine::Vector2 w = session->window().ScreenToWindow(screen);
    const float k = session->window().scale();
    // The wheel event below carries no position, so the pointer itself is moved first and given a
    // frame to arrive. The warp takes scaled coordinates, unlike the pushed mouse events: at scale
    // 0.5, (400, 300) becomes (200, 150).
    SDL_WarpMouseInWindow(session->window().sdlWindow(), static_cast<int>(w.x * k), static_cast<int>(w.y * k));
    ASSERT_TRUE(session->StepFrames(1));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-step field drops fractions, so half a step is 0 here and survives only in
    // preciseY.
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.preciseY = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    ASSERT_TRUE(session->StepFrames(1));
}

void WindowGame::Drag(engine::Vector2 from, engine::Vector2 to) {
    PushButton(SDL_MOUSEBUTTONDOWN, from);
    ASSERT_TRUE(session->StepFrames(1));
    // Five equal moves, one per frame: a drag from 0 to 100 passes 20, 40, 60, 80 and 100. The
    // last lands on the end point, so the release adds no movement.
    for (int i = 1; i <= 5; ++i) {
        const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / 5.0f);
        const engine::Vector2 w = session->window().ScreenToWindow(at);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<int>(w.x);
        e.motion.y = static_cast<int>(w.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        ASSERT_TRUE(session->StepFrames(1));
    }
    PushButton(SDL_MOUSEBUTTONUP, to);
    ASSERT_TRUE(session->StepFrames(2));
}

Picture WindowGame::Look() {
    Picture p;
    std::string error;
    EXPECT_TRUE(session->ReadPicture(p.rgba, p.w, p.h, error)) << error;
    p.scale = session->window().scale();
    return p;
}

// Takes the name without its extension. A failed screenshot is recorded as a failure but does not
// stop the test.
void WindowGame::Shot(const std::string& name) {
    std::string error;
    EXPECT_TRUE(session->Screenshot((ShotsDir() / (name + ".png")).string(), error)) << error;
}

}  // namespace window_test
