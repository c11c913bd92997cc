// Version migration: which repair steps each saved version runs (a table of fixtures by version
// code) and what each step repairs, on a small table set of its own.
#include "engine/Log.h"
#include "player/DiffGameVersion.h"
#include "tests/player/load/LoadTestEnv.h"
#include "tests/tables/TableTestEnv.h"

using namespace Vantor;

namespace {

// Gives the migration tests sheets small enough to work out each expected value by hand, and a
// hand-built graph in place of a loaded file. Tests call HandleDiffGameVersion() on the graph
// directly, so the load chain and its repairs do not take part.
class MigrationTest : public player_test::LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        scratch = std::make_unique<tables_test::ScratchData>("migration");
        // roomId1 is the worker's room in mall 1 and roomId2 the one in mall 2, with 0 for none.
        // Worker 1 therefore runs room 2 of mall 1 and room 1 of mall 2; worker 2 runs only room 1
        // of mall 1.
        scratch->WriteSheet("Worker", R"([
            {"ID": 1, "roomId1": 2, "roomId2": 1, "gradeType": 2, "maxLevel": 4, "StarLev": 3, "Skill1Effect": 1.5, "advNeedLv": 5},
            {"ID": 2, "roomId1": 1, "roomId2": 0, "gradeType": 1, "maxLevel": 6, "StarLev": 1, "Skill1Effect": 2.0, "advNeedLv": 5}])");
        // Each row covers five levels of its worker. Worker 2 has six rows, enough for the cap of
        // 30 levels that follows from advNeedLv 5 x maxLevel 6.
        scratch->WriteSheet("WorkerLevel", R"([
            {"id": 1, "Skill1UpAdd": 0.5}, {"id": 1, "Skill1UpAdd": 1.0}, {"id": 1, "Skill1UpAdd": 2.0},
            {"id": 2, "Skill1UpAdd": 0.25}, {"id": 2, "Skill1UpAdd": 0.25}, {"id": 2, "Skill1UpAdd": 0.25},
            {"id": 2, "Skill1UpAdd": 0.25}, {"id": 2, "Skill1UpAdd": 0.25}, {"id": 2, "Skill1UpAdd": 0.25}])");
        // MaxCapacity limits a room's customersLv: room 1 stops at 2, which also picks the second
        // of its two ShelfUnlock rows and so a capacity of 6.
        scratch->WriteSheet("StoreAreaBasic_1", R"([{"StoreCodeID": 1, "MaxCapacity": 2}, {"StoreCodeID": 2, "MaxCapacity": 3}])");
        scratch->WriteSheet("ShoppingTime_1", R"([
            {"StoreID": 1, "BaseCost": "100", "Growth": "10", "GrowthFactor": 0.5, "ShoppingTime": 10.0, "LevelTimeReduction": 0.5, "MaxLevel": 2},
            {"StoreID": 2, "BaseCost": "200", "Growth": "20", "GrowthFactor": 1.25, "ShoppingTime": 8.0, "LevelTimeReduction": 1.0, "MaxLevel": 5}])");
        scratch->WriteSheet("ShelfUnlock_1", R"([
            {"StoreID": 1, "VisitorCapacity": 4}, {"StoreID": 1, "VisitorCapacity": 6},
            {"StoreID": 2, "VisitorCapacity": 5}, {"StoreID": 2, "VisitorCapacity": 7}])");
        // The parking and customer flow sheets have different row counts for the two malls, so a
        // level clamped against the wrong mall's sheet gives a visibly wrong number.
        scratch->WriteSheet("ParkingLot1F_1", R"([{"lv": 1}, {"lv": 2}])");
        scratch->WriteSheet("ParkingLot1F_2", R"([{"lv": 1}, {"lv": 2}, {"lv": 3}])");
        scratch->WriteSheet("CustomerFlow_1", R"([{"level": 1}, {"level": 2}])");
        scratch->WriteSheet("CustomerFlow_2", R"([{"level": 1}])");
        scratch->WriteSheet("Quest_1", R"([{"MissionID": 1}, {"MissionID": 2}])");
        // Comes after the last WriteSheet(), so the whole set is on disk when the tables are
        // pointed at it.
        tables_test::UseData(scratch->Path());
    }
    void TearDown() override {
        // The base class first waits for queued writes and takes down its own set-up; only then is
        // the sheet directory given up.
        LoadTest::TearDown();
        scratch.reset();
    }

    // A room in good shape: one cashier and one clerk at level 1, and five entries in each sales
    // list, the length step 1 restores.
    static std::shared_ptr<ClassRoomSave> Room(int id) {
        auto r = std::make_shared<ClassRoomSave>();
        r->id = id;
        r->cashierLv = {1};
        r->salesLv = {1};
        r->salesTime = r->salesCD = r->salesMul = {0, 0, 0, 0, 0};
        r->customersLv = 1;
        r->CurTimeLv = 1;
        return r;
    }
    static std::shared_ptr<WorkerSave> Worker(int id, int stage, int lv) {
        auto w = std::make_shared<WorkerSave>();
        w->id = id;
        w->stageLv = stage;
        w->lv = lv;
        return w;
    }

    // A graph of two malls (two rooms, one room) and two workers, held by the gateway.
    PlayerData& Graph(const std::string& version) {
        auto p = std::make_shared<PlayerData>();
        p->moduleRequest = std::make_shared<ModuleRequest>();
        p->moduleRequest->gameVersion = version;
        p->chapterData = Dict<int32_t, std::shared_ptr<ChapterData>>{};
        for (int c : {1, 2}) {
            auto mall = std::make_shared<ChapterData>();
            mall->classRoomSave.push_back(Room(1));
            if (c == 1) mall->classRoomSave.push_back(Room(2));
            mall->taskSave = std::make_shared<TaskDataSave>();
            // Quest 9 is not in the Quest_1 sheet and differs from quest 1, where a restart
            // begins, so a restarted quest line can be told from an untouched one.
            mall->taskSave->id = 9;
            DictSet(*p->chapterData, c, mall);
        }
        p->workerSaveDic = Dict<int32_t, std::shared_ptr<WorkerSave>>{{1, Worker(1, 1, 3)}, {2, Worker(2, 2, 3)}};
        p->techSkillSave = std::make_shared<TechSkillSave>();
        // Key 100 alone makes the list exist while the flags 106, 107 and 108 are missing, so the
        // steps that add them have something to do.
        p->gameGuideRate = Dict<int32_t, bool>{{100, true}};
        p->makeFullCount = 3;
        // The gateway shares ownership, which keeps the returned reference valid after the local
        // pointer is gone. The next Graph() call replaces the held graph, so references from an
        // earlier one must not be used after it.
        Mgr()->data = p;
        return *p;
    }
    // Both helpers dereference without a check, so the mall, the room index and the worker must
    // exist in the graph.
    static ClassRoomSave& RoomOf(PlayerData& p, int chapter, size_t index) { return *p.Chapter(chapter)->classRoomSave[index]; }
    static WorkerSave& WorkerOf(PlayerData& p, int id) { return **DictFind(*p.workerSaveDic, id); }

    std::unique_ptr<tables_test::ScratchData> scratch;
};

}  // namespace

// The code is the version's digits read as one number with the dots left out, so 1.2.10 gives 1210
// and an empty part, as in 1..2, adds nothing. Text that is not a number, is empty or overflows
// gives 100 and a logged error. That is the code of 1.0.0, so such a save runs all the steps.
TEST_F(MigrationTest, VersionCodes) {
    struct Case {
        const char* text;
        int code;
        bool error;
    } cases[] = {
        {"1.1.3", 113, false}, {"1.2.10", 1210, false}, {"1.3", 13, false}, {"2.0.0", 200, false},
        {"1.1.3b", 100, true}, {"", 100, true},         {"1..2", 12, false}, {"99999999999", 100, true},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(DiffGameVersion::GetVersionCode(c.text), c.code) << c.text;
        EXPECT_EQ(log.Contains("错误的版本号！请检查！！！"), c.error) << c.text;
    }
}

TEST_F(MigrationTest, StepsRunByTheSavedVersion) {
    // Markers: step 1 restarts mall 1's quests, 2a adds the ranking guide flag, 2 resets the
    // fill-up offer, 3 re-keys an eleven-skill list, 4 clears mall 2's manager before
    // re-linking, and 4 or 5 cap a worker's stage at 5.
    struct Case {
        // The rows sit on both sides of each limit. Step 1 last runs for 1.0.7, 2a for 1.1.2, 2
        // for 1.1.3, 3 for 1.1.7, 4 for 1.1.8 and 5 for 1.2.1. When a step is added or a limit
        // moves, the last version that runs it and the first that does not both need a row.
        const char* version;
        bool s1, s2a, s2, s3, s4, s5;
    } cases[] = {
        {"1.0.0", 1, 1, 1, 1, 1, 1},  {"1.0.7", 1, 1, 1, 1, 1, 1},  {"1.0.8", 0, 1, 1, 1, 1, 1},
        {"1.1.2", 0, 1, 1, 1, 1, 1},  {"1.1.3", 0, 0, 1, 1, 1, 1},  {"1.1.4", 0, 0, 0, 1, 1, 1},
        {"1.1.7", 0, 0, 0, 1, 1, 1},  {"1.1.8", 0, 0, 0, 0, 1, 1},  {"1.1.9", 0, 0, 0, 0, 0, 1},
        {"1.2.1", 0, 0, 0, 0, 0, 1},  {"1.2.2", 0, 0, 0, 0, 0, 0},  {"1.2.10", 0, 0, 0, 0, 0, 0},
        {"1.1.3b", 1, 1, 1, 1, 1, 1}, {"", 1, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("version '") + c.version + "'");
        // Each row needs a fresh graph, because the migration changes the markers and the stored
        // version in place.
        PlayerData& p = Graph(c.version);
        // Step 2 re-keys only a list that has key 1. Leaving that key out keeps the count at
        // eleven until step 3, which acts on exactly that size, so the marker belongs to step 3
        // alone.
        for (int k = 0; k <= 11; ++k)
            if (k != 1) DictSet(p.techSkillSave->skillList, k, 100 + k);  // eleven skills, no key 1
        // No worker in the sheet has id 99, so the value can only survive if step 4 did not run.
        // Otherwise worker 1, whose roomId2 is 1, takes the room.
        RoomOf(p, 2, 0).shopMgrId = 99;
        WorkerOf(p, 2).stageLv = 7;
        WorkerOf(p, 2).lv = 20;

        DiffGameVersion::HandleDiffGameVersion(p);
        EXPECT_EQ(p.Chapter(1)->taskSave->id == 1, c.s1);
        EXPECT_EQ(DictContains(*p.gameGuideRate, 106) && DictContains(*p.gameGuideRate, 107), c.s1);
        EXPECT_EQ(DictContains(*p.gameGuideRate, 108), c.s2a);
        EXPECT_EQ(p.makeFullCount == 0, c.s2);
        EXPECT_EQ(p.techSkillSave->skillList.size() == 10, c.s3);
        EXPECT_EQ(RoomOf(p, 2, 0).shopMgrId, c.s4 ? 1 : 99);
        // Steps 4 and 5 share this marker, so the rows for 1.1.9 and 1.2.1, where step 4 is off,
        // are the ones that prove step 5 by itself.
        EXPECT_EQ(WorkerOf(p, 2).stageLv == 5, c.s4 || c.s5);
        EXPECT_EQ(p.Chapter(2)->taskSave->id, 9) << "only mall 1's quests restart";
        // The version is brought up to date even when no step applied, as for 1.2.2.
        EXPECT_EQ(p.moduleRequest->gameVersion, engine::Application::Version());
    }
}

// Starts at 1.0.7, so the later steps run after step 1 and the checked values are those that come
// out of the whole chain. The room's lists are given wrong lengths on purpose: too short, empty,
// or with two cashiers where one is expected.
TEST_F(MigrationTest, Step1RebuildsMall1RoomsAndStaffLinks) {
    PlayerData& p = Graph("1.0.7");
    ClassRoomSave& r = RoomOf(p, 1, 0);
    r.salesTime = {1, 2, 3};
    r.salesMul = {4};
    r.salesCD = {};
    r.salesLv = {};
    r.cashierLv = {3, 4};
    r.customersLv = 3;
    r.shopMgrId = 8;
    // The same malformed list in mall 2 is the control: it must come out unchanged.
    RoomOf(p, 2, 0).salesTime = {1, 2, 3};
    p.gameGuideRate = Dict<int32_t, bool>{{106, true}};
    DiffGameVersion::HandleDiffGameVersion(p);

    // A list of the wrong length is rebuilt to five entries. Of {1, 2, 3} the first two values
    // stay and the rest become 0; a single value stays and is padded with zeros.
    EXPECT_EQ(r.salesTime, (std::vector<float>{1, 2, 0, 0, 0}));
    EXPECT_EQ(r.salesMul, (std::vector<float>{4, 0, 0, 0, 0}));
    EXPECT_EQ(r.salesCD, (std::vector<float>(5, 0)));
    EXPECT_EQ(r.salesLv, std::vector<int32_t>{1});
    EXPECT_EQ(r.cashierLv, std::vector<int32_t>{1});
    EXPECT_EQ(RoomOf(p, 2, 0).salesTime, (std::vector<float>{1, 2, 3})) << "step 1 repairs mall 1 only";
    // Worker 2 (room 1 of mall 1) is linked; worker 1's room 2 in mall 1 likewise.
    EXPECT_EQ(r.shopMgrId, 2);
    EXPECT_EQ(RoomOf(p, 1, 1).shopMgrId, 1);
    // The link is an optional that Graph() leaves unset, so it has to be asserted before the next
    // check dereferences it.
    ASSERT_TRUE(WorkerOf(p, 1)._classRoomId);
    EXPECT_TRUE(DictContains(*WorkerOf(p, 1)._classRoomId, 1));
    EXPECT_TRUE(DictContains(*p.gameGuideRate, 106) && !DictContains(*p.gameGuideRate, 107))
        << "flags are added only when 106 is missing";
}

TEST_F(MigrationTest, Step2RecomputesTimeLevelsStaffAndSkillKeys) {
    PlayerData& p = Graph("1.1.3");
    ClassRoomSave& r1 = RoomOf(p, 1, 0);
    // Level 5 is above the room's MaxCapacity of 2. It is cut to 2, and customersNum becomes 6
    // from the second shelf row.
    r1.customersLv = 5;
    // The time level comes from the clerks' average: (2 + 3 + 5) / 3 is 3 in whole numbers, then
    // limited to 2. The shopping time is 10.0 less one reduction of 0.5, which gives 9.5.
    r1.salesLv = {2, 3, 5};  // average 3, above MaxLevel 2
    ClassRoomSave& r2 = RoomOf(p, 1, 1);
    r2.salesLv = {};  // no clerks: level 1
    WorkerOf(p, 1).stageLv = 4;
    WorkerOf(p, 1).lv = 12;
    WorkerOf(p, 2).stageLv = 1;
    // Level 40 is above both caps this worker meets on the way, 30 in step 2 and 25 in step 4, so
    // the order of the steps shows in the result.
    WorkerOf(p, 2).lv = 40;
    // Step 2 drops keys 1 and 8. Keys 2 to 7 move down by one and those from 9 on by two, so 7
    // becomes 6, 9 becomes 7 and 12 becomes 10. Five entries remain, not eleven, so step 3 leaves
    // the list alone.
    p.techSkillSave->skillList = {{0, 10}, {1, 11}, {2, 12}, {7, 17}, {8, 18}, {9, 19}, {12, 22}};
    const engine::DateTime now = player_test::FixedNow();
    DiffGameVersion::HandleDiffGameVersion(p);

    EXPECT_EQ(r1.customersLv, 2);
    EXPECT_EQ(r1.customersNum, 6);
    EXPECT_EQ(r1.CurTimeLv, 2);
    EXPECT_FLOAT_EQ(r1.CurTime, 9.5f);
    EXPECT_EQ(r1.upTimeGold, engine::BigInteger(130));  // 100 + (2 x 10) x 1.5
    EXPECT_EQ(r2.customersNum, 5);
    EXPECT_EQ(r2.CurTimeLv, 1);
    EXPECT_FLOAT_EQ(r2.CurTime, 8.0f);
    EXPECT_EQ(r2.upTimeGold, engine::BigInteger(245));  // 200 + (1 x 20) x 2.25

    // Worker 1: 4 / 2 = 2, grade 2 lifts it to 3; cap advNeedLv x maxLevel = 20; skill 1 =
    // 1.5 + 5 x 0.5 + 5 x 1.0 + 2 x 2.0. Steps 4 and 5 keep stage 3 (3 x 5 >= 12).
    EXPECT_EQ(WorkerOf(p, 1).stageLv, 3);
    EXPECT_EQ(WorkerOf(p, 1).maxLv, 20);
    EXPECT_FLOAT_EQ(WorkerOf(p, 1)._Skill1Effect, 13.0f);
    // Worker 2: stage 1, grade 1 lifts it to 2; level capped at 30, then 25 by step 4, whose
    // stage rule gives 25 / 5 + 1 = 6; step 5 caps that at 5.
    EXPECT_EQ(WorkerOf(p, 2).lv, 25);
    EXPECT_EQ(WorkerOf(p, 2).stageLv, 5);
    // The skill value is worked out in step 2 at level 30 and stays at 9.5 although step 4 then
    // lowers the level to 25.
    EXPECT_FLOAT_EQ(WorkerOf(p, 2)._Skill1Effect, 2.0f + 30 * 0.25f);

    EXPECT_EQ(p.techSkillSave->skillList, (Dict<int32_t, int32_t>{{0, 10}, {1, 12}, {6, 17}, {7, 19}, {10, 22}}));
    // The offer's time is put one day back and its count set to 0. The test clock stands still, so
    // an exact comparison works.
    EXPECT_EQ(p.makeFullTime, now.AddDays(-1));
    EXPECT_EQ(p.makeFullCount, 0);
}

TEST_F(MigrationTest, SkillListsAreReKeyedOnlyInTheirKnownShapes) {
    struct Case {
        const char* version;
        // In the last row step 2 drops keys 1 and 8 of thirteen and leaves eleven entries, the
        // size step 3 looks for. Step 3 then drops the new key 8, which holds value 10, so the
        // values 1, 8 and 10 are gone and 11 and 12 end at keys 8 and 9.
        Dict<int32_t, int32_t> before, after;
    } cases[] = {
        // Step 2 needs key 1; without it the list stays (and 3 entries are not eleven).
        {"1.1.3", {{0, 1}, {2, 2}, {9, 3}}, {{0, 1}, {2, 2}, {9, 3}}},
        // Step 3 alone: exactly eleven entries, key 8 dropped, 9 and above shift down.
        {"1.1.7",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 9}, {9, 10}, {10, 11}}},
        {"1.1.7", {{1, 1}, {8, 8}, {9, 9}}, {{1, 1}, {8, 8}, {9, 9}}},
        // Both: thirteen skills become eleven, then ten.
        {"1.1.3",
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}},
         {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 9}, {8, 11}, {9, 12}}},
    };
    for (const auto& c : cases) {
        PlayerData& p = Graph(c.version);
        p.techSkillSave->skillList = c.before;
        DiffGameVersion::HandleDiffGameVersion(p);
        EXPECT_EQ(p.techSkillSave->skillList, c.after) << c.version;
    }
}

// Version 1.1.8 is the last that runs step 4, so steps 4 and 5 act here and the earlier ones do
// not. Levels of 5 and 9 are above the row counts of both malls' sheets, and each must come down
// to its own mall's count.
TEST_F(MigrationTest, Step4ClampsLevelsToTheMallsTablesAndRelinksManagers) {
    PlayerData& p = Graph("1.1.8");
    p.Chapter(1)->parkingSave = std::make_shared<ParkingSave>();
    p.Chapter(1)->parkingSave->Lv1F = 5;
    p.Chapter(2)->parkingSave = std::make_shared<ParkingSave>();
    p.Chapter(2)->parkingSave->Lv1F = 5;
    p.Chapter(1)->CustomerFlowLv = std::make_shared<CustomerFlowSave>();
    p.Chapter(1)->CustomerFlowLv->lv = 9;
    p.Chapter(2)->CustomerFlowLv = std::make_shared<CustomerFlowSave>();
    p.Chapter(2)->CustomerFlowLv->lv = 9;
    RoomOf(p, 1, 0).shopMgrId = 5;
    // The links map a mall to a room. Room 7 exists in neither mall, so both entries are stale and
    // must be replaced by the sheet's rooms 2 and 1.
    WorkerOf(p, 1)._classRoomId = Dict<int32_t, int32_t>{{1, 7}, {2, 7}};
    WorkerOf(p, 1).stageLv = 1;
    WorkerOf(p, 1).lv = 12;
    WorkerOf(p, 2).stageLv = 6;
    // Level 26 is one above the limit of 25, and stage 6 one above the highest stage, 5, so both
    // are cut by the smallest possible step.
    WorkerOf(p, 2).lv = 26;
    DiffGameVersion::HandleDiffGameVersion(p);

    EXPECT_EQ(p.Chapter(1)->parkingSave->Lv1F, 2);
    EXPECT_EQ(p.Chapter(2)->parkingSave->Lv1F, 3) << "counted in the repaired mall's own data set";
    EXPECT_EQ(p.Chapter(1)->CustomerFlowLv->lv, 2);
    EXPECT_EQ(p.Chapter(2)->CustomerFlowLv->lv, 1);
    EXPECT_EQ(RoomOf(p, 1, 0).shopMgrId, 2);  // worker 2's roomId1 = 1
    EXPECT_EQ(RoomOf(p, 1, 1).shopMgrId, 1);  // worker 1's roomId1 = 2
    EXPECT_EQ(RoomOf(p, 2, 0).shopMgrId, 1);  // worker 1's roomId2 = 1
    EXPECT_EQ(*WorkerOf(p, 1)._classRoomId, (Dict<int32_t, int32_t>{{1, 2}, {2, 1}}));
    // Worker 2's own link was never set and stays unset, even though room 1 of mall 1 now names
    // that worker as its manager.
    EXPECT_FALSE(WorkerOf(p, 2)._classRoomId) << "a worker without rooms is skipped";
    EXPECT_EQ(WorkerOf(p, 1).stageLv, 3) << "level 12 at stage 1: 12 / 5 + 1";
    EXPECT_EQ(WorkerOf(p, 2).stageLv, 5);
    EXPECT_EQ(WorkerOf(p, 2).lv, 25);
}

// Starts from 1.0.0 so that all the steps meet the missing records, among them the parking and
// customer flow records that Graph() never creates. None may crash, and the version must still be
// updated at the end.
TEST_F(MigrationTest, MallsWithoutTheRepairedRecordsAreSkipped) {
    PlayerData& p = Graph("1.0.0");
    p.workerSaveDic.reset();
    p.gameGuideRate.reset();
    p.techSkillSave.reset();
    p.Chapter(2)->classRoomSave.clear();
    DiffGameVersion::HandleDiffGameVersion(p);
    EXPECT_TRUE(p.workerSaveDic) << "the staff lookup creates the list";
    EXPECT_FALSE(p.gameGuideRate) << "created with every flag on first use";
    // A clamp must not create the record it looks for; a mall without parking data stays without
    // it.
    EXPECT_FALSE(p.Chapter(1)->parkingSave);
    EXPECT_EQ(p.moduleRequest->gameVersion, engine::Application::Version());
}
