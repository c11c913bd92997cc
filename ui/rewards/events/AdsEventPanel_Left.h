#pragma once
// A tapped advert event of the mall (speed-up, investor, bus of customers, down): what it gives,
// the event paused while the panel is open, and the reward after an advert (at once for the
// investor's first use and for advert-free owners).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "player/SaveEnums.h"
#include "tables/AdsEventRight.h"
#include "ui/PanelHelpers.h"

namespace Vantor {
class TouchAdSave;
}
class PanelTextData;

class AdsEventPanel_LeftData : public UIDataBase {
public:
    explicit AdsEventPanel_LeftData(TouchAdType t) : touchAdType(t) {}
    TouchAdType touchAdType = TouchAdType::T_SpeedUp;
    // "touchAdType=T_Investor".
    std::string ToText() const override;
    // touchAdType by name (T_SpeedUp .. T_Down) or number; T_SpeedUp when absent.
    static std::shared_ptr<AdsEventPanel_LeftData> FromText(const PanelTextData& text);
};

class AdsEventPanel_Left : public UIBase {
public:
    AdsEventPanel_Left();

    TouchAdType type = TouchAdType::T_SpeedUp;
    AdsEventRight_PropertyBase touchAdRow;
    std::shared_ptr<Vantor::TouchAdSave> touchAdSave;
    // Engine time of the investor's last price; -1 before the first.
    double investorPriceTime = -1;
    static constexpr double kInvestorPriceSeconds = 10;

    void GrantTouchAdReward();
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void FillEventView();
    uint64_t adRequest_ = 0;
    PanelUi::TextH Name_text, Desc_Text, Btn_Text, RewardUpDesc_text, RewardDesc_Text, RewardGoldCount_Text,
        freeAdsBtn_Text, freeAds_Text, Profit_Text, ProfitGold_Text;
    PanelUi::ImageH icon_img;
    PanelUi::ObjectH RewardDescbg_obj, ShopReward_obj, freeAds_obj;
    PanelUi::ButtonH Close_btn, BgCloseBtn, freeAds_btn, AdIcon_btn;
    PanelUi::ComButtonH Ad_Nbtn;
};
