// The daily gift by advert once a calendar day, and the queue of new-card pop-ups.
#include "StoreFixture.h"
#include "mall/StandInMall.h"
#include "mall/scene/ChapterSceneColl.h"
#include "tables/AppConst.h"
#include "ui/store/cards/UnlockCustomerPanel.h"

namespace store_test {
namespace {

// Ends in a slash, so a child's path can be appended directly.
const std::string kDaily = "Store2_obj/Group_rtrans/DailyGift_obj/Row/dailyGiftPack/";

TEST_F(StoreTest, DailyGiftOncePerCalendarDayByAdvert) {
    StartAdverts();
    // Entry 0 is the gem amount; entry 1 is a factor on the tuition income that gives the gold.
    const std::vector<float>& gift = Const_DataGetter::Data().DailyGiftPack;
    // Claimed on the same day of last month: a new day (the old day-of-month test refused it).
    Mgr()->data->DailyGiftPack = engine::Clock::Now().AddDays(-30);
    ASSERT_EQ(Mgr()->data->DailyGiftPack.Day(), engine::Clock::Now().AddDays(-30).Day());
    OpenStore(StoreType::S_Gift1);
    EXPECT_TRUE(Shown("StorePanel", kDaily + "shopbtn/ad_obj"));
    const int64_t gems = Mgr()->GetJewel();
    const engine::BigInteger gold = Mgr()->GetCurGold(-1);
    // Worked out before the advert, from the income at that moment, so the payout cannot influence
    // the value it is compared with.
    const engine::BigInteger expectGold = GlobalMethod::Multiplication(Mgr()->CalculatingTuitionBenefits(-1), gift[1]);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    ASSERT_EQ(Press("StorePanel", kDaily + "shopbtn"), engine::ui::PressResult::Pressed);
    // The payout comes when the advert completes and not at the press, so time has to run before
    // the balances are read.
    Run(1.2);
    EXPECT_EQ(Mgr()->GetJewel() - gems, static_cast<int64_t>(gift[0]));
    EXPECT_EQ(Mgr()->GetCurGold(-1) - gold, expectGold);
    EXPECT_EQ(TextOf("StorePanel", kDaily + "shopbtn/btn_text")->text, LanguageMgr::GetTranstionStr(32, 20));
    EXPECT_FALSE(Shown("StorePanel", kDaily + "shopbtn/ad_obj"));

    // The same day again: refused without an advert.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    // An advert is ready to complete, so a claim that was let through would pay and raise the
    // difference to twice gift[0].
    Press("StorePanel", kDaily + "shopbtn");
    Run(1.2);
    EXPECT_EQ(Mgr()->GetJewel() - gems, static_cast<int64_t>(gift[0]));
    // Tomorrow it is back.
    engine::Clock::Set(engine::Clock::Now().AddDays(1));
    OpenStore(StoreType::S_Gift1);
    EXPECT_EQ(TextOf("StorePanel", kDaily + "shopbtn/btn_text")->text, LanguageMgr::GetTranstionStr(33, 3));
}

TEST_F(StoreTest, DailyGiftAdvertThatEndsAfterTheStoreClosedPaysNothing) {
    StartAdverts();
    OpenStore(StoreType::S_Gift1);
    const int64_t gems = Mgr()->GetJewel();
    // The result has to arrive after the store is hidden; an advert that completed at once would
    // test the ordinary claim instead.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Late);
    Press("StorePanel", kDaily + "shopbtn");
    Vantor::UIMgr::Inst()->HideUI<StorePanel>();
    // Time runs on after the close, so a late payout would show up in the gems.
    Run(5);
    EXPECT_EQ(Mgr()->GetJewel(), gems);
}

class NewCardTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        test_support::UseShippedPanel("UnlockCustomerPanel");
    }
    // Returns a reference to the game's own static list, so clearing it here changes what the
    // pop-up will show.
    static std::vector<int>& Queue() { return ChapterSceneColl::unlockCardId(); }
    static UnlockCustomerPanel* Panel() { return Vantor::UIMgr::Inst()->GetUIByAllUIDic<UnlockCustomerPanel>(); }
};

TEST_F(NewCardTest, CardsUnlockedTogetherShowOneAfterAnother) {
    // The list is static and could still hold cards from earlier; one left over would be shown
    // before 1001.
    Queue().clear();
    for (int id : {1001, 1002, 1003}) Mgr()->AddPictorialBookCar(id, -1);
    Run(0.1);
    // Nothing here calls ShowUI: adding the cards is enough to bring up the panel.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<UnlockCustomerPanel>());
    EXPECT_EQ(Panel()->shownId, 1001);
    EXPECT_FALSE(Shown("UnlockCustomerPanel", "tap_Text"));
    Press("UnlockCustomerPanel", "content_obj/tap_btn");
    EXPECT_EQ(Queue().size(), 3u) << "a tap within 2 s does nothing";
    // Together with the 0.1 s above this passes the 2 s in which taps are ignored.
    Run(2.1);
    EXPECT_TRUE(Shown("UnlockCustomerPanel", "tap_Text"));
    Press("UnlockCustomerPanel", "content_obj/tap_btn");
    // The card leaves the queue at the tap, before its flight ends, so the count is already 2
    // while it flies.
    EXPECT_EQ(Queue().size(), 2u);
    Press("UnlockCustomerPanel", "content_obj/tap_btn");
    EXPECT_EQ(Queue().size(), 2u) << "ignored while the card flies";
    Run(1.6);
    EXPECT_EQ(Panel()->shownId, 1002);
    // The 2 s lock starts again with each card, so every one needs its own wait before the tap.
    Run(2.1);
    Press("UnlockCustomerPanel", "content_obj/tap_btn");
    Run(1.6);
    EXPECT_EQ(Panel()->shownId, 1003);
    Run(2.1);
    Press("UnlockCustomerPanel", "content_obj/tap_btn");
    Run(2);
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(Vantor::UIMgr::Inst()->CheckUIisShow<UnlockCustomerPanel>()) << "closed with the queue empty";
}

TEST_F(NewCardTest, ACardWaitsForAnOpenPanelToClose) {
    Queue().clear();
    OpenStore(StoreType::S_Gift1);
    Mgr()->AddPictorialBookCar(1004, -1);
    Run(1);
    // The panel already exists and holds the card, but its content stays hidden while the store is
    // open.
    EXPECT_TRUE(Panel()->checkShowUI);
    EXPECT_FALSE(Shown("UnlockCustomerPanel", "content_obj"));
    Vantor::UIMgr::Inst()->HideUI<StorePanel>();
    // No new card is added here; the waiting panel notices by itself that the store has closed.
    Run(1.2);
    EXPECT_FALSE(Panel()->checkShowUI);
    EXPECT_TRUE(Shown("UnlockCustomerPanel", "content_obj"));
    EXPECT_EQ(Panel()->shownId, 1004);
}

}  // namespace
}  // namespace store_test
