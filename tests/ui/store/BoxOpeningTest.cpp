// Reward boxes: the weighted roll over many seeded draws, the slots and guarantees of a box,
// the card-by-card reveal and the grant when the panel closes.
#include <map>

#include "StoreFixture.h"
#include "player/PlayerData.h"
#include "tables/AppConst.h"
#include "tables/Box.h"
#include "ui/store/box/BoxRoll.h"
#include "ui/store/box/OpenBoxPanel.h"

namespace store_test {
namespace {

TEST_F(StoreTest, WeightedPickFollowsTheWeightsOverManyDraws) {
    for (int tier : {1, 2, 4}) {
        SCOPED_TRACE(tier);
        const std::vector<BoxRewardRow> rows = BoxRoll::TierRows(tier);
        ASSERT_FALSE(rows.empty());
        double sum = 0;
        for (const auto& r : rows) sum += r.weight;
        // Keyed by row index, so a row that is never drawn has no entry yet; reading it below adds
        // one with count 0.
        std::map<int, int> hits;  // by row: manual rows share a RewardID, so count by amount range
        // A fixed seed gives the same draws on each run, so the tolerance check below cannot pass
        // once and fail the next time.
        engine::Random::Seed(1234);
        constexpr int kDraws = 100000;
        for (int i = 0; i < kDraws; ++i) {
            // Each row alone tells which one won: draw with a one-row mask per row index.
            auto a = BoxRoll::Pick(rows);
            ASSERT_TRUE(a);
            int row = -1;
            // The search stops at the first row that fits. The counts are therefore right only
            // while rows with the same RewardID have amount ranges that do not overlap.
            for (size_t k = 0; k < rows.size() && row < 0; ++k) {
                const auto& n = rows[k].RewardNum;
                // One number is an exact amount; two numbers are a range without its upper end.
                // {2, 5} fits 2, 3 and 4, so a following range that starts at 5 does not clash.
                const bool inRange = n.size() == 1 ? a->num == n[0] : a->num >= n[0] && a->num < n[1];
                if (rows[k].RewardID == a->id && inRange) row = static_cast<int>(k);
            }
            // A reward that fits no row stops the test here, before -1 could be counted as a row.
            ASSERT_GE(row, 0);
            ++hits[row];
        }
        // The loop goes over the table and not over hits, so rows that were never drawn are
        // checked too. With 100000 draws the standard error of a share is at most about 0.0016,
        // which leaves 0.01 a wide margin.
        for (size_t k = 0; k < rows.size(); ++k)
            EXPECT_NEAR(hits[static_cast<int>(k)] / static_cast<double>(kDraws), rows[k].weight / sum, 0.01) << "row " << k;
    }
}

TEST_F(StoreTest, PickAmountsAndDataGaps) {
    engine::Random::Seed(5);
    std::map<int, int> seen;
    // A single row wins whatever its weight of 3, so only the amount varies. Over 2000 draws a
    // missing amount means a wrong range, not bad luck.
    for (int i = 0; i < 2000; ++i) ++seen[BoxRoll::Pick({{1, 7, {2, 5}, 3}})->num];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.count(2) && seen.count(3) && seen.count(4)) << "lower bound in, upper bound out";
    EXPECT_EQ(BoxRoll::Pick({{1, 7, {9}, 1}})->num, 9);

    // The capture must exist before the failing picks, or their log message would be missed.
    engine::LogCapture log;
    EXPECT_FALSE(BoxRoll::Pick({{1, 7, {1}, 0}, {2, 8, {1}, 0}})) << "weights summing to 0";
    EXPECT_FALSE(BoxRoll::Pick({}));
    EXPECT_FALSE(BoxRoll::Pick({{1, 7, {}, 5}})) << "no amount";
    EXPECT_TRUE(log.Contains("宝箱奖励权重错误：0"));
}

TEST_F(StoreTest, FirstFreeBoxesGiveTheTwoGuaranteedManagersThenRoll) {
    const std::vector<int>& first = Const_DataGetter::Data().fristOpenBoxID;
    // Both entries are indexed below, so any other size has to stop the test first.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(BoxRoll::Roll(0), (std::vector<BoxAward>{{first[0], 1}}));
    // Roll only names the award. The manager has to be added by hand before the next call, because
    // what is owned decides which guarantee comes next.
    Mgr()->AddWorker(first[0], 1, -1);
    EXPECT_EQ(BoxRoll::Roll(0), (std::vector<BoxAward>{{first[1], 1}}));
    Mgr()->AddWorker(first[1], 1, -1);
    const auto box = BoxRoll::Roll(0);
    EXPECT_GE(box.size(), 1u);
    EXPECT_LE(box.size(), 2u) << "one slot of tier 1 and a tier-2 slot kept by its chance";
}

TEST_F(StoreTest, HigherTiersDrawManagersOfOpenRoomsUnlessNoneQualifies) {
    // A new player has no shop room open: every row of the tier is a candidate.
    const auto all = BoxRoll::TierRows(3);
    // Row 1 is used below, so the tier needs at least two rows.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(BoxRoll::Candidates(3, {}).size(), all.size());
    // A manager already in the box qualifies by itself.
    const auto withOne = BoxRoll::Candidates(3, {{all[1].RewardID, 1}});
    // Exactly one row shows two things: a qualifying manager turns off the fallback to the whole
    // tier, and the other rows are then left out.
    ASSERT_EQ(withOne.size(), 1u);
    EXPECT_EQ(withOne[0].RewardID, all[1].RewardID);
    EXPECT_EQ(BoxRoll::Candidates(1, {{all[1].RewardID, 1}}).size(), BoxRoll::TierRows(1).size()) << "tier 1 takes all";
}

class BoxPanelTest : public StoreTest {
protected:
    OpenBoxPanel* Open(int kind) {
        Vantor::UIMgr::Inst()->ShowUI<OpenBoxPanel>(std::make_shared<OpenBoxPanelData>(kind));
        Run(0.05);
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<OpenBoxPanel>();
    }
    // Returns -1 for a manager without a save, so that "not owned" differs from "owned with 0
    // fragments".
    static int Clips(int id) {
        auto s = Mgr()->GetWorkerSave(id);
        return s ? s->clipCount : -1;
    }
};

TEST_F(BoxPanelTest, RevealOneByOneAndCloseMidwayGrantsEverythingOnce) {
    for (int id = 1; id <= 20; ++id) Mgr()->AddWorker(id, 1, -1);  // every manager owned: fragments
    Mgr()->SetJewel(1000, false);
    OpenBoxPanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    const int price = Box_DataGetter::GetDataByIndex(2).price;
    EXPECT_EQ(TextOf("OpenBoxPanel", "open_btn/open_Text")->text, std::to_string(price));
    // Taken before the box is opened, because fragments arrive both during the reveal and at the
    // close; every later check is a difference from these counts.
    std::map<int, int> clipsBefore;
    for (int id = 1; id <= 20; ++id) clipsBefore[id] = Clips(id);
    const int expBefore = Mgr()->GetAdvExp();
    ASSERT_EQ(Press("OpenBoxPanel", "open_btn"), engine::ui::PressResult::Pressed);
    EXPECT_EQ(Mgr()->GetJewel(), 1000 - price);
    // A copy, so the sums after the close do not depend on what the panel does with its own list.
    const std::vector<BoxAward> box = panel->curAward;
    // Two cards are revealed below, so three are needed for the close to have an unrevealed one
    // left to grant.
    ASSERT_GE(box.size(), 3u);
    EXPECT_EQ(CountEvent("event_box"), 1u);
    EXPECT_EQ(Mgr()->data->tempWorkerId_OpenBox.size() > 0, true) << "pending in the save until the close";

    Run(OpenBoxPanel::kRevealDelay + 0.05);
    EXPECT_EQ(panel->curShowCarNum, 1);
    EXPECT_EQ(TextOf("OpenBoxPanel", "counterFrame_obj/counter_Text")->text, "1/" + std::to_string(box.size()));
    Press("OpenBoxPanel", "next_btn");
    Run(0.1);
    EXPECT_EQ(panel->curShowCarNum, 1) << "within 1 s of the reveal: nothing";
    Run(1.5);  // the first card's fragments are added now (1.3 s after its reveal)
    // An id of 0 or less is experience and not a manager, so it has no fragment count to compare.
    if (box[0].id > 0) { EXPECT_EQ(Clips(box[0].id), clipsBefore[box[0].id] + box[0].num); }
    Press("OpenBoxPanel", "next_btn");
    EXPECT_EQ(panel->curShowCarNum, 1) << "the fragment step counts as a reveal step";
    // The fragments came at 1.3 s and the refused tap at about 1.6 s, only 0.3 s later. One more
    // second takes the next tap past the 1 s lock.
    Run(1);
    Press("OpenBoxPanel", "next_btn");
    Run(OpenBoxPanel::kRevealDelay + 0.05);
    EXPECT_EQ(panel->curShowCarNum, 2);
    EXPECT_EQ(TextOf("OpenBoxPanel", "counterFrame_obj/counter_Text")->text, "2/" + std::to_string(box.size()));

    // Leaving now: the rest is granted at the close, the first card's fragments not again.
    Press("OpenBoxPanel", "close_btn");
    Run(2);
    std::map<int, int> expect;
    int exp = 0;
    // Summed per manager, since a box may name one twice: {5, 1} and {5, 2} must add 3 fragments
    // to manager 5.
    for (const BoxAward& a : box) {
        if (a.id <= 0) exp += a.num;
        else expect[a.id] += a.num;
    }
    // Equality catches both errors: a card lost at the close leaves too few fragments, and a first
    // card granted again leaves too many.
    for (const auto& [id, n] : expect) EXPECT_EQ(Clips(id), clipsBefore[id] + n) << "manager " << id;
    EXPECT_EQ(Mgr()->GetAdvExp(), expBefore + exp);
    EXPECT_TRUE(Mgr()->data->tempWorkerId_OpenBox.empty());
}

TEST_F(BoxPanelTest, FreeBoxThenAdvertBoxAndTheSummary) {
    OpenBoxPanel* panel = Open(0);
    EXPECT_EQ(TextOf("OpenBoxPanel", "open_btn/open_Text")->text, LanguageMgr::GetTranstionStr(1, 19));
    Press("OpenBoxPanel", "open_btn");
    // No manager is owned yet, so the free box must hold the first guaranteed one and nothing
    // else.
    EXPECT_EQ(panel->curAward, (std::vector<BoxAward>{{Const_DataGetter::Data().fristOpenBoxID[0], 1}}));
    EXPECT_EQ(Mgr()->data->openBoxNum[0], 1);
    Press("OpenBoxPanel", "showAll_btn");
    Run(1.2);
    EXPECT_TRUE(Shown("OpenBoxPanel", "summaryClose_btn"));
    EXPECT_TRUE(Shown("OpenBoxPanel", "summary_trans/card1"));
    Press("OpenBoxPanel", "summaryClose_btn");
    Run(1);
    EXPECT_TRUE(Mgr()->GetWorkerSave(Const_DataGetter::Data().fristOpenBoxID[0])) << "granted on hide";
    EXPECT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel>()) << "the summary's close opens the store";

    // The second opening of the cycle costs an advert.
    StartAdverts();
    Open(0);
    EXPECT_EQ(TextOf("OpenBoxPanel", "open_btn/open_Text")->text, LanguageMgr::GetTranstionStr(72, 4));
    // Set before the press, so that the advert this press starts ends as completed.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    Run(1.1);  // the advert front end takes one request a second
    Press("OpenBoxPanel", "open_btn");
    Run(1);
    // An opening paid by advert moves the same counter as the free one, from 1 to 2.
    EXPECT_EQ(Mgr()->data->openBoxNum[0], 2);
    EXPECT_FALSE(panel->curAward.empty());
}

TEST_F(BoxPanelTest, AnEarlierPendingBoxIsAddedToNotReplaced) {
    Mgr()->SetJewel(1000, false);
    // Stands for a box whose awards were never granted: 7 experience under id 0 and one award of
    // manager 5.
    Mgr()->data->tempWorkerId_OpenBox = {{0, 7}, {5, 1}};
    OpenBoxPanel* panel = Open(1);
    Press("OpenBoxPanel", "open_btn");
    std::map<int, int> expect = {{0, 7}, {5, 1}};
    // Amounts with the same id add up: if the new box held {5, 2}, manager 5 would be pending with
    // 3.
    for (const BoxAward& a : panel->curAward) expect[a.id] += a.num;
    // Read while the panel is still open, because closing it grants the awards and empties this
    // list.
    std::map<int, int> pending(Mgr()->data->tempWorkerId_OpenBox.begin(), Mgr()->data->tempWorkerId_OpenBox.end());
    EXPECT_EQ(pending, expect);
}

TEST_F(BoxPanelTest, TicketsOpenWithoutCountingAndGemsShortDoNothing) {
    Mgr()->GetRankingSave()->boxAward_5 = 1;
    // The gems are taken away so that the ordinary button cannot pay, which leaves the single
    // ticket as the only way to open the box.
    Mgr()->SetJewel(-Mgr()->GetJewel(), false);
    OpenBoxPanel* panel = Open(1);
    EXPECT_TRUE(Shown("OpenBoxPanel", "ticket_btn"));
    Press("OpenBoxPanel", "open_btn");
    EXPECT_TRUE(panel->curAward.empty()) << "too few gems";
    Press("OpenBoxPanel", "ticket_btn");
    // The awards are rolled during the press itself, so no time has to run before they are read.
    EXPECT_FALSE(panel->curAward.empty());
    EXPECT_EQ(Mgr()->GetRankingSave()->boxAward_5, 0);
    EXPECT_EQ(Mgr()->data->openBoxNum[1], 0) << "a ticket opening is not counted";
}

}  // namespace
}  // namespace store_test
