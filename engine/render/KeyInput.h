#pragma once
// The keyboard in the window. Held keys feed the engine's Keyboard (the arrows, space and the
// letters, by the names a game polls: "left", "space", "o"), one change of each key per game
// frame, so a key pressed and released between two frames is still seen for a frame. Typing goes
// to the input field the finger last pressed (backspace deletes a character, Enter ends the
// edit); while a field has the typing, letters do not reach the Keyboard. Escape, F12 and F1
// (the debug console's four-finger touch, which a mouse cannot make) are the window's own: they
// are kept as requests for the session to take.
#include <deque>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
}
}  // namespace engine

namespace engine::render {

class KeyInput {
public:
    // A key by its engine name (see above), or "escape", "f12", "f1", "backspace", "return".
    void KeyDown(const std::string& name);
    void KeyUp(const std::string& name);
    // Text typed (UTF-8), for the focused field.
    void Text(const std::string& utf8);
    // A press at this UI object: an input field (or a part of one) takes the typing; anything
    // else ends it.
    void PressedAt(GameObject* hit);

    // Before each game frame: hands the queued key changes to the Keyboard.
    void BeforeFrame();
    // Releases every key held through the window (the window lost focus or closes).
    void ReleaseAll();

    ui::InputField* focused() const { return focus_.get(); }
    bool TakeEscape() { return Take(escape_); }
    bool TakeScreenshot() { return Take(screenshot_); }
    bool TakeConsoleToggle() { return Take(console_); }
    size_t pendingKeys() const { return pending_.size(); }

private:
    static bool Take(int& n) {
        if (n == 0) return false;
        --n;
        return true;
    }
    void EndEdit();
    std::deque<std::pair<std::string, bool>> pending_;
    Handle<ui::InputField> focus_;
    int escape_ = 0, screenshot_ = 0, console_ = 0;
};

}  // namespace engine::render
