#include "app/WindowSession.h"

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
#include "app/MallWorldStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

bool WindowBuilt() { return true; }

WindowSession::WindowSession(GameApp& app) : app_(app), style_(std::make_unique<MallWorldStyle>()) {
    renderer_.SetStyle(style_.get());
    renderer_.ui().SetGreyShader(MallWorldStyle::GreyShader());
}

WindowSession::~WindowSession() = default;

bool WindowSession::Open(std::string& error) {
    // The window takes the shape the panels were laid out for; the game's screen keeps its size.
    engine::Vector2 ref{720, 1280};
    for (auto* s : engine::World::Get().FindObjectsOfType<engine::ui::CanvasScaler>())
        if (s->uiScaleMode == engine::ui::ScaleMode::ScaleWithScreenSize && s->referenceResolution.x > 0 &&
            s->referenceResolution.y > 0) {
            ref = s->referenceResolution;
            break;
        }
    return window_.Open("idlemall", engine::Application::ScreenWidth(), engine::Application::ScreenHeight(),
                        static_cast<int>(ref.x), static_cast<int>(ref.y), error);
}

void WindowSession::StepOne() {
    pointer_.BeforeFrame();
    app_.Frame();
}

bool WindowSession::Tick() {
    if (!window_.PumpEvents(pointer_)) return false;
    const int due = window_.FramesDue(engine::World::kFrameDelta);
    for (int i = 0; i < due && !engine::Application::QuitRequested(); ++i) StepOne();
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    window_.Present(renderer_);
    return true;
}

bool WindowSession::StepFrames(int frames) {
    if (!window_.PumpEvents(pointer_)) return false;
    for (int i = 0; i < frames; ++i) StepOne();
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    window_.Present(renderer_);
    return true;
}

bool WindowSession::Screenshot(const std::string& path) {
    renderer_.ui().SetPressed(pointer_.pressedWidget());
    return window_.Screenshot(renderer_, path);
}

bool RunInWindow(GameApp& app, Console& console, bool prompt, std::string& why) {
    WindowSession session(app);
    if (!session.Open(why)) return false;
    std::printf("window: %s renderer, %.0f%% scale. The game runs in the window, the mouse is the finger; this"
                " console reads commands too (`wait SECONDS` plays them at once, the picture waits); `help` lists"
                " them, `quit` or closing the window saves and quits.\n",
                session.window().rendererName().c_str(), static_cast<double>(session.window().scale() * 100));
    std::fflush(stdout);
    // The console's lines are read on their own thread and run on the game's, between frames.
    struct Lines {
        std::mutex m;
        std::deque<std::string> q;
        bool closed = false;
    };
    auto lines = std::make_shared<Lines>();
    std::thread([lines, prompt] {
        std::string line;
        while (true) {
            if (prompt) {
                std::fputs("> ", stdout);
                std::fflush(stdout);
            }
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
            std::lock_guard<std::mutex> g(lines->m);
            now.swap(lines->q);
        }
        bool quit = false;
        for (const std::string& line : now) {
            std::string out;
            if (!console.Execute(line, out)) quit = true;
            if (!out.empty()) std::puts(out.c_str());
            std::fflush(stdout);
            if (quit) break;
        }
        if (quit || !session.Tick()) break;
    }
    return true;
}

#else

bool WindowBuilt() { return false; }

bool RunInWindow(GameApp&, Console&, bool, std::string& why) {
    why = "this build has no window (SDL2 was not found when it was built)";
    return false;
}

#endif
