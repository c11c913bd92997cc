// The store as the player reaches it in the running game: every shortcut of the HUD and of the
// battle screens pressed shows its own page (the single offer, or the list at its section), and
// a bought offline manager reads as owned wherever it is offered, and cannot be bought twice.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "services/BillingStore.h"
#include "services/StoreSDkMgr.h"
#include "support/BootedGame.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/store/GetGoodsPanels.h"
#include "ui/store/StorePanel.h"

namespace {

using engine::GameObject;
using test_support::PlayingGame;

const std::string kList = "Store2_obj/Group_rtrans/";

GameObject* Widget(const std::string& panel, const std::string& path) { return engine::ui::UiDriver::FindWidget(panel, path); }
bool Seen(const std::string& panel, const std::string& path) {
    GameObject* go = Widget(panel, path);
    return go && go->activeInHierarchy();
}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StoreShortcutsTest : public PlayingGame {
protected:
    // The list's section at the top of the view: the one the content has been scrolled to
    // (none: the list's top).
    static std::string SectionAtTop() {
        GameObject* content = Widget("StorePanel", "Store2_obj/Group_rtrans");
        if (!content) return "no list";
        const float y = content->transform()->localPosition().y;
        if (std::fabs(y) < 1) return "top";
        for (const char* s : {"gift1_obj", "gift2_obj", "gift3_obj", "vip_obj", "jewel_obj", "box_obj", "DailyGift_obj",
                              "gold_obj", "fruit_obj"})
            if (GameObject* section = Widget("StorePanel", kList + s);
                section && std::fabs(y + section->transform()->localPosition().y) < 1)
                return s;
        return "between sections";
    }
    // What the store shows: "offer <head>" for the single offer, "list <section>" for the list.
    std::string Page() {
        if (!Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel>()) return "no store";
        Run("wait 1");  // the scroll to the section
        const std::string shown = Run("show StorePanel");
        if (Seen("StorePanel", "Store1_obj")) {
            std::string offer = Seen("StorePanel", "Store1_obj/FreeAds_obj") ? "no ads" : "";
            if (Seen("StorePanel", "Store1_obj/offline_obj")) offer = "manager";
            EXPECT_TRUE(Has(shown, "Head_Text: " + LanguageMgr::GetTranstionStr(32, offer == "manager" ? 5 : 1))) << shown;
            return "offer " + offer;
        }
        EXPECT_TRUE(Has(shown, "Head_Text: " + LanguageMgr::GetTranstionStr(32, 2))) << shown;
        return "list " + SectionAtTop();
    }
    void CloseStore() {
        if (Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel>()) Run("press StorePanel Close_btn");
        Run("wait 1");
    }
};

TEST_F(StoreShortcutsTest, EveryStoreShortcutShowsItsOwnPage) {
    // The gift pack's button is offered once the third shop stands.
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
    mgr->UnlockShopRoomSave(1, -1);
    mgr->UnlockShopRoomSave(2, -1);
    Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>()->CheckGiftBagBtn();
    struct Case {
        const char* caller;
        const char* screen;  // a battle screen the press is made on, shown first
        const char* press;
        const char* page;
    } cases[] = {
        {"main menu: no ads", nullptr, "MainMenuPanel FreeOfAd_Btn", "offer no ads"},
        {"main menu: shop", nullptr, "MainMenuPanel JewelShop_Btn", "list top"},  // S_Gift1: no scroll
        {"main menu: manager", nullptr, "MainMenuPanel Administrator_btn", "offer no ads"},
        {"main menu: gift pack", nullptr, "MainMenuPanel GiftBag_btn", "list gift2_obj"},
        {"top bar: gems", nullptr, "TopmostPanel jewel_btn", "list jewel_obj"},
        {"top bar: books", nullptr, "TopmostPanel goldBrick_btn", "list fruit_obj"},
        {"lost battle: gift packs", "Battle_Fail_Panel", "Battle_Fail_Panel Notice2_btn", "list top"},
        {"battle offline: manager", "Battle_Offline_Panel", "Battle_Offline_Panel GetMgr_Btn", "offer manager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        if (c.screen) Vantor::UIMgr::Inst()->ShowUIByName(c.screen);
        const std::string pressed = Run(std::string("press ") + c.press);
        ASSERT_TRUE(Has(pressed, ": done")) << pressed;
        EXPECT_EQ(Page(), c.page);
        CloseStore();
        if (c.screen) Vantor::UIMgr::Inst()->HideUI(c.screen);
    }
    // The console's way in reads the same names.
    Run("open StorePanel storeType=S_jewel_1");
    EXPECT_EQ(Page(), "list jewel_obj");
    CloseStore();
    Run("open StorePanel storeType=1");
    EXPECT_EQ(Page(), "offer manager");
}

// The offline manager bought from its store row: the store's offer, the store row, the offline
// earnings and the double income all show it owned, and nothing sells it again.
TEST_F(StoreShortcutsTest, ABoughtOfflineManagerReadsOwnedEverywhereAndIsNotSoldAgain) {
    const std::string row = kList + "vip_obj/vip1/";
    const std::string id = StoreSDkMgr::ProductIdOf(StoreType::S_Offline);
    auto purchases = [&] {
        int n = 0;
        for (const auto& r : BillingStore::Get().requests) n += r == "purchase " + id;
        return n;
    };
    Run("press MainMenuPanel JewelShop_Btn");
    std::string shown = Run("show StorePanel");
    EXPECT_TRUE(Has(shown, "[button] vip1/Click_btn \"" + StoreSDkMgr::GetPriceString(StoreType::S_Offline) + "\"")) << shown;
    ASSERT_TRUE(Has(Run("press StorePanel " + row + "Click_btn"), ": done"));
    EXPECT_EQ(Page(), "offer manager");
    Run("billing complete");
    ASSERT_TRUE(Has(Run("press StorePanel Store1_obj/Buy2_Nbtn"), ": done"));
    Run("wait 1");
    ASSERT_TRUE(Vantor::PlayerDataMgr::Inst()->GetAdministrator());
    ASSERT_EQ(purchases(), 1);
    // The goods received; closing them goes back to the list the store was opened on.
    ASSERT_TRUE(Has(Run("press StorePanel_GetGoods Buy_btn"), ": done"));
    Run("wait 1");
    const std::string owned = LanguageMgr::GetTranstionStr(32, 43);
    shown = Run("show StorePanel");
    EXPECT_TRUE(Has(shown, "ClickMax_Text: " + owned)) << shown;
    EXPECT_FALSE(Has(shown, "\"" + StoreSDkMgr::GetPriceString(StoreType::S_Offline) + "\" (interactable, green)")) << shown;
    EXPECT_FALSE(Has(Run("press StorePanel " + row + "Click_btn"), ": done"));
    CloseStore();

    // The battle screen's shortcut still opens the manager's offer: owned, with nothing to press.
    Vantor::UIMgr::Inst()->ShowUIByName("Battle_Offline_Panel");
    Run("press Battle_Offline_Panel GetMgr_Btn");
    EXPECT_EQ(Page(), "offer manager");
    shown = Run("show StorePanel");
    EXPECT_TRUE(Has(shown, "Buy2Max_Text: " + owned)) << shown;
    EXPECT_FALSE(Has(shown, "Buy2_Nbtn")) << "the offer's button gives way to the owned mark\n" << shown;
    EXPECT_FALSE(Has(Run("press StorePanel Store1_obj/Buy2_Nbtn"), ": done"));
    // The offer's button, however reached, starts no second purchase.
    Widget("StorePanel", "Store1_obj/Buy2_Nbtn")->GetComponent<engine::ui::Button>()->onClick().Invoke();
    Run("wait 1");
    EXPECT_EQ(purchases(), 1);
    CloseStore();
    Vantor::UIMgr::Inst()->HideUI("Battle_Offline_Panel");

    // With the manager owned, the double income is reached by the manager's form of the button.
    Run("press MainMenuPanel DoubleIncome2_Btn");
    shown = Run("show DualIncomePanel");
    EXPECT_TRUE(Has(shown, "BuyMax_Text: " + owned)) << shown;
    EXPECT_FALSE(Has(shown, "Buy_Nbtn")) << shown;
    Run("press DualIncomePanel Close_btn");
    Vantor::UIMgr::Inst()->ShowUIByName("OfflineEarningsPanel");
    shown = Run("show OfflineEarningsPanel");
    EXPECT_TRUE(Has(shown, "BuyMax_Text: " + owned)) << shown;
    EXPECT_FALSE(Has(shown, "Buy_Nbtn")) << shown;
    EXPECT_EQ(purchases(), 1);
}

}  // namespace
