#pragma once
// The offline-earnings screen: the gold the mall earned while the player was away (flat and
// capped, or banded with the offline manager), the lazy-staff loss, one advert (x2) or gem
// multiplier, and the payout. The game runs at 1/100 speed while it is open. Every show starts
// again from multiplier 1 with the advert offered, a show again after a store visit too.
#include <cstdint>
#include <vector>

#include "engine/BigInteger.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"
#include "ui/rewards/offline/OfflineEarnings.h"

class OfflineEarningsPanel : public UIBase, public IOfflineEarningsPanel {
public:
    OfflineEarningsPanel();

    int offlineMinutes = 0;
    engine::BigInteger earnings;
    engine::BigInteger lazyLoss;
    float payoutMultiplier = 1;
    bool spawnManagerOnClose = false;
    bool guideWasHidden = false;
    // Set by the first payout of a show: a second tap during the hide animation pays nothing.
    bool paid = false;

    // Recomputes the amounts and brings the panel to the front; keeps the multiplier.
    void RefreshEarnings();
    void RefreshAfterManagerBought();
    void Refresh() override { RefreshEarnings(); }

    // The rules the amounts follow now (constants, the manager's bands, the skill bonus).
    static OfflineEarnings::Rules CurrentRules();

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void RefreshView();
    void PayOut();
    void OnAdBtn();
    void OnJewelBtn();
    void OnBuyBtn();
    void Close(bool spawnManager);

    bool manager_ = false;
    uint64_t adRequest_ = 0;
    PanelUi::ObjectH hiddenGuide_;

    PanelUi::TextH Title_Text, DuringSchool_Text, offlineDec_Text, Bonus_Text, Revenue_Text, x2Text_text, AdBtn_Text,
        JewelBtn_Text, JewelCount_text, MaxTime_Text, Tips_Text, lazyNum_Text, laztGold_Text, Name_Text, Desc_Text,
        Desc2_Text, BuyBtn_Text, ContinueBtn_Text;
    PanelUi::ButtonH CloseBtn_Btn, Continue_btn, Ad_Btn, AdIcon_btn;
    PanelUi::ComButtonH Jewel_Nbtn, Buy_Nbtn;
    PanelUi::ObjectH NotBuyBG_obj, Thief_obj;
};
