// The top-up offer: the shortfall rule, the upgrade pressed afterwards, the gem price once the
// day's top-ups are used up, and the floating button that opens it.
#include "tests/support/TestPaths.h"
#include <fstream>
#include <sstream>

#include "StoreFixture.h"
#include "engine/core/SceneLoader.h"
#include "framework/topup/TopUpMgr.h"
#include "tables/AppConst.h"
#include "ui/store/topup/TopUpPanel.h"

namespace store_test {
namespace {

// Each test starts from the shop fixture with the TopUpPanel layout in use and a record priced at
// 1000 gold. The record's click event only counts into upgrades, so a test can tell whether the
// upgrade was pressed and how many times.
class TopUpTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        test_support::UseShippedPanel("TopUpPanel");
        StartAdverts();
        record = std::make_shared<MakeFull>();
        record->_gold = engine::BigInteger(1000);
        record->_onClick = std::make_shared<engine::ui::ButtonClickedEvent>();
        record->_onClick->AddListener([this] { ++upgrades; });
    }
    // SetGold takes a change, not a total, so the difference from the gold in hand is passed: with
    // 1000 held, GoldTo(900) hands over -100.
    static void GoldTo(int64_t g) { Mgr()->SetGold(engine::BigInteger(g) - Mgr()->GetCurGold(-1), false, -1); }
    TopUpPanel* Show() {
        Vantor::UIMgr::Inst()->ShowUI<TopUpPanel>(std::make_shared<TopUpPanelData>(record));
        Run(0.05);
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<TopUpPanel>();
    }
    // The outcome has to be set before the press that plays the advert. The second Run gives the
    // advert time to finish and its reward time to arrive before the caller checks anything.
    void WatchAndRun() {
        Run(1.1);  // one advert request a second
        AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
        Press("TopUpPanel", "Ads_nbtn");
        Run(1);
    }
    std::shared_ptr<MakeFull> record;
    int upgrades = 0;
};

// With 900 of the 1000 price in hand the panel offers 100, which brings the gold to exactly 1000.
// It stays there because the record's event only counts and takes no payment.
TEST_F(TopUpTest, TheAdvertFillsTheShortfallThenUpgrades) {
    GoldTo(900);
    Show();
    EXPECT_EQ(TextOf("TopUpPanel", "MakeCount_Text")->text, GlobalMethod::Inst()->NumberExtension(engine::BigInteger(100)));
    EXPECT_TRUE(Shown("TopUpPanel", "Ads_nbtn/adsIcon_obj"));
    WatchAndRun();
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(1000)) << "the gold equals the price";
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Mgr()->data->makeFullCount, 1);
    EXPECT_FALSE(Vantor::UIMgr::Inst()->CheckUIisShow<TopUpPanel>());
}

// There is no shortfall at 1200, so the grant is 1000 / 10 = 100, which gives 1300.
TEST_F(TopUpTest, GoldAlreadyEnoughAddsATenthOfThePriceAndStillUpgrades) {
    GoldTo(1200);
    Show();
    WatchAndRun();
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(1300));
    EXPECT_EQ(upgrades, 1);
}

TEST_F(TopUpTest, AdvertFreeWithTheDayUsedUpCostsGemsOrNothingHappens) {
    const int max = Const_DataGetter::Data().MakeFullMaxCount;
    const int price = Const_DataGetter::Data().MakeFullNeedJewel;
    Mgr()->GetStoreData()->buyAdsFree = true;
    Mgr()->data->makeFullCount = max;
    GoldTo(900);
    // Leaves one gem less than the price, so the first press must change nothing. The single gem
    // added later makes the balance exact, and the second press takes it to 0.
    Mgr()->SetJewel(price - 1 - Mgr()->GetJewel(), false);
    Show();
    EXPECT_EQ(TextOf("TopUpPanel", "Ads_nbtn/AdsBtn_Text")->text, std::to_string(price));
    Press("TopUpPanel", "Ads_nbtn");
    EXPECT_EQ(upgrades, 0) << "too few gems: nothing";
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(900));
    Mgr()->SetJewel(1, false);
    Press("TopUpPanel", "Ads_nbtn");
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(1000));
}

TEST_F(TopUpTest, TheFloatingButtonTakesTheUpgradeButtonsSizeAndOpensThePanel) {
    std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/Bundles/TopUpBtn/TopUpBtn.template.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Template tmpl = engine::SceneLoader::ParseTemplate(text.str(), "TopUpBtn");
    ASSERT_TRUE(tmpl);
    engine::GameObject* floating = engine::SceneLoader::Instantiate(tmpl);
    ASSERT_NE(floating, nullptr);
    engine::GameObject* upgrade = engine::GameObject::Create("UpBtn", nullptr, true);
    upgrade->rectTransform()->sizeDelta = {222, 88};
    // Filed under the instance id of the same transform that OnShow gets as its second argument,
    // which ties the floating button to this record. The entry must be in place before OnShow
    // runs.
    TopUpMgr::Inst()->makeFullBtnDic[upgrade->transform()->InstanceId()] =
        TopUpMgr::Entry{engine::Handle<engine::Transform>(upgrade->transform()), record};
    Vantor::Served<ITopUpBtn>::Get().OnShow(floating->transform(), upgrade->transform());
    auto* btn = floating->GetComponent<TopUpBtn>();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(floating->rectTransform()->sizeDelta.x, 222.f);
    btn->OnClick();
    Run(0.05);
    EXPECT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<TopUpPanel>());
}

}  // namespace
}  // namespace store_test
