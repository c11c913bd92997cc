#pragma once
// The reviews tab: the chapter's reviews newest first, the share of good ones, and the switch
// of the customers' speech bubbles (no bubble, no new review).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"

class EvaluatePanel {
public:
    static constexpr int kRows = 51;  // a chapter keeps at most 51 reviews
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(engine::Component& panel, const std::string& prefix);
    void Show(bool on);
    void OnShow();
    // The good reviews' share, 0 without reviews.
    float CheckGoodReviewsProp() const;
    void SwitchDialogue();
    engine::Handle<engine::GameObject> root;

private:
    void ShowDialogueState();
    std::vector<engine::Handle<engine::GameObject>> rows_;
    engine::Handle<engine::ui::Image> goodReviewsFill_img;
    engine::Handle<engine::ui::Text> GoodReviews_Text;
    engine::Handle<engine::GameObject> DialogueD1_obj, DialogueD2_obj;
};
