#pragma once
// Process-wide facts of the platform: folders, screen, platform flags, quit and focus.
#include <string>

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
};

// What draws the game: nothing while headless; the window's renderer once one is open.
struct GraphicsDevice {
    std::string type = "Null";                // the renderer ("software", "opengl", ...)
    std::string version = "Null (headless)";  // the renderer over the video driver
    int memoryMB = 0;                         // not told by the renderers used here
    int width = 0, height = 0;                // the drawn picture in pixels (0: no window)
    bool multithreaded = false;
    int vSyncCount = 0;
};

class Application {
public:
    // The folder the built data lives in (default: "data" beside the executable).
    static const std::string& DataPath();
    static void SetDataPath(std::string path);

    // The built-in resources ("Resources" inside the data folder).
    static std::string ResourcesPath();
    // The packaged-assets folder (asset bundles live below it).
    static std::string StreamingAssetsPath();

    // The persistent data folder (saves, key-value store). Created on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Screen size in pixels and the safe area; headless defaults are a 1080x1920 phone.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static SafeArea GetSafeArea();
    static void SetSafeArea(SafeArea area);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static int QualityLevel();
    static void SetQualityLevel(int level);

    static const std::string& Version();  // the running build's version text

    // The user's language setting as the environment gives it ("zh_CN.UTF-8"): LC_ALL, else
    // LC_MESSAGES, else LANG (the first that is set and not empty); empty when none is.
    static std::string SystemLocale();

    static const GraphicsDevice& Graphics();
    static void SetGraphics(GraphicsDevice device);  // a default record: headless again

    static bool IsEditor() { return false; }
    static bool IsAndroid() { return true; }

    // A quit request is honoured by the main loop at the end of the frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace engine
