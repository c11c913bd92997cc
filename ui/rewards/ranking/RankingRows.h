#pragma once
// The shared list rows of the ranking screens (other screens use them too):
//   RankingListItem  one place of the ranking: the player or a generated rival;
//   RewardListItem   one band of places and its rewards;
//   DetailsItem      one tier of a shop room with its bonuses;
// and the reward-row look both the reward list and the receive panel use. Each row binds its
// widgets by name below its own object (the layout's row template).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/core/Component.h"
#include "tables/RankList.h"
#include "tables/StoreAreaBasic.h"
#include "tables/StoreAreaStage.h"
#include "tables/Tower_RankingAward.h"
#include "ui/PanelHelpers.h"

namespace Vantor {
class RankingRobotData;
class ClassRoomSave;
}

// What owns the ranking rows: it keeps the one row that shows the player.
struct IRankingRowOwner {
    virtual ~IRankingRowOwner() = default;
    virtual class RankingListItem* PlayerRow() = 0;
    virtual void SetPlayerRow(RankingListItem* row) = 0;
};

class RankingListItem : public engine::Component {
public:
    RankingListItem() { SetFrameHooks(false, false, false); }

    PanelUi::TextH rankingText_text, name_text, cambatPower_text;
    PanelUi::ObjectH playerBG_obj;
    std::shared_ptr<Vantor::RankingRobotData> RankingSave;  // the rival shown, or none
    RankList_PropertyBase RankList_Pro;
    int NameIndex = -1;
    IRankingRowOwner* rankingListPanel = nullptr;
    bool showsPlayer = false;

    static constexpr int kThaiNameIndex = 146;

    // Fills the row for 0-based place `index`.
    void OnBegin(int index);
    void IsPlayer(int index);
    void ChangeName();
    // The widgets this row reads, below the row's object.
    static std::vector<std::string> WidgetNames();

private:
    void Bind();
    bool bound_ = false;
};

class RewardListItem : public engine::Component {
public:
    RewardListItem() { SetFrameHooks(false, false, false); }

    PanelUi::TextH Ranking_Text;
    std::vector<PanelUi::TextH> award_text;   // four
    std::vector<PanelUi::ObjectH> award_obj;  // four
    PanelUi::ComButtonH Ranking_Nbtn, box_Nbtn;
    PanelUi::ImageH bg_icon;
    std::vector<std::string> bgArr = {"ranking_bg_1", "ranking_bg_2", "ranking_bg_3", "ranking_bg_4"};
    Tower_RankingAward_PropertyBase rankingAward_prop;

    // Fills the row from Tower_RankingAward row `index` (bound on the first call).
    void Onbegain(int index);

private:
    void Bind();
    bool bound_ = false;
    bool rowBound_ = false;
};

// One tier of a shop room with its bonuses (the shop room details list).
class DetailsItem : public engine::Component {
public:
    DetailsItem() { SetFrameHooks(false, false, false); }
    PanelUi::ImageH Icon;
    PanelUi::ObjectH lock_obj;
    PanelUi::TextH name_text, lvText, prob1name_text, prob1prob_text, prob2name_text, prob2prob_text, prob3name_text,
        prob3prob_text;
    StoreAreaBasic_PropertyBase ShopRoomBasic_proper;
    StoreAreaStage_PropertyBase ShopRoomStage_proper;

    // Fills the row for tier `index` of the room.
    void OnInit(const Vantor::ClassRoomSave& room, int index);
    void Start() override;

private:
    void Bind();
    void SetLabels();
    bool bound_ = false;
};

namespace RankingRewards {

// The band's places as the rows show them: "4-10", or "1".
std::string BandText(const std::vector<int32_t>& floos);
// Shows the award groups and amounts of a reward row (four groups: gems, gold bricks, gold
// minutes, boxes; box kinds 4/5/6 give the box button its grey/orange/normal look).
void ShowAwards(const Tower_RankingAward_PropertyBase& row, const std::vector<PanelUi::ObjectH>& groups,
                const std::vector<PanelUi::TextH>& texts, ComButton* box);
// The reward row of a place, first match wins; none when the table is empty.
const Tower_RankingAward_PropertyBase* RowForPlace(int place);
// 00:00 of the day AwardDayTime days after the last claim's date.
engine::DateTime NextTime(engine::DateTime lastClaim, int awardDays);
// Whole seconds from now until the next reward, 0 once it has passed.
int SecondsLeft(engine::DateTime now, engine::DateTime lastClaim, int awardDays);
// "HH:MM:SS" with hours uncapped; "00:00:00" when no time is left.
std::string Countdown(int seconds);
// The list `list` grown to `count` rows from its first child, the template row
// (PanelUi::GrowList), each copy with its row component (RankingListItem or RewardListItem).
void GrowRows(engine::Transform* list, int count);
// Binds the four texts and groups named award_text{n} and award_obj{n} (n from 1) below `root`.
void BindAwards(engine::Transform* root, std::vector<PanelUi::ObjectH>& groups, std::vector<PanelUi::TextH>& texts);

}  // namespace RankingRewards
