#pragma once
// The game shown in a window: the window, the mouse as the finger, the scene's picture in the
// mall's style, and the frame loop that keeps the game's own step as the clock. Built only when
// SDL2 was found (IDLEMALL_WINDOW); without it WindowBuilt() is false and the console plays.
#include <memory>
#include <string>

class GameApp;
class Console;

// Whether this build can open a window at all.
bool WindowBuilt();

#ifdef IDLEMALL_WINDOW
#include "engine/render/GameWindow.h"
#include "engine/render/PointerInput.h"
#include "engine/render/SceneRenderer.h"

class MallWorldStyle;

class WindowSession {
public:
    explicit WindowSession(GameApp& app);
    ~WindowSession();
    // Opens the window, sized from the canvas scaler's reference resolution (fitted to the desktop).
    bool Open(std::string& error);
    // One pass of the loop: events, the game frames due by the real clock, the picture.
    // False once the player closed the window.
    bool Tick();
    // Tests: `frames` game frames now (events first, queued touches a frame each), then the picture.
    bool StepFrames(int frames);
    bool Screenshot(const std::string& path);

    engine::render::PointerInput& pointer() { return pointer_; }
    engine::render::GameWindow& window() { return window_; }

private:
    void StepOne();
    GameApp& app_;
    engine::render::GameWindow window_;
    engine::render::PointerInput pointer_;
    engine::render::SceneRenderer renderer_;
    std::unique_ptr<MallWorldStyle> style_;
};
#endif

// Plays in a window with the console still reading commands (one line at a time, run between
// frames). False, with a reason and before anything ran, when no window can be opened.
bool RunInWindow(GameApp& app, Console& console, bool prompt, std::string& why);
