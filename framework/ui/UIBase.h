#pragma once
// Base of every panel: its layer and show settings, its four hooks, and its show and hide
// animation (scale with fade, slide from the left or from above, or fade), built once as two
// reusable tween sequences with exponential ease-out.
//
// A panel's widget tree is a template in its bundle, written by tools/gen_panels.py; the class
// declares the widgets it reads and binds to them in OnInit (framework/ui/PanelLayout.h).
// BuildTemplate with RegisterPanel<T>() (UIMgr.h) builds a panel in code, for tests only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIDataBase.h"
#include "framework/ui/UILevel.h"

enum class UIAnimType { DoNothing = 0, DoScale = 1, DoHoriz = 2, DoVertl = 3, DoFade = 4 };

class UIBase : public engine::Component {
public:
    Vantor::UIShowMode showMode = Vantor::UIShowMode::DoNothing;
    Vantor::UILevel uiLevel = Vantor::UILevel::View;
    UIAnimType animType = UIAnimType::DoNothing;
    engine::Handle<engine::ui::CanvasGroup> animCanvasGroup;
    engine::tween::SequencePtr showSeq;
    engine::tween::SequencePtr hideSeq;
    float animPlayTime = 0.5f;
    bool AlwaysDisplayed = false;

    UIBase() { SetFrameHooks(false, false, false); }

    // Builds the animation, then runs OnInit; the panel manager calls it once, at the first show.
    void Init();
    // Starts the show animation, activates the object, runs OnShow.
    void Show(UIDataPtr uiDataBase);
    // Starts the hide animation, runs OnHide, calls the action, deactivates the object (now, or
    // when the hide animation ends).
    void Hide(std::function<void()> action = nullptr);
    // Deactivates the object and runs OnPreLoad.
    void PreLoad();
    // Asks the panel manager to hide this panel (by the object's name).
    void ClosePanel(std::function<void()> action = nullptr);

    // Creates the panel's widgets under its object. Called once when the template is built.
    virtual void BuildTemplate() {}

protected:
    virtual void OnInit() {}
    virtual void OnShow(UIDataPtr uiDataBase) {}
    virtual void OnHide() {}
    virtual void OnPreLoad() {}

private:
    void InitUIAnimation();
    void OnShowScaleTween();
    void OnShowHorizTween();
    void OnShowVertlTween();
    void OnShowFadeTween();
    void OnHideSeqComplete();
};
