// The make-full offer's gate and its floating buttons.
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/pool/PoolMgr.h"
#include "framework/topup/TopUpMgr.h"
#include "tests/framework/globalmethod/HelpersFixture.h"

using engine::BigInteger;

namespace {

// Puts one upgrade button on a panel, with three rooms and a template for the floating button, so
// that in most tests the player's gold decides whether a button appears. Nearly all calls use a
// price of 1000, and 700 gold lies inside the range for it.
class TopUpTest : public helpers_test::HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // Half the price at least, two top-ups a day, the first mall needs three shop rooms.
        SetConst({{"MakeFullGoldRote", 50}, {"MakeFullMaxCount", 2}, {"unlockMakeFullRoomId", 3}});
        WriteTopUpTemplate();
        SetRooms(3);
        parent = engine::GameObject::Create("Panel");
        upgrade = engine::GameObject::Create("UpBtn", parent->transform(), true)->AddComponent<engine::ui::Button>();
        upgrade->transform()->setPosition({4, 5, 0});
        // Counts clicks, so a test can tell that invoking the record's event reaches this button's
        // listeners.
        upgrade->onClick().AddListener([this] { ++upgrades; });
        engine::World::Get().Step(0.25f);
    }
    void TearDown() override {
        HelpersTest::TearDown();
    }

    // Packs a bare template, a name without components, into the test's data folder. The folder
    // and file names must match what the loader looks for, spelling included. A failed write ends
    // this helper only, not the test.
    void WriteTopUpTemplate() {
        const auto bundles = dir / "data/StreamingAssets/AllAssetBundles/Andriod";
        std::filesystem::create_directories(bundles);
        const std::string tpl = R"({"object": {"name": "TopUpBtn", "components": []}})";
        ASSERT_TRUE(engine::BundleArchive::Write((bundles / "topupbtn.ab").string(), Vantor::EncryptHelpTools::GetKey(),
                                                 {{"TopUpBtn.template.json", tpl}}));
    }
    // Works on the game's own list by reference and adds or removes rooms at its end, so it can
    // also take rooms away after SetUp has made three.
    void SetRooms(size_t n) {
        auto& rooms = Mgr()->GetAllShopRoomData(-1);
        while (rooms.size() < n) rooms.push_back(std::make_shared<Vantor::ClassRoomSave>());
        while (rooms.size() > n) rooms.pop_back();
    }
    // SetGold is given the difference from the present amount: going from 700 to 100 passes -600.
    void SetGoldTo(const BigInteger& target) { Mgr()->SetGold(target - Mgr()->GetGold(-1), false, -1); }

    static TopUpMgr* Top() { return TopUpMgr::Inst(); }
    // Looks for the manager's record of the button, not for a visible object; HandedOut looks at
    // the pool's side of the same thing.
    bool Shown() const { return Top()->Find(upgrade->transform()) != nullptr; }
    // Before the pool exists nothing can have been handed out, so a missing pool counts as zero.
    size_t HandedOut() const {
        const auto* pool = Vantor::PoolMgr::Inst()->FindPool("TopUpBtn");
        return pool ? pool->spwanedList.size() : 0;
    }

    engine::GameObject* parent = nullptr;
    engine::ui::Button* upgrade = nullptr;
    int upgrades = 0;
};

}  // namespace

// For a price of 1000 the 50 percent setting gives a lower bound of 500, and both 500 and 900
// still count as inside. The cases share one button and nothing is closed between them, so 901
// after 900 also checks that a button already shown is taken away and returned to the pool.
TEST_F(TopUpTest, ShownBetweenTheLowerBoundAndNinetyPercent) {
    const std::pair<int, bool> cases[] = {{0, false}, {499, false}, {500, true}, {900, true}, {901, false}, {2000, false}};
    for (const auto& [gold, shown] : cases) {
        SCOPED_TRACE(gold);
        SetGoldTo(gold);
        Top()->SetMakeFullBtn(upgrade, 1000);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(HandedOut(), shown ? 1u : 0u);
    }
}

TEST_F(TopUpTest, TheFloatingButtonSitsOnTheUpgradeButton) {
    struct Btn : ITopUpBtn {
        engine::Transform* seenFloating = nullptr;
        engine::Transform* seenUpgrade = nullptr;
        void OnShow(engine::Transform* f, engine::Transform* u) override {
            seenFloating = f;
            seenUpgrade = u;
        }
    } btn;
    // Has to be installed before the call below, because OnShow is called while the button is
    // being shown.
    Vantor::Served<ITopUpBtn>::Install(&btn);
    engine::Transform*& seenFloating = btn.seenFloating;
    engine::Transform*& seenUpgrade = btn.seenUpgrade;
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    auto record = Top()->Find(upgrade->transform());
    ASSERT_TRUE(record);
    engine::Transform* f = record->makeFullBtn.get();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->gameObject()->activeSelf());
    // The floating button is placed beside the upgrade button, under the same parent, so the
    // position 4, 5 from SetUp has to be copied to it.
    EXPECT_EQ(f->parent(), parent->transform());
    EXPECT_EQ(f->position().x, 4);
    EXPECT_EQ(f->position().y, 5);
    EXPECT_EQ(f->localScale().x, 1);
    EXPECT_EQ(seenFloating, f);
    EXPECT_EQ(seenUpgrade, upgrade->transform());
    EXPECT_EQ(Top()->m_btnTrans.get(), upgrade->transform());
    EXPECT_EQ(record->_gold, BigInteger(1000));
    // The record's click event is the upgrade button's own.
    record->_onClick->Invoke();
    EXPECT_EQ(upgrades, 1);
}

TEST_F(TopUpTest, ASecondCallKeepsOneButtonWithTheNewPrice) {
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    auto first = Top()->Find(upgrade->transform());
    auto otherEvent = std::make_shared<engine::ui::ButtonClickedEvent>();
    // The other overload, with a separate event. For 1200 the range is 600 to 1080, so 700 gold
    // keeps the button. The existing record is reused: its price changes, while its event stays
    // the one from the first call.
    Top()->SetMakeFullBtn(otherEvent, upgrade->transform(), BigInteger(1200));
    EXPECT_EQ(HandedOut(), 1u);
    auto second = Top()->Find(upgrade->transform());
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->_gold, BigInteger(1200));
    EXPECT_EQ(second->_onClick, upgrade->onClickShared());
}

// With the purchase made, a call changes nothing in either direction. At 100 gold the shown button
// stays, and once it is closed by hand, 700 gold brings no new one.
TEST_F(TopUpTest, AdvertFreePlayersGetNoButtonAndKeepAShownOne) {
    bool& adsFree = Data().storeDataSave->buyAdsFree;  // the advert-free purchase
    adsFree = false;
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    ASSERT_TRUE(Shown());
    adsFree = true;
    SetGoldTo(100);  // would close it otherwise
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());
    Top()->CloseBtn(upgrade);
    Top()->SetMakeFullBtn(upgrade, 1000);
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());
}

TEST_F(TopUpTest, NoButtonWithinAMinuteOfATopUp) {
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    ASSERT_TRUE(Shown());
    // Marks a top-up as having just happened, without going through one.
    Top()->curTime = engine::Time::time();
    SetGoldTo(100);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());  // left as it is during the pause
    // Closing by hand still works during the pause; only the gate leaves things as they are.
    Top()->CloseBtn();
    SetGoldTo(700);
    for (int i = 0; i < 236; ++i) engine::World::Get().Step(0.25f);  // 59 s
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());
    // Five more quarter seconds make 60.25 s since the top-up, just past the minute, where 59 s
    // was still too early.
    for (int i = 0; i < 5; ++i) engine::World::Get().Step(0.25f);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());
}

// Two rooms where three are needed, with gold well inside the range, so the room count is the one
// thing that holds the button back.
TEST_F(TopUpTest, TheFirstMallNeedsEnoughShopRooms) {
    SetGoldTo(700);
    SetRooms(2);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());
    // With a second mall the room count plays no part.
    Data().AddChapter(2);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());
}

// The limit is two a day. Today's count of 2 blocks the button, 1 allows it, and going back to 2
// removes the one on show.
TEST_F(TopUpTest, TheDailyCountResetsOnANewDay) {
    SetGoldTo(700);
    Data().makeFullCount = 2;
    // Dates the count to the present day; with an older date it would be reset before it is
    // compared.
    Data().makeFullTime = helpers_test::FixedNow();
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());
    Data().makeFullCount = 1;
    Top()->SetMakeFullBtn(upgrade, 1000);
    ASSERT_TRUE(Shown());
    Data().makeFullCount = 2;
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());  // used up: removed
    EXPECT_EQ(HandedOut(), 0u);

    engine::Clock::Advance(engine::TimeSpan::FromHours(12));  // the next day, 00:00
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());
    // The gate itself does the reset: it sets the count to zero and stamps the present time.
    // Midnight exactly already belongs to the new day.
    EXPECT_EQ(Data().makeFullCount, 0);
    EXPECT_EQ(Data().makeFullTime, engine::Clock::Now());
}

// A comparison of the day within the year alone could take a stamp 365 days old for today's and
// keep the used-up count.
TEST_F(TopUpTest, TheSameDayAYearLaterStillResets) {
    SetGoldTo(700);
    Data().makeFullCount = 2;
    Data().makeFullTime = helpers_test::FixedNow().AddDays(-365);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Data().makeFullCount, 0);
}

TEST_F(TopUpTest, CloseBtnReturnsButtonsToThePool) {
    auto* other = engine::GameObject::Create("UpBtn2", parent->transform(), true)->AddComponent<engine::ui::Button>();
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    Top()->SetMakeFullBtn(other, 1000);
    EXPECT_EQ(HandedOut(), 2u);
    Top()->CloseBtn(other);
    EXPECT_EQ(HandedOut(), 1u);
    EXPECT_FALSE(Top()->Find(other->transform()));
    Top()->CloseBtn(other);  // no record: nothing
    // Shows the second button again, so the call without an argument has two buttons to return.
    Top()->SetMakeFullBtn(other, 1000);
    Top()->CloseBtn();
    EXPECT_EQ(HandedOut(), 0u);
    EXPECT_TRUE(Top()->makeFullBtnDic.empty());
}

TEST_F(TopUpTest, AMissingTemplateShowsNothing) {
    std::filesystem::remove(dir / "data/StreamingAssets/AllAssetBundles/Andriod/topupbtn.ab");
    // Done after the file is removed, so the next lookup starts from the folder as it now stands.
    engine::Assets::ResetForTests();
    engine::LogCapture log;
    SetGoldTo(700);
    Top()->SetMakeFullBtn(upgrade, 1000);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains("TopUpBtn"));
}

// 22 divided by 21 is about 1.05 and the expected unit price is the whole number 1; rounding up
// would give 2.
TEST_F(TopUpTest, JewelUnitPriceOfTheThirdGoldPack) {
    // The fixture's third row: GemPrice 22, GoldDuration 21.
    EXPECT_EQ(Top()->JewelUnitPrice(), 1);
}
