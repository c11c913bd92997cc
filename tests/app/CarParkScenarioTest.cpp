// The car park played as a player would watch it, in the booted game: with the car park
// upgraded, cars arrive, queue, park above and below, their drivers walk in and are served, and
// the cars leave; the tourist bus, once claimed, lets a passenger out each second and drives off.
// No agent is ever left standing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "agents/AIGenerator.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "mall/events/SceneEvents.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_up.h"
#include "tables/AllTables.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "support/BootGame.h"
#include "support/ProcessState.h"

namespace {

class CarParkScenario : public ::testing::Test {
protected:
    void SetUp() override {
        save = std::filesystem::temp_directory_path() / ("idlemall-carpark-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save);
        test_support::ResetProcessState();
        logId = engine::Log::Subscribe([this](engine::LogLevel, const std::string& text) {
            if (text.find("stuck agent") != std::string::npos) stuck.push_back(text);
        });
        CommandLine cl = test_support::StartOn(save);
        cl.debug = true;  // the tutorial is off: the mall runs at once
        cl.awake = true;  // a player who keeps touching: the idle watch never pauses the mall
        cl.seed = 11;
        ASSERT_NO_FATAL_FAILURE(test_support::BootGame(app, cl));
    }
    void TearDown() override {
        app.reset();
        engine::Log::Unsubscribe(logId);
        test_support::ResetProcessState();
        std::filesystem::remove_all(save);
    }
    std::string Run(const std::string& line) {
        Console c(*app);
        std::string out;
        c.Execute(line, out);
        return out;
    }
    static int Field(const std::string& text, const std::string& name) {
        std::smatch m;
        if (!std::regex_search(text, m, std::regex(name + " (-?[0-9]+)"))) return -1;
        return std::stoi(m[1]);
    }
    static int SuperTourists() {
        int n = 0;
        for (auto& h : AIGenerator::Inst()->allAi)
            if (h && h->superTourist) ++n;
        return n;
    }
    std::filesystem::path save;
    std::unique_ptr<GameApp> app;
    int logId = 0;
    std::vector<std::string> stuck;
};

}  // namespace

TEST_F(CarParkScenario, CarsParkTheirDriversAreServedAndTheBusUnloadsOneASecond) {
    Run("wait 5");
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    // The car park upgraded: both floors open, a short barrier interval.
    auto lot = mgr->GetParkingLotSave(-1);
    ASSERT_NE(lot, nullptr);
    lot->parkingSpacNum_1F = 6;
    lot->parkingSpacNum_2F = 10;
    lot->ganZiCD = 2;
    Run("wait 1500");
    const std::string map = Run("map");
    EXPECT_GT(Field(map, "cars served"), 0) << map;
    EXPECT_GT(Field(map, "parked upper") + Field(map, "lower"), 0) << "cars stand in the car park\n" << map;
    EXPECT_GE(Field(map, "cars admitted"), 0) << map;

    // The tourist bus: driven in, claimed with 3 passengers, one a second, then away.
    auto* ads = Vantor::TouchAdMgr::Inst();
    if (!ads->isBegin) ads->Init();
    ASSERT_TRUE(ads->sceneEvent_Bus);
    ads->StartEvent(TouchAdType::T_Bus);
    CarAi* bus = ads->sceneEvent_Bus->bus.get();
    ASSERT_NE(bus, nullptr);
    for (int i = 0; i < 60 && bus->Driving(); ++i) Run("wait 1");
    ASSERT_FALSE(bus->Driving()) << "the bus has parked";
    auto rec = ads->Record(TouchAdType::T_Bus);
    ASSERT_NE(rec, nullptr);
    const int before = SuperTourists();
    rec->surplusConsumersCount = 3;  // what the claimed offer owes
    ads->BeginDisposeIng(TouchAdType::T_Bus);  // the first passenger steps out at once
    EXPECT_EQ(SuperTourists(), before + 1);
    Run("wait 0.5");
    EXPECT_EQ(SuperTourists(), before + 1);
    Run("wait 1");
    EXPECT_EQ(SuperTourists(), before + 2);
    Run("wait 1");
    EXPECT_EQ(SuperTourists(), before + 3);
    EXPECT_FALSE(bus->Driving()) << "still unloading";
    Run("wait 1");
    EXPECT_TRUE(bus->Driving() || !bus->gameObject()->activeInHierarchy()) << "it drives off after the last passenger";
    Run("wait 120");
    EXPECT_FALSE(bus->gameObject()->activeInHierarchy());
    EXPECT_TRUE(stuck.empty()) << stuck.front();
}

// The main menu's parking-full hint, checked at most once a second: on only while no space is
// free on either floor, at least two cars queue and the lot can still be upgraded.
TEST_F(CarParkScenario, TheParkingFullHintNeedsAFullLotTwoQueuedCarsAndAnUpgradeLeft) {
    Run("wait 1");
    AIGenerator::Inst()->CreateAi = false;  // only the test's cars join the line
    Run("wait 60");  // the road is clear, and the hint button may show once the game has run a while
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    auto save = mgr->GetParkingLotSave(-1);
    ParkingLotMgr* lot = ParkingLotMgr::Existing();
    ASSERT_NE(lot, nullptr);
    // `show` lists only what is shown.
    auto hint = [&] { return Run("show MainMenuPanel").find("parkLot_btn") != std::string::npos; };
    struct Case {
        int freeSpaces, queued, level;  // level 0: the last row of the lot table
        bool shown;
    };
    const int rows = ParkingLot1F_DataGetter::GetArrayLenth(-1);
    for (const Case& c : {Case{0, 2, 1, true}, Case{1, 2, 1, false}, Case{0, 1, 1, false}, Case{0, 3, 0, false}}) {
        ParkingLotQueueLine* q = lot->parkingLot_up->parkingLotQueue;
        while (!q->inQueueAiList().empty()) q->FirstQueueAiExitEvent(q->inQueueAiList().front());
        lot->parkingLot_up->openGNCD = 1e6f;  // the barrier stays shut
        // No space at all, or plenty, whatever the cars still inside do meanwhile.
        save->parkingSpacNum_1F = c.freeSpaces ? 20 : 0;
        save->parkingSpacNum_2F = c.freeSpaces ? 20 : 0;
        save->Lv1F = c.level == 0 ? rows : c.level;
        for (int i = 0; i < c.queued; ++i) q->ToCheckPos(AIGenerator::Inst()->SpawnCar(0));
        Run("wait 1.5");
        EXPECT_EQ(hint(), c.shown) << c.freeSpaces << " free, " << c.queued << " queued, level " << save->Lv1F << ", vacancy "
                                   << lot->GetVacancyCount() << ", in line " << q->inQueueAiList().size();
    }
}
