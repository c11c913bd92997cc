/*
 * Gives each rule test its own data folder and a fresh player, with game tables simple enough that
 * expected results can be worked out by hand. Builders produce JSON text, Sheet encrypts it and
 * writes it over the copied fixture, and the table registry then reads from the new data path. The
 * order in SetUp matters: files first, then the path and the registry reset, then the player,
 * whose starting values come from those tables. Small accessors lead from the gateway to the
 * player's records, and TearDown deletes the folder.
 */
#pragma once
// Set-up of the rule tests: the packed table fixture copied to a folder of the test's own, with
// the sheets the rules read replaced by small sheets of round numbers (chapter 1), a new player
// held by the gateway, and no hooks set.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/helpers/EncryptHelpTools.h"
#include "support/ProcessState.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/SkillBonusMgr.h"
#include "tables/AllTables.h"
#include "tests/player/PlayerTestEnv.h"

namespace rules_test {

namespace fs = std::filesystem;

// Shops 1..3, tiers 0..9: LevelUpCost t+1, AdvanceCostB 1000(t+1), LevelPrice t+1,
// AdvancePrice 100(t+1), LeisureTime 5+t, DealRate 50+t, RepeatRate 2t.
inline std::string StageSheet() {
    // Money columns are quoted, the others are bare numbers. Shop 1 at tier 1, for example, gets
    // LevelUpCost "2", AdvanceCostB "2000", LeisureTime 6.0, DealRate 51 and RepeatRate 2.
    std::ostringstream o;
    o << "[";
    bool first = true;
    for (int s = 1; s <= 3; ++s)
        for (int t = 0; t < 10; ++t) {
            if (!first) o << ",";
            first = false;
            o << "{\"StoreID\":" << s << ",\"Tier\":" << t << ",\"LevelUpCost\":\"" << (t + 1) << "\",\"AdvanceCostB\":\""
              << 1000 * (t + 1) << "\",\"LevelPrice\":\"" << (t + 1) << "\",\"AdvancePrice\":\"" << 100 * (t + 1)
              << "\",\"LeisureTime\":" << (5 + t) << ".0,\"DealRate\":" << (50 + t) << ",\"RepeatRate\":" << 2 * t << "}";
        }
    o << "]";
    return o.str();
}

// id rows with `levels` level rows each; `row(id, lev)` gives the rest of the object.
template <class F>
std::string LevelSheet(const char* key, int ids, int levels, F row) {
    // Rows run through the levels of one id before the next id starts. `lev` counts from 0, so
    // callers that need a level column write lev + 1. `row` returns bare fields without braces or
    // an outer comma, because both are added here.
    std::ostringstream o;
    o << "[";
    bool first = true;
    for (int id = 1; id <= ids; ++id)
        for (int lev = 0; lev < levels; ++lev) {
            if (!first) o << ",";
            first = false;
            o << "{\"" << key << "\":" << id << "," << row(id, lev) << "}";
        }
    o << "]";
    return o.str();
}

// Stage rows of staff 1..6 (s1 = 10 x Skill1Pro for every one of them):
//  1: own-room percent skills (skill 1 and skill 2 id 1 at 10), shop 1
//  2: revenue multiples (skill 1 id 2 with s1 0.5, skill 3 id 2 at 0.25)
//  3: time skills (skill 1 id 8, skill 2 id 8 at 5 open, skill 3 id 8 at 7 closed, skill 4 id 4 at 20)
//  4: purchase chance (skill 1 id 5, skill 2 id 5 at 15 open, skill 3 id 5 at 99 closed, skill 4 id 6 at 12.9)
//  5: repeat purchase (skill 1 id 6 with s1 3.7, skill 2 id 6 closed, skill 3 id 6 at 4.9)
//  6: cashier (skill 1 id 4, skill 2 id 4 with a one-element effect)
inline std::string WorkerLevelSheet() {
    // Indexed by id - 1. These skill columns repeat on the three stages of a staff member; what
    // changes with the stage is appended below.
    const char* stage0[] = {
        R"("shopRoomId":1,"Skill1ID":1,"Skill1Pro":1.0,"Skill2ID":1,"Skill2Effect":[1,10],"Skill3ID":0,"Skill3Effect":[0,0],"Skill4ID":0,"Skill4Effect":[0,0])",
        R"("shopRoomId":2,"Skill1ID":2,"Skill1Pro":0.05,"Skill2ID":0,"Skill2Effect":[0,0],"Skill3ID":2,"Skill3Effect":[1,0.25],"Skill4ID":0,"Skill4Effect":[0,0])",
        R"("shopRoomId":1,"Skill1ID":8,"Skill1Pro":1.0,"Skill2ID":8,"Skill2Effect":[1,5],"Skill3ID":8,"Skill3Effect":[0,7],"Skill4ID":4,"Skill4Effect":[1,20])",
        R"("shopRoomId":1,"Skill1ID":5,"Skill1Pro":1.0,"Skill2ID":5,"Skill2Effect":[1,15],"Skill3ID":5,"Skill3Effect":[0,99],"Skill4ID":6,"Skill4Effect":[1,12.9])",
        R"("shopRoomId":1,"Skill1ID":6,"Skill1Pro":0.37,"Skill2ID":6,"Skill2Effect":[0,50],"Skill3ID":6,"Skill3Effect":[2,4.9],"Skill4ID":0,"Skill4Effect":[0,0])",
        R"("shopRoomId":1,"Skill1ID":4,"Skill1Pro":1.0,"Skill2ID":4,"Skill2Effect":[1],"Skill3ID":0,"Skill3Effect":[0,0],"Skill4ID":0,"Skill4Effect":[0,0])",
    };
    std::ostringstream o;
    o << "[";
    for (int id = 1; id <= 6; ++id)
        for (int stage = 0; stage < 3; ++stage) {
            if (id > 1 || stage > 0) o << ",";
            // Stage index 1, for example, becomes level 2 with Skill1UpAdd 1.0, value starting at
            // 2, cashierAllTime 29, cashierTimeCd 2, SalesTime 4, SalesCob 2 and workCD 6.
            o << "{\"id\":" << id << ",\"level\":" << stage + 1 << "," << stage0[id - 1]
              << ",\"Skill1UpAdd\":" << (stage == 0 ? "0.5" : "1.0") << ",\"value\":[" << 1 + stage << ",2,3,4]"
              << ",\"valueFac\":[" << (stage == 0 ? "1.5,1.5,1.5,1.5" : "2,2,2,2") << "]"
              << ",\"cashierAllTime\":" << 30 - stage << ",\"cashierTimeCd\":" << 2.5 - stage * 0.5
              << ",\"SalesTime\":" << 3 + stage << ",\"SalesCD\":2,\"SalesCob\":" << 1 + stage << ",\"workCD\":" << 5 + stage
              << "}";
        }
    o << "]";
    return o.str();
}

// Each row has one entry per staff member, at position id - 1: level 3 for staff 2 is 3 x 10 x 2 =
// 60. The six entries match the six staff of the Worker sheet.
inline std::string WorkerUpLvSheet() {
    std::ostringstream o;
    o << "[";
    for (int lv = 1; lv <= 30; ++lv) {
        if (lv > 1) o << ",";
        o << "{\"lv\":" << lv << ",\"upBaseCount\":[";
        for (int id = 1; id <= 6; ++id) o << (id > 1 ? "," : "") << "\"" << lv * 10 * id << "\"";
        o << "]}";
    }
    o << "]";
    return o.str();
}

class RulesTest : public player_test::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The process id and test name keep tests that run at the same time in separate folders.
        data = fs::temp_directory_path() /
               ("idlemall-rules-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left, as copying onto
        // existing files would fail.
        fs::remove_all(data);
        fs::copy(player_test::PackedTables(), data, fs::copy_options::recursive);
        // Must follow the copy, since it writes into the copied folder; the shared fixture stays
        // untouched.
        WriteSheets();
        engine::Application::SetDataPath(data.string());
        // Tables read earlier in the process could hold the values of another folder, so they are
        // dropped before the new player is built from the sheets.
        TableRegistry::ResetAll();
        // The effect list is static and outlives a test, so bonuses left there could change the
        // figures of the next one.
        Vantor::TechSkillEff::skillEffList.clear();
        NewPlayer();
    }
    // The base fixture is torn down before the files go. The error_code form of remove_all keeps a
    // failed deletion from throwing out of TearDown.
    void TearDown() override {
        Vantor::TechSkillEff::skillEffList.clear();
        PlayerTest::TearDown();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // `name` must be the table's own name, as the path is built from it. The folder has to exist,
    // because ofstream creates no directories; the copied fixture brings it. The stream is a
    // temporary, so the file is closed when the statement ends.
    void Sheet(const std::string& name, const std::string& json) const {
        const fs::path p = data / "Resources" / "AutoGeneratedCode" / "GameDatas" / (name + "_JsonData.txt");
        std::ofstream(p, std::ios::binary)
            << Vantor::EncryptHelpTools::GetSimpleEncyptStr(json, Vantor::EncryptHelpTools::GetKey());
    }

    void WriteSheets() const {
        // PassengerflowRatio holds offsets in percent, so -50 means 50 % of the base flow. Of
        // canteenIncomeCoe, the first value applies to the food court and the second to the
        // toilets.
        Sheet("AppConst", R"({"doubleIncomeCoe":100.0,"offlineDoubleIncomeCoe":50.0,"acceleration":50,
            "CanteenCashierTime":2.0,"canteenIncomeCoe":[1.0,0.5],"MallIncomeCoe":1.0,
            "PassengerflowRatio":[-50,-25,0,25,50],"LotteryMaxTimesEvery":5,"combatUnlockRoomIndex":2})");
        Sheet("ChapterMap", R"([{"ChapterID":1,"InitialFund":"1000","StartingAcademyStar":3},
            {"ChapterID":2,"InitialFund":"500","StartingAcademyStar":0}])");
        // Room index i uses StoreCodeID i + 1. Opening room index 1 grants 4 + 2 = 6 stars, and
        // three rows mean that index 3 is out of range.
        Sheet("StoreAreaBasic_1", R"([
            {"StoreCodeID":1,"InitialPrice":"10","UpgradeFee":"20","OpenStoreLevel":2,"UnlockSeatLevel":1,"MaxCapacity":3,"ClerkID":[1,2]},
            {"StoreCodeID":2,"InitialPrice":"30","UpgradeFee":"40","OpenStoreLevel":4,"UnlockSeatLevel":2,"MaxCapacity":3,"ClerkID":[2,1]},
            {"StoreCodeID":3,"InitialPrice":"50","UpgradeFee":"60","OpenStoreLevel":6,"UnlockSeatLevel":3,"MaxCapacity":3,"ClerkID":[1]}])");
        Sheet("StoreAreaStage_1", StageSheet());
        Sheet("ShoppingTime_1", LevelSheet("StoreID", 3, 1, [](int, int) {
                  return std::string(R"("BaseCost":"100","Growth":"10","GrowthFactor":0.5,"ShoppingTime":8.0,"LevelTimeReduction":0.5,"MaxLevel":3)");
              }));
        Sheet("ShelfUnlock_1", LevelSheet("StoreID", 3, 3, [](int, int lev) {
                  const int cap[] = {2, 3, 5};
                  return "\"CapacityTier\":" + std::to_string(lev) + ",\"VisitorCapacity\":" + std::to_string(cap[lev]) +
                         ",\"StarBonus\":" + std::to_string(lev + 1);
              }));
        // Cashier slot rows 2r-1+s: time 3 + row - 0.5 x level.
        Sheet("CashierLevel_1", LevelSheet("id", 6, 3, [](int id, int lev) {
                  // Six rows are two slots for each of three rooms. `lev` is 0 at level 1, so row
                  // 1 takes 4 s there and 3.5 s at level 2.
                  return "\"level\":" + std::to_string(lev + 1) + ",\"Skill1Effect\":" + std::to_string(3 + id - 0.5 * lev);
              }));
        Sheet("SalesLevel_1", LevelSheet("id", 2, 3, [](int id, int lev) {
                  return "\"SalesTime\":" + std::to_string(2 + 2 * id - 0.5 * lev) + ",\"SalesCD\":1.0,\"SalesCob\":[" +
                         std::to_string(1.5 + lev) + "]";
              }));
        // Staff 1 has two rooms, 2 and 3 have one, the last three have none. The 9.5 here and the
        // Skill1UpAdd of 0.5 in the first stage add up to the 10 that Skill1Pro is multiplied by.
        Sheet("Worker", R"([
            {"ID":1,"roomId1":1,"roomId2":2,"gradeType":1,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10},
            {"ID":2,"roomId1":2,"roomId2":0,"gradeType":2,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10},
            {"ID":3,"roomId1":0,"roomId2":3,"gradeType":3,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10},
            {"ID":4,"roomId1":0,"roomId2":0,"gradeType":1,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10},
            {"ID":5,"roomId1":0,"roomId2":0,"gradeType":1,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10},
            {"ID":6,"roomId1":0,"roomId2":0,"gradeType":1,"maxLevel":5,"StarLev":1,"Skill1Effect":9.5,"valueBase":[7,7,7,7],"advNeedLv":10}])");
        Sheet("WorkerLevel", WorkerLevelSheet());
        Sheet("WorkerUpLv", WorkerUpLvSheet());
        Sheet("MallSkill", R"([{"SkillId":1},{"SkillId":5},{"SkillId":11},{"SkillId":12}])");
        // The rows carry no level number, so the level can only come from a row's place among
        // those of its SkillID; keep each group in rising order.
        Sheet("MallSkillLevel", R"([
            {"SkillID":1,"EffectValue":10},{"SkillID":1,"EffectValue":20},{"SkillID":1,"EffectValue":30},
            {"SkillID":5,"EffectValue":5},{"SkillID":5,"EffectValue":10},{"SkillID":5,"EffectValue":15},
            {"SkillID":11,"EffectValue":0.5},{"SkillID":11,"EffectValue":1.0},{"SkillID":11,"EffectValue":1.5},
            {"SkillID":12,"EffectValue":10},{"SkillID":12,"EffectValue":20},{"SkillID":12,"EffectValue":30}])");
        // The 7 gives fractions in four of the five review bands, which makes the rounding up
        // visible.
        Sheet("CustomerFlow_1", R"([{"level":1,"Attribute":7},{"level":2,"Attribute":10}])");
        Sheet("ParkingLot1F_1", R"([{"lv":1,"num1":4,"num2":6,"star":1,"Attribute":7},
            {"lv":2,"num1":6,"num2":8,"star":2,"Attribute":9},{"lv":3,"num1":8,"num2":10,"star":3,"Attribute":12}])");
        Sheet("ParkingLot2F_1", R"([{"lv":1,"CD":5.0,"star":1},{"lv":2,"CD":4.0,"star":1}])");
        Sheet("FoodCourt_1", R"([{"RoomID":1,"UnlockRoomAddStart":3,"UnlockSitAddStart":2}])");
        // Prices are 10 x id + lev, so a price tells its item and level: "21" is item 2 at level
        // 2.
        Sheet("FoodCourtProp_1", LevelSheet("id", 3, 3, [](int id, int lev) {
                  return "\"lv\":" + std::to_string(lev + 1) + ",\"price\":\"" + std::to_string(id * 10 + lev) + "\"";
              }));
        Sheet("FoodCourtTime_1",
              R"([{"ID":1,"BasicCost1":"200","Increase1":"50","IncreaseRate1":0.5,"Time":10.0,"ReduceTime":0.3}])");
        Sheet("FoodCourtCashierLevel_1", LevelSheet("id", 2, 3, [](int id, int lev) {
                  return "\"level\":" + std::to_string(lev + 1) + ",\"Skill1Effect\":" + std::to_string(id + 1 - 0.25 * lev);
              }));
        Sheet("FoodCourtSalesLevel_1", LevelSheet("id", 2, 3, [](int id, int lev) {
                  return "\"level\":" + std::to_string(lev + 1) + ",\"SalesTime\":" + std::to_string(id + 2 - 0.5 * lev);
              }));
        Sheet("ToiletsBasic_1", R"([{"ID":1,"UnlockRoomAddStart":4,"UnlockSitAddStart":3,"baseTime":6.0}])");
        // Items are 5 apart and have four levels, so no price occurs twice.
        Sheet("ToiletsUp_1", LevelSheet("id", 3, 4, [](int id, int lev) {
                  return "\"lv\":" + std::to_string(lev + 1) + ",\"price\":\"" + std::to_string(id * 5 + lev) +
                         "\",\"UpProbAddStart\":" + std::to_string(id);
              }));
        Sheet("ToiletsTime_1",
              R"([{"ID":1,"BasicCost1":"100","Increase1":"20","IncreaseRate1":0.25,"Time":6.0,"ReduceTime":0.5}])");
        Sheet("ToiletsSalesLevel_1", LevelSheet("id", 2, 3, [](int id, int lev) {
                  return "\"level\":" + std::to_string(lev + 1) + ",\"SalesTime\":" + std::to_string(4 + id - 0.5 * lev);
              }));
        Sheet("VendingPropsLevel_1", LevelSheet("ItemID", 3, 3, [](int id, int lev) {
                  return "\"CurrentLevel\":" + std::to_string(lev + 1) + ",\"GoldIncomeBonus\":\"" +
                         std::to_string(id * 100 + lev) + "\"";
              }));
        Sheet("AdsEventLeft_1", R"([{"SpecialEventID":1,"EventDuration":120},{"SpecialEventID":2,"EventDuration":300}])");
        Sheet("AdsEventLeft2_1", R"([{"ID":1},{"ID":2},{"ID":3}])");
        Sheet("AdsEventRight_1", R"([{"EventID":1,"FirstFree":1},{"EventID":2,"FirstFree":0},{"EventID":3,"FirstFree":0}])");
        Sheet("SuperCustomer1_1", R"([{"ChallengeID":1,"MinCombatReq":100,"FloatUpperBound":10,"FloatLowerBound":20,
            "RewardTypeFlag":1,"RewardValue":2.5}])");
        Sheet("Quest_1", R"([{"MissionID":1,"CategoryID":7},{"MissionID":2,"CategoryID":7},{"MissionID":3,"CategoryID":8}])");
        Sheet("BubbleSystem_1", R"([{"FeedbackCauseID":1,"RelatedEmoticon":1},{"FeedbackCauseID":2,"RelatedEmoticon":3}])");
    }

    Vantor::PlayerData& P() { return *Mgr()->data; }
    // The mall must exist, as the pointer is followed without a check: call AddChapter(2) before
    // using mall 2.
    Vantor::ChapterData& Mall(int ch = 1) { return *P().Chapter(ch); }
    // at() throws for a room that is not unlocked instead of reading past the list.
    Vantor::ClassRoomSave& Room(int index) { return *Mall().classRoomSave.at(static_cast<size_t>(index)); }
    static Vantor::SkillBonusMgr* Rules() { return Vantor::SkillBonusMgr::Inst(); }
    // Owns staff `id` (room links as AddWorker makes them).
    void Own(int id) { Mgr()->AddWorker(id, 1, -1); }

    fs::path data;
};

}  // namespace rules_test
