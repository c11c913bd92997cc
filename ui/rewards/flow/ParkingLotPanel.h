#pragma once
// The car park and its publicity: the parking view upgrades the car park (spaces, cars per
// minute, mall stars); the publicity view upgrades the customer flow and sells the speed-ups by
// the customer-flow rules.
#include <cstdint>
#include <vector>

#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "ui/PanelHelpers.h"

class PanelTextData;

namespace TessoraOPS {

class ParkingLotPanelData : public UIDataBase {
public:
    // The view by name, so that no caller can read the bool the wrong way round.
    enum class View { Parking, Publicity };
    explicit ParkingLotPanelData(View v) : isParkingView(v == View::Parking) {}
    bool isParkingView = true;  // the car park's view; false: the billboard's publicity view
    // "isParkingView=false".
    std::string ToText() const override;
    // isParkingView as true/false (or 1/0); the parking view when absent.
    static std::shared_ptr<ParkingLotPanelData> FromText(const PanelTextData& text);
};

class ParkingLotPanel : public UIBase, public GoldChangeListener {
public:
    ParkingLotPanel();
    bool publicity = false;
    int selectedBoost = 1;
    float boostFullTime = 0;

    void OnGameGoldChange() override {
        RefreshPublicity();
        RefreshBoost();
    }
    void RefreshParking();
    void RefreshParkingButton();
    void RefreshPublicity();
    void RefreshBoost();
    void UpgradeParking();
    void UpgradeFlow();
    void BuyBoost();
    // The car park's locked-space markers after an upgrade: the pairs not yet open show theirs.
    void ApplyParkingMarkers();
    // The quest hint on the upgrade button of this view when the active quest asks for it.
    void SetTaskTips();
    ComButton* GetUpgradeParkingButton() { return UpParking_Nbtn.get(); }
    ComButton* GetUpgradeFlowButton() { return UpFlow_Nbtn.get(); }
    ComButton* GetBoostButton() { return Boost_Nbtn.get(); }
    engine::GameObject* GetGuideTarget() { return guide_obj.get(); }
    // The colour of the spaces text by fill: red when full, orange from 80 %, blue below.
    static const char* SpacesColour(int cars, int spaces);

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    float accumulator_ = 0;
    uint64_t adRequest_ = 0;
    PanelUi::TextH title_text, carsPerMin_text, spaces_text, parkLevel_text, nextSpaces_text, parkPrice_text, flow_text,
        flowLevel_text, flowPrice_text, nextFlow_text, effect_text, time_text, running_text;
    PanelUi::ImageH parkFill_img, flowFill_img, timeFill_img;
    PanelUi::ObjectH Parking_obj, Publicity_obj, nextSpaces_obj, guide_obj;
    PanelUi::ComButtonH UpParking_Nbtn, UpFlow_Nbtn, Boost_Nbtn;
    std::vector<engine::Handle<ComButton>> tabs;
    PanelUi::ButtonH Close_btn, ParkingTab_btn, PublicityTab_btn;
};

}  // namespace TessoraOPS
