#include "CarParkEnv.h"

#include "agents/AiCustomer_Move.h"
#include "engine/world/Collider.h"
#include "mall/events/SceneEvents.h"
#include "mall/events/TouchAdMgr.h"
#include "player/MallEventRecords.h"
#include "tables/AllTables.h"

using namespace park_test;
using Vantor::TouchAdMgr;

namespace {

class BusBoth : public CarParkTest, public ::testing::WithParamInterface<int> {
public:
    static SceneEvent_Bus* Bus() { return TouchAdMgr::Inst()->sceneEvent_Bus.get(); }
    static Vantor::TouchAdSave& Rec() { return *TouchAdMgr::Inst()->Record(TouchAdType::T_Bus); }
    static bool Tappable(CarAi* bus) {
        auto* c = bus->gameObject()->GetComponent<engine::Collider>();
        return c && c->enabled();
    }
};

}  // namespace

// The bus drives into the bus bay untappable; parked, it becomes tappable, the offer is marked
// started and the highlight plays over it. Claimed with 3 passengers owed, it lets one out at
// about 0, 1 and 2 s, each a super tourist, and drives away at about 3 s, back to the pool.
TEST_P(BusBoth, TheBusParksUnloadsOnePassengerASecondAndLeaves) {
    EnterMall(GetParam(), 2);
    ASSERT_NE(Bus(), nullptr);
    TouchAdMgr::Inst()->StartEvent(TouchAdType::T_Bus);
    CarAi* bus = Bus()->bus.get();
    ASSERT_NE(bus, nullptr);
    EXPECT_FALSE(Tappable(bus));
    EXPECT_EQ(Lot()->carCount, 0) << "the bus never counts in the lot";
    ASSERT_TRUE(Until([&] { return Tappable(bus); }, 90)) << "the bus never parked";
    EXPECT_LT(engine::Vector3::Distance(bus->transform()->position(), Up()->ParkingTab_Bus.parking_arr.back()->position()), 0.11f);
    EXPECT_NEAR(Rec().OverDownTime, AdsEventRight_DataGetter::GetDataByIndex(2, -1).EventDuration, 0.1f);
    ASSERT_TRUE(Bus()->car_eff);
    EXPECT_TRUE(Bus()->car_eff->isPlaying());
    EXPECT_TRUE(Up()->carList.empty());
    Rec().surplusConsumersCount = 3;
    size_t seen = Customers().size();
    Bus()->BeginDispose();
    EXPECT_FALSE(Tappable(bus));
    std::vector<float> times;
    for (int f = 0; f < 5 * 60; ++f) {
        if (Customers().size() > seen) {  // frame 0: within the claim itself
            times.push_back(static_cast<float>(f) / 60);
            seen = Customers().size();
        }
        if (bus->Driving() && times.size() == 3) break;
        engine::World::Get().Step(1.0f / 60);
    }
    ASSERT_EQ(times.size(), 3u) << (times.empty() ? -1 : times[0]) << " " << (times.size() > 1 ? times[1] : -1);
    EXPECT_NEAR(times[0], 0, 0.05f);
    EXPECT_NEAR(times[1], 1, 0.05f);
    EXPECT_NEAR(times[2], 2, 0.05f);
    for (Ai_Move* a : Customers()) EXPECT_TRUE(a->superTourist);
    EXPECT_EQ(Rec().surplusConsumersCount, 0);
    ASSERT_TRUE(Until([&] { return bus->Driving(); }, 1.2f)) << "it leaves at about 3 s";
    EXPECT_FALSE(Bus()->car_eff->isPlaying());
    ASSERT_TRUE(Until([&] { return !InPlay(bus); }, 60)) << "the bus never drove off";
    EXPECT_EQ(Up()->curCount_left, 0);
    NoParkingErrors();
}

// A claimed bus whose count is already 0 drives away at once.
TEST_P(BusBoth, AClaimedBusWithNoPassengersLeavesAtOnce) {
    EnterMall(GetParam(), 2);
    TouchAdMgr::Inst()->StartEvent(TouchAdType::T_Bus);
    CarAi* bus = Bus()->bus.get();
    ASSERT_TRUE(Until([&] { return Tappable(bus); }, 90));
    Rec().surplusConsumersCount = 0;
    const size_t before = Customers().size();
    Bus()->BeginDispose();
    EXPECT_TRUE(bus->Driving());
    Frames(2);
    EXPECT_EQ(Customers().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Malls, BusBoth, ::testing::Values(1, 2));

// The investor stands in the mall while its offer is up, then walks off the map and is put
// away; with its figure missing, the end only hides the marker and switches off the tap target.
TEST_F(CarParkTest, TheInvestorArrivesIsTappableAndWalksOffWhenTheOfferEnds) {
    EnterMall(1);
    SceneEvent_Investor* inv = TouchAdMgr::Inst()->sceneEvent_Investor.get();
    ASSERT_NE(inv, nullptr);
    ASSERT_TRUE(inv->ai);
    EXPECT_TRUE(inv->move);
    TouchAdMgr::Inst()->StartEvent(TouchAdType::T_Investor);
    EXPECT_EQ(TouchAdMgr::Inst()->Record(TouchAdType::T_Investor)->touchAdState, TouchAdState::Start);
    AiCustomer_Move* figure = inv->ai.get();
    EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
    ASSERT_NE(inv->boxCollider(), nullptr);
    EXPECT_TRUE(inv->boxCollider()->enabled());
    EXPECT_EQ(figure->gameObject()->tag(), "InvestorRole") << "taps reach the offer by this tag";
    EXPECT_TRUE(inv->headUI->activeSelf());
    inv->EventOver();
    EXPECT_FALSE(inv->headUI->activeSelf());
    EXPECT_FALSE(inv->boxCollider()->enabled());
    ASSERT_TRUE(Until([&] { return !figure->gameObject()->activeInHierarchy(); }, 90)) << "the investor never walked off";
    EXPECT_LT(engine::Vector3::Distance(figure->transform()->position(), RoadPathMgr::Existing()->parking_Remove_Path.back()->position()), 1.5f);
    // The next offer brings it back.
    TouchAdMgr::Inst()->StartEvent(TouchAdType::T_Investor);
    EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
    // A missing figure: only the marker and the tap target.
    engine::Collider* col = inv->boxCollider();
    inv->ai.reset();
    inv->EventOver();
    EXPECT_FALSE(inv->headUI->activeSelf());
    EXPECT_FALSE(col->enabled());
}
