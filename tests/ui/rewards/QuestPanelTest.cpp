// The quest panel: the description and icon of every one of the 21 categories, the reward shown
// first-match, go and claim (which pays every reward set and moves on), and the finished look.
#include "RewardsFixture.h"
#include "engine/Log.h"
#include "framework/language/LanguageMgr.h"
#include "mall/events/TaskManager.h"
#include "mall/events/TaskTypes.h"
#include "player/MallEventRecords.h"
#include "tables/Quest.h"
#include "ui/rewards/quest/QuestPanel.h"

using Vantor::TaskState;

namespace {

// Row builds quest rows in memory for the description test, while Task gives the live save record
// that the panel tests steer. Changing that record does not redraw an open panel; it is set before
// opening, or InitBtn is called afterwards.
class QuestPanelTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
    }
    static Quest_PropertyBase Row(int category) {
        Quest_PropertyBase r;
        r.MissionID = 1;
        r.CategoryID = category;
        r.ConditionKey = {1, 1, 2};
        // The target is a digit that does not occur among the keys above, so a 7 in the text can
        // be taken as the target and not as one of the keys.
        r.ConditionValue = {7};
        return r;
    }
    // A reference into the save, looked up on each call, so the id read after a claim is the
    // current one.
    Vantor::TaskDataSave& Task() { return *Mgr()->GetTaskData(-1); }
};

TEST_F(QuestPanelTest, EveryCategoryHasItsTextAndIcon) {
    struct Case {
        int category;
        const char* atlas;    // "" keeps the icon
        const char* sprite;
        bool showsValue;      // the target 7 appears in the text
    };
    // A null sprite means that any non-empty name will do, while an empty string demands an empty
    // one. Categories 9 to 11 expect both atlas and sprite empty.
    const Case cases[] = {
        {1, "RoomIcon1", nullptr, false},       {2, "RoomIcon1", nullptr, true},
        {3, "RoomIcon1", "build_icon14", true}, {4, "WorkerIcon", "waiter_1", false},
        {5, "WorkerIcon", "waiter_1", true},    {6, "GoldIcon", "money_3", true},
        {7, "GoldIcon", "money_big_1", true},   {8, "RoomIcon1", "build_icon13", true},
        {9, "", "", false},                     {10, "", "", false},
        {11, "", "", false},                    {12, "RoomIcon1", "build1_icon11", false},
        {13, "RoomIcon1", "build1_icon11", true}, {14, "RoomIcon1", "build1_icon11", true},
        {15, "RoomIcon1", "build1_icon11", false}, {16, "RoomIcon1", "build1_icon12", false},
        {17, "RoomIcon1", "build1_icon12", true}, {18, "RoomIcon1", "build1_icon12", true},
        {19, "RoomIcon1", "build1_icon12", false}, {20, "RoomIcon1", nullptr, false},
        {21, "RoomIcon1", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        // Created inside the loop so that each category is judged on its own messages.
        engine::LogCapture log;
        const QuestPanel::Description d = QuestPanel::Describe(Row(c.category));
        EXPECT_FALSE(d.text.empty());
        // A brace left in the text would be a placeholder that received no argument.
        EXPECT_EQ(d.text.find('{'), std::string::npos) << d.text << ": every argument filled";
        if (c.showsValue) { EXPECT_NE(d.text.find('7'), std::string::npos) << d.text; }
        EXPECT_EQ(d.atlas, c.atlas);
        if (c.sprite) EXPECT_EQ(d.sprite, c.sprite);
        else EXPECT_FALSE(d.sprite.empty()) << "the room's badge";
        // Checked in both directions: categories 9, 10 and 11 must log the message, and the other
        // eighteen must not.
        EXPECT_EQ(log.Contains("待处理"), c.category >= 9 && c.category <= 11);
    }
}

TEST_F(QuestPanelTest, ClaimPaysEveryRewardAndMovesOnGoLeadsAway) {
    // Two rows are needed because the claim moves from the first quest to the second.
    ASSERT_GE(Quest_DataGetter::GetArrayLenth(), 2);
    const Quest_PropertyBase first = Quest_DataGetter::GetDataByIndex(0);
    Task().id = first.MissionID;
    // Set before the panel opens, so that the button starts out as claim and not as go.
    Task().state = static_cast<int>(TaskState::E_UnReceive);
    QuestPanel* p = Open<QuestPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf("QuestPanel", "Btn_Text"), LanguageMgr::GetTranstionStr(33, 3));
    // Both balances are taken before the press, so the checks measure what the claim added and not
    // a total.
    const engine::BigInteger gold = Gold();
    const int64_t gems = Mgr()->GetJewel();
    EXPECT_TRUE(Press("QuestPanel", "Go_Nbtn"));
    EXPECT_EQ(Gold(), gold + engine::BigInteger(first.GoldReward));
    EXPECT_EQ(Mgr()->GetJewel(), gems + first.GemReward);
    EXPECT_EQ(Task().id, Quest_DataGetter::GetDataByIndex(1).MissionID);
    EXPECT_EQ(EventAnalyticsMgr::Sent().back().name, "event_task");
    // The next quest is in progress: go hides the panel and points at the place.
    Task().state = static_cast<int>(TaskState::E_being);
    // The open panel does not follow the record by itself; this switches the button's text from
    // claim to go.
    p->InitBtn();
    EXPECT_EQ(TextOf("QuestPanel", "Btn_Text"), LanguageMgr::GetTranstionStr(33, 2));
    EXPECT_TRUE(Press("QuestPanel", "Go_Nbtn"));
    EXPECT_FALSE(Ui()->CheckUIisShow<QuestPanel>());
    // The expected sum still holds the first reward once, so a second payment by the go press
    // would show.
    EXPECT_EQ(Gold(), gold + engine::BigInteger(first.GoldReward)) << "go pays nothing";
}

TEST_F(QuestPanelTest, TheLastQuestLeavesTheFinishedLook) {
    Task().state = static_cast<int>(TaskState::E_Over);
    // Cleared beforehand, so the last check shows that opening the panel with all quests done
    // leaves the flag down.
    Vantor::TaskManager::Inst()->TaskPanelIsOpen = false;
    ASSERT_NE(Open<QuestPanel>(), nullptr);
    EXPECT_EQ(TextOf("QuestPanel", "RewardUpDesc_text"), LanguageMgr::GetTranstionStr(33, 5));
    EXPECT_FALSE(Visible("QuestPanel", "Reward_obj"));
    EXPECT_FALSE(Visible("QuestPanel", "ConditionId_obj"));
    EXPECT_FALSE(Vantor::TaskManager::Inst()->TaskPanelIsOpen);
}

}  // namespace
