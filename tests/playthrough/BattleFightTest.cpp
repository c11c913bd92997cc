// The selling fight as a player meets it: the team chosen on the battle screen, the fight
// joined, and what its screen draws while the managers sell.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// The sprite the image at `widget` of a shown panel shows ("" when it shows none).
std::string Picture(const std::string& panel, const std::string& widget) {
    engine::GameObject* go = engine::ui::UiDriver::FindWidget(panel, widget);
    auto* img = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::Image>() : nullptr;
    return img && img->enabled() && img->sprite ? img->sprite.name : "";
}

}  // namespace

// Three managers sent into the fight: each card in the team row shows the manager's portrait
// and his stage's card background, and nothing on the screen is a blank white square, neither
// when the fight opens nor while a manager sells (his card marked, the street scrolling).
TEST_F(PlayThrough, TheFightsManagerCardsShowTheirPicturesAndTheScreenNoBlankSquare) {
    LoadFixture("battle_team");
    Press("MainMenuPanel", "Combat_Btn");
    FollowLessonIfShown();
    ASSERT_TRUE(IsShown("Battle_Main_Panel")) << Panels();
    Press("Battle_Main_Panel", "Mgr0/bg_off");
    ASSERT_TRUE(IsShown("Battle_TeamUp_Panel")) << Panels();
    for (const char* owned : {"Owned_1/bg_on", "Owned_2/bg_on", "Owned_3/bg_on"}) Press("Battle_TeamUp_Panel", owned);
    Press("Battle_TeamUp_Panel", "Confirm_Btn");
    Press("Battle_Main_Panel", "Join_Btn");
    ASSERT_TRUE(IsShown("Battle_Fight_Panel")) << Panels();
    for (const char* card : {"Card0", "Card1", "Card2"}) {
        const std::string at = std::string("MgrLayout_Trans/") + card + "/bg_on/";
        EXPECT_EQ(Picture("Battle_Fight_Panel", at + "typeBG"), "BattleMgr_Main_1") << card << ": a new manager's stage";
        EXPECT_NE(Picture("Battle_Fight_Panel", at + "mgrImg"), "") << card;
    }
    EXPECT_EQ(BareWhitePictures("Battle_Fight_Panel"), "") << "at the start";
    // The banner's second, then the first manager slides in and sells.
    Wait(2.5);
    ASSERT_TRUE(IsShown("Battle_Fight_Panel")) << Panels();
    engine::GameObject* street = engine::ui::UiDriver::FindWidget("Battle_Fight_Panel", "animImg1");
    ASSERT_TRUE(street && street->activeInHierarchy()) << "the street scrolls while he sells";
    EXPECT_EQ(BareWhitePictures("Battle_Fight_Panel"), "") << "while the first manager sells";
}
