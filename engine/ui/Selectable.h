#pragma once
// Widgets the player presses or edits: buttons, toggles (alone or in an exclusive group) and
// input fields. A widget is interactable when its own flag and every canvas group above it allow.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Selectable : public Component {
public:
    Selectable() { SetFrameHooks(false, false, false); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    // The flag and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    Handle<Graphic> targetGraphic;
    // The target graphic as an image (or the image on the object).
    Image* image() const;

private:
    bool interactable_ = true;
};

using ButtonClickedEvent = UIEvent<>;

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() : onClick_(std::make_shared<ButtonClickedEvent>()) {}
    ButtonClickedEvent& onClick() { return *onClick_; }
    // Two buttons may share one click event ("b.onClick = a.onClick").
    const std::shared_ptr<ButtonClickedEvent>& onClickShared() const { return onClick_; }
    void setOnClick(std::shared_ptr<ButtonClickedEvent> e) {
        if (e) onClick_ = std::move(e);
    }
    // A player's click: only when active and interactable.
    void OnPointerClick(PointerEventData& e) override;

private:
    std::shared_ptr<ButtonClickedEvent> onClick_;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Handle<Graphic> graphic;  // the check mark: enabled while on

    bool isOn() const { return isOn_; }
    // Sets the value and fires onValueChanged when it changes. In a group that allows no
    // switch-off, the last toggle on stays on; turning one on turns the others off first.
    void setIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnDestroy() override;

private:
    void Set(bool v, bool notify);
    bool isOn_ = true;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    ToggleGroup() { SetFrameHooks(false, false, false); }
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off (with their events, unless notify is false).
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Handle<Toggle>> toggles_;
};

class Text;

class InputField : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    Handle<Text> textComponent;   // shows the text
    Handle<Graphic> placeholder;  // enabled while the text is empty
    int characterLimit = 0;       // 0: no limit (counted in characters, not bytes)

    const std::string& text() const { return text_; }
    // Writing the text runs onValueChanged when it changes.
    void setText(const std::string& v) { Set(v, true); }
    void SetTextWithoutNotify(const std::string& v) { Set(v, false); }

    void Start() override { Refresh(); }

private:
    void Set(const std::string& v, bool notify);
    void Refresh();
    std::string text_;
};

}  // namespace engine::ui
