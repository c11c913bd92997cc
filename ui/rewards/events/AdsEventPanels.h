#pragma once
// The special event's two screens: AdsEventPanel_Right offers the timed income event and starts
// it (free the first time of each kind, else for spectEventJewel gems, which it takes);
// AdsEventRewardPanel_Right pays the event's reward, doubled by an advert.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "tables/AdsEventLeft2.h"
#include "ui/PanelHelpers.h"

namespace Vantor {
class SpecialEventSave;
}

namespace AdsEvents {
// The share of good reviews among the saved ones: 0 for an empty list (never NaN).
float GoodReviewShare();
// The event's row (index eventIndex of the chapter's AdsEventLeft2 sheet); none when missing.
const AdsEventLeft2_PropertyBase* EventRow(const Vantor::SpecialEventSave& save);
// Whether the first start of the save's event kind is still free.
bool FirstIsFree(const Vantor::SpecialEventSave& save);
}  // namespace AdsEvents

class AdsEventPanel_Right : public UIBase {
public:
    AdsEventPanel_Right();
    std::shared_ptr<Vantor::SpecialEventSave> eventSave;
    static std::vector<Vantor::WidgetDecl> Widgets();
    void ReceiveAward();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    void InitText();
    PanelUi::TextH title_text, profit1_Text, profit2_Text, Target_Text, Desc_text, award_Text, No_Text, Yes_Text,
        profit1Time_Text, profit2Time_Text, RewardDesc_Text, jewelCount_Text, DownTime_Text;
    PanelUi::ObjectH Down_obj, DownTime_obj;
    PanelUi::ButtonH Close_btn, BG_btn;
    PanelUi::ComButtonH No_Nbtn, Yes_Nbtn;
};

class AdsEventRewardPanel_Right : public UIBase {
public:
    AdsEventRewardPanel_Right();
    std::shared_ptr<Vantor::SpecialEventSave> eventSave;
    bool paid = false;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void Pay(bool withAdvert);
    uint64_t adRequest_ = 0;
    PanelUi::TextH title_text, award_Text, Yes_Text, RewardDesc_Text;
    PanelUi::ObjectH ads_obj;
    PanelUi::ButtonH Close_btn, Yes_btn;
};
