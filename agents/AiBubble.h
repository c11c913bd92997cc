#pragma once
// The widget over an agent on the world-space overlay: seven progress bars, a speech box and an
// emoticon. It runs the agent's service timer: a bar (or no bar) counts down with the frame time
// and calls back with the agent when it runs out. A shop's browsing bar counts only while the
// customer stands at its spot or tries on clothes.
#include <string>
#include <vector>

#include "agents/IAiWalk.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class Ai_Move;
namespace Vantor {
class EvaluationSave;
}

class AiBubble : public engine::Component {
public:
    static constexpr int kBars = 7;
    AiBubble();

    // Run-time state, with the parts each frame touches, first: side by side, few cache lines.
    bool m_CDing = false;
    bool bubbleShow = false;
    bool beginSales = false;
    bool tryCloth = false;
    bool lazy = false;
    CdFillType curCDFill = CdFillType::storll;
    float m_TimeCD = 0;
    float Cur_CDDownTime = 0;
    float Wait5s = 5;
    engine::Handle<engine::Transform> pos;
    engine::Handle<Ai_Move> aiLogic;
    engine::Handle<engine::ui::Button> cdFill_btn;
    std::vector<engine::Handle<engine::ui::Image>> CDFilled;
    AiAction finishCDAction;

    // Widget parts, bound by name from the template.
    std::vector<engine::Handle<engine::GameObject>> CDFilled_BG;
    engine::Handle<engine::GameObject> CDFilled_BGParent;
    std::vector<engine::ui::Sprite> fillIcon_arr;
    engine::Handle<engine::GameObject> bubble_obj;
    engine::Handle<engine::ui::Text> bubble_text;
    engine::Handle<engine::ui::Image> Emoticons_Img;
    std::vector<engine::ui::Sprite> Emoticons_arr;
    std::vector<engine::ui::Sprite> Emoticons2_arr;
    std::string comCD_BGLook = "normal";  // "normal" or "yellow" (the eating bar outside chapter 1)


    // Binds the widget parts by name; true when every part the bubble reads is there.
    bool BindParts();
    void OnInit(Ai_Move* ai);
    void BeginRunCD(CdFillType CdIndex, float cd, AiAction callback, Ai_Move* ai);
    void BeginRunCD_vending(float cd, AiAction callback, Ai_Move* ai);
    bool ShowBubble(BubbleType type, const Vantor::EvaluationSave& record, int roomID, Ai_Move* ai);
    bool ShowEmo(Ai_Move* ai, int i);
    void ShowBubble_Guide(const std::string& str, Ai_Move* ai);
    void Guide_ShowUI();
    void AddSpeed();
    void AddSpeed_check();
    void BeginSalesing();
    void SalesingOver();
    void BeginTryClothes();
    void TryClothesOver();
    void BeginLazy();
    void LazyOver();
    void HideBubbleCD();
    void ShowBubble_Canteen(Ai_Move* ai);
    void SetBubbleCD(CdFillType CdIndex, float fillAmount);

    void Update() override;
    void LateUpdate() override;

    // The names of the template's parts (the layout validator checks them).
    static std::vector<std::string> PartPaths();

private:
    void Rebind(Ai_Move* ai);
    void PlaceAtAnchor();
    void Hide();
    void Show();
    void SetBg(int i, bool on);
    void SetFill(int i, float v);
    void ShowOnly(bool bubbleBox, bool emoticon);
};
