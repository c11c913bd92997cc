// The customer-flow screen's close asks for the parking lesson when the car park is nearly full;
// the orange look of every common button whose screen gives one is in its shipped layout.
#include "tests/support/TestPaths.h"
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "RewardsFixture.h"
#include "framework/ui/ComButton.h"
#include "mall/events/StandInCalls.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "ui/rewards/flow/FlowRules.h"

namespace {

// The car park's count as a test sets it; the rest as the mall answers.
class CountedCars : public MallRewardScene {
public:
    // Zero by default, so a test that never sets it describes an empty car park.
    int cars = 0;
    int GetCurAllCarNum() override { return cars; }
};

// The rule is checked on bare numbers, with no panel or save involved, so a failure here lies in
// the rule and not in the close that uses it.
TEST(FlowRulesTest, TheCarParkIsNearlyFullFromNinetyPercentOfItsSpaces) {
    struct Case {
        int cars, spaces;
        bool full;
    };
    // Exactly nine tenths already counts: 9 of 10 and 27 of 30 are nearly full, while 8 of 10 and
    // 26 of 30 (about 0.87) are not. More cars than spaces, 12 of 10, is still full. With no
    // spaces the answer is false even for 3 cars, so a car park without spaces never asks for the
    // lesson.
    for (Case c : {Case{9, 10, true}, Case{8, 10, false}, Case{10, 10, true}, Case{27, 30, true}, Case{26, 30, false},
                   Case{12, 10, true}, Case{0, 0, false}, Case{3, 0, false}, Case{0, 1, false}, Case{1, 1, true}})
        EXPECT_EQ(FlowRules::ParkingNearlyFull(c.cars, c.spaces), c.full) << c.cars << "/" << c.spaces;
}

class FlowCloseTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The slot receives a plain pointer to a member of this fixture, so it must not stay
        // installed beyond the test.
        Vantor::Served<IRewardScene>::Install(&scene);
    }
    void TearDown() override {
        // Emptied first, because googletest destroys the fixture, and the scene with it, right
        // after tear-down.
        Vantor::Served<IRewardScene>::Install(nullptr);
        RewardsTest::TearDown();
    }
    CountedCars scene;
};

TEST_F(FlowCloseTest, ClosingAsksForTheParkingLessonOnlyWhenTheCarParkIsNearlyFullAndASecondShopStands) {
    auto lot = Mgr()->GetParkingLotSave(-1);
    ASSERT_TRUE(lot);
    // Both floors add up to ten spaces, so the car counts in the table below read as tenths.
    lot->parkingSpacNum_1F = 6;
    lot->parkingSpacNum_2F = 4;
    struct Case {
        const char* name;
        int cars;
        bool secondShop;
        bool asks;
    };
    // The one-shop row has to come first: the second shop, once unlocked, stays for the rest of
    // the test. That row has a full car park and lacks only the shop; the next has the shop and
    // lacks only the cars.
    for (Case c : {Case{"one shop only", 10, false, false}, Case{"eight of ten", 8, true, false},
                   Case{"nine of ten", 9, true, true}, Case{"full", 10, true, true}}) {
        // The call log is static and shared by all rounds. Without the clearing, the last row
        // would count two requests instead of one.
        StandInCalls::calls.clear();
        // Unlocks only when the record does not exist yet, so the later rows reuse the shop the
        // second row opened.
        if (c.secondShop && !Mgr()->GetShopRoomData_toIndex(1, -1)) Mgr()->UnlockShopRoomSave(1, -1);
        scene.cars = c.cars;
        auto* p = Open<TessoraOPS::CustomerFlowPanel>();
        ASSERT_NE(p, nullptr) << c.name;
        // From the second round on, this also shows that the close of the round before does not
        // carry over into a new show.
        EXPECT_FALSE(p->close);
        ASSERT_TRUE(Press("CustomerFlowPanel", "Close_btn")) << c.name;
        EXPECT_TRUE(p->close) << c.name;
        EXPECT_FALSE(Ui()->CheckUIisShowByName("CustomerFlowPanel")) << c.name;
        // Compared with exactly one, so a close that asked twice would fail as well.
        EXPECT_EQ(StandInCalls::Count("GuideMgr.CheckTriggerGuide 103"), c.asks ? 1u : 0u) << c.name;
    }
    // The second close button closes the same way.
    StandInCalls::calls.clear();
    // Relies on what the last row left behind: ten cars on ten spaces and the second shop
    // standing. That is why a request is expected here too.
    Open<TessoraOPS::CustomerFlowPanel>();
    ASSERT_TRUE(Press("CustomerFlowPanel", "Close2_btn"));
    EXPECT_EQ(StandInCalls::Count("GuideMgr.CheckTriggerGuide 103"), 1u);
}

// ---- orange looks ------------------------------------------------------------------------------

nlohmann::json Template(const std::string& panel) {
    // The folder keeps the panel's capitals and only the file name is lowered: QuestPanel is read
    // from QuestPanel/questpanel.template.json.
    std::string lower = panel;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/Bundles/" + panel + "/" + lower + ".template.json");
    // A file that cannot be opened gives a null value, which the caller asserts on; malformed JSON
    // throws from parse instead.
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Every common button named `widget` under the tree, its fields.
void CommonButtons(const nlohmann::json& node, const std::string& widget, std::vector<nlohmann::json>& out) {
    // A match does not end the search. The children are visited either way, so buttons sharing a
    // name in different branches are all collected.
    if (node.value("name", "") == widget)
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "ComButton") out.push_back(c.value("fields", nlohmann::json::object()));
    for (const auto& ch : node.value("children", nlohmann::json::array())) CommonButtons(ch, widget, out);
}

TEST(OrangeLooksTest, EveryButtonThatTakesTheOrangeLookHasItsSpriteInItsLayout) {
    struct Case {
        const char* panel;
        const char* widget;
        size_t count;  // buttons of that name in the layout (a list's template row counts once:
                       // its copies take its sprites)
    };
    const Case cases[] = {
        {"MallSkillPanel", "GreenBtn_Btn", 12},       {"MallManagtPanel", "data1_Nbtn", 1},
        {"MallManagtPanel", "emoji1_Nbtn", 1},        {"RewardListPanel", "Ranking_Nbtn", 1},
        {"RewardListPanel", "box_Nbtn", 1},           {"RankingReceivePanel", "box_Nbtn", 1},
        {"CardCollectionPanel", "box1", 1},           {"OpenBoxPanel", "open_btn", 1},
        {"StoreManagerInfoPanel", "ClipIcon_Nbtn", 1}, {"StoreManagerInfoPanel", "Up_NBtn", 1},
        {"VendingMPanel", "GreenButton_Nbtn", 1},     {"WorkerPanel", "carnumBtn", 20},
        {"FoodCourtPanel", "UpSit_Nbtn", 1},          {"FoodCourtPanel", "cashier_SceneBtn0", 1},
        {"FoodCourtPanel", "sales_SceneBtn0", 1},     {"FoodCourtPanel", "sales_SceneBtn3", 1},
        {"FoodCourtPanel", "iconBg_nbtn", 1},
        {"FoodCourtPanel", "up_Nbtn", 3},             {"ToiletsPanel", "UpSit_Nbtn", 1},
        {"ToiletsPanel", "sales_SceneBtn2", 1},       {"ToiletsPanel", "sales_SceneBtn3", 1},       {"ToiletsPanel", "up_Nbtn", 3},
        {"CustomerFlowPanel", "Up_Nbtn", 1},          {"QuestPanel", "Go_Nbtn", 1},
    };
    for (const Case& c : cases) {
        const nlohmann::json t = Template(c.panel);
        ASSERT_FALSE(t.is_null()) << c.panel;
        std::vector<nlohmann::json> found;
        CommonButtons(t["object"], c.widget, found);
        // Without the count, a renamed widget would find nothing and the loop below would pass
        // without checking a single sprite.
        EXPECT_EQ(found.size(), c.count) << c.panel << "/" << c.widget;
        for (const auto& f : found) {
            // A missing sprite field falls back to an empty name, so it shows up as a failed
            // comparison and not as an exception.
            EXPECT_EQ(f.value("m_orangSprite", nlohmann::json::object()).value("name", ""), "btn_orange") << c.panel << "/" << c.widget;
            EXPECT_EQ(f.value("m_NormalSprite", nlohmann::json::object()).value("name", ""), "btn_green") << c.panel << "/" << c.widget;
        }
    }
}

TEST_F(FlowCloseTest, TheSecondRankingBandShowsTheOrangeSprite) {
    Open<TessoraOPS::CustomerFlowPanel>();  // a shown panel so the fixture's layers are in use
    Ui()->HideUI<TessoraOPS::CustomerFlowPanel>();
    Ui()->ShowUIByName("RewardListPanel");
    engine::GameObject* b = engine::ui::UiDriver::FindWidget("RewardListPanel", "Rows/Viewport/Content/row2/Ranking_Nbtn");
    ASSERT_NE(b, nullptr);
    ComButton* c = b->GetComponent<ComButton>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ComButton::StateName(c->imgState), std::string("ornge"));
    // State and picture are checked separately, since the state could be right while the image
    // still drew the green sprite.
    EXPECT_EQ(c->image()->sprite.name, "btn_orange");
}

}  // namespace
