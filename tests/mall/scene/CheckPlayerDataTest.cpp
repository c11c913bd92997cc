#include "MallSceneEnv.h"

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
    EXPECT_EQ(rooms[0]->successRate, 100);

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

    // Level 9: the next upgrade is a promotion; level 99 keeps the accumulated sum.
    EXPECT_EQ(rooms[3]->upRoomGold, Tier(4, 0).AdvanceCostB);
    engine::BigInteger sum = StoreAreaBasic_DataGetter::GetDataByID(5).UpgradeFee;
    for (int i = 2; i <= 99; ++i) sum += Tier(5, i / 10).LevelUpCost;
    EXPECT_EQ(rooms[4]->upRoomGold, sum);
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
