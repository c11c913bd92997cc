#pragma once
// Headless input: touches, keys and mouse buttons are injected (directly or by a touch
// script) and become visible in the frame's input phase, one frame at a time.
//
// Touch script, one event per line ('#' starts a comment, blank lines are skipped):
//   frame <n> began|moved|stationary|ended|canceled <x> <y> <fingerId>
//   frame <n> key <name>
//   frame <n> mouse <button>
// Frame numbers count the frames stepped after the script is loaded, from 1. A malformed line
// is logged with its number and skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind { Touch, Key, Mouse };
    Kind kind = Kind::Touch;
    int frame = 0;  // script frame; ignored for direct injection
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    int fingerId = 0;
    std::string key;
    int button = 0;
};

class Input {
public:
    // ---- What the game reads this frame. Touches are listed in the order they began.
    static int touchCount();
    static Touch GetTouch(int index);  // out of range: a default touch
    static bool anyKeyDown();           // a key, mouse button or touch went down this frame
    static bool GetKeyDown(const std::string& name);
    static bool GetMouseButtonDown(int button);
    static Vector2 mousePosition();

    // ---- Injection: events take effect in the next frame's input phase.
    static void Inject(const InputEvent& e);
    static void InjectTouch(TouchPhase phase, Vector2 position, int fingerId = 0);
    static void InjectKeyDown(const std::string& name);
    static void InjectMouseButtonDown(int button, Vector2 position = {});

    // Parses a script and queues its events (replacing any script still playing). Returns the
    // number of lines that were rejected.
    static int LoadScript(const std::string& text);
    static bool ParseScript(const std::string& text, std::vector<InputEvent>& out, int& errors);
    static bool ScriptFinished();

    // ---- Seams filled by the UI toolkit: whether a finger is over a UI element, and whether
    // a UI event system exists. Defaults: never over UI; an event system exists.
    static void SetPointerOverUiQuery(std::function<bool(int fingerId)> query);
    static bool IsPointerOverUi(int fingerId);
    static void SetEventSystemQuery(std::function<bool()> query);
    static bool EventSystemPresent();

    // Drops every touch, queued event and script (a new world starts with none); the seams stay.
    static void Reset();

private:
    static void EnsureHook();
    static void Tick();
};

}  // namespace engine
