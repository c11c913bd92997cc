// The new-card pop-up in the running game: while another panel is open the card waits unseen,
// and a tap on the mall goes to the mall, not to the waiting card; once the other panels have
// closed, the card shows itself.
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "support/BootedGame.h"
#include "tables/PictorialBook.h"
#include "ui/rewards/events/SceneEventPanels.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/store/cards/UnlockCustomerPanel.h"
#include "engine/core/Transform.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using NewCardInPlay = test_support::PlayingGame;

TEST_F(NewCardInPlay, AWaitingNewCardLeavesTheMallsTapsToTheMallAndShowsWhenThePanelsClose) {
    // A panel that leaves the mall in view: the wake-up of an idling cashier.
    Vantor::UIMgr::Inst()->ShowUIByName("AiLazyPanel", AiLazyPanelData::Of(nullptr));
    Vantor::PlayerDataMgr::Inst()->AddPictorialBookCar(1001, -1);
    Run("wait 0.2");
    ASSERT_TRUE(Has(Run("panels"), "UnlockCustomerPanel")) << "the card waits";
    EXPECT_EQ(Run("show UnlockCustomerPanel"), "UnlockCustomerPanel:") << "nothing of it is seen";
    const std::string tapped = Run("tap ShopRoom0");
    EXPECT_TRUE(Has(tapped, "tap ShopRoom0: hit ShopRoom0")) << tapped;
    EXPECT_TRUE(Has(Run("panels"), "StoreRoomPanel")) << "the tap reached the shop";

    Run("wait 3");  // the wake-up closes itself
    ASSERT_TRUE(Has(Run("press StoreRoomPanel Close_btn"), ": done"));
    Run("wait 1");
    const std::string shown = Run("show UnlockCustomerPanel");
    const std::string name = LanguageMgr::GetTranstionStr(PictorialBook_DataGetter::GetDataByID(1001, -1).Name);
    EXPECT_TRUE(Has(shown, "name_Text: " + name)) << shown;
    EXPECT_TRUE(Has(shown, "[button] bg_btn")) << shown;
}

// A tapped card flies to the HUD's card button (where the album opens), and lands there.
TEST_F(NewCardInPlay, ATappedCardFliesToTheMainMenusCardButton) {
    Vantor::PlayerDataMgr::Inst()->AddPictorialBookCar(1001, -1);
    Run("wait 2.5");
    ASSERT_TRUE(Has(Run("panels"), "UnlockCustomerPanel"));
    auto* panel = Vantor::UIMgr::Inst()->GetUIByAllUIDic<UnlockCustomerPanel>();
    auto* menu = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(menu, nullptr);
    engine::Transform* button = menu->transform()->Find("Card_Btn");
    ASSERT_NE(button, nullptr);
    const engine::Vector3 want = button->position();
    const engine::Vector3 end = panel->FlightEnd();
    EXPECT_NEAR(end.x, want.x, 1e-3);
    EXPECT_NEAR(end.y, want.y, 1e-3);
    ASSERT_TRUE(Has(Run("press UnlockCustomerPanel bg_btn"), ": done"));
    Run("wait 1.4");
    engine::Transform* effect = panel->transform()->Find("effect_obj");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf()) << "still flying";
    Run("wait 0.05");
    const engine::Vector3 at = effect->position();
    EXPECT_NEAR(at.x, want.x, 2.0) << "lands on the card button";
    EXPECT_NEAR(at.y, want.y, 2.0);
}

}  // namespace
