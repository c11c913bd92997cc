/*
 * Holds little state of its own, namely the selected row, a closing flag and the pending advert's
 * id, while levels, prices and the running speed-up are read anew at each refresh. It listens for
 * gold changes between OnShow and OnHide.
 */
#pragma once
// The customer-flow ("publicity") screen: the flow level and its upgrade, the review-band
// modifier, and the four speed-ups bought with gold, gems or an advert.
#include <cstdint>
#include <vector>

#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/PanelHelpers.h"

namespace TessoraOPS {

class CustomerFlowPanel : public UIBase, public GoldChangeListener {
public:
    CustomerFlowPanel();
    // Speed-up row counted from 1, so its tab is at selectedBoost - 1.
    int selectedBoost = 1;
    bool close = false;

    // Both buttons turn grey or normal by the gold owned, so both halves are redrawn.
    void OnGameGoldChange() override {
        RefreshFlow();
        RefreshBoost();
    }
    void RefreshFlow();
    void RefreshBoost();
    void SelectBoost(int k);
    void BuyBoost();
    void UpgradeFlow();
    ComButton* GetUpgradeFlowButton() { return Up_Nbtn.get(); }
    ComButton* GetBoostButton() { return Boost_Nbtn.get(); }
    engine::ui::Button* GetCloseButton() { return Close_btn.get(); }

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    void Close();
    // 0 means no advert is pending.
    uint64_t adRequest_ = 0;
    PanelUi::TextH flow_text, level_text, price_text, effect_text, time_text, boostPrice_text;
    PanelUi::ImageH level_fill;
    PanelUi::ComButtonH Up_Nbtn, Boost_Nbtn;
    std::vector<engine::Handle<ComButton>> tabs;
    std::vector<PanelUi::TextH> reviewRows;
    PanelUi::ObjectH GoldFace_obj, AdFace_obj, FreeFace_obj, Info_obj;
    PanelUi::ButtonH Close_btn, Close2_btn, Info_btn, InfoClose_btn;
};

}  // namespace TessoraOPS
