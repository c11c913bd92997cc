#include <set>

#include "player/RankingSave.h"
#include "mall/events/RobotMgr.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::RobotMgr;

namespace {

class RobotTest : public events_test::EventsTest {
public:
    void SetUp() override {
        EventsTest::SetUp();
        Data().rankingSave = std::make_shared<Vantor::RankingSave>();
        Data().rankingSave->RecRankingTime = events_test::FixedNow();
    }
    auto& Robots() { return Data().robotList; }
    void SetScores(const std::vector<long>& scores) {
        Robots().clear();
        for (long s : scores) {
            auto r = std::make_shared<Vantor::RankingRobotData>();
            r->floos = engine::BigInteger(s);
            r->nameIndex = -1;
            Robots().push_back(r);
        }
    }
    void NextDay(int days = 1) { engine::Clock::Advance(engine::TimeSpan::FromDays(days)); }
    static bool Descending(const std::vector<std::shared_ptr<Vantor::RankingRobotData>>& list) {
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i - 1]->floos < list[i]->floos) return false;
        return true;
    }
};

}  // namespace

// New rivals: 200, best first, the shown ones named with distinct names. A list that already
// holds rivals is topped up to 200, not doubled.
TEST_F(RobotTest, CreationSortingAndNames) {
    RobotMgr::OnInit();
    ASSERT_EQ(Robots().size(), 200u);
    EXPECT_TRUE(Descending(Robots()));
    std::set<int> names;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(Robots()[static_cast<size_t>(i)]->nameIndex, 0);
        names.insert(Robots()[static_cast<size_t>(i)]->nameIndex);
    }
    EXPECT_EQ(names.size(), 5u);
    for (size_t i = 5; i < Robots().size(); ++i) EXPECT_EQ(Robots()[i]->nameIndex, -1);
    Robots().resize(150);
    RobotMgr::OnInit();
    EXPECT_EQ(Robots().size(), 200u);
}

// New ranking records build their rivals.
TEST_F(RobotTest, NewRankingRecordBuildsRivals) {
    Data().rankingSave.reset();
    Robots().clear();
    ASSERT_NE(Mgr()->GetRankingSave(), nullptr);
    EXPECT_EQ(Robots().size(), 200u);
}

// Each bracket grows by its range, the lower one when the robot is not ahead of the player
// (equal counts as not ahead); the list is re-sorted and capped at MaxFloor.
TEST_F(RobotTest, DailyGrowthByBracket) {
    revenue = 5000;  // the player's score (one mall)
    struct Case {
        long score;
        long lo, hi;  // growth range
    };
    const std::vector<Case> cases = {
        {0, 100, 200},          // bracket 1 from its lower bound, behind
        {1000, 100, 200},       // upper bound of bracket 1 (not bracket 2)
        {5000, 300, 400},       // equal to the player: not ahead; upper of bracket 2
        {5001, 50, 60},         // bracket 3, ahead
        {30000, 70, 80},        // bracket 10, ahead
        {55000, 90, 95},        // bracket 4, ahead
    };
    std::vector<long> scores;
    for (const auto& c : cases) scores.push_back(c.score);
    SetScores(scores);
    std::vector<std::shared_ptr<Vantor::RankingRobotData>> byCase(Robots().begin(), Robots().end());
    NextDay();
    RobotMgr::RenovateRankingLing();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("score " + std::to_string(cases[i].score));
        const engine::BigInteger grown = byCase[i]->floos - engine::BigInteger(cases[i].score);
        EXPECT_GE(grown, engine::BigInteger(cases[i].lo));
        EXPECT_LE(grown, engine::BigInteger(cases[i].hi));
    }
    EXPECT_TRUE(Descending(Robots()));
    EXPECT_EQ(Data().rankingSave->RecRankingTime, engine::Clock::Now());
}

// Over simulated days: at most one refresh per calendar day (missed days are not made up);
// the cap holds; names stay unique near the top and are cleared further down.
TEST_F(RobotTest, SimulatedDaysCapAndNamePass) {
    revenue = 100;
    RobotMgr::OnInit();
    SetScores({});
    for (int i = 0; i < 30; ++i) {
        auto r = std::make_shared<Vantor::RankingRobotData>();
        r->floos = engine::BigInteger(60400 - 100 * i);
        r->nameIndex = i % 3 == 0 ? 7 : -1;  // duplicates: only the highest keeps it
        Robots().push_back(r);
    }
    Robots()[25]->nameIndex = 11;
    const engine::BigInteger before = Robots()[29]->floos;
    RobotMgr::RenovateRankingLing();  // same day: nothing
    EXPECT_EQ(Robots()[29]->floos, before);
    for (int day = 1; day <= 10; ++day) {
        NextDay(day == 10 ? 5 : 1);
        RobotMgr::RenovateRankingLing();
        SCOPED_TRACE("day " + std::to_string(day));
        std::vector<engine::BigInteger> once;
        for (const auto& r : Robots()) once.push_back(r->floos);
        RobotMgr::RenovateRankingLing();  // the same calendar day again: no growth
        for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(Robots()[i]->floos, once[i]);
        EXPECT_TRUE(Descending(Robots()));
        for (const auto& r : Robots()) EXPECT_LE(r->floos, engine::BigInteger(60500));
        std::set<int> names;
        for (size_t i = 0; i < 15; ++i) {
            if (Robots()[i]->nameIndex >= 0) {
                EXPECT_TRUE(names.insert(Robots()[i]->nameIndex).second) << i;
            }
        }
        for (size_t i = 0; i < 5; ++i) EXPECT_GE(Robots()[i]->nameIndex, 0);
        for (size_t i = 14; i < Robots().size(); ++i) EXPECT_EQ(Robots()[i]->nameIndex, -1) << i;
    }
    EXPECT_EQ(Robots().front()->floos, engine::BigInteger(60500));
}

// Running out of names logs and gives row 0; a negative growth bound gives no growth.
TEST_F(RobotTest, BadDataIsLoggedNotFatal) {
    WriteSheet("RankList", R"([{"Robot": 0, "ChineseName": "a", "EnglishName": "a", "IconStr": "", "PlayerRandNameCN": "", "PlayerRandNameEN": ""},
                              {"Robot": 1, "ChineseName": "b", "EnglishName": "b", "IconStr": "", "PlayerRandNameCN": "", "PlayerRandNameEN": ""}])");
    WriteSheet("Tower_RankingList", R"([{"RenderCount": 5, "AwardTime": 1, "AwardDayTime": 1,
      "FloorsArr1": ["0", "1000"], "FloorsArr2": ["1000", "5000"], "FloorsArr3": ["5000", "20000"],
      "FloorsArr10": ["20000", "50000"], "FloorsArr4": ["50000", "0"],
      "AddFloors1": ["10", "20"], "AddFloors5": ["-5", "200"], "AddFloors2": ["30", "40"], "AddFloors6": ["300", "400"],
      "AddFloors3": ["50", "60"], "AddFloors7": ["500", "600"], "AddFloors10": ["70", "80"], "AddFloors9": ["700", "800"],
      "AddFloors4": ["90", "95"], "AddFloors8": ["900", "950"],
      "RandomByWeight": [100], "RobotRandFloos": ["0", "60000"], "MaxFloor": "60500"}])");
    ReloadTables();
    revenue = 5000;
    SetScores({500, 400, 300, 200, 100, 50});
    engine::LogCapture log;
    NextDay();
    RobotMgr::RenovateRankingLing();
    EXPECT_EQ(log.Count("改名字出错:"), 3u);
    EXPECT_EQ(log.Count("为负数"), 6u);
    EXPECT_EQ(Robots()[0]->floos, engine::BigInteger(500));
}
