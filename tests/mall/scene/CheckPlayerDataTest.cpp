#include "MallSceneEnv.h"

#include <sstream>

#include "mall/scene/CheckPlayerDataMgr.h"
#include "tables/AllTables.h"

using namespace mall_test;

namespace {

using CheckPlayerData = MallSceneTest;

std::shared_ptr<Vantor::ClassRoomSave> RoomAtLevel(int id, int level) {
    auto room = std::make_shared<Vantor::ClassRoomSave>(id);
    room->roomLevel = level;
    room->curRoomEarning = engine::BigInteger(1);
    room->upRoomGold = engine::BigInteger(1);
    room->successRate = 1;
    return room;
}

const StoreAreaStage_PropertyBase& Tier(int id, int t) { return StoreAreaStage_DataGetter::GetDataBySameID(id, t); }

TEST_F(CheckPlayerData, ReplacesAMissingOrEmptySaveAndAddsAMissingCurrentMall) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    for (const Case& c : {Case{"no save", [] { Mgr()->data.reset(); }},
                          Case{"no malls", [] { Data().chapterData.reset(); }},
                          Case{"empty malls", [] { Data().chapterData->clear(); }},
                          Case{"current mall absent", [] { Data().curChapter = 2; }},
                          Case{"current mall null", [] { (*Data().chapterData)[0].second.reset(); }}}) {
        TearDown();
        SetUp();
        c.damage();
        CheckPlayerDataMgr::CheckPlayerData();
        ASSERT_TRUE(Mgr()->data) << c.what;
        EXPECT_NE(Mgr()->GetChapterData(-1), nullptr) << c.what;
    }
}

TEST_F(CheckPlayerData, ClampsShopLevelsAndRecomputesIncomeAndCostsFromTheTables) {
    auto& rooms = Mgr()->GetChapterData(-1)->classRoomSave;
    rooms.clear();
    rooms = {RoomAtLevel(1, 0), RoomAtLevel(2, 150), RoomAtLevel(3, 10), RoomAtLevel(4, 9), RoomAtLevel(5, 99)};
    ASSERT_TRUE(Mgr()->GetParkingLotSave(-1));  // created on first use
    CheckPlayerDataMgr::CheckPlayerData();

    const auto& b1 = StoreAreaBasic_DataGetter::GetDataByID(1);
    EXPECT_EQ(rooms[0]->roomLevel, 1);
    EXPECT_EQ(rooms[0]->curRoomEarning, b1.InitialPrice);
    EXPECT_EQ(rooms[0]->upRoomGold, b1.UpgradeFee);
    EXPECT_EQ(rooms[0]->successRate, static_cast<float>(Tier(1, 0).DealRate)) << "a new shop's deal rate";

    EXPECT_EQ(rooms[1]->roomLevel, 100);

    // Level 10: nine earning steps and one promotion of tier 0; eight cost steps of tier 0 and
    // one of tier 1; tier 1's deal rate.
    const auto& b3 = StoreAreaBasic_DataGetter::GetDataByID(3);
    engine::BigInteger earning = b3.InitialPrice, cost = b3.UpgradeFee;
    for (int i = 0; i < 9; ++i) earning += Tier(3, 0).LevelPrice;
    earning += Tier(3, 0).AdvancePrice;
    for (int i = 0; i < 8; ++i) cost += Tier(3, 0).LevelUpCost;
    cost += Tier(3, 1).LevelUpCost;
    EXPECT_EQ(rooms[2]->curRoomEarning, earning);
    EXPECT_EQ(rooms[2]->upRoomGold, cost);
    EXPECT_EQ(rooms[2]->successRate, static_cast<float>(Tier(3, 1).DealRate));

    // Levels 9 and 99: the next upgrade is a promotion, at its own price.
    EXPECT_EQ(rooms[3]->upRoomGold, Tier(4, 0).AdvanceCostB);
    EXPECT_EQ(rooms[4]->upRoomGold, Tier(5, 9).AdvanceCostB);
}

// What the repair touches, as one text (so a difference reads plainly).
std::string Derived(const Vantor::ClassRoomSave& r) {
    std::ostringstream os;
    os << "lv " << r.roomLevel << " earn " << r.curRoomEarning.ToString() << " up " << r.upRoomGold.ToString() << " rate "
       << r.successRate << " stroll " << r.storllTime;
    return os.str();
}

// A reload must not change a sound save: a shop built and upgraded by the game's own steps comes
// out of the repair as it went in, in both malls and at the levels where the rules turn (a new
// shop, the first upgrade, before and after a promotion, the last two levels).
TEST_F(CheckPlayerData, RepairingAFreshlyBuiltShopChangesNothingAtAnyLevel) {
    for (int chapter : {1, 2}) {
        MakeCurrent(chapter);
        auto& rooms = Mgr()->GetAllShopRoomData(-1);
        for (int level : {1, 2, 9, 10, 99, 100}) {
            rooms.clear();
            for (int index = 0; index < 3; ++index) {
                // The record a build writes, then the game's own upgrade step to the level.
                rooms.push_back(std::make_shared<Vantor::ClassRoomSave>(index + 1));
                while (rooms.back()->roomLevel < level) Mgr()->UpShopRoomLevel(index, -1);
            }
            std::vector<std::string> before;
            for (const auto& r : rooms) before.push_back(Derived(*r));
            CheckPlayerDataMgr::CheckPlayerData();
            for (size_t i = 0; i < rooms.size(); ++i)
                EXPECT_EQ(Derived(*rooms[i]), before[i]) << "mall " << chapter << ", shop " << i + 1 << ", level " << level;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CheckPlayerData, LeavesAMallWithoutParkingRecordUnrepaired) {
    auto mall = Mgr()->GetChapterData(-1);
    mall->parkingSave.reset();
    mall->classRoomSave = {RoomAtLevel(1, 0)};
    CheckPlayerDataMgr::CheckPlayerData();
    EXPECT_EQ(mall->classRoomSave[0]->roomLevel, 0);
}

TEST_F(CheckPlayerData, ClampsParkingLevelsToTheTablesAndTakesTheRowsCounts) {
    const auto& r1 = ParkingLot1F_DataGetter::GetArray();
    const auto& r2 = ParkingLot2F_DataGetter::GetArray();
    ASSERT_GE(r1.size(), 2u);
    struct Case {
        int lv1, ads;
        size_t row1, row2;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1000, 1000, r1.size() - 1, r2.size() - 1}, Case{2, 1, 1, 0}}) {
        auto parking = Mgr()->GetParkingLotSave(-1);
        parking->Lv1F = c.lv1;
        parking->adsLv = c.ads;
        CheckPlayerDataMgr::CheckParkingLotData();
        EXPECT_EQ(parking->Lv1F, static_cast<int>(c.row1) + 1);
        EXPECT_EQ(parking->adsLv, static_cast<int>(c.row2) + 1);
        EXPECT_EQ(parking->parkingSpacNum_1F, r1[c.row1].num1);
        EXPECT_EQ(parking->parkingSpacNum_2F, r1[c.row1].num2);
        EXPECT_FLOAT_EQ(parking->ganZiCD, r2[c.row2].CD);
    }
}

}  // namespace
