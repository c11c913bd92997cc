#include "CarParkEnv.h"

#include <set>
#include <tuple>

#include "engine/ui/Graphic.h"
#include "engine/world/Animation.h"
#include "framework/pool/PoolMgr.h"
#include "mall/scene/ChapterSceneColl.h"

using namespace park_test;

namespace {

bool Played(const engine::Handle<engine::Animator>& a, const std::string& state) {
    if (!a) return false;
    return std::find(a->played.begin(), a->played.end(), state) != a->played.end();
}

class CarParkBoth : public CarParkTest, public ::testing::WithParamInterface<int> {};

}  // namespace

// A car from the road: it queues, passes the entry barrier (which opens and closes behind it),
// backs into an upper space, its driver walks to the mall; when the driver comes back the driver
// is removed, the car drives out through the exit barrier and goes back to the pool.
TEST_P(CarParkBoth, ACarParksOnTheUpperFloorAndLeavesWhenItsDriverReturns) {
    EnterMall(GetParam());
    Save().parkingSpacNum_1F = 0;
    Save().parkingSpacNum_2F = 4;
    CarAi* car = NewCar();
    ASSERT_NE(car, nullptr);
    Lot()->GeneratorCar(car, 2);
    EXPECT_TRUE(car->isUpLot);
    ASSERT_TRUE(Until([&] { return car->sitIndex >= 0; }, 40)) << "the car never passed the barrier";
    EXPECT_EQ(Lot()->carCount, 1);
    EXPECT_TRUE(Played(Up()->ganZiAnima_right, "open"));
    EXPECT_TRUE(Played(Up()->ganZiAnima_right, "close"));
    EXPECT_EQ(Up()->curCount_right, 0);
    ParkingTab& tab = Up()->ParkingTabList[static_cast<size_t>(car->sitIndex)];
    EXPECT_EQ(tab.Car.get(), car);
    EXPECT_EQ(Lot()->GetCurAllCarNum(), 1) << "counted from the moment its space is assigned";
    ASSERT_TRUE(Until([&] { return tab.ai.get() != nullptr; }, 40)) << "the car never reached its space";
    EXPECT_LT(engine::Vector3::Distance(car->transform()->position(), tab.parking_arr.back()->position()), 0.11f);
    Ai_Move* driver = tab.ai.get();
    EXPECT_EQ(driver->sourceType, SourceType::parking_up);
    EXPECT_EQ(driver->carAi, car);
    Frames(3);
    EXPECT_GT(engine::Vector3::Distance(driver->transform()->position(), tab.sitdownCar.Item1->position()), 1.0f)
        << "the driver walks off towards the mall";
    // The driver comes back.
    RoadPathMgr::Existing()->AiGoOut(driver);
    ASSERT_TRUE(Until([&] { return !InPlay(car); }, 90)) << "the car never drove out";
    EXPECT_EQ(Lot()->carCount, 0);
    EXPECT_FALSE(tab.Car);
    EXPECT_FALSE(tab.ai);
    EXPECT_TRUE(Up()->carList.empty());
    EXPECT_TRUE(Played(Up()->ganZiAnima_left, "open"));
    EXPECT_EQ(Up()->curCount_left, 0);
    EXPECT_TRUE(Customers().empty()) << "the driver is removed when the car leaves";
    NoParkingErrors();
}

// A car sent down the ramp is put away at the bottom; its driver comes up to the mall (every
// 0.5 s in chapter 1, by a lift in chapter 2); going home the driver walks down and one car
// comes up the exit ramp and out, and only then do the counts drop.
TEST_P(CarParkBoth, ACarParksBelowAndItsDriverTakesTheLiftBothWays) {
    const int ch = GetParam();
    EnterMall(ch);
    Save().parkingSpacNum_1F = 4;
    Save().parkingSpacNum_2F = 0;
    CarAi* car = NewCar();
    Lot()->GeneratorCar(car, 2);
    ASSERT_TRUE(Until([&] { return Down()->carCount == 1; }, 60)) << "the car never reached the bottom of the ramp";
    EXPECT_FALSE(InPlay(car));
    EXPECT_EQ(Lot()->carCount, 1);
    EXPECT_EQ(Lot()->GetCurAllCarNum(), 1);
    ASSERT_EQ(Customers().size(), 1u);
    Ai_Move* driver = Customers()[0];
    EXPECT_EQ(driver->sourceType, SourceType::parking_down);
    ASSERT_TRUE(Until([&] { return driver->transform()->position().y > -99; }, 12)) << "the driver never came up";
    if (ch == 2) { EXPECT_GE(driver->elevatorIndex_door, 0); }
    Frames(1);
    RoadPathMgr::Existing()->AiGoOut(driver);
    ASSERT_TRUE(Until([&] { return Lot()->carCount == 0; }, 120)) << "no car came up for the departing driver";
    EXPECT_EQ(Down()->carCount, 0);
    EXPECT_EQ(Down()->elevator_Car, 0);
    EXPECT_TRUE(Customers().empty());
    EXPECT_TRUE(Played(Up()->ganZiAnima_left, "open")) << "cars from below leave through the exit barrier too";
    if (ch == 2) {
        bool opened = false;
        for (auto& a : Down()->ElevatorAnima_chapter2) opened = opened || Played(a, "open");
        EXPECT_TRUE(opened) << "a lift door opened";
    }
    NoParkingErrors();
}

INSTANTIATE_TEST_SUITE_P(Malls, CarParkBoth, ::testing::Values(1, 2));

// The space choice of a car that passed the barrier: the lowest free odd space or the lowest free
// even space, then with a second coin (or when nothing is free above) down the ramp while the
// lower floor has room; nothing when neither floor has room.
TEST_F(CarParkTest, SpaceChoiceRules) {
    EnterMall(1);
    struct Case {
        int f2;
        std::set<int> busy;
        int room1F;  // free lower spaces
        std::set<std::string> outcomes;
    };
    const Case cases[] = {
        {0, {}, 2, {"down"}},
        {6, {1, 3, 5}, 0, {"0"}},
        {6, {0, 2, 4}, 0, {"1"}},
        {6, {}, 0, {"0", "1"}},
        {6, {1}, 0, {"0", "3"}},
        {6, {}, 2, {"0", "1", "down"}},
        {6, {0, 1, 2, 3, 4, 5}, 2, {"down"}},
        {6, {0, 1, 2, 3, 4, 5}, 0, {"none"}},
    };
    CarAi* blocker = NewCar();
    for (const Case& c : cases) {
        Save().parkingSpacNum_2F = c.f2;
        Save().parkingSpacNum_1F = c.room1F;
        std::set<std::string> seen;
        for (int trial = 0; trial < 60; ++trial) {
            for (auto& t : Up()->ParkingTabList) t.Car.reset();
            for (int j : c.busy) Up()->ParkingTabList[static_cast<size_t>(j)].Car = engine::Handle<CarAi>(blocker);
            Up()->carList.clear();
            CarAi* car = NewCar();
            car->transform()->setPosition(Queue()->EnterDoor_Path2.back()->position());
            Up()->GoToParkingLot(car);
            if (car->sitIndex >= 0) seen.insert(std::to_string(car->sitIndex));
            else if (!car->targetLineList.empty() && car->targetLineList.back().get() == Queue()->Enter_DownPath.back()) seen.insert("down");
            else seen.insert("none");
            car->Stop();
            Vantor::PoolMgr::Inst()->Despawn(car->transform());
        }
        std::string want;
        for (auto& s : c.outcomes) want += s + " ";
        EXPECT_EQ(seen, c.outcomes) << "free spaces " << c.f2 << ", lower room " << c.room1F << ", expected " << want;
    }
}

// Two cars admitted in quick succession never receive the same space.
TEST_F(CarParkTest, TwoCarsNeverShareASpace) {
    EnterMall(1);
    Save().parkingSpacNum_1F = 0;
    Save().parkingSpacNum_2F = 2;
    CarAi* a = NewCar();
    CarAi* b = NewCar();
    Up()->GoToParkingLot(a);
    Up()->GoToParkingLot(b);
    ASSERT_GE(a->sitIndex, 0);
    ASSERT_GE(b->sitIndex, 0);
    EXPECT_NE(a->sitIndex, b->sitIndex);
    EXPECT_EQ(Up()->carList.size(), 2u);
}

// Five slots: a sixth car is turned away; admitting the head moves the others up one slot and
// restarts the barrier interval; a car reaching an empty line while the barrier is free drives
// straight through without restarting it.
TEST_F(CarParkTest, QueueSlotsMoveUpAndTheBarrierKeepsItsInterval) {
    EnterMall(1);
    Save().parkingSpacNum_1F = 0;
    Save().parkingSpacNum_2F = 10;
    Save().ganZiCD = 3;
    ASSERT_EQ(Queue()->QueueCount_max, 5);
    Up()->openGNCD = 1000;  // the barrier is shut for now
    std::vector<CarAi*> cars;
    for (int i = 0; i < 6; ++i) cars.push_back(NewCar());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Queue()->ToCheckPos(cars[static_cast<size_t>(i)]));
        EXPECT_EQ(cars[static_cast<size_t>(i)]->queueIndex, i) << "cars driving to their slot count for later ones";
    }
    EXPECT_FALSE(Queue()->ToCheckPos(cars[5])) << "the line is full";
    EXPECT_EQ(Queue()->GetVacancyCount(), 0);
    Frames(1);
    Up()->openGNCD = 0;
    Frames(1.0f / 60);
    EXPECT_EQ(Lot()->carCount, 1) << "one car per barrier interval";
    EXPECT_NEAR(Up()->openGNCD, 3, 0.05f);
    ASSERT_EQ(Queue()->inQueueAiList().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Queue()->inQueueAiList()[static_cast<size_t>(i)]->queueIndex, i);
    EXPECT_TRUE(Queue()->ToCheckPos(cars[5]));
    EXPECT_EQ(cars[5]->queueIndex, 4);
    // Not before the interval is over; then the next head goes in.
    Frames(2.8f);
    EXPECT_EQ(Lot()->carCount, 1);
    EXPECT_TRUE(Until([&] { return Lot()->carCount == 2; }, 10));
    // An empty line and a free barrier: straight through, the interval is not restarted.
    while (!Queue()->inQueueAiList().empty()) Queue()->FirstQueueAiExitEvent(Queue()->inQueueAiList().front());
    Up()->openGNCD = -1;
    const int before = Lot()->carCount;
    CarAi* lone = NewCar();
    EXPECT_TRUE(Queue()->ToCheckPos(lone));
    EXPECT_TRUE(Queue()->inQueueAiList().empty());
    EXPECT_EQ(Lot()->carCount, before + 1);
    EXPECT_LE(Up()->openGNCD, 0);
}

// A car that finds the line full drives the turn-away road and goes back to the pool.
TEST_F(CarParkTest, ACarFindingTheLineFullIsTurnedAway) {
    EnterMall(2);
    Up()->openGNCD = 1000;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Queue()->ToCheckPos(NewCar()));
    CarAi* late = NewCar();
    Lot()->GeneratorCar(late, 2);
    ASSERT_TRUE(Until([&] { return !InPlay(late); }, 60));
    EXPECT_EQ(Lot()->carCount, 0);
    EXPECT_EQ(Queue()->inQueueAiList().size(), 5u);
}

// The vacancy over the entrance: both floors' open spaces less the admitted cars; never below 0.
TEST_F(CarParkTest, VacancyTextAndLockedSpaceMarkers) {
    EnterMall(1);
    Save().parkingSpacNum_1F = 2;
    Save().parkingSpacNum_2F = 4;
    Lot()->OnInit();
    auto& marks = Gen()->parkingLotLvTab;
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_FALSE(marks[0]->activeSelf());
    EXPECT_FALSE(marks[1]->activeSelf());
    EXPECT_TRUE(marks[2]->activeSelf()) << "pairs not yet opened show their marker";
    engine::ui::Text* text = ChapterSceneColl::Ins()->ParkingText_Up.get();
    ASSERT_NE(text, nullptr);
    for (auto [cars, shown, green] : {std::tuple{0, "6", true}, std::tuple{5, "1", true}, std::tuple{6, "0", false},
                                      std::tuple{9, "0", false}}) {
        Lot()->carCount = cars;
        Lot()->CheckParkingLot();
        EXPECT_EQ(text->text, shown) << cars << " cars";
        EXPECT_EQ(text->color == ParkingLotMgr::green, green) << cars << " cars";
    }
}

// Chapter 2: more departing customers than a lift has wait slots still all go down in turn
// (at most 10 an opening) and a car leaves for each of them.
TEST_F(CarParkTest, DepartingCustomersBeyondTheWaitSlotsStillTakeTheLift) {
    EnterMall(2);
    ASSERT_EQ(Down()->waitElevator[0].size(), 3u);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        Ai_Move* ai = Gen()->CreateAiModel(nullptr);
        ai->sourceType = SourceType::parking_down;
        ai->transform()->setPosition(RoadPathMgr::Existing()->out_parkingDoor_Path[0]->position());
        Lot()->GotoWaitElevator(ai, 0);
    }
    Down()->carCount = n;
    Lot()->carCount = n;
    ASSERT_TRUE(Until([&] { return Customers().empty(); }, 90)) << Customers().size() << " left standing";
    ASSERT_TRUE(Until([&] { return Lot()->carCount == 0; }, 30)) << "a car leaves for each";
    EXPECT_EQ(Down()->carCount, 0);
    for (const auto& slot : Down()->waitElevator[0]) EXPECT_FALSE(slot.ai);
    NoParkingErrors();
}
