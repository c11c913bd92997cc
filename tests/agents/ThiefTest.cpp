#include "AgentsEnv.h"

#include "agents/AiThief.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "player/MallRoomRecords.h"

using namespace agents_test;

namespace {

// A thief in shop 0 (earning 1000, one cashier), with the thief constants of each case.
class Thief : public AgentsTest {
public:
    void SetUp() override {
        AgentsTest::SetUp();
        ASSERT_TRUE(Enter(1));
        shop = ShopRoomMgr::Existing()->room[0].get();
        ASSERT_NE(shop, nullptr);
        shop->cashierCount = 1;
        shop->shopRoomSave->curRoomEarning = engine::BigInteger(1000);
    }
    AiThief* Make(float num, float time = 2, float ratio = 0.1f) {
        auto& c = const_cast<Vantor::ConstMgr&>(Vantor::ConstMgr::Get());
        c.thiefNum = num;
        c.thiefTime = time;
        c.thiefRatio = ratio;
        AIGenerator::Inst()->SpawnThief(shop->transform(), shop);
        AiThief* t = AIGenerator::Inst()->aiThief.get();
        EXPECT_NE(t, nullptr);
        return t;
    }
    static bool PanelShown() {
        if (StandInCalls::Count("UIMgr.ShowUI AiThiefPanel")) return true;
        Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
        return ui && ui->CheckUIisShowByName("AiThiefPanel");
    }
    static void Tap(AiThief* t) { TapHandlers::Find(TagController::Name(TagTypeName::Thief))->handler(t->transform()); }
    ShopRoom* shop = nullptr;
};

}  // namespace

// Untapped, a thief makes its thefts one per interval (the first at once, on top of the share
// taken when it arrives) and then slips away: the effect plays, it goes back to its pool and no
// panel opens.
TEST_F(Thief, AnUntappedThiefStealsItsSharesAndEscapes) {
    AiThief* t = Make(4);
    EXPECT_EQ(t->thiefGold, engine::BigInteger(100)) << "curRoomEarning x thiefRatio on arrival";
    Step(1.0f / 60);
    EXPECT_EQ(t->thiefGold, engine::BigInteger(200)) << "the first theft is due at once";
    EXPECT_EQ(t->thiefNum, 1);
    Step(5.0f);
    EXPECT_EQ(t->thiefNum, 3);
    Step(1.1f);
    EXPECT_EQ(t->thiefGold, engine::BigInteger(500));
    Step(0.1f);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy()) << "gone after its last theft";
    EXPECT_FALSE(AIGenerator::Inst()->aiThief);
    EXPECT_FALSE(PanelShown());
    EXPECT_GE(StandInCalls::Count("GuideMgr.CheckTriggerGuide"), 1u) << "its tutorial is asked for";
}

// Each tap adds truncate(thiefNum x 0.25) to the count and jumps the time past the next theft.
TEST_F(Thief, TapsBringTheftsForwardAndCatchTheThief) {
    struct Case {
        float num;
        int taps;  // to the catch, after its first theft
        int loot;  // shares of 100 when caught
    };
    // With 4 thefts a tap adds one to the count (1 -> 2 -> 3, then 3 -> 4 ends it); with 3 it adds
    // nothing and only brings each theft forward: caught on the check after the third.
    for (const Case c : {Case{4, 2, 3}, Case{3, 2, 4}}) {
        AiThief* t = Make(c.num);
        // The camera's glide to the catch is seen through its recording form.
        Vantor::Served<ICameraExcursion>::Install(&CameraExcursionStandIn());
        Step(1.0f / 60);
        ASSERT_EQ(t->thiefNum, 1);
        for (int i = 0; i < c.taps; ++i) {
            EXPECT_FALSE(PanelShown()) << "num " << c.num << " tap " << i;
            Tap(t);
        }
        Step(1.0f / 60);
        EXPECT_FALSE(t->thief) << "num " << c.num;
        EXPECT_TRUE(PanelShown()) << "the catch opens the reward panel";
        EXPECT_EQ(t->thiefGold, engine::BigInteger(100 * c.loot)) << "num " << c.num;
        EXPECT_EQ(StandInCalls::Count("CameraExcursion.MoveCamera"), 1u);
        const float before = t->thiefTime;
        Tap(t);
        EXPECT_EQ(t->thiefTime, before) << "taps after the catch are ignored";
        StandInCalls::Reset();
        t->Despawn();
    }
}

// Tap jumps can carry the time past the whole run: the bars stay within [0, 1].
TEST_F(Thief, FillsStayWithinRangeAfterTapJumps) {
    AiThief* t = Make(8);
    Step(1.0f / 60);
    for (int i = 0; i < 2 && t->thief; ++i) {
        Tap(t);
        ASSERT_NE(t->thief_img.get(), nullptr);
        const float f = t->thief_img->fillAmount();
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
    }
    EXPECT_GT(t->thiefTime, 2 * 8) << "the time did run past the whole run";
}

// While the tutorial holds the thief, neither its time nor its thefts advance; its own tap
// catches it at once.
TEST_F(Thief, TheTutorialFreezesTheThiefUntilItsTap) {
    AiThief* t = Make(4);
    t->BeginGuide();
    Step(5);
    EXPECT_EQ(t->thiefNum, 0);
    EXPECT_EQ(t->thiefTime, 0);
    t->OnClick_Gudie();
    EXPECT_FALSE(t->thief);
    EXPECT_TRUE(PanelShown());
}

// A room without cashiers ends the thief on its first check.
TEST_F(Thief, NoCashierEndsTheThiefAtOnce) {
    shop->cashierCount = 0;
    AiThief* t = Make(4);
    Step(1.0f / 60);
    EXPECT_FALSE(t->thief);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());
    EXPECT_EQ(t->thiefGold, engine::BigInteger(100));
}
