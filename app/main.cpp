#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "app/UnattendedRun.h"
#include "app/ValidateCommand.h"
#include "app/WindowSession.h"
#include "services/DeviceMgrs.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "services/DeviceMgrs.h"

namespace {

void OnStopSignal(int) { GameApp::interrupted = true; }

// Ctrl-C, SIGTERM, a closed terminal (SIGHUP) and a closed output (SIGPIPE: `idlemall | head`)
// all end the run the way `quit` does: the loop stops, the game saves and says where (where the
// output still reads). No SA_RESTART, so a console waiting for a line wakes up; after SIGPIPE a
// write to the closed output fails instead of killing the process.
void InstallStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(sig, &sa, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "idlemall: %s\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (cl->dataDir.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::canonical("/proc/self/exe", ec);
        cl->dataDir = ec ? std::string("data") : (exe.parent_path() / "data").string();
    }
    if (cl->validate) return RunValidate(cl->dataDir);
    if (!std::filesystem::is_directory(cl->dataDir + "/Scenes")) {
        std::fprintf(stderr, "idlemall: no game data in %s (expected a Scenes folder)\n", cl->dataDir.c_str());
        return 2;
    }
    engine::Log::SetEcho(true);
    // The device language a new player's first language follows (tests set their own).
    DeviceFacts::systemLanguage = DeviceFacts::FromLocale(engine::Application::SystemLocale());
    GameApp app(*cl);
    Console console(app);
    if (!cl->script.empty()) {
        // The whole script is checked before the game starts: a typo on line 40 should not cost
        // the first 39 lines' run.
        std::ifstream in(cl->script);
        if (!in) {
            std::fprintf(stderr, "idlemall: cannot read the script %s\n", cl->script.c_str());
            return 2;
        }
        auto problems = Console::CheckScript(in);
        for (const auto& p : problems) std::fprintf(stderr, "idlemall: %s: %s\n", cl->script.c_str(), p.c_str());
        if (!problems.empty()) return 2;
    }
    // Before the start-up, so that a closed output cannot kill it either.
    InstallStopSignals();
    if (!app.Boot(error, cl->scene)) {
        std::fprintf(stderr, "idlemall: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    if (cl->minutes) {
        UnattendedRun(app, cl->awake).Run(*cl->minutes);
    } else if (!cl->script.empty()) {
        rc = console.RunScript(cl->script) ? 0 : 1;
    } else {
        // A display and a window-capable build: the game in a window, the console beside it.
        // Piped input (tests, automation) keeps the console alone unless --window asks.
        bool windowed = false;
        const bool terminal = isatty(STDIN_FILENO) != 0;
        // A player at the desktop: links (the settings' mail) open in its own programs.
        DeviceFacts::launcher = &DeviceFacts::DesktopOpen;
        const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!cl->headless && (terminal || cl->window) && (display || cl->window)) {
            std::string why;
            windowed = RunInWindow(app, console, terminal, why);
            if (!windowed) std::printf("window: %s; playing in the console\n", why.c_str());
        }
        if (!windowed) console.RunInteractive(std::cin, isatty(STDIN_FILENO) != 0);
    }
    if (GameApp::interrupted) std::puts("interrupted: saving and quitting");
    GameApp::SaveResult saved = app.Shutdown();
    if (!saved.text.empty()) std::puts(saved.text.c_str());
    std::fflush(stdout);
    if (!saved.ok) {
        std::fprintf(stderr, "idlemall: the game could not be saved\n");
        return 1;
    }
    if (app.SceneFailed()) rc = 1;
    return rc;
}
