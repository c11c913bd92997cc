/*
 * Runs an SDL2 window around a fixed-size game screen: it turns SDL events into pointer and key
 * calls, draws the scene and paces the frames. Open must succeed before anything is drawn, and
 * Close undoes whatever part of Open was reached. A picture is recorded first and replayed onto
 * the real painter only if its fingerprint or the dirty flag calls for it. FramesDue and
 * WaitForNextFrame share one clock, the last tick plus the time still owed, and only FramesDue and
 * Open move it.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Application.h"
#include "engine/render/KeyInput.h"
#include "engine/render/PngFile.h"
#include "engine/render/RecordingPainter.h"
#include "engine/text/Format.h"
#include "engine/render/PointerInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlPainter.h"

namespace engine::render {

// Constructor and destructor are defined here because the header only forward-declares the painter
// types, and their unique_ptr members need the complete types to be destroyed.
GameWindow::GameWindow() = default;
GameWindow::~GameWindow() { Close(); }

bool GameWindow::DisplayNamed() {
    // A variable that is set but empty counts as no display.
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool GameWindow::Open(const std::string& title, int width, int height, int windowWidth, int windowHeight,
                      std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the game's screen has no size";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return false;
    }
    // Set as soon as SDL's video is up, so that Close, also on the failure paths below, gives back
    // exactly one SDL_InitSubSystem.
    started_ = true;
    width_ = width;
    height_ = height;
    // Fit the desktop's usable area (a phone's tall screen on a wide monitor), unless told.
    scale_ = windowWidth > 0 && windowHeight > 0
                 ? std::min(static_cast<float>(windowWidth) / static_cast<float>(width),
                            static_cast<float>(windowHeight) / static_cast<float>(height))
                 : 1.0f;
    // The variable wins over both the requested size and the desktop fit; text that atof reads as
    // zero or less falls through to the fit.
    if (const char* s = std::getenv("IDLEMALL_WINDOW_SCALE"); s && std::atof(s) > 0) {
        scale_ = static_cast<float>(std::atof(s));
    } else if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The fit can only shrink the scale. A 1080 x 1920 screen with a usable area of 1920 x
        // 1040 gets min(1, 1.64, 0.498), so the window becomes 538 x 957.
        scale_ = std::min({scale_, 0.92f * static_cast<float>(usable.w) / static_cast<float>(width),
                           0.92f * static_cast<float>(usable.h) / static_cast<float>(height)});
    }
    const int ww = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale_)));
    const int wh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale_)));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_SHOWN);
    if (!window_) {
        // The reason is copied before Close, whose own SDL calls could replace SDL's last error.
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    // The software renderer unless asked otherwise: it runs everywhere (Xvfb, remote desktops).
    const char* want = std::getenv("IDLEMALL_RENDERER");
    // SDL reads this hint while creating the renderer, so it has to be set before
    // SDL_CreateRenderer.
    if (want && *want) SDL_SetHint(SDL_HINT_RENDER_DRIVER, want);
    Uint32 flags = want && *want ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    // The software renderer shows its picture straight through the window system (shared
    // memory on X11), not through an OpenGL texture: on a display without a graphics card that
    // is a software OpenGL whose threads cost more than the drawing.
    if (!(want && *want)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    // Second try without any demands: SDL takes the first driver that works, which may come
    // without vsync.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = std::string("SDL cannot draw into the window: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_RendererInfo info;
    GraphicsDevice device;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name;
        device.type = info.name;
        device.vSyncCount = (info.flags & SDL_RENDERER_PRESENTVSYNC) ? 1 : 0;
    }
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    const char* driver = SDL_GetCurrentVideoDriver();
    device.version = engine::Format("{0} renderer, SDL {1}.{2}.{3}, video driver {4}", device.type, static_cast<int>(sdl.major),
                                    static_cast<int>(sdl.minor), static_cast<int>(sdl.patch), driver ? driver : "none");
    SDL_GetWindowSize(window_, &device.width, &device.height);
    Application::SetGraphics(device);
    // SDL looks at this hint when a texture is created, so it is set before the painter exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The picture is drawn in the game's pixels and scaled to the window.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    painter_ = std::make_unique<SdlPainter>(renderer_, width, height);
    // The software renderer draws into the window's surface, in memory.
    if (rendererName_ == "software") painter_->SetPixelsOfWindow(window_);
    recorder_ = std::make_unique<RecordingPainter>(width, height);
    dirty_ = true;
    if (int ow = 0, oh = 0; SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0 && ow > 0)
        painter_->SetOutputScale(static_cast<float>(ow) / static_cast<float>(width));
    // The clock starts here, so the time spent opening the window is not counted as frames due.
    lastTick_ = SDL_GetPerformanceCounter();
    owed_ = 0;
    return true;
}

// Tears down in reverse order of creation: the painter uses the renderer, and the renderer belongs
// to the window. Each pointer is cleared and the started flag reset, so a second call, such as the
// destructor's after an explicit Close, does nothing more.
void GameWindow::Close() {
    painter_.reset();
    recorder_.reset();
    if (renderer_) Application::SetGraphics(GraphicsDevice{});
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    started_ = false;
}

Vector2 GameWindow::EventToScreen(float x, float y) const {
    // With a logical size SDL reports mouse positions in the game's pixels already (top-left origin).
    return {x, static_cast<float>(height_) - y};
}

Vector2 GameWindow::ScreenToWindow(Vector2 screen) const {
    // The flip is its own inverse: with a height of 1920, y 100 becomes 1820, and EventToScreen
    // turns 1820 back into 100.
    return {screen.x, static_cast<float>(height_) - screen.y};
}

namespace {

// The engine's name of a key ("" for keys the game does not hear).
std::string KeyName(SDL_Keycode k) {
    switch (k) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_ESCAPE: return "escape";
    case SDLK_F1: return "f1";
    case SDLK_F12: return "f12";
    case SDLK_BACKSPACE: return "backspace";
    // The keypad's Enter counts as the main one.
    case SDLK_RETURN: case SDLK_KP_ENTER: return "return";
    default: break;
    }
    // SDL's keycodes for letters and digits are their ASCII values, the letters in lower case
    // whether or not shift is held, so the code itself is the name.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return std::string(1, static_cast<char>(k));
    return {};
}

}  // namespace

// Empties the whole queue even after a close request, so events behind it are still handed on.
// Without `keys`, the pointer still works and key events are dropped.
bool GameWindow::PumpEvents(PointerInput& pointer, KeyInput* keys) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++events_;
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            // Keys held when the window loses the keyboard would never see their release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && keys) keys->ReleaseAll();
            // Any window event, not just an exposure, forces the next Present to draw, since the
            // window's contents may be gone.
            dirty_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pointer.Down(EventToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                // Asked after Down has taken the press, so the focus follows the object under this
                // press.
                if (keys) keys->PressedAt(pointer.pressHit());
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer.Up(EventToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is ignored; there is no hovering.
            if (pointer.down())
                pointer.Move(EventToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The position is polled from SDL_GetMouseState, which answers in window coordinates
            // and not in the logical size as button events do, hence the conversion. In a window
            // at half scale, a mouse at 200, 300 becomes 400, 600.
            SDL_GetMouseState(&mx, &my);
            float lx = static_cast<float>(mx), ly = static_cast<float>(my);
            SDL_RenderWindowToLogical(renderer_, mx, my, &lx, &ly);
            // A flipped wheel (natural scrolling) reports the opposite sign; negating it gives
            // both settings the same direction.
            const float steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            pointer.Wheel(steps, EventToScreen(lx, ly));
            break;
        }
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped, so a held key is one press until its release.
            if (keys && !e.key.repeat)
                if (std::string n = KeyName(e.key.keysym.sym); !n.empty()) keys->KeyDown(n);
            // Deleting held down repeats.
            if (keys && e.key.repeat && e.key.keysym.sym == SDLK_BACKSPACE) keys->KeyDown("backspace");
            break;
        case SDL_KEYUP:
            if (keys)
                if (std::string n = KeyName(e.key.keysym.sym); !n.empty()) keys->KeyUp(n);
            break;
        case SDL_TEXTINPUT:
            if (keys) keys->Text(e.text.text);
            break;
        default:
            break;
        }
    }
    return open;
}

bool GameWindow::Present(SceneRenderer& renderer) {
    if (!renderer_) return false;
    // Drawn into the recording first: the drawing proper and the display's copy are spent only
    // on a picture that changed.
    renderer.Render(*recorder_);
    // An unchanged picture costs only the recording. The fingerprint is stored after a replay, so
    // it describes what the window shows.
    if (!dirty_ && recorder_->fingerprint() == picture_) {
        ++kept_;
        return false;
    }
    recorder_->Replay(*painter_);
    SDL_RenderPresent(renderer_);
    picture_ = recorder_->fingerprint();
    dirty_ = false;
    ++shown_;
    return true;
}

void GameWindow::WaitForNextFrame(double frameSeconds) {
    // Reads the clock without moving it; the waited time is counted by the next FramesDue. With
    // frames of 20 ms, 4 ms owed and 5 ms since the last tick, 11 ms are left and the wait is
    // about 10 ms.
    const uint64_t now = SDL_GetPerformanceCounter();
    const double since = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double left = frameSeconds - owed_ - since;
    // Woken early by input; a little short of the frame, so the frame is not missed.
    if (left > 0.002) SDL_WaitEventTimeout(nullptr, static_cast<int>((left - 0.001) * 1000));
}

bool GameWindow::ReadPicture(SceneRenderer& renderer, std::vector<uint8_t>& px, int& w, int& h, std::string& error) {
    if (!renderer_) {
        error = "no window is open";
        return false;
    }
    // Draws straight to the window's painter, past the recorder, so the stored fingerprint says
    // nothing about this picture; that is why the window is marked dirty below.
    renderer.Render(*painter_);
    // SDL batches its drawing commands; the flush carries them out.
    SDL_RenderFlush(renderer_);
    w = h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("the window has no picture: ") + SDL_GetError();
        return false;
    }
    px.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // The whole output, whatever the logical size's viewport.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    // Read before SDL_RenderPresent, because the back buffer's contents are undefined once it has
    // been presented.
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4);
    // Restores the game's logical size, and with it the viewport and scale cleared above, before
    // the result is examined, so a failed read leaves later drawing and mouse positions intact.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    SDL_RenderPresent(renderer_);
    dirty_ = true;  // the next picture is drawn whole again
    if (rc != 0) {
        error = std::string("cannot read the window's picture: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool GameWindow::Screenshot(SceneRenderer& renderer, const std::string& path, std::string& error) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!ReadPicture(renderer, px, w, h, error)) return false;
    if (!WritePng(path, w, h, px)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

int GameWindow::FramesDue(double frameSeconds, int maxFrames) {
    const uint64_t now = SDL_GetPerformanceCounter();
    // Time below a whole frame is carried over: with frames of 20 ms, 5 ms owed and 50 ms elapsed,
    // 55 ms give 2 frames and leave 15 ms. `frameSeconds` must be above zero, as it divides.
    owed_ += static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastTick_ = now;
    int due = static_cast<int>(owed_ / frameSeconds);
    owed_ -= due * frameSeconds;
    if (due > maxFrames) {
        due = maxFrames;
        // A stall's surplus is forgotten, remainder included: after a full second at 20 ms a
        // frame, the game runs 4 frames rather than about 50.
        owed_ = 0;
    }
    return due;
}

}  // namespace engine::render
