// The second mall as a player meets it: unlocked and entered by presses on the chapter map, its
// introduction followed on its overlay, its shops built and upgraded and its toilets and food
// court built by taps (fixture saves at the sixth and the eighth shop), and round trips between
// the two malls that leave both whole.
#include <algorithm>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// Lines the game writes at error level on purpose (the notch check at every mall start, the
// language loaded, the pool trim's start); every other error-level line is a fault.
bool IsStatusNote(const std::string& line) {
    for (const char* note : {"刘海屏检测：", "加载多语言成功", "开始清理池子"})
        if (line.rfind(note, 0) == 0) return true;
    return false;
}

class SecondMall : public PlayThrough {
protected:
    void SetUp() override {
        PlayThrough::SetUp();
        logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error && !IsStatusNote(text)) errors.push_back(text);
        });
    }
    // A fixture save loaded, and what its start logged set aside: the test counts what the play
    // after it logs.
    void Load(const std::string& fixture) {
        LoadFixture(fixture);
        errors.clear();
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        PlayThrough::TearDown();
    }

    static std::string Scene() { return engine::World::Get().ActiveScene()->name(); }

    // After a press that changes malls: the loading scene, then the mall's set-up.
    void WaitForMall(int chapter) {
        const std::string want = "Chapter_" + std::to_string(chapter);
        for (int i = 0; i < 120 && Scene() != want; ++i) Wait(0.5);
        ASSERT_EQ(Scene(), want) << Status();
        Wait(3);
    }

    // The chapter map from the HUD; the press on mall N's enter button.
    void EnterByMap(int chapter) {
        Press("MainMenuPanel", "Map_btn");
        ASSERT_TRUE(IsShown("ChapterMapPanel")) << Panels();
        Press("ChapterMapPanel", "items/mapItem" + std::to_string(chapter - 1) + "/green_Btn");
        WaitForMall(chapter);
    }

    // The welcome-back screen, when the mall brings it, collected.
    void CollectWelcomeBack() {
        if (!IsShown("OfflineEarningsPanel")) return;
        Press("OfflineEarningsPanel", "Continue_btn");
        Wait(1);
    }

    // The rows of `map` that name the mall's rooms (place, kind, state, level), without the live
    // figures after them.
    std::string Rooms() {
        std::istringstream in(Map());
        std::string out;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string place, kind;
            words >> place >> kind;
            if (kind != "ShopRoom" && kind != "Wc" && kind != "canteen" && kind != "vending") continue;
            std::string row = place + " " + kind;
            for (std::string w; words >> w && w != "customers" && w != "men" && w != "build" && w != "uses";) row += " " + w;
            out += row + "\n";
        }
        return out;
    }

    // The `map` row of a facility ("Wc", "canteen", "vending").
    std::string FacilityRow(const std::string& kind) {
        std::istringstream in(Map());
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string place, k;
            words >> place >> k;
            if (k == kind) return l;
        }
        return "";
    }

    // Who works where (`staff`: room, its id, kind, slot; without what each is doing now).
    std::string StaffRecord() {
        std::istringstream in(Staff());
        std::vector<std::string> rows;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string room, id, kind, slot;
            words >> room >> id >> kind >> slot;
            rows.push_back(room + " " + id + " " + kind + " " + slot);
        }
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (auto& r : rows) out += r + "\n";
        return out;
    }

    void ExpectNoErrors() {
        for (const auto& e : errors) ADD_FAILURE() << "error-level line: " << e;
        errors.clear();
    }

    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(SecondMall, TheMapsUnlockOpensTheSecondMallAndItsIntroductionLeadsIntoIt) {
    Load("chapter2_affordable");
    ASSERT_FALSE(HasFatalFailure());
    const engine::BigInteger before = Gold();
    const auto& second = ChapterMap_DataGetter::GetDataByID(2);
    Press("MainMenuPanel", "Map_btn");
    ASSERT_TRUE(IsShown("ChapterMapPanel")) << Panels();
    const std::string map = Show("ChapterMapPanel");
    EXPECT_NE(map.find("Unlock_Btn"), std::string::npos) << map;
    Press("ChapterMapPanel", "items/mapItem1/Unlock_Btn");
    WaitForMall(2);
    ASSERT_FALSE(HasFatalFailure());
    // The first mall paid the price.
    EXPECT_EQ(Vantor::PlayerDataMgr::Existing()->GetGold(1), before - second.UnlockedVIPCount);
    ASSERT_TRUE(FollowTutorialUntil("Welcome to your second mall, by the sea!"));
    FollowTutorial();
    Wait(2);
    EXPECT_TRUE(IsShown("MainMenuPanel")) << Panels();
    EXPECT_FALSE(IsShown("GameGuidePanel")) << Show("GameGuidePanel");
    EXPECT_GE(ShopLevel(1), 1) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, AtTheSixthShopATapUpgradesTheFirstShopAndATapOnTheToiletsSignBuildsThem) {
    Load("chapter2_six_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    EXPECT_NE(FacilityRow("Wc").find("buildable"), std::string::npos) << Map();
    EXPECT_NE(FacilityRow("Wc").find("build sign: ready"), std::string::npos) << Map();
    // The first shop's panel by a tap on it; its upgrade by a press.
    const int before = ShopLevel(1);
    Tap("ShopRoom0");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    const std::string panel = Show("StoreRoomPanel");
    const double price = Amount(WidgetText(panel, "UpRoomGold_text"));
    ASSERT_GT(price, 0) << panel;
    ASSERT_LT(price, Gold().ToDouble()) << panel;
    Press("StoreRoomPanel", "UpRoom_Nbtn");
    EXPECT_EQ(ShopLevel(1), before + 1) << Map();
    Press("StoreRoomPanel", "Close_btn");
    Wait(1);
    // The toilets by a tap on their build sign.
    Tap("WaitOpen_Toilets0");
    Wait(5);
    EXPECT_NE(FacilityRow("Wc").find(" open "), std::string::npos) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, AtTheEighthShopATapOnTheFoodCourtsSignBuildsIt) {
    Load("chapter2_eight_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    EXPECT_NE(FacilityRow("Wc").find(" open "), std::string::npos) << Map();
    EXPECT_NE(FacilityRow("canteen").find("build sign: ready"), std::string::npos) << Map();
    Tap("WaitOpen_CanteenRoom");
    Wait(5);
    EXPECT_NE(FacilityRow("canteen").find(" open "), std::string::npos) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, ThreeRoundTripsBetweenTheMallsKeepBothMallsGoldRoomsAndStaff) {
    Load("chapter2_eight_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    std::map<int, std::string> rooms, staff;
    std::map<int, engine::BigInteger> gold;
    rooms[2] = Rooms();
    staff[2] = StaffRecord();
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE("round trip " + std::to_string(trip));
        for (int chapter : {1, 2}) {
            const int from = 3 - chapter;
            gold[from] = mgr->GetGold(from);
            EnterByMap(chapter);
            ASSERT_FALSE(HasFatalFailure());
            CollectWelcomeBack();
            // The mall left behind kept its gold; the one entered has every room and worker it had.
            EXPECT_GE(mgr->GetGold(from), gold[from]) << "mall " << from;
            if (rooms.count(chapter)) {
                EXPECT_EQ(Rooms(), rooms[chapter]) << "mall " << chapter;
                EXPECT_EQ(StaffRecord(), staff[chapter]) << "mall " << chapter;
            } else {
                rooms[chapter] = Rooms();
                staff[chapter] = StaffRecord();
            }
            EXPECT_GE(mgr->GetGold(chapter), gold.count(chapter) ? gold[chapter] : engine::BigInteger(0)) << "mall " << chapter;
            Wait(20);  // customers come, try clothes on and leave
            ExpectNoErrors();
        }
    }
    EXPECT_EQ(Scene(), "Chapter_2");
}

}  // namespace
