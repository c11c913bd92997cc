#pragma once
// Small helpers the room, facility and staff screens share: null-safe widget writes, the handle
// types, prices in their currency and the gateway.
#include <string>

#include "engine/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/ui/ComButton.h"

namespace Vantor {
class PlayerDataMgr;
}

namespace RoomsUi {

using TextH = engine::Handle<engine::ui::Text>;
using ImageH = engine::Handle<engine::ui::Image>;
using ButtonH = engine::Handle<engine::ui::Button>;
using ComButtonH = engine::Handle<ComButton>;
using ObjectH = engine::Handle<engine::GameObject>;
using ParticleH = engine::Handle<engine::ui::UIParticleSystem>;

Vantor::PlayerDataMgr& Mgr();

inline void SetText(const TextH& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
inline std::string GetText(const TextH& t) { return t.get() ? t.get()->text : std::string(); }
inline void SetColor(const TextH& t, engine::Color c) {
    if (auto* p = t.get()) p->color = c;
}
inline void Display(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
inline void Display(const ObjectH& go, bool on) { Display(go.get(), on); }
template <class C>
void Display(const engine::Handle<C>& c, bool on) {
    if (auto* p = c.get()) p->gameObject()->SetActive(on);
}
inline bool Shown(const ObjectH& go) { return go.get() && go.get()->activeSelf(); }
template <class C>
bool Shown(const engine::Handle<C>& c) {
    auto* p = c.get();
    return p && p->gameObject()->activeSelf();
}
inline void SetFill(const ImageH& i, float v) {
    if (auto* p = i.get()) p->setFillAmount(v < 0 ? 0 : v > 1 ? 1 : v);
}
inline void Play(const ParticleH& p) {
    if (auto* e = p.get()) e->Play();
}
template <class F>
void OnClick(const ButtonH& b, F f) {
    if (auto* p = b.get()) p->onClick().AddListener(std::move(f));
}
template <class F>
void OnClick(const ComButtonH& b, F f) {
    if (auto* p = b.get()) p->onClick().AddListener(std::move(f));
}

// The looks of a common button, null-safe.
enum class Look { Normal, Gray, Yellow, Max };
void SetLook(const ComButtonH& b, Look look);
// The name of a button's look as the console and tests read it ("green", "gray", "ornge", "maxLv").
std::string LookName(const ComButtonH& b);

// Prices in the currency a table names: 1 gold of this chapter, 2 jewels; any other value is
// never affordable. Jewel prices compare as whole big numbers (a price above any int is simply
// unaffordable, never truncated).
bool Affordable(int currency, const engine::BigInteger& price);
// Takes the price when affordable; false (nothing taken) otherwise.
bool Pay(int currency, const engine::BigInteger& price);

// A float in its shortest decimal text (2.5 as 2.5, 3 as 3).
std::string FloatText(float v);
// A language pair of a table column as the text it names ("" for a short pair).
std::string Lang(const std::vector<int32_t>& pair);
// Writes a language pair into a text (re-applied on a language switch).
void SetLang(const TextH& t, const std::vector<int32_t>& pair);
void SetLang(const TextH& t, int group, int line);

// The developer switch choosing the second header layout of the room panels' staff lists
// (InputTestMgr.roomUiPlan2); off when no switch board exists.
bool RoomUiPlan2();

// Plays a sound effect of the shared source.
void Sound(int musicEffType);

}  // namespace RoomsUi
