#include "agents/StandInAgents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/pool/PoolMgr.h"
#include "framework/taps/TapHandlers.h"
#include "mall/events/AiLazyUI.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::ConstMgr;
using Vantor::RoomCashierGoldUIMgr;

namespace {

class LazyTest : public events_test::EventsTest {
public:
    void SetUp() override {
        EventsTest::SetUp();
        WriteTemplate("AiLazyUI");
        RoomCashierGoldUIMgr::Inst()->OnInit();
    }
    AiCashier* Worker(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        return go->AddComponent<AiCashier>();
    }
    RoomCashierGoldUIMgr* Markers() { return RoomCashierGoldUIMgr::Inst(); }
};

}  // namespace

// One marker per lazy worker; the arrow number is the marker count - 1; the marker follows its
// worker and goes back to the pool when the laziness ends.
TEST_F(LazyTest, OneMarkerPerWorker) {
    AiCashier* a = Worker("cashierA", {1, 0, 2});
    AiCashier* b = Worker("cashierB", {4, 0, 5});
    Markers()->ShowLazyUI(a);
    Markers()->ShowLazyUI(a);
    EXPECT_EQ(Markers()->m_AiLazyUI()->size(), 1u);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.BeginLazy cashierA 0"), 2u);
    Markers()->ShowLazyUI(b);
    EXPECT_EQ(StandInCalls::Last("MainMenuPanel.BeginLazy"), "MainMenuPanel.BeginLazy cashierB 1");
    AiLazyUI* marker = a->aiLazyUI.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->ai.get(), a);
    a->transform()->setPosition({9, 0, 9});
    Frame();
    EXPECT_NEAR(engine::Vector3::Distance(marker->transform()->position(), {9, 0, 9}), 0, 1e-4);
    marker->SetDownTime(0.25f);
    EXPECT_FLOAT_EQ(marker->Fill(), 0.25f);
    Markers()->HideLazyUI(a);
    EXPECT_EQ(Markers()->m_AiLazyUI()->size(), 1u);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->ai.get(), nullptr);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.Lazyover cashierA"), 1u);
}

// The first lazy worker of a player who has not seen the lazy tutorial starts it, pointing at
// the marker; afterwards it is not requested again.
TEST_F(LazyTest, FirstLazyWorkerStartsTheTutorial) {
    AiCashier* a = Worker("cashierA", {});
    Markers()->ShowLazyUI(a);
    EXPECT_EQ(StandInCalls::Count("GuideMgr.CheckTriggerGuide 107"), 1u);
    EXPECT_EQ(GlobalMethod::Inst()->aiLazy_guide.get(), a->aiLazyUI.get());
    Vantor::DictSet(Mgr()->GetGuideRateDic(), 107, true);
    Markers()->HideLazyUI(a);
    StandInCalls::Reset();
    Markers()->ShowLazyUI(Worker("cashierB", {}));
    EXPECT_EQ(StandInCalls::Count("GuideMgr.CheckTriggerGuide"), 0u);
}

// A tap on the marker wakes the worker: camera on it, the lazy-staff panel with the worker,
// the marker hidden, taps ignored for a second.
TEST_F(LazyTest, TapWakesTheWorker) {
    AiCashier* a = Worker("cashierA", {});
    a->lazyTime = 12;
    Markers()->ShowLazyUI(a);
    Frames(2);
    AiLazyUI* marker = a->aiLazyUI.get();
    StandInCalls::Reset();
    TapHandlers::Find("lazyUI")->handler(marker->transform());
    EXPECT_FLOAT_EQ(GlobalMethod::clickTime, engine::Time::time());
    EXPECT_FLOAT_EQ(marker->clickTime, engine::Time::time());
    EXPECT_EQ(StandInCalls::calls, (std::vector<std::string>{"CameraExcursion.MoveCamera cashierA 15",
                                                             "UIMgr.ShowUI AiLazyPanel witer=cashierA",
                                                             "MainMenuPanel.Lazyover cashierA"}));
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->lazyTime, 0);
}

// The constants copy: read once per process, offlineLazy truncated toward zero.
TEST_F(LazyTest, ConstantsCopy) {
    const ConstMgr& c = ConstMgr::Get();
    EXPECT_FLOAT_EQ(c.lazyCD, 7);
    EXPECT_FLOAT_EQ(c.lazyMaxTime, 20);
    EXPECT_FLOAT_EQ(c.thiefRatio, 0.25f);
    EXPECT_FLOAT_EQ(c.thiefAwardRatio, 1.5f);
    EXPECT_EQ(c.offlineLazy, 2);
    EXPECT_EQ(c.combatUnlockRoomIndex, 4);
    EXPECT_FLOAT_EQ(c.maxTryClothTime, 5);
    EXPECT_EQ(c.color_red, (engine::Color{1, 0.302f, 0.302f, 1}));
    WriteConstants({{"lazyMaxTime", "99"}, {"offlineLazy", "[-1.7]"}});
    TableRegistry::ResetAll();
    EXPECT_FLOAT_EQ(ConstMgr::Get().lazyMaxTime, 20);  // not seen again
    ConstMgr::ResetForTests();
    EXPECT_FLOAT_EQ(ConstMgr::Get().lazyMaxTime, 99);
    EXPECT_EQ(ConstMgr::Get().offlineLazy, -1);
}
