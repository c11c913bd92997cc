/*
 * Carries the click, toggle and text-entry behaviour of the widgets. A toggle's change runs
 * through Set, which lets an active group switch the other toggles off before the toggle's own
 * graphic and event are brought up to date. Toggles and groups refer to one another through
 * handles and test them before use. An input field's change is cut to its limit, stored, shown and
 * then announced.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Image* Selectable::image() const {
    if (auto* g = targetGraphic.get())
        if (auto* i = ComponentCast<Image>(g)) return i;
    return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    auto keep = onClick_;  // a listener may replace the event
    keep->Invoke();
}

// ---------------------------------------------------------------- Toggle

void Toggle::setGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = Handle<ToggleGroup>(g);
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on switches the others off without their events.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (isOn_ == v) return;
    // Stored before the group is asked: when the group turns the others off, their own Set calls
    // AnyTogglesOn, which must already find this one on, or they would switch themselves back on.
    isOn_ = v;
    // Listeners of the other toggles run inside NotifyToggleOn and may destroy this one, so the
    // handle is tested before members are touched again.
    Handle<Toggle> self(this);
    if (ToggleGroup* g = group_.get(); g && g->isActiveAndEnabled() && IsActive()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (!self) return;
    if (auto* gr = graphic.get()) gr->setEnabled(isOn_);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.push_back(Handle<Toggle>(t));
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Handles whose toggle is gone are swept out along with t.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](auto& h) { return !h || h.get() == t; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (h) out.push_back(h.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == on) continue;
        if (notify) t->setIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, since otherwise the last toggle to go off would turn itself on again in
    // Set.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (notify) t->setIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

// ---------------------------------------------------------------- InputField

namespace {
// Cuts a UTF-8 text to at most n characters.
std::string Limit(const std::string& s, int n) {
    if (n <= 0) return s;
    size_t i = 0;
    int count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length. For "aéb" and n = 2 the steps are 1 and 2, so
        // the first 3 bytes are kept.
        i += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        ++count;
    }
    // A sequence cut short at the end of the text can push i past the size.
    return s.substr(0, std::min(i, s.size()));
}
}  // namespace

void InputField::Set(const std::string& v, bool notify) {
    // Cut before the comparison, so text added beyond the limit counts as no change and fires
    // nothing.
    std::string next = Limit(v, characterLimit);
    if (next == text_) return;
    text_ = std::move(next);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (auto* t = textComponent.get()) t->text = text_;
    if (auto* p = placeholder.get()) p->setEnabled(text_.empty());
}

}  // namespace engine::ui
