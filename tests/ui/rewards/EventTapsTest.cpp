// The mall's timed events as the player meets them in the running game: the investor, the tour
// bus and a super customer tapped in the mall (and the investor's and the bus's side buttons)
// open their own panel with their own offer, and pay what it says; the billboard and the car
// park open the parking panel's own view.
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/MonsterEventItem.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/events/TouchAdMgr.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "support/BootedGame.h"
#include "tables/AdsEventRight.h"
#include "tables/CustomerFlow.h"
#include "tables/PictorialBook.h"

namespace {

using engine::BigInteger;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class EventTapsTest : public test_support::PlayingGame {
protected:
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static BigInteger Gold() { return Mgr()->GetGold(-1); }
    static const AdsEventRight_PropertyBase& Row(TouchAdType t) {
        return AdsEventRight_DataGetter::GetDataByIndex(static_cast<int>(t), -1);
    }
    static std::string EventName(TouchAdType t) { return LanguageMgr::GetTranstionStr(Row(t).ActivityName); }
    // The income per minute without boosts, times a factor, as the offers reckon (no tech skill
    // and no advert-free item here, so their factors are 1).
    static BigInteger Income(float factor) {
        return GlobalMethod::Multiplication(Mgr()->GetShoppingMallRevenue_NotBuff(-1), factor);
    }
    // The name of the first tappable object of `tag` in the mall (none: "").
    std::string Tappable(const std::string& tag) {
        std::istringstream in(Run("objects"));
        for (std::string line; std::getline(in, line);) {
            const auto open = line.find("  (" + tag + ")");
            if (open != std::string::npos) return line.substr(2, open - 2);
        }
        return "";
    }
    // A tap on a mall object must reach it (not a panel over it).
    void TapOn(const std::string& name) {
        const std::string r = Run("tap " + name);
        ASSERT_TRUE(Has(r, "tap " + name + ": hit ")) << r;
    }
};

TEST_F(EventTapsTest, TheInvestorTappedOffersItsPriceAndPaysIt) {
    Vantor::TouchAdMgr::Existing()->StartEvent(TouchAdType::T_Investor);
    Run("wait 2");
    const BigInteger price = Income(Row(TouchAdType::T_Investor).RewardFactor.at(0));
    ASSERT_GT(price, BigInteger(0));
    TapOn("investor");
    const std::string shown = Run("show AdsEventPanel_Left");
    EXPECT_TRUE(Has(shown, "Name_text: " + EventName(TouchAdType::T_Investor))) << shown;
    EXPECT_TRUE(Has(shown, "RewardDesc_Text: " + GlobalMethod::Inst()->NumberExtension(price))) << shown;
    // The investor's first offer is free of an advert.
    const BigInteger before = Gold();
    ASSERT_TRUE(Has(Run("press AdsEventPanel_Left Ad_Nbtn"), ": done"));
    Run("wait 1");
    EXPECT_EQ(Gold(), before + price);
    EXPECT_FALSE(Has(Run("panels"), "AdsEventPanel_Left"));
    EXPECT_FALSE(Has(Run("show MainMenuPanel"), "Time_text")) << "no speed-up was started";
}

TEST_F(EventTapsTest, TheTourBusTappedOffersItsCustomersAndPaysAfterTheAdvert) {
    Mgr()->UnlockShopRoomSave(1, -1);  // the bus comes once the second shop stands
    Vantor::TouchAdMgr::Existing()->StartEvent(TouchAdType::T_Bus);
    // The bus drives in and parks; then its offer stands (its side button shows).
    for (int i = 0; i < 60 && !Has(Run("show MainMenuPanel"), "item3_btn"); ++i) Run("wait 1");
    const std::string bus = Tappable("bus");
    ASSERT_FALSE(bus.empty()) << "the parked bus can be tapped\n" << Run("objects");
    const BigInteger reward = Income(Row(TouchAdType::T_Bus).BonusGold);
    ASSERT_GT(reward, BigInteger(0));
    TapOn(bus);
    const std::string shown = Run("show AdsEventPanel_Left");
    EXPECT_TRUE(Has(shown, "Name_text: " + EventName(TouchAdType::T_Bus))) << shown;
    EXPECT_TRUE(Has(shown, "RewardGoldCount_Text: " + GlobalMethod::Inst()->NumberExtension(reward))) << shown;
    EXPECT_TRUE(Has(shown, "[button] Ad_Nbtn \"" + LanguageMgr::GetTranstionStr(30, 6) + "\"")) << shown;
    EXPECT_TRUE(Has(shown, "RewardUpDesc_text: " +
                               LanguageMgr::GetTranstionStr(Row(TouchAdType::T_Bus).IncomeDesc,
                                                            {(*Vantor::DictFind(*Mgr()->GetAllTouchAdSaveList(-1), TouchAdType::T_Bus))->surplusConsumersCount})))
        << shown;
    const BigInteger before = Gold();
    Run("ads complete");
    ASSERT_TRUE(Has(Run("press AdsEventPanel_Left Ad_Nbtn"), ": done"));
    Run("wait 1");
    EXPECT_EQ(Gold(), before + reward);
    EXPECT_FALSE(Has(Run("show MainMenuPanel"), "Time_text")) << "no speed-up was started";
}

// The side buttons of the running investor and bus: each opens its own event's offer.
TEST_F(EventTapsTest, EachSideButtonOpensItsOwnEventsOffer) {
    Mgr()->UnlockShopRoomSave(1, -1);
    for (TouchAdType t : {TouchAdType::T_Investor, TouchAdType::T_Bus}) Vantor::TouchAdMgr::Existing()->StartEvent(t);
    for (int i = 0; i < 60 && !Has(Run("show MainMenuPanel"), "item3_btn"); ++i) Run("wait 1");
    struct Case {
        const char* button;
        TouchAdType type;
        const char* rewardLine;  // the offer's own reward line
    } cases[] = {{"item2_btn", TouchAdType::T_Investor, "RewardDesc_Text: "},
                 {"item3_btn", TouchAdType::T_Bus, "RewardGoldCount_Text: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Has(Run(std::string("press MainMenuPanel ") + c.button), ": done"));
        const std::string shown = Run("show AdsEventPanel_Left");
        EXPECT_TRUE(Has(shown, "Name_text: " + EventName(c.type))) << shown;
        EXPECT_TRUE(Has(shown, c.rewardLine)) << shown;
        Run("press AdsEventPanel_Left Close_btn");
    }
}

TEST_F(EventTapsTest, TheBillboardOpensThePublicityViewAndTheCarParkTheParkingView) {
    TapOn("Billboard");
    Run("wait 0.1");
    std::string shown = Run("show ParkingLotPanel");
    EXPECT_TRUE(Has(shown, "title_text: " + LanguageMgr::GetTranstionStr(15, 1))) << shown;
    EXPECT_TRUE(Has(shown, "UpFlow_Nbtn")) << shown;
    EXPECT_FALSE(Has(shown, "UpParking_Nbtn")) << shown;
    // The publicity view sells the flow levels at their price.
    auto flow = Mgr()->GetCustomerFlowSave(-1);
    const int lv = flow->lv;
    const BigInteger price = CustomerFlow_DataGetter::GetDataByIndex(lv - 1).upNeedGold;
    Mgr()->SetGold(price, false, -1);
    const BigInteger before = Gold();
    ASSERT_TRUE(Has(Run("press ParkingLotPanel UpFlow_Nbtn"), ": done"));
    EXPECT_EQ(flow->lv, lv + 1);
    EXPECT_EQ(Gold(), before - price);
    Run("press ParkingLotPanel Close_btn");
    Run("wait 1");  // a second tap within a second of the first is not taken

    TapOn("ParkingLot");
    Run("wait 0.1");
    shown = Run("show ParkingLotPanel");
    EXPECT_TRUE(Has(shown, "title_text: " + LanguageMgr::GetTranstionStr(15, 3))) << shown;
    EXPECT_TRUE(Has(shown, "UpParking_Nbtn")) << shown;
    EXPECT_FALSE(Has(shown, "UpFlow_Nbtn")) << shown;
}

TEST_F(EventTapsTest, ASuperCustomerTappedShowsItselfAndIsServedForItsReward) {
    // The monster events start with the mall's later shops; the first needs its card.
    Mgr()->AddPictorialBookCar(1001, -1);
    Run("wait 2.1");
    Run("press UnlockCustomerPanel bg_btn");
    Run("wait 2");
    Vantor::SceneEventMgr::Existing()->OnStart();
    Run("wait 2");
    const std::string monster = Tappable("Monster");
    ASSERT_FALSE(monster.empty()) << Run("objects");
    Vantor::MonsterEventItem* item = nullptr;
    for (auto* m : engine::World::Get().FindObjectsOfType<Vantor::MonsterEventItem>())
        if (m->gameObject()->activeInHierarchy()) item = m;
    ASSERT_NE(item, nullptr);
    auto event = (*Mgr()->GetScenEventSave(-1))[static_cast<size_t>(item->monsterID - 1)];
    ASSERT_EQ(event->RewardType, 1) << "a gold reward here";

    TapOn(monster);
    std::string shown = Run("show SuperCustomerPanel");
    const std::string name = LanguageMgr::GetTranstionStr(PictorialBook_DataGetter::GetDataByID(item->id, -1).Name);
    EXPECT_TRUE(Has(shown, "Hand_text: " + name)) << shown;
    EXPECT_TRUE(Has(shown, "Item2Prower_Text: " + GlobalMethod::Inst()->NumberExtension(event->Reward_new))) << shown;
    EXPECT_TRUE(Has(shown, "/" + GlobalMethod::Inst()->NumberExtension(engine::BigInteger(event->cambatCapacity)))) << shown;

    // Short of staff power the claim is refused; with staff enough it pays the reward.
    const BigInteger reward = event->Reward_new;
    BigInteger before = Gold();
    Run("press SuperCustomerPanel GreenBtn_Nbtn");
    EXPECT_EQ(Gold(), before);
    for (int id = 1; Mgr()->GetAllWorkerValue() < event->cambatCapacity && id < 40; ++id) Mgr()->AddWorker(id, 1, -1);
    ASSERT_GE(Mgr()->GetAllWorkerValue(), event->cambatCapacity);
    ASSERT_TRUE(Has(Run("press SuperCustomerPanel GreenBtn_Nbtn"), ": done"));
    Run("wait 1");
    EXPECT_EQ(Gold(), before + reward);
    EXPECT_FALSE(Has(Run("panels"), "SuperCustomerPanel"));
    // Served, it leaves its spot.
    EXPECT_FALSE(item->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Tappable("Monster").empty());
}

}  // namespace
