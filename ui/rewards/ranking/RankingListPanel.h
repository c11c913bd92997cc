#pragma once
// The ranking: the player among the generated rivals by revenue per minute, three podium rows
// and a list filled one row per frame after each show, the player's place and score, the
// countdown to the next ranking reward, rename and the reward buttons.
#include <vector>

#include "engine/DateTime.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/rewards/ranking/RankingRows.h"

class RankingListPanel : public UIBase, public IRankingRowOwner {
public:
    RankingListPanel();

    std::vector<engine::Handle<RankingListItem>> itemList;
    engine::Handle<RankingListItem> nub1_Item, nub2_Item, nub3_Item;
    RankingListItem* playerItem = nullptr;
    int index = 1000;
    float offlineTimer = 0;
    engine::DateTime _NextTime;

    RankingListItem* PlayerRow() override { return playerItem; }
    void SetPlayerRow(RankingListItem* row) override { playerItem = row; }
    // After a rename: the player's row and name text take the new name.
    void RushSchoolName();
    // Seconds until the next ranking reward (0 once due).
    static int SecondsLeft();

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void Update() override;

private:
    PanelUi::ButtonH close_btn, rankinglist_btn, change_btn, Tips_btn, closeTips_btn;
    PanelUi::TextH head1_Text, ranking_Text, DownTime_text, MyRankingDec_Text, MyRankingCount_Text, name_Text,
        myComein_Text, RankingTipsHed_Text, RankingTipsDec_Text;
    PanelUi::ObjectH RankingMsg_obj, nub1_obj, nub2_obj, nub3_obj;
    engine::Handle<engine::ui::ScrollRect> scroll_;
    int rows_ = 0;  // list rows in use
};
