#pragma once
// The small helpers every panel of the game's screens uses: null-safe writes of texts, fills and
// visibility, click wiring, handles, child look-ups, the player's state and the two sounds most
// buttons make. A widget a layout lacks is simply skipped (the validator reports it).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"

namespace Vantor {
class PlayerDataMgr;
}

namespace PanelUi {

using TextH = engine::Handle<engine::ui::Text>;
using ImageH = engine::Handle<engine::ui::Image>;
using ButtonH = engine::Handle<engine::ui::Button>;
using ComButtonH = engine::Handle<ComButton>;
using ObjectH = engine::Handle<engine::GameObject>;

template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// The game-state gateway.
Vantor::PlayerDataMgr* Mgr();
void Sound(MusicEffType t);
// The common button click.
void Click();

inline void SetText(engine::ui::Text* t, const std::string& s) {
    if (t) t->text = s;
}
inline void SetText(const TextH& t, const std::string& s) { SetText(t.get(), s); }
inline std::string GetText(const TextH& t) { return t.get() ? t.get()->text : std::string(); }
// A language line (group, line), kept up to date when the language changes.
void SetLang(engine::ui::Text* t, int group, int line, const LanguageArgs& args = {});
inline void SetLang(const TextH& t, int group, int line, const LanguageArgs& args = {}) {
    SetLang(t.get(), group, line, args);
}

inline void Active(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
inline void Active(const ObjectH& go, bool on) { Active(go.get(), on); }
// A component's object.
template <class C>
void Active(const engine::Handle<C>& c, bool on) {
    if (auto* p = c.get()) p->gameObject()->SetActive(on);
}
template <class C>
void Active(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
inline bool Shown(const ObjectH& go) { return go.get() && go.get()->activeSelf(); }
template <class C>
bool Shown(const engine::Handle<C>& c) {
    auto* p = c.get();
    return p && p->gameObject()->activeSelf();
}

inline void SetFill(engine::ui::Image* i, float v) {
    if (i) i->setFillAmount(v);
}
inline void SetFill(const ImageH& i, float v) { SetFill(i.get(), v); }
// A sprite by its atlas and name (what a renderer and the console read).
inline engine::ui::Sprite Sprite(const std::string& atlas, const std::string& name) {
    return engine::ui::Sprite(name, atlas);
}

// Adds a click action to a button or common button.
template <class B, class F>
void OnClick(B* b, F f) {
    if (b) b->onClick().AddListener(std::move(f));
}
template <class B, class F>
void OnClick(const engine::Handle<B>& b, F f) {
    OnClick(b.get(), std::move(f));
}

// The component T at `path` below `root`, or none.
template <class T>
engine::Handle<T> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
inline ObjectH ChildObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return ObjectH(t ? t->gameObject() : nullptr);
}
template <class T>
engine::Handle<T> Child(engine::GameObject* root, const std::string& path) {
    return Child<T>(root ? root->transform() : nullptr, path);
}
inline ObjectH ChildObject(engine::GameObject* root, const std::string& path) {
    return ChildObject(root ? root->transform() : nullptr, path);
}

// A list grown to `count` children from its first child, the template: each copy carries the
// template's widgets and styled buttons (each with its own maximum-level marker, the copy's
// object at the marker's place), and whatever `extra` copies of the caller's own components on
// each object; copies are named like the template with their 1-based number ("row2"). A list
// already that long is left as it is. Returns the copies made.
std::vector<engine::GameObject*> GrowList(engine::Transform* list, int count,
                                          const std::function<void(engine::GameObject*, engine::GameObject*)>& extra = nullptr);

}  // namespace PanelUi
