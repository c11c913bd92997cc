// The chapter map: opening chapter 2 for its price, coming back, and the switch's teardown.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIMgr.h"
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "ui/hud/map/ChapterMapPanel.h"

namespace {

class MapTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static bool Has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }
    static void Give(const engine::BigInteger& gold, int stars) {
        Mgr()->SetGold(gold - Mgr()->GetCurGold(-1), false, -1);
        Mgr()->GetChapterData(Mgr()->GetGameChaperId())->mallStar = stars;
    }
    ChapterMapPanel* Map() {
        Run("press MainMenuPanel Map_btn");
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<ChapterMapPanel>();
    }
};

const engine::BigInteger kPrice(600000000000LL);

}  // namespace

TEST_F(MapTest, ChapterTwoOpensForItsPriceAndThePlayerComesBack) {
    Give(kPrice - engine::BigInteger(1), 150);
    ChapterMapPanel* map = Map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->mapItemList.size(), 5u);
    engine::ui::Button* unlock = map->mapItemList[1].Unlock_Btn.get();
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->gameObject()->activeInHierarchy()) << "enough stars: the unlock button shows";
    EXPECT_FALSE(unlock->interactable()) << "but too little gold";
    // The stars met, chapter 2's enter button is normal, under the unlock button that takes the
    // price: a finger meets the unlock button. The five enter buttons share a name.
    EXPECT_TRUE(Has(Run("press ChapterMapPanel green_Btn"), "several")) << Run("press ChapterMapPanel green_Btn");
    const std::string shown = Run("show ChapterMapPanel");
    EXPECT_TRUE(Has(shown, "mapItem1/green_Btn")) << shown;
    EXPECT_TRUE(Has(shown, "mapItem1/Unlock_Btn") || Has(shown, "Unlock_Btn")) << shown;
    EXPECT_TRUE(Has(Run("press ChapterMapPanel mapItem1/green_Btn"), "covers")) << Run("press ChapterMapPanel mapItem1/green_Btn");
    EXPECT_FALSE(map->mapItemList[3].Enter()) << "nor chapter 4";
    EXPECT_FALSE(map->mapItemList[1].UnlockItem());
    EXPECT_EQ(Mgr()->data->chapterData->size(), 1u);

    Give(kPrice + engine::BigInteger(5), 150);
    Run("press ChapterMapPanel CloseBtn_Btn");
    map = Map();
    // Tweens still running at the switch are completed then: a plain one, and the flights of a
    // reward just granted, whose completions start their next legs and refresh the top bar.
    bool completed = false;
    float v = 0;
    engine::tween::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 100.0f)->OnComplete([&] { completed = true; });
    Mgr()->SetJewel(10, true);
    Run("wait 0.3");
    engine::LogCapture log;
    Run("press ChapterMapPanel Unlock_Btn");
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(v, 1.0f) << "at its end value";
    EXPECT_EQ(Mgr()->GetCurGold(1), engine::BigInteger(5)) << "the price is taken";
    ASSERT_NE(Mgr()->data->Chapter(2), nullptr);
    EXPECT_EQ(Mgr()->data->curChapter, 2);
    Run("wait 12");
    EXPECT_NE(Run("status").find("scene Chapter_2"), std::string::npos) << Run("status");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u) << "what the completions started ended quietly";
    // The new mall's introduction: three lines, each tapped once to type out and once to go on.
    EXPECT_NE(Run("panels").find("GameGuidePanel"), std::string::npos);
    for (int i = 0; i < 6; ++i) Run("press GameGuidePanel Bg_btn");
    EXPECT_NE(Run("panels").find("MainMenuPanel"), std::string::npos) << "the new chapter shows its HUD";

    map = Map();
    ASSERT_NE(map, nullptr);
    const engine::BigInteger gold2 = Mgr()->GetCurGold(2);
    EXPECT_FALSE(Has(Run("press ChapterMapPanel mapItem1/green_Btn"), "done")) << "the chapter being played";
    EXPECT_TRUE(Has(Run("press ChapterMapPanel mapItem0/green_Btn"), "done")) << "an open chapter enters for free";
    EXPECT_EQ(Mgr()->GetCurGold(2), gold2);
    Run("wait 12");
    EXPECT_NE(Run("status").find("scene Chapter_1"), std::string::npos) << Run("status");
    // Nothing taken for entering; the first mall's customers earn meanwhile.
    EXPECT_GE(Mgr()->GetCurGold(1), engine::BigInteger(5));
    // And back to the second mall by its own enter button, free now that it is open.
    for (int i = 0; i < 6 && Has(Run("panels"), "GameGuidePanel"); ++i) Run("press GameGuidePanel Bg_btn");
    Map();
    EXPECT_TRUE(Has(Run("press ChapterMapPanel mapItem1/green_Btn"), "done")) << Run("show ChapterMapPanel");
    Run("wait 12");
    EXPECT_NE(Run("status").find("scene Chapter_2"), std::string::npos) << Run("status");
}

// Stars met by a player who has not the gold: the enter button of chapter 2 is normal (the Part's
// look) and sits under the unlock button, so no press of the player's enters for free; the map's
// texts say what each figure is.
TEST_F(MapTest, ALockedChapterShowsItsPriceAsGold) {
    Give(engine::BigInteger(10), 150);
    ASSERT_NE(Map(), nullptr);
    const std::string shown = Run("show ChapterMapPanel");
    EXPECT_TRUE(Has(shown, "Gold to open")) << shown;
    EXPECT_FALSE(Has(shown, "VIP customers")) << shown;
    EXPECT_TRUE(Has(shown, "[button] mapItem1/green_Btn \"Locked\" (interactable, green)")) << shown;
    Run("press ChapterMapPanel mapItem1/green_Btn");
    Run("wait 2");
    EXPECT_EQ(Mgr()->data->chapterData->size(), 1u) << "not entered";
}
