/*
 * Keeps the process-wide settings in a single AppState, which the static methods read and write
 * through S(). Most calls only return or replace a field. The persistent folder is worked out and
 * created when first asked for, and the locale is read from the environment on each call.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct AppState {
    std::string dataPath = "data";
    std::string persistentPath;
    bool persistentCreated = false;
    int width = 1080, height = 1920;
    SafeArea safe{0, 0, 1080, 1920};
    int targetFrameRate = -1;
    int quality = 2;
    bool quit = false;
    GraphicsDevice graphics;
};

// A function-local static is ready on first use, even from another file's static initializer.
AppState& S() {
    static AppState s;
    return s;
}

std::string DefaultPersistentPath() {
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // "/home/u/.local/share/idlemall"; with neither, the folder is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/idlemall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/idlemall";
    return "idlemall-data";
}

}  // namespace

const GraphicsDevice& Application::Graphics() { return S().graphics; }
void Application::SetGraphics(GraphicsDevice device) { S().graphics = std::move(device); }

const std::string& Application::DataPath() { return S().dataPath; }
void Application::SetDataPath(std::string path) { S().dataPath = std::move(path); }
std::string Application::ResourcesPath() { return S().dataPath + "/Resources"; }
std::string Application::StreamingAssetsPath() { return S().dataPath + "/StreamingAssets"; }

const std::string& Application::PersistentDataPath() {
    AppState& s = S();
    // Resolved late, so a path set beforehand wins and the environment is not consulted.
    if (s.persistentPath.empty()) s.persistentPath = DefaultPersistentPath();
    if (!s.persistentCreated) {
        // The error_code overload reports a failure without throwing.
        std::error_code ec;
        std::filesystem::create_directories(s.persistentPath, ec);
        s.persistentCreated = true;
    }
    return s.persistentPath;
}

void Application::SetPersistentDataPath(std::string path) {
    S().persistentPath = std::move(path);
    // The new folder has yet to be made; the next PersistentDataPath call does it.
    S().persistentCreated = false;
}

int Application::ScreenWidth() { return S().width; }
int Application::ScreenHeight() { return S().height; }
void Application::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
    // Resets the safe area to the whole screen, so SetSafeArea has to come after SetScreenSize.
    S().safe = SafeArea{0, 0, static_cast<float>(width), static_cast<float>(height)};
}
SafeArea Application::GetSafeArea() { return S().safe; }
void Application::SetSafeArea(SafeArea area) { S().safe = area; }

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
int Application::QualityLevel() { return S().quality; }
void Application::SetQualityLevel(int level) { S().quality = level; }

std::string Application::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "";
}

const std::string& Application::Version() {
    // Three numbers whose version code lies above every repair threshold of the save migration.
    static const std::string v = "2.0.0";
    return v;
}

// Only raises a flag, which stays up until ResetQuit.
void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }
void Application::ResetQuit() { S().quit = false; }

}  // namespace engine
