// The ranking screens: the player among the rivals on the podium and in the list, the reward
// bands and their looks, the reward of a place (closing pays it too) and the countdown.
#include "RewardsFixture.h"
#include "framework/language/LanguageMgr.h"
#include "framework/helpers/DataTimeHelp.h"
#include "player/RankingSave.h"
#include "tables/Tower_RankingList.h"
#include "tables/Tower_RankingAward.h"
#include "ui/rewards/ranking/RankingListPanel.h"
#include "ui/rewards/ranking/RankingRewardPanels.h"
#include "ui/rewards/ranking/RankingRows.h"

using engine::BigInteger;

namespace {

// Ranks the player against 200 made-up rivals whose scores are known, so a test picks a place and
// can work out the text of the rows. The player's total is the income served by the base fixture's
// revenue object multiplied by the number of malls, so a test moves the player by changing
// revenue.value alone.
class RankingTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the player data that holds robotList;
        // rivals added earlier would be lost with the old data object.
        RewardsTest::SetUp();
        // Rivals scoring 10^13, 10^13 - 1000, ... best first; the player's score sits between.
        auto& robots = Mgr()->data->robotList;
        robots.clear();
        for (int i = 0; i < 200; ++i) {
            auto r = std::make_shared<Vantor::RankingRobotData>();
            r->floos = BigInteger(10000000000000LL - 1000LL * i);
            r->nameIndex = i;
            robots.push_back(r);
        }
    }
    // The player's score puts them at `place` (1-based) among the rivals above.
    void PlayerAt(int place) {
        // The target lies 500 above the rival who must come next: place 2 aims at 10^13 - 1000 +
        // 500 = 9999999999500, under rival 0 (10^13) and over rival 1 (9999999999000). It is
        // divided by the number of malls because the total compared below multiplies it back.
        // place has to be within 1..200, as robotList[place - 1] is read.
        const auto malls = static_cast<long long>(Mgr()->data->chapterData->size());
        revenue.value = BigInteger((10000000000000LL - 1000LL * (place - 1) + 500) / malls);
        // Integer division can drop up to malls - 1 from the total. If that leaves the player
        // level with or under the next rival, one more unit of income lifts the total past the
        // target T again, since (floor(T / malls) + 1) * malls is greater than T.
        if ((revenue.value * BigInteger(malls)) <= Mgr()->data->robotList[place - 1]->floos)
            revenue.value += BigInteger(1);
    }
    static std::string Row(const std::string& row, const std::string& widget) {
        engine::GameObject* panel = engine::ui::UiDriver::FindPanel("RankingListPanel");
        engine::GameObject* r = panel ? engine::ui::UiDriver::FindWidget(panel, row) : nullptr;
        engine::GameObject* w = r ? engine::ui::UiDriver::FindWidget(r, widget) : nullptr;
        auto* t = w ? w->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(RankingTest, ThePlayerAmongTheRivalsOnThePodiumAndInTheList) {
    for (int place : {1, 2, 5}) {
        SCOPED_TRACE("place " + std::to_string(place));
        PlayerAt(place);
        ASSERT_NE(Open<RankingListPanel>(), nullptr);
        Run(1);  // one list row per frame
        EXPECT_EQ(Mgr()->GetRankingSave()->curRanking, place);
        EXPECT_EQ(TextOf("RankingListPanel", "MyRankingCount_Text"), std::to_string(place));
        const std::string name = Mgr()->GetPlayerName();
        // Rows 1..3 are the podium, 4.. the list (item1 is place 4).
        for (int p = 1; p <= 6; ++p) {
            const std::string row = p <= 3 ? "nub" + std::to_string(p) + "_Item" : "item" + std::to_string(p - 3);
            EXPECT_EQ(Row(row, "rankingText_text"), std::to_string(p)) << row;
            // Rows above the player hold the rival with index p - 1; rows below are shifted by one
            // because the player takes a row. With place 2, row 1 shows rival 0 and row 3 shows
            // rival 1. For the player's own row the value is not used.
            const int rival = p < place ? p - 1 : p - 2;
            if (p == place) {
                EXPECT_EQ(Row(row, "name_text"), name) << row;
            } else {
                const std::string want = GlobalMethod::Inst()->NumberExtension(Mgr()->data->robotList[rival]->floos) + "/min";
                EXPECT_EQ(Row(row, "cambatPower_text"), want) << row;
            }
        }
        Ui()->HideUI<RankingListPanel>();
    }
}

TEST_F(RankingTest, RewardCountdownBandsAndTheRewardOfAPlace) {
    EXPECT_EQ(RankingRewards::BandText({4, 10}), "4-10");
    EXPECT_EQ(RankingRewards::BandText({1, 1}), "1-1");
    EXPECT_EQ(RankingRewards::BandText({3}), "3");
    EXPECT_EQ(RankingRewards::Countdown(3599), "00:59:59");
    // 360061 seconds are 100 hours, 1 minute and 1 second: hours run on past 99 and are not turned
    // into days.
    EXPECT_EQ(RankingRewards::Countdown(100 * 3600 + 61), "100:01:01");
    EXPECT_EQ(RankingRewards::Countdown(0), "00:00:00");
    const auto& rows = Tower_RankingAward_DataGetter::GetArray();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(RankingRewards::RowForPlace(1)->ID, rows.front().ID);
    EXPECT_EQ(RankingRewards::RowForPlace(500)->ID, rows.back().ID);
    for (const auto& r : rows) {
        const int last = r.floos.back();
        EXPECT_EQ(RankingRewards::RowForPlace(last)->ID, r.ID) << last;
    }
    // The last claim at noon, a reward every AwardDayTime days from that day's midnight.
    auto save = Mgr()->GetRankingSave();
    save->getRewardTime = rewards_test::Noon();
    const int days = Tower_RankingList_DataGetter::GetDataByIndex(0).AwardDayTime;
    // Noon is already 12 hours into the claim's day, so the wait is that much shorter than the
    // full days: one day would leave 43200 seconds, or 12:00:00. The fixture's clock stands at the
    // same noon.
    EXPECT_EQ(RankingListPanel::SecondsLeft(), days * 86400 - 12 * 3600);
    PlayerAt(1);
    ASSERT_NE(Open<RankingListPanel>(), nullptr);
    Run(0.1);
    EXPECT_EQ(TextOf("RankingListPanel", "DownTime_text"), RankingRewards::Countdown(days * 86400 - 12 * 3600));
    EXPECT_TRUE(Press("RankingListPanel", "rankinglist_btn"));
    ASSERT_TRUE(Ui()->CheckUIisShow<RewardListPanel>()) << "not due yet: the reward list";
    Run(0.1);
    EXPECT_EQ(TextOf("RewardListPanel", "RewardTime_text"),
              LanguageMgr::GetTranstionStr(76, 7) + GlobalMethod::TimeToString(days * 86400 - 12 * 3600));
    Ui()->HideUI<RewardListPanel>();
    // Due: the receive panel; closing it pays the first band's reward.
    engine::Clock::Set(rewards_test::Noon() + engine::TimeSpan::FromSeconds(days * 86400.0));
    EXPECT_TRUE(Press("RankingListPanel", "rankinglist_btn"));
    ASSERT_TRUE(Ui()->CheckUIisShow<RankingReceivePanel>());
    const int64_t gems = Mgr()->GetJewel();
    const int boxes = save->boxAward_4;
    EXPECT_TRUE(Press("RankingReceivePanel", "Close_btn"));
    EXPECT_EQ(Mgr()->GetJewel(), gems + rows.front().AwardNumber[0]);
    EXPECT_EQ(save->boxAward_4, boxes + 1);
    EXPECT_EQ(save->getRewardTime, DataTimeHelp::Now());
}

TEST_F(RankingTest, TheRewardListShowsEveryBandInItsLook) {
    ASSERT_NE(Open<RewardListPanel>(), nullptr);
    auto* p = Ui()->GetUIByAllUIDic<RewardListPanel>();
    const auto& rows = Tower_RankingAward_DataGetter::GetArray();
    ASSERT_GE(rows.size(), 5u);
    ASSERT_EQ(p->rewardListItem.size(), rows.size()) << "one row per band, the template's copies included";
    // First band normal, second orange, third grey, the rest max-level: the button gives way to
    // its marker and the band's places stay readable over it.
    const char* looks[] = {"green", "ornge", "gray"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("band " + std::to_string(i + 1));
        RewardListItem* row = p->rewardListItem[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name(), "row" + std::to_string(i + 1));
        EXPECT_EQ(row->Ranking_Text.get()->text, RankingRewards::BandText(rows[i].floos));
        EXPECT_TRUE(PanelUi::Shown(row->Ranking_Text));
        ComButton* band = row->Ranking_Nbtn.get();
        ASSERT_NE(band, nullptr);
        ASSERT_NE(band->m_MaxLevSprite.get(), nullptr) << "every row's button has its own marker";
        // The marker has to be this row's own child; a handle still pointing at the template's
        // marker would fail here for each copied row.
        EXPECT_EQ(band->m_MaxLevSprite.get(), row->transform()->Find("RankingMax_obj")->gameObject());
        EXPECT_STREQ(ComButton::StateName(band->imgState), i < 3 ? looks[i] : "maxLv");
        EXPECT_EQ(band->gameObject()->activeSelf(), i < 3);
        EXPECT_EQ(band->m_MaxLevSprite.get()->activeSelf(), i >= 3);
        EXPECT_EQ(PanelUi::Shown(row->award_obj[0]), true) << "every band pays gems";
    }
}

// A list grows from its template row to the length asked for, however long the table: each copy
// has its own row component and its own marker (a marker shared with the template would turn
// the template's look when a copy changes its own).
TEST_F(RankingTest, ListRowsAreCopiesOfTheTemplateRowWithTheirOwnMarkers) {
    engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
    engine::GameObject* tmpl = engine::GameObject::Create("row1", list->transform(), true);
    tmpl->AddComponent<RewardListItem>();
    engine::GameObject* marker = engine::GameObject::Create("Max", tmpl->transform(), true);
    marker->SetActive(false);
    engine::GameObject* button = engine::GameObject::Create("Btn", tmpl->transform(), true);
    button->AddComponent<engine::ui::Image>();
    auto* look = button->AddComponent<ComButton>();
    look->m_orangSprite.name = "btn_orange";
    // A reference to an object inside the row: copied as it stands it would leave the copies on
    // the template's marker, so after GrowRows it has to point into the copy.
    look->m_MaxLevSprite = engine::Handle<engine::GameObject>(marker);
    RankingRewards::GrowRows(list->transform(), 8);
    ASSERT_EQ(list->transform()->childCount(), 8u);
    for (size_t i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* row = list->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(row->name(), "row" + std::to_string(i + 1));
        EXPECT_NE(row->GetComponent<RewardListItem>(), nullptr);
        engine::Transform* b = row->transform()->Find("Btn");
        ASSERT_NE(b, nullptr);
        auto* copy = b->gameObject()->GetComponent<ComButton>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_orangSprite.name, "btn_orange");
        ASSERT_NE(copy->m_MaxLevSprite.get(), nullptr);
        EXPECT_EQ(copy->m_MaxLevSprite.get(), row->transform()->Find("Max")->gameObject());
    }
    auto* fifth = list->transform()->GetChild(4)->Find("Btn")->gameObject()->GetComponent<ComButton>();
    fifth->SetMaxLevSprite();
    EXPECT_TRUE(fifth->m_MaxLevSprite.get()->activeSelf());
    EXPECT_FALSE(marker->activeSelf()) << "the template's marker stays as it was";
    EXPECT_TRUE(button->activeSelf());
    RankingRewards::GrowRows(list->transform(), 3);
    EXPECT_EQ(list->transform()->childCount(), 8u) << "a list already long enough keeps its rows";
}

TEST_F(RankingTest, TheListHoldsRenderCountPlacesFilledOneRowPerFrame) {
    const int render = Tower_RankingList_DataGetter::GetDataByIndex(0).RenderCount;
    // With 4 or fewer there would be no copied row, and Run steps at least one frame, so the check
    // one frame short of the end could not be made.
    ASSERT_GT(render, 4);
    PlayerAt(1);
    auto* p = Open<RankingListPanel>();
    ASSERT_NE(p, nullptr);
    // With a RenderCount of 10 the list has 7 rows for places 4 to 10, because the podium shows
    // the first three; the last is item7.
    ASSERT_EQ(static_cast<int>(p->itemList.size()), render - 3) << "the template and RenderCount - 4 copies";
    const std::string last = "item" + std::to_string(render - 3);
    // One frame fills one row: with 10 places, 6 frames fill item1 to item6 and the next frame
    // fills item7.
    Run(engine::World::kFrameDelta * (render - 4));
    EXPECT_EQ(Row(last, "rankingText_text"), "") << "one frame short: the last row is not filled yet";
    Run(engine::World::kFrameDelta);
    EXPECT_EQ(Row(last, "rankingText_text"), std::to_string(render)) << "the last row shows place RenderCount";
    EXPECT_EQ(Row("item1", "rankingText_text"), "4");
}

}  // namespace
