#pragma once
// The game's window over SDL2: opens a window the shape of the game's screen, scaled to fit the
// desktop, and draws the scene into it. The game's screen keeps its own size in pixels (the one
// the headless game uses), so the camera's projections and the UI's layout are the same with or
// without the window; the window only scales the picture. Mouse events become the pointer's
// presses, moves, releases and wheel steps in the game's screen pixels.
// IDLEMALL_WINDOW_SCALE=1 (or another factor) sets the scale instead of fitting the desktop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

class KeyInput;
class PointerInput;
class RecordingPainter;
class SceneRenderer;
class SdlPainter;

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Whether a display is named in the environment (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayNamed();
    // Opens the window for a game screen of width x height pixels, windowWidth x windowHeight
    // big (shrunk to fit the desktop). False with a reason when SDL cannot start or the window
    // cannot be made.
    bool Open(const std::string& title, int width, int height, int windowWidth, int windowHeight, std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    void Close();

    // Hands the waiting events to the pointer and the keys; false once the player closed the
    // window.
    bool PumpEvents(PointerInput& pointer, KeyInput* keys = nullptr);
    // Draws the scene and shows it (waits for the display's refresh where the renderer can),
    // unless the picture is the one shown already and nothing asked for it again (the window
    // was exposed); true when it was shown.
    bool Present(SceneRenderer& renderer);
    // Waits until the next game frame of `frameSeconds` is due by the real clock, or an event
    // comes: the window idles between frames instead of spinning.
    void WaitForNextFrame(double frameSeconds);
    // Events handed on by PumpEvents so far (input a picture may have to show).
    uint64_t eventsSeen() const { return events_; }
    // Pictures shown and pictures found unchanged (not drawn again), for the curious.
    uint64_t shownPictures() const { return shown_; }
    uint64_t keptPictures() const { return kept_; }
    // Draws and shows the scene as Present does, keeping the picture (the window's size) as a
    // PNG file; false with a reason.
    bool Screenshot(SceneRenderer& renderer, const std::string& path, std::string& error);
    // Draws and shows the scene, and reads the window's picture back: RGBA rows, top row first,
    // in window pixels (the game's screen pixels times scale()).
    bool ReadPicture(SceneRenderer& renderer, std::vector<uint8_t>& rgba, int& w, int& h, std::string& error);

    // How many game frames (of `frameSeconds` each) are due since the last call: the game's
    // step stays the clock while the picture follows the display. At most `maxFrames` at once, so
    // a stall (a long console command, a dragged window) does not make the game race afterwards.
    int FramesDue(double frameSeconds, int maxFrames = 4);

    // A game screen point in window pixels (for tests that push mouse events).
    Vector2 ScreenToWindow(Vector2 screen) const;
    float scale() const { return scale_; }
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Vector2 EventToScreen(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<RecordingPainter> recorder_;
    uint64_t picture_ = 0;  // the fingerprint of the picture shown
    uint64_t events_ = 0, shown_ = 0, kept_ = 0;
    int width_ = 0, height_ = 0;
    float scale_ = 1;
    bool started_ = false;
    uint64_t lastTick_ = 0;
    double owed_ = 0;
    std::string rendererName_;
    bool dirty_ = true;  // the window must be drawn again (shown, exposed, resized)
};

}  // namespace engine::render
