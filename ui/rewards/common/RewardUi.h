/*
 * Lets the reward screens read and write widgets without testing each one first. The helpers check
 * the handle or pointer themselves: with no widget behind it a write does nothing and a query
 * returns an empty string or false, so a missing widget goes unreported.
 */
#pragma once
// Small helpers the reward screens share: null-safe widget writes and the handle types.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/ComButton.h"

namespace RewardUi {

using TextH = engine::Handle<engine::ui::Text>;
using ImageH = engine::Handle<engine::ui::Image>;
using ButtonH = engine::Handle<engine::ui::Button>;
using ComButtonH = engine::Handle<ComButton>;
using ObjectH = engine::Handle<engine::GameObject>;

inline void SetText(const TextH& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
inline std::string GetText(const TextH& t) { return t.get() ? t.get()->text : std::string(); }
inline void Display(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// A separate overload because the template below goes through gameObject() on a component, while
// this handle already holds the object itself.
inline void Display(const ObjectH& go, bool on) { Display(go.get(), on); }
template <class C>
void Display(const engine::Handle<C>& c, bool on) {
    if (auto* p = c.get()) p->gameObject()->SetActive(on);
}
// Reads the object's own flag, so it can be true while a hidden parent keeps the object off
// screen.
inline bool Shown(const ObjectH& go) { return go.get() && go.get()->activeSelf(); }
template <class C>
bool Shown(const engine::Handle<C>& c) {
    auto* p = c.get();
    return p && p->gameObject()->activeSelf();
}
inline void SetFill(const ImageH& i, float v) {
    if (auto* p = i.get()) p->setFillAmount(v);
}
// Adds a click action to a button or common button.
template <class F>
void OnClick(const ButtonH& b, F f) {
    // Listeners add up: binding the same button twice runs both actions on one click, so bind once
    // per widget.
    if (auto* p = b.get()) p->onClick().AddListener(std::move(f));
}
template <class F>
void OnClick(const ComButtonH& b, F f) {
    if (auto* p = b.get()) p->onClick().AddListener(std::move(f));
}

}  // namespace RewardUi
