#pragma once
// The two reward screens of the ranking: RankingReceivePanel pays the reward of the player's
// place (closing pays it too); RewardListPanel lists every band's rewards and counts down to the
// next reward.
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/rewards/ranking/RankingRows.h"

class RankingReceivePanel : public UIBase {
public:
    RankingReceivePanel();

    Tower_RankingAward_PropertyBase Tower_RankingAward;
    bool hasRow = false;
    // Set by the first claim of a show: the close during the hide animation pays nothing more.
    bool paid = false;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void Claim();

    std::vector<PanelUi::ObjectH> award_obj;
    std::vector<PanelUi::TextH> award_text;
    PanelUi::ComButtonH box_Nbtn;
    PanelUi::TextH Ranking_Text, Reward_Text, Head_Text, ReceiveBtn_text;
    PanelUi::ButtonH Receive_Btn, Close_btn;
};

class RewardListPanel : public UIBase {
public:
    RewardListPanel();

    std::vector<engine::Handle<RewardListItem>> rewardListItem;
    float offlineTimer = 0;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void Update() override;

private:
    void FillRows();
    PanelUi::ButtonH close_btn;
    PanelUi::TextH Head_Text, RewardTime_text;
};
