#pragma once
// The process around the game: folders, seed, the folders' registrations, the save folder's
// lock, the first scene and the frame loop. Frames step 1/60 s of game time as fast as the
// machine allows.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "framework/files/SaveFolderLock.h"

class GameApp {
public:
    // Applies the command line's folders, seed and modes; runs every folder's registration and
    // logs the stand-ins still in use.
    explicit GameApp(const CommandLine& cl);
    ~GameApp();

    // Takes the save folder (one process per folder; leftovers of a killed write removed), then
    // loads "Loading" (which runs the start-up). False with a one-line reason when it cannot.
    // `scene` is the first scene ("Loading", or the one --scene names).
    bool Boot(std::string& error, const std::string& scene = "Loading");
    // A scene switch failed during the run (the run then ends and exits non-zero).
    bool SceneFailed() const { return sceneFailed_; }
    // Runs frames until `seconds` of game time have passed, a quit is asked for or the process
    // is interrupted.
    void RunFor(double seconds, const std::function<void(double gameSeconds)>& perMinute = {},
                const std::function<void()>& perFrame = {});
    void Frame();
    // The player sends the game to the background for `seconds`: focus lost, the wall clock
    // moved forward, focus regained (no frame runs while away).
    void Background(double seconds);

    struct SaveResult {
        bool ok = false;
        std::string text;  // one line for the player: where it was written, or why not
    };
    // Saves (waiting for queued writes first) and then the components hear the quit. Once only.
    SaveResult Shutdown();

    // Game time, scene, frame, the time scale when it is not 1; while a loading screen runs,
    // also its label, else the gold.
    std::string StatusLine() const;
    // The console's `save`: writes the player's graph now and tells where (or why not).
    static SaveResult SaveNow();
    // The running loading screen's progress in percent, or none.
    static std::optional<float> LoadingValue();

    // Set by SIGINT / SIGTERM: the run stops at the next frame, saves and exits.
    static inline std::atomic<bool> interrupted{false};

private:
    bool shutDown_ = false;
    SaveResult lastSave_;
    SaveFolderLock lock_;
    bool sceneFailed_ = false;
};
