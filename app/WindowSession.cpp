/*
 * Runs the game inside a window, with mouse and keys fed into the same frames a headless run
 * steps. RunInWindow opens a session, then alternates between console lines, read on a second
 * thread, and Tick, which pumps events, steps the frames due, draws and sleeps. Game code runs on
 * the calling thread only; the reader thread just fills a locked queue. A build without
 * IDLEMALL_WINDOW gets the same free functions, answering that there is no window.
 */
#include "app/WindowSession.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Application.h"
#include "engine/core/World.h"

#ifdef IDLEMALL_WINDOW
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/MallWorldStyle.h"
#include "debug/LogPanelMgr.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/TouchCameraController.h"
#include "framework/files/PlayerDataPath.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIMgr.h"

namespace {
// The session whose window is open, not owned here. Open sets it after success and the destructor
// clears it, so WindowScreenshot can tell a headless run by null.
WindowSession* g_current = nullptr;

// Finds "close" in any casing, such as "Btn_Close". The unsigned char parameter matters, because
// tolower is undefined for negative values.
bool NamedClose(const std::string& name) {
    std::string low = name;
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low.find("close") != std::string::npos;
}
}  // namespace

bool WindowBuilt() { return true; }

bool WindowScreenshot(const std::string& path, std::string& error) {
    if (!g_current) {
        error = "no window is open (the game runs headless)";
        return false;
    }
    return g_current->Screenshot(path, error);
}

WindowSession::WindowSession(GameApp& app)
    : app_(app), style_(std::make_unique<MallWorldStyle>()), look_(std::make_unique<MallPanelLook>()) {
    // The renderer gets bare pointers while the session keeps ownership, so style and look must
    // not be replaced while the renderer may still draw.
    renderer_.SetStyle(style_.get());
    renderer_.ui().SetLook(look_.get());
    renderer_.ui().SetGreyShader(MallWorldStyle::GreyShader());
}

WindowSession::~WindowSession() {
    keys_.ReleaseAll();
    if (g_current == this) g_current = nullptr;
}

WindowSession* WindowSession::Current() { return g_current; }

// Closes one panel per call and returns false when there is none to close. HUD panels, levels
// below View and the Guide level are passed over, so Escape cannot dismiss the tutorial.
bool WindowSession::CloseTopPanel() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    if (!ui) return false;
    UIBase* top = nullptr;
    auto above = [](UIBase* a, UIBase* b) {
        // The level decides first; the sibling index counts only between panels of one level,
        // where the later sibling is on top.
        if (a->uiLevel != b->uiLevel) return a->uiLevel > b->uiLevel;
        return a->transform()->GetSiblingIndex() > b->transform()->GetSiblingIndex();
    };
    for (engine::GameObject* go : ui->ShownPanelObjects()) {
        auto* panel = go ? go->GetComponent<UIBase>() : nullptr;
        if (!panel || panel->AlwaysDisplayed || !go->activeInHierarchy()) continue;
        if (panel->uiLevel < Vantor::UILevel::View || panel->uiLevel == Vantor::UILevel::Guide) continue;
        if (!top || above(panel, top)) top = panel;
    }
    if (!top) return false;
    // The panel's own close button, as a finger would press it (it may do more than hide).
    for (auto* b : top->gameObject()->GetComponentsInChildren<engine::ui::Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable() && NamedClose(b->gameObject()->name()) &&
            engine::ui::UiDriver::Press(b->gameObject()) == engine::ui::PressResult::Pressed)
            return true;
    // Reached when no active, interactable close button took the press.
    top->ClosePanel();
    return true;
}

bool WindowSession::Open(std::string& error) {
    // The window takes the shape the panels were laid out for; the game's screen keeps its size.
    engine::Vector2 ref{720, 1280};
    // The first scaler with a usable reference resolution wins; 720 by 1280 stands in when there
    // is none. A zero side is refused, as it would give the window no shape.
    for (auto* s : engine::World::Get().FindObjectsOfType<engine::ui::CanvasScaler>())
        if (s->uiScaleMode == engine::ui::ScaleMode::ScaleWithScreenSize && s->referenceResolution.x > 0 &&
            s->referenceResolution.y > 0) {
            ref = s->referenceResolution;
            break;
        }
    if (!window_.Open("idlemall", engine::Application::ScreenWidth(), engine::Application::ScreenHeight(),
                      static_cast<int>(ref.x), static_cast<int>(ref.y), error))
        return false;
    g_current = this;
    return true;
}

// Input is delivered before the frame, so a click or key takes effect in the frame it precedes and
// not one later.
void WindowSession::StepOne() {
    WindowKeys();
    pointer_.BeforeFrame();
    keys_.BeforeFrame();
    app_.Frame();
}

void WindowSession::FitCamera() {
    // The player's pans and zooms keep the mall in view: its plan's ground, from a close look
    // to the whole mall on the screen.
    engine::Vector2 min, max;
    float ground = 0;
    engine::Camera* cam = renderer_.MainCamera();
    auto* ctl = cam ? cam->gameObject()->GetComponent<engine::TouchCameraController>() : nullptr;
    // Without a touch controller or a bounded plan the camera keeps its settings.
    if (!ctl || !style_->Bounds(min, max, ground)) return;
    ctl->bounded = true;
    ctl->boundsMin = min;
    ctl->boundsMax = max;
    ctl->groundY = ground;
    const float aspect = cam->aspect() > 0 ? cam->aspect() : 0.5625f;
    // Takes a little over half of the larger need, depth or width divided by aspect. A mall 40
    // wide and 60 deep at aspect 0.5625 needs max(60, 71.1), so zoomMax is about 39.1. The floor
    // of 12 keeps zoomMax above the 8 used for zoomMin on a tiny plan.
    ctl->zoomMax = std::max(12.0f, 0.55f * std::max(max.y - min.y, (max.x - min.x) / aspect));
    ctl->zoomMin = std::min(8.0f, ctl->zoomMax);
}

void WindowSession::WindowKeys() {
    while (keys_.TakeEscape()) CloseTopPanel();
    // F1 does what four fingers at once do: the debug console hides, or its icon comes back.
    while (keys_.TakeConsoleToggle())
        if (auto* log = engine::World::Get().FindObjectOfType<LogPanelMgr>()) log->ToggleHideAll();
    while (keys_.TakeScreenshot()) {
        // Numbered pictures beside the save.
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(PlayerDataPath::PlayerDataSaveDir()) / "screenshots";
        // The error_code forms do not throw. If the folder cannot be made, the loop still ends,
        // and the failure shows up in the screenshot's own error.
        std::error_code ec;
        fs::create_directories(dir, ec);
        fs::path file;
        // Names already on disk are stepped over, so pictures of earlier sessions are kept: with
        // 001 and 002 present, a counter at 0 arrives at 003.
        do {
            char name[32];
            std::snprintf(name, sizeof name, "idlemall-%03d.png", ++shots_);
            file = dir / name;
        } while (fs::exists(file, ec));
        std::string error;
        if (Screenshot(file.string(), error)) std::printf("screenshot: %s\n", file.string().c_str());
        else std::printf("screenshot: %s\n", error.c_str());
        std::fflush(stdout);
    }
}

bool WindowSession::Tick() {
    // Read before pumping, so the comparison below notices input that came in during this tick
    // even when no frame is due.
    const uint64_t seen = window_.eventsSeen();
    if (!window_.PumpEvents(pointer_, &keys_)) return false;
    const int due = window_.FramesDue(engine::World::kFrameDelta);
    // Several due frames are stepped in a row and drawn once; a quit request stops the rest.
    for (int i = 0; i < due && !engine::Application::QuitRequested(); ++i) StepOne();
    // A picture only when the game moved on or input came (and shown only when it changed);
    // then the window sleeps until the next frame is due.
    if (due > 0 || window_.eventsSeen() != seen) {
        renderer_.ui().SetPressed(pointer_.pressedWidget());
        window_.Present(renderer_);
        // Comes after Present because drawing is what makes the plan, and the bounds are read from
        // it.
        FitCamera();
    }
    window_.WaitForNextFrame(engine::World::kFrameDelta);
    return true;
}

// Steps exactly the given number of frames, whatever the clock says, and draws once at the end.
bool WindowSession::StepFrames(int frames) {
    if (!window_.PumpEvents(pointer_, &keys_)) return false;
    for (int i = 0; i < frames; ++i) StepOne();
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    window_.Present(renderer_);
    FitCamera();
    return true;
}

bool WindowSession::Screenshot(const std::string& path, std::string& error) {
    // Refreshed here as well, so a widget held down at this moment looks pressed in the picture
    // even between two ticks.
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    return window_.Screenshot(renderer_, path, error);
}

bool WindowSession::ReadPicture(std::vector<uint8_t>& rgba, int& w, int& h, std::string& error) {
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    return window_.ReadPicture(renderer_, rgba, w, h, error);
}

// False means only that the window did not open, with the reason in `why`; any later end, by quit,
// closing or interrupt, returns true.
bool RunInWindow(GameApp& app, Console& console, bool prompt, std::string& why) {
    WindowSession session(app);
    if (!session.Open(why)) return false;
    std::printf("window: %s renderer, %.0f%% scale. The game runs in the window, the mouse is the finger; this"
                " console reads commands too (`wait SECONDS` plays them at once, the picture waits); `help` lists"
                " them, `quit` or closing the window saves and quits.\n",
                session.window().rendererName().c_str(), static_cast<double>(session.window().scale() * 100));
    std::fflush(stdout);
    const auto startedAt = std::chrono::steady_clock::now();
    // The console's lines are read on their own thread and run on the game's, between frames.
    struct Lines {
        std::mutex m;
        std::deque<std::string> q;
        bool closed = false;
    };
    // Shared with the thread because it is detached: it may still sit in getline after this
    // function has returned, and its copy keeps the queue alive. For the same reason it must not
    // capture locals by reference.
    auto lines = std::make_shared<Lines>();
    std::thread([lines, prompt] {
        std::string line;
        while (true) {
            if (prompt) {
                std::fputs("> ", stdout);
                std::fflush(stdout);
            }
            // The end of standard input ends this thread alone; the window plays on.
            if (!std::getline(std::cin, line)) break;
            std::lock_guard<std::mutex> g(lines->m);
            lines->q.push_back(line);
        }
        std::lock_guard<std::mutex> g(lines->m);
        lines->closed = true;
    }).detach();
    while (!GameApp::interrupted && !engine::Application::QuitRequested()) {
        std::deque<std::string> now;
        {
            // The lock covers just the swap. Commands run without it, so a long `wait` does not
            // hold up the reader.
            std::lock_guard<std::mutex> g(lines->m);
            now.swap(lines->q);
        }
        bool quit = false;
        for (const std::string& line : now) {
            std::string out;
            // The output of the quitting command is still printed, but lines queued behind it are
            // dropped.
            if (!console.Execute(line, out)) quit = true;
            if (!out.empty()) std::puts(out.c_str());
            std::fflush(stdout);
            if (quit) break;
        }
        if (quit || !session.Tick()) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    std::printf("window: %llu pictures shown in %.0f s (%.1f a second), %llu found unchanged\n",
                static_cast<unsigned long long>(session.window().shownPictures()), seconds,
                seconds > 0 ? static_cast<double>(session.window().shownPictures()) / seconds : 0.0,
                static_cast<unsigned long long>(session.window().keptPictures()));
    return true;
}

#else

bool WindowBuilt() { return false; }

bool WindowScreenshot(const std::string&, std::string& error) {
    error = "this build has no window (SDL2 was not found when it was built)";
    return false;
}

bool RunInWindow(GameApp&, Console&, bool, std::string& why) {
    why = "this build has no window (SDL2 was not found when it was built)";
    return false;
}

#endif
