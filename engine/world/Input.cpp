/*
 * Keeps the touch, key and mouse state that game code polls, held in one static State. Injected
 * events wait in a queue and scripted ones in a list sorted by frame. Tick, run by a hook in the
 * world's input phase, clears what lasted for one frame, then applies the queued events followed
 * by the script events that are due. Inject and LoadScript install the hook on demand, so nothing
 * they store takes effect before the next Tick.
 */
#include "engine/world/Input.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct State {
    std::vector<Touch> touches;
    std::vector<InputEvent> queued;  // direct injection, for the next frame
    std::vector<InputEvent> script;  // sorted by frame
    size_t scriptPos = 0;
    int scriptFrame = 0;
    std::set<std::string> keysDown;
    std::set<int> buttonsDown;
    bool touchDown = false;
    Vector2 mouse;
    std::function<bool(int)> overUi;
    std::function<bool()> eventSystem;
    World::HookId hook = 0;
};

State& S() {
    static State s;
    return s;
}

bool ParsePhase(const std::string& w, TouchPhase& p) {
    static const std::pair<const char*, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},       {"moved", TouchPhase::Moved}, {"stationary", TouchPhase::Stationary},
        {"ended", TouchPhase::Ended},       {"canceled", TouchPhase::Canceled}, {"cancelled", TouchPhase::Canceled}};
    for (auto& [name, phase] : kPhases)
        if (w == name) {
            p = phase;
            return true;
        }
    return false;
}

void Apply(State& s, const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key:
        s.keysDown.insert(e.key);
        return;
    case InputEvent::Kind::Mouse:
        s.buttonsDown.insert(e.button);
        s.mouse = e.position;
        return;
    case InputEvent::Kind::Touch:
        break;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.phase == TouchPhase::Began) {
        if (it != s.touches.end()) s.touches.erase(it);  // a finger lifted without an end event
        s.touches.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began});
        // Kept apart from the touch's phase, so anyKeyDown stays true for this frame even if a
        // later event in it changes the phase.
        s.touchDown = true;
        return;
    }
    if (it == s.touches.end()) {
        Log::Warning("input: finger " + std::to_string(e.fingerId) + " is not down; event ignored");
        return;
    }
    // The delta must be taken before position is overwritten: moving from (10, 10) to (14, 7)
    // gives (4, -3).
    it->deltaPosition = e.position - it->position;
    it->position = e.position;
    it->phase = e.phase;
}

}  // namespace

// Must run before events or a script are stored: when it installs the hook again it clears the
// whole state, and only the two queries survive.
void Input::EnsureHook() {
    State& s = S();
    World& w = World::Get();
    if (s.hook && w.HasHook(s.hook)) return;
    // A reset world drops its hooks: start again from no input at all.
    auto overUi = s.overUi;
    auto es = s.eventSystem;
    s = State{};
    s.overUi = overUi;
    s.eventSystem = es;
    s.hook = w.AddHook(World::Phase::Input, [] { Tick(); });
}

void Input::Tick() {
    State& s = S();
    s.keysDown.clear();
    s.buttonsDown.clear();
    s.touchDown = false;
    // Ended and canceled touches stay listed for the frame in which they end, so that callers can
    // see the phase, and are dropped at the next Tick.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // A finger without an event this frame then reads as stationary with no movement; Apply
    // overwrites this for the others.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::vector<InputEvent> now;
    now.swap(s.queued);
    // LoadScript sets the count to 0, so the first Tick after loading is frame 1, the lowest frame
    // a script may name.
    ++s.scriptFrame;
    while (s.scriptPos < s.script.size() && s.script[s.scriptPos].frame <= s.scriptFrame) now.push_back(s.script[s.scriptPos++]);
    for (const InputEvent& e : now) Apply(s, e);
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}
bool Input::anyKeyDown() { return S().touchDown || !S().keysDown.empty() || !S().buttonsDown.empty(); }
bool Input::GetKeyDown(const std::string& name) { return S().keysDown.count(name) != 0; }
bool Input::GetMouseButtonDown(int button) { return S().buttonsDown.count(button) != 0; }
Vector2 Input::mousePosition() { return S().mouse; }

void Input::Inject(const InputEvent& e) {
    EnsureHook();
    S().queued.push_back(e);
}
void Input::InjectTouch(TouchPhase phase, Vector2 position, int fingerId) {
    InputEvent e;
    e.phase = phase;
    e.position = position;
    e.fingerId = fingerId;
    Inject(e);
}
void Input::InjectKeyDown(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = name;
    Inject(e);
}
void Input::InjectMouseButtonDown(int button, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::Mouse;
    e.button = button;
    e.position = position;
    Inject(e);
}

// Reads lines such as "frame 3 key Back", "frame 5 mouse 0" or "frame 8 began 100 200 0" (x, y,
// finger). Blank lines and text after # are skipped. A bad line is logged and counted without
// stopping the rest; good events are appended to out, which is not cleared first.
bool Input::ParseScript(const std::string& text, std::vector<InputEvent>& out, int& errors) {
    errors = 0;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        InputEvent e;
        std::string what, rest;
        bool ok = word == "frame" && (ls >> e.frame) && e.frame >= 1 && (ls >> what);
        if (ok) {
            if (what == "key") {
                e.kind = InputEvent::Kind::Key;
                ok = static_cast<bool>(ls >> e.key);
            } else if (what == "mouse") {
                e.kind = InputEvent::Kind::Mouse;
                ok = static_cast<bool>(ls >> e.button) && e.button >= 0;
            } else {
                ok = ParsePhase(what, e.phase) && (ls >> e.position.x >> e.position.y >> e.fingerId);
            }
            ok = ok && !(ls >> rest);  // nothing may follow
        }
        if (!ok) {
            ++errors;
            Log::Error("touch script line " + std::to_string(lineNo) + ": cannot read \"" + line + "\"");
            continue;
        }
        out.push_back(e);
    }
    // Tick stops at the first event that is not yet due, so the list must be in frame order. The
    // stable sort keeps events of one frame in text order, so a began stays ahead of a moved
    // written after it.
    std::stable_sort(out.begin(), out.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return errors == 0;
}

int Input::LoadScript(const std::string& text) {
    EnsureHook();
    State& s = S();
    std::vector<InputEvent> events;
    int errors = 0;
    // Bad lines are left out and the remaining events still play; the new script replaces the old
    // one.
    ParseScript(text, events, errors);
    s.script = std::move(events);
    s.scriptPos = 0;
    s.scriptFrame = 0;
    return errors;
}

// True once the last event has been applied, and also when no script is loaded.
bool Input::ScriptFinished() { return S().scriptPos >= S().script.size(); }

void Input::SetPointerOverUiQuery(std::function<bool(int)> query) { S().overUi = std::move(query); }
bool Input::IsPointerOverUi(int fingerId) { return S().overUi ? S().overUi(fingerId) : false; }
void Input::SetEventSystemQuery(std::function<bool()> query) { S().eventSystem = std::move(query); }
// Without a query the answer is true, whereas IsPointerOverUi then answers false.
bool Input::EventSystemPresent() { return S().eventSystem ? S().eventSystem() : true; }

// Clears everything but the two queries. The hook id becomes 0, so the next Inject or LoadScript
// installs the hook again.
void Input::Reset() {
    State& s = S();
    if (s.hook) World::Get().RemoveHook(s.hook);
    auto overUi = s.overUi;
    auto es = s.eventSystem;
    s = State{};
    s.overUi = overUi;
    s.eventSystem = es;
}

}  // namespace engine
