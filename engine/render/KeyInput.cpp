/*
 * Sorts key events three ways: requests counted for the session, edits to the focused input field,
 * and game keys queued for the Keyboard. The queue is emptied by BeforeFrame, so a game sees
 * changes only at frame borders, while edits take effect at once.
 */
#include "engine/render/KeyInput.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Keyboard.h"

namespace engine::render {

namespace {

// The keys a game polls; others (shift, function keys) stay the window's.
bool GameKey(const std::string& n) {
    if (n.size() == 1) return (n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9');
    return n == "left" || n == "right" || n == "up" || n == "down" || n == "space";
}

// Bytes of the last UTF-8 character.
size_t LastCharBytes(const std::string& s) {
    size_t n = 0;
    for (size_t i = s.size(); i > 0; --i) {
        ++n;
        // Bytes of the form 10xxxxxx continue a character, so the walk back stops at the first
        // other byte: for C3 A9 it counts 2. An empty string gives 0.
        if ((static_cast<unsigned char>(s[i - 1]) & 0xC0) != 0x80) break;
    }
    return n;
}

}  // namespace

void KeyInput::KeyDown(const std::string& name) {
    if (name == "escape") {
        // During an edit, Escape only ends it and leaves no request behind.
        if (focus_) EndEdit();
        else ++escape_;
        return;
    }
    if (name == "f12") {
        ++screenshot_;
        return;
    }
    if (name == "f1") {
        ++console_;
        return;
    }
    if (ui::InputField* f = focus_.get()) {
        if (name == "backspace" && !f->text().empty()) f->setText(f->text().substr(0, f->text().size() - LastCharBytes(f->text())));
        if (name == "return") EndEdit();
        // What is typed is the field's; the arrows still steer.
        if (name.size() == 1 || name == "space") return;
    }
    if (GameKey(name)) pending_.push_back({name, true});
}

void KeyInput::KeyUp(const std::string& name) {
    // Queued even while a field has the typing, so a key held since before the edit is still
    // released.
    if (GameKey(name)) pending_.push_back({name, false});
}

void KeyInput::Text(const std::string& utf8) {
    ui::InputField* f = focus_.get();
    if (!f || utf8.empty() || !f->IsInteractable()) return;
    f->setText(f->text() + utf8);  // the field keeps its character limit
}

void KeyInput::PressedAt(GameObject* hit) {
    ui::InputField* field = nullptr;
    // The press may land on a child of the field, such as its label, so the parents are searched
    // too.
    for (GameObject* g = hit; g && !field; g = g->parentObject()) field = g->GetComponent<ui::InputField>();
    // Pressing the field being edited keeps its edit going.
    if (focus_ && focus_.get() != field) EndEdit();
    focus_ = Handle<ui::InputField>(field && field->IsInteractable() ? field : nullptr);
}

void KeyInput::EndEdit() {
    ui::InputField* f = focus_.get();
    // Cleared before the listeners run, so they already find no field focused.
    focus_ = {};
    if (f) f->onEndEdit.Invoke(f->text());
}

void KeyInput::BeforeFrame() {
    // One change per key per frame: a press and its release a frame apart.
    std::set<std::string> changed;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A key's later changes stay queued in order: a quick tap of space is pressed this frame
        // and released the next, while other keys behind it still go through now.
        if (changed.count(it->first)) {
            ++it;
            continue;
        }
        changed.insert(it->first);
        if (it->second) Keyboard::Press(it->first);
        else Keyboard::Release(it->first);
        it = pending_.erase(it);
    }
}

void KeyInput::ReleaseAll() {
    // Emptied first; a press still queued would otherwise reach the Keyboard after the releases
    // below. Those cover the same keys that GameKey accepts.
    pending_.clear();
    for (const char* k : {"left", "right", "up", "down", "space"}) Keyboard::Release(k);
    for (char c = 'a'; c <= 'z'; ++c) Keyboard::Release(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) Keyboard::Release(std::string(1, c));
}

}  // namespace engine::render
