#pragma once
// The game shown in a window: the window, the mouse as the finger, the scene's picture in the
// mall's style, and the frame loop that keeps the game's own step as the clock. Built only when
// SDL2 was found (IDLEMALL_WINDOW); without it WindowBuilt() is false and the console plays.
#include <memory>
#include <string>
#include <vector>

class GameApp;
class Console;

// Whether this build can open a window at all.
bool WindowBuilt();
// The console's `screenshot FILE`: the open window's picture as a PNG of the window's size;
// false with a reason when no window is open.
bool WindowScreenshot(const std::string& path, std::string& error);

#ifdef IDLEMALL_WINDOW
#include "engine/render/GameWindow.h"
#include "engine/render/KeyInput.h"
#include "engine/render/PointerInput.h"
#include "engine/render/SceneRenderer.h"

class MallWorldStyle;
class MallPanelLook;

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
    bool Screenshot(const std::string& path, std::string& error);
    bool Screenshot(const std::string& path) {
        std::string error;
        return Screenshot(path, error);
    }
    // The picture as the window shows it now (RGBA rows, top first, window pixels).
    bool ReadPicture(std::vector<uint8_t>& rgba, int& w, int& h, std::string& error);
    // The window's Escape: presses the close button of the topmost panel a player can close
    // (not the HUD, not the tutorial's overlay); false when none is shown.
    static bool CloseTopPanel();
    // The open session, if one (the console's screenshot reaches it).
    static WindowSession* Current();

    engine::render::PointerInput& pointer() { return pointer_; }
    engine::render::KeyInput& keys() { return keys_; }
    engine::render::GameWindow& window() { return window_; }

private:
    void StepOne();
    void WindowKeys();
    void FitCamera();
    GameApp& app_;
    engine::render::GameWindow window_;
    engine::render::PointerInput pointer_;
    engine::render::KeyInput keys_;
    engine::render::SceneRenderer renderer_;
    int shots_ = 0;
    std::unique_ptr<MallWorldStyle> style_;
    std::unique_ptr<MallPanelLook> look_;
};
#endif

// Plays in a window with the console still reading commands (one line at a time, run between
// frames). False, with a reason and before anything ran, when no window can be opened.
bool RunInWindow(GameApp& app, Console& console, bool prompt, std::string& why);
