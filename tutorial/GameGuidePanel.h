#pragma once
// The tutorial overlay. Two layers with the same parts: the main layer for main steps and, drawn
// over it, the trigger layer for trigger tutorials, so that a lesson can run while a main step is
// up. Each layer has a full-screen input blocker (its taps advance dialogs), a dim background, a
// dialog box whose text types itself out (a tap while typing completes the line, the next tap
// advances) and a pointing hand whose button is the only thing the blocker lets through.
//
// The overlay is not always displayed: while it shows, queued trigger tutorials wait for it to go,
// so a lesson can never end a main step by hiding the overlay under it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/SaveEnums.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

class NovicGuidePanelData : public UIDataBase {};

class GameGuidePanel : public UIBase {
public:
    GameGuidePanel();
    static std::vector<Vantor::WidgetDecl> Widgets();

    // A main step wanted to start while a trigger tutorial was running.
    bool BeginGuide = false;
    // The unlock banner: 1 while the icon flies, 2 once it arrived; never reset.
    int click = 0;

    void GuidStart();
    void HideThisPanelAllUI();
    void HideThisPanelTriggerUI();
    void SetBgActive(bool active);
    void SetTriggerBgActive(bool active);

    void SetGuideText(const std::string& text, std::function<void()> advance, int expression, int speaker);
    void SetGuideText(const std::string& text, int expression, int speaker);
    void SetGuideText_TrgGuide(const std::string& text, std::function<void()> advance, int speaker, int expression);

    void RemoveAllBgBtnClickEvent();
    void SetBgBtnClickEvent(std::function<void()> action);
    void RemoveAllTriggerBgBtnClickEvent();
    void SetBgBtnClickEvent_Trg(std::function<void()> action);

    // Main hand on a UI element / over a mall object (none hides the hand).
    void SetHandPos(engine::Transform* target);
    void SetHandPos2(engine::Transform* target);
    // Trigger hand over a point of the mall (already raised by the caller) / at a UI point.
    void SetHandPos_trigger(engine::Vector3 worldPoint);
    void SetHandPos_trigger2(engine::Vector3 point);
    // Trigger hand over a UI element as it is laid out on the screen.
    void SetHandPos_trigger2(engine::Transform* target);
    void HideHand_trigger();
    void SetHandOnClickEvent(std::function<void()> action);
    void SetTrigHandOnClickEvent(std::function<void()> action, GuideStep step);
    // What the hand points at, in words, under the hand (the console's `show` prints it).
    void SetHandTargetName(bool trigger, const std::string& name, bool world = false);

    void BeginTriggerGuide(GuideStep step, std::function<void()> action);
    // A trigger tutorial ended: the next queued one starts, or the overlay goes.
    void CheckGuide();

    // The feature-unlock banners: tapping flies the icon to the main menu's button (a jump for
    // battle, a straight move for the ranking), then the running lesson goes on.
    void UnlockCombat();
    void UnlockRanking();

    // The overlay's copy of the shop room panel's upgrade button (main step 4): shown over that
    // button with its texts; a tap presses the real one, refreshes the copy and runs the step.
    void UpRoomLevel(bool show);

    // For the console: the dialog, the hand's target and what the blockers let through.
    std::string ConsoleNotes() const;
    // Why a player's finger cannot reach `widget` of another panel: the overlay's blocker or one
    // of its parts covers it ("" when nothing of the overlay does).
    static std::string Covering(engine::GameObject* widget);
    // The overlay when it is loaded and showing, else none.
    static GameGuidePanel* Shown();
    // Whether the layer's hand is up over this mall object; pressing that hand as a finger would.
    bool HandOver(bool trigger, const engine::GameObject* object) const;
    engine::ui::PressResult PressHand(bool trigger);
    // The hand's target of a layer ("" when the hand is not up).
    const std::string& HandTarget(bool trigger) const { return layers_[trigger ? 1 : 0].targetName; }

    void SetTipsText(const std::string& text);
    void SetTipsActive(bool show, bool forBuilding);
    void SetTipsText_trg(const std::string& text);
    void SetTipsActive_trg(bool show, bool forBuilding);

    // Read-back for the console and tests.
    std::string DialogText(bool trigger) const;
    bool IsTyping(bool trigger) const;
    int Speaker(bool trigger) const { return layers_[trigger ? 1 : 0].speaker; }
    // Completes the running line at once; true when it had already finished typing.
    bool StopPrintText(bool trigger);

    void Update() override;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
    void OnHide() override;

private:
    struct Layer {
        engine::Handle<engine::ui::Button> bg;
        engine::Handle<engine::GameObject> dialogBg, dialogBox, hand, girl, other;
        engine::Handle<engine::ui::Button> handBtn;
        engine::Handle<engine::ui::Text> text, target;
        std::string full;
        size_t shown = 0;
        float sinceLetter = 0;
        int speaker = 0;
        std::string targetName;
        bool worldTarget = false;
        engine::Handle<engine::GameObject> targetObject;  // the widget the hand is over, if one
    };
    void DescribeLayer(const Layer& layer, bool trigger, std::string& out) const;
    void CopyUpRoomTexts();
    void ShowLine(Layer& layer, const std::string& text, int speaker);
    void SetDialogHandler(bool trigger, std::function<void()> advance, bool clickTwice);
    void PlaceHand(Layer& layer, engine::Vector3 worldPosition);
    void PlaceHandOnScreen(Layer& layer, engine::Vector3 worldPoint);
    // The hand's button centred on a screen point / on a widget as it is laid out.
    void PlaceHandAt(Layer& layer, engine::Vector2 screen);
    void PlaceHandOver(Layer& layer, engine::Transform* target);
    static void Mirror(Layer& layer);
    void TipsPlace(engine::GameObject* tips, bool forBuilding);
    void ShowBanner(int title, bool iconInteractable, bool jump);
    void BannerTapped(bool jump);
    void BannerArrived();

    Layer layers_[2];
    engine::Handle<engine::GameObject> NovicGuide_obj, TriggerGuide_obj, Tips_obj, TipsTrg_obj, UnlockArena_obj,
        UpRoom_obj;
    engine::Handle<engine::ui::Text> Tips_Text, TipsTrg_Text, UnlockArena_Text, UnlockArena2_Text;
    engine::Handle<engine::ui::Button> UnlockArena_btn, arenaImg_btn, UpRoom_btn;
    engine::Handle<engine::ui::Text> UpRoom_text, UpRoomGold_text;
    engine::Handle<engine::GameObject> eff2_obj;
    float canvasHeight_ = 0;
};
