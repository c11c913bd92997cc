#pragma once
// The process around the game: folders, seed, component registration, the first scene and
// the frame loop. Frames step 1/60 s of game time as fast as the machine allows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

class GameApp {
public:
    // Applies the command line's folders, seed and mode; registers every component type.
    explicit GameApp(const CommandLine& cl);
    ~GameApp();

    // Loads "Loading" (which runs the start-up), or the scene named. False with a reason when it cannot.
    bool Boot(std::string& error, const std::string& scene = "Loading");
    // Runs frames until `seconds` of game time have passed or a quit is asked for.
    void RunFor(double seconds, const std::function<void(double gameSeconds)>& perMinute = {},
                const std::function<void()>& perFrame = {});
    void Frame();
    // Saves and waits for pending writes; then the components hear the quit.
    void Shutdown();

    // Game time, scene and frame; while a loading screen runs, also its label.
    std::string StatusLine() const;
    // The console's `save`: writes the player's graph now and tells where (or why not).
    static std::string SaveNow();
    // The running loading screen's progress in percent, or none.
    static std::optional<float> LoadingValue();

    static void RegisterComponents();
    // A scene switch failed during the run (the run then ends and exits non-zero).
    bool SceneFailed() const { return sceneFailed_; }

private:
    bool shutDown_ = false;
    bool sceneFailed_ = false;
};
