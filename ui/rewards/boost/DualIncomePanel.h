#pragma once
// The double-income boost: each advert adds doubleIncomeTime minutes to the saved countdown
// (at most 3600 s); the first boost is free, adverts are counted per day and the sixth one of a
// day turns the button once into a gem reward. Advert-free owners start a boost for nothing and
// pay gems to extend a running one.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/PanelHelpers.h"

namespace Vantor {
class StoreDataSave;
}
namespace engine {
class Animator;
namespace ui {
class UIParticleSystem;
}
}  // namespace engine

class DualIncomePanel : public UIBase {
public:
    static constexpr float kMaxSeconds = 3600;
    static constexpr int kPips = 6;

    DualIncomePanel();

    std::shared_ptr<Vantor::StoreDataSave> storeData;
    bool viewRefreshed = false;
    bool panelActive = false;

    // The advert button, which the tutorial highlights.
    ComButton* GetAdButton() { return Ad_Nbtn.get(); }
    // One boost's grant (after the advert, or free).
    void AddDoubleTime();

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    void RefreshView();
    void OnAdBtn();
    void ShowTime(float countdown);

    UIDataPtr kept_;
    bool storeVisit_ = false;
    uint64_t adRequest_ = 0;

    PanelUi::TextH title_text, name_text, Desc_text, RewardDesc_Text, leftDownDec_Text, leftDownDec2_Text, Buy_Text,
        Profit_Text, Profit2_Text, GetJewelNum_Text, playAdGetJewel_Text, Btn_Text, Btn2_Text, timeFill_Text;
    PanelUi::ImageH TimeFill_img;
    engine::Handle<engine::Animator> doubleTime_Animator;
    engine::Handle<engine::ui::UIParticleSystem> doubleTime_Eff;
    std::vector<PanelUi::ObjectH> tabCount;
    PanelUi::ObjectH AdIcon_obj, over_obj, RewardGoldbg_obj, Mid_trans;
    PanelUi::ButtonH BG_btn, Close_btn;
    PanelUi::ComButtonH Ad_Nbtn, Buy_Nbtn;
};
