// The HUD and the settings screens in the booted game, driven as a player would through the
// console, with the player's state set directly where a rule is checked on a table of states.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/UIMgr.h"
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "ui/IScreens.h"
#include "ui/hud/HudRules.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/hud/widgets/DialogBoxItem.h"
#include "agents/staff/AiCashier.h"
#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "mall/events/ConstMgr.h"
#include "ui/hud/FollowArrowUI.h"

namespace {

class HudTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
    static bool Has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static MainMenuPanel* Menu() { return Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>(); }
    static TopmostPanel* Top() { return Vantor::UIMgr::Inst()->GetUIByAllUIDic<TopmostPanel>(); }
    // The player's counters set outright.
    static void State(int64_t jewels, int64_t gold, int stars) {
        Mgr()->SetJewel(jewels - Mgr()->GetJewel(), false);
        Mgr()->SetGold(engine::BigInteger(gold) - Mgr()->GetCurGold(-1), false, -1);
        Mgr()->GetChapterData(Mgr()->GetGameChaperId())->mallStar = stars;
    }
};

}  // namespace

TEST_F(HudTest, TheChapterShowsBothBarsAndTheyServeTheGame) {
    const std::string panels = Run("panels");
    EXPECT_TRUE(Has(panels, "MainMenuPanel")) << panels;
    EXPECT_TRUE(Has(panels, "TopmostPanel")) << panels;
    EXPECT_FALSE(Vantor::Served<IMainMenuPanel>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<ITopmostPanel>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<IShutdownGamePanel>::IsStandIn());
    const std::string standIns = Run("stand-ins");
    EXPECT_FALSE(Has(standIns, "IMainMenuPanel")) << standIns;
    EXPECT_FALSE(Has(standIns, "ITopmostPanel")) << standIns;
    EXPECT_FALSE(Has(standIns, "IChapterHud")) << standIns;
    const std::string menu = Run("show MainMenuPanel");
    EXPECT_TRUE(Has(menu, "Science_btn")) << menu;
}

// Each row: a state of the player, then what the indicators must say.
TEST_F(HudTest, RedDotRulesFollowThePlayersState) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool tech, map, ranking;
    };
    auto techLevel = [](int index, int level) {
        auto s = Mgr()->GetTechSkillSave();
        s->skillList.clear();
        if (level > 0) s->skillList.emplace_back(index, level);
    };
    const Case cases[] = {
        {"nothing affordable", [&] { techLevel(0, 0); State(0, 0, 0); }, false, false, false},
        {"first node's jewels", [&] { techLevel(0, 0); State(20, 0, 0); }, true, false, false},
        {"one jewel short", [&] { techLevel(0, 0); State(19, 0, 0); }, false, false, false},
        {"upgrade of node 0 affordable", [&] { techLevel(0, 1); State(20, 0, 0); }, true, false, false},
        {"upgrade needs stars", [&] { techLevel(0, 2); State(35, 0, 3); }, false, false, false},
        {"next node unlockable instead", [&] { techLevel(0, 2); State(35, 0, 5); }, true, false, false},
        {"upgrade with its stars", [&] { techLevel(0, 2); State(35, 0, 6); }, true, false, false},
        {"chapter 2 stars but no gold", [&] { techLevel(0, 0); State(0, 1000, 150); }, false, false, false},
        {"chapter 2 affordable", [&] { techLevel(0, 0); State(0, 2000000000000, 150); }, false, true, false},
        {"ranking at 200 stars", [&] { techLevel(0, 0); State(0, 0, 200); }, false, false, true},
        {"ranking below", [&] { techLevel(0, 0); State(0, 0, 199); }, false, false, false},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(HudRules::TechTreeCanAct(), c.tech) << c.what;
        EXPECT_EQ(HudRules::MapAffordable(), c.map) << c.what;
        EXPECT_EQ(HudRules::RankingOpen(), c.ranking) << c.what;
    }
    // The bar shows what the rules say on its next once-a-second refresh.
    techLevel(0, 0);
    State(20, 0, 0);
    Run("wait 1.5");
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Has(Run("show MainMenuPanel"), "TechtreeUpIcon_obj")) << Run("show MainMenuPanel");
}

TEST_F(HudTest, TopBarCountersAndTheBrickSlide) {
    State(5, 7654321, 12);
    TopmostPanel* top = Top();
    ASSERT_NE(top, nullptr);
    top->SetGold();
    top->SetJewel();
    top->SetStar();
    const std::string shown = Run("show TopmostPanel");
    EXPECT_TRUE(Has(shown, "7.65M")) << shown;
    EXPECT_TRUE(Has(shown, "12")) << shown;
    // Two panels want the bricks; the counter stays in until both have gone.
    top->ShowGoldBrick();
    top->ShowGoldBrick();
    top->HideGoldBrick();
    EXPECT_EQ(top->showGoldBrickCount, 1);
    Run("wait 1");
    top->HideGoldBrick();
    top->HideGoldBrick();  // a hide without its show
    EXPECT_EQ(top->showGoldBrickCount, 0) << "never below 0";
    top->ShowGoldBrick();
    EXPECT_EQ(top->showGoldBrickCount, 1) << "one show brings it back in";
}

TEST_F(HudTest, LazyArrowsWrapRoundTheirSlots) {
    MainMenuPanel* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->BeginLazy("nobody", MainMenuPanel::kLazyArrows + 1);
    EXPECT_TRUE(Has(Run("show MainMenuPanel"), "lazyArrow2")) << "slot 4 of 3 is the second arrow";
    Run("wait 0.1");
    EXPECT_FALSE(Has(Run("show MainMenuPanel"), "lazyArrow2")) << "an arrow without its worker goes";
}

// A lazy arrow's bar is what is left of its worker's laziness (1 - lazyTime / lazyMaxTime), read
// from the worker each frame; one that follows no staff member hides itself.
TEST_F(HudTest, ALazyArrowsBarIsItsWorkersLazyTimeLeft) {
    MainMenuPanel* menu = Menu();
    ASSERT_NE(menu, nullptr);
    const auto staff = engine::World::Get().FindObjectsOfType<AiCashier>();
    ASSERT_FALSE(staff.empty()) << "the mall has its staff";
    AiCashier* worker = staff.front();
    const float max = Vantor::ConstMgr::Get().lazyMaxTime;
    ASSERT_GT(max, 0);
    menu->BeginLazy(worker->gameObject()->name(), 0);
    Run("wait 0.05");  // the arrow's first frame finds its bar
    FollowArrowUI* arrow = nullptr;
    for (FollowArrowUI* a : engine::World::Get().FindObjectsOfType<FollowArrowUI>())
        if (a->beginFollow && a->targetName == worker->gameObject()->name()) arrow = a;
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->down_img.get(), nullptr);
    struct Case {
        float lazy;  // the worker's lazy time, as a share of the maximum
        float fill;
    };
    for (const Case c : {Case{0, 1}, Case{0.25f, 0.75f}, Case{1, 0}, Case{1.5f, 0}}) {
        worker->lazyTime = c.lazy * max;
        Run("wait 0.05");
        worker->lazyTime = c.lazy * max;  // the worker's own states may have moved it meanwhile
        arrow->Update();
        EXPECT_NEAR(arrow->down_img->fillAmount(), c.fill, 1e-4) << c.lazy;
    }
    EXPECT_TRUE(arrow->gameObject()->activeSelf()) << "the bar does not run out by a timer of its own";
    worker->lazyTime = 0;
    menu->Lazyover(worker->gameObject()->name());
    // Something that is no staff member followed as if lazy (the first shop): the arrow goes on
    // the next frame.
    ASSERT_NE(engine::World::Get().Find("ShopRoom0"), nullptr);
    menu->BeginLazy("ShopRoom0", 0);
    ASSERT_TRUE(arrow->beginFollow);
    Run("wait 0.1");
    EXPECT_FALSE(arrow->beginFollow);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(HudTest, TheHangUpScreenHoldsTheSlowSpeedUntilClosed) {
    Vantor::Served<IShutdownGamePanel>::Get().Show();
    GlobalMethod::isOpenHangPanel = true;
    engine::Time::setTimeScale(1);  // another screen restores the speed
    Run("wait 0.05");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(Vantor::Served<IShutdownGamePanel>::Get().IsShow());
    EXPECT_TRUE(Has(Run("show ShutdownGamePanel"), "CloseBtn_Btn"));
    Run("press ShutdownGamePanel CloseBtn_Btn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GlobalMethod::isOpenHangPanel);
    EXPECT_FALSE(Vantor::Served<IShutdownGamePanel>::Get().IsShow());
}

TEST_F(HudTest, SettingsSwitchMusicSoundAndLanguage) {
    Run("press MainMenuPanel Setting_Btn");
    ASSERT_TRUE(Has(Run("panels"), "SettingPanel")) << Run("panels");
    auto setting = Mgr()->GetGameSetting();
    const bool music = setting->isMusicOn, sound = setting->isEffectOn;
    Run("press SettingPanel MusicIsOn_Btn");
    Run("press SettingPanel SoundIsOn_Btn");
    EXPECT_EQ(setting->isMusicOn, !music);
    EXPECT_EQ(setting->isEffectOn, !sound);
    const int before = Mgr()->data->playerGameLanguageID;
    const std::string english = Run("show SettingPanel");
    Run("press SettingPanel currentLanguageBtn");
    // Rows in `Order`: English, 简体中文, 繁體中文.
    const std::string other = before == 16 ? "languageRow1" : "languageRow2";
    Run("press SettingPanel " + other);
    const int after = Mgr()->data->playerGameLanguageID;
    EXPECT_NE(after, before);
    const std::string changed = Run("show SettingPanel");
    EXPECT_NE(changed, english) << "the texts follow the language";
    EXPECT_TRUE(Has(changed, after == 16 ? "设置" : "Settings")) << changed;
}

TEST_F(HudTest, TheDialogBoxTypesOneLetterAtATime) {
    auto* go = engine::GameObject::Create("DialogBox", nullptr, true);
    auto* box = go->AddComponent<DialogBoxItem>();
    auto* text = engine::GameObject::Create("GuideDec_Text", go->transform(), true)->AddComponent<engine::ui::Text>();
    auto* arrow = engine::GameObject::Create("arrow", go->transform(), true);
    box->GuideDec_Text = engine::Handle<engine::ui::Text>(text);
    box->arrow = engine::Handle<engine::GameObject>(arrow);
    box->BeginSetTextDec("Hi 好", 1, 0);
    EXPECT_FALSE(arrow->activeSelf());
    Run("wait 0.03");  // two frames of 1/60 s
    EXPECT_EQ(text->text, "") << "not before 0.05 s";
    Run("wait 0.05");  // three more: one letter, the next needs another 0.05 s
    EXPECT_EQ(text->text, "H");
    Run("wait 1");
    EXPECT_EQ(text->text, "Hi 好") << "whole letters, never half a character";
    EXPECT_TRUE(arrow->activeSelf()) << "the arrow after the last letter";
    EXPECT_TRUE(box->StopPrintText()) << "not typing: the next tap moves on";
    box->BeginSetTextDec("", 2, 0);
    Run("wait 1");
    EXPECT_TRUE(box->begin) << "an empty text never ends by itself";
    EXPECT_FALSE(arrow->activeSelf());
    box->BeginSetTextDec("long text", 1, 0);
    Run("wait 0.1");
    EXPECT_FALSE(box->StopPrintText());
    EXPECT_EQ(text->text, "long text");
    EXPECT_FALSE(arrow->activeSelf()) << "the arrow only after the last typed letter";
}

TEST_F(HudTest, TheOverlayClosesWhenItsTimeRunsOut) {
    Run("open OverlayPanel downTimeClose=0.5");
    EXPECT_NE(Run("panels").find("OverlayPanel"), std::string::npos);
    Run("wait 0.45");
    EXPECT_NE(Run("panels").find("OverlayPanel"), std::string::npos);
    Run("wait 0.1");
    EXPECT_EQ(Run("panels").find("OverlayPanel"), std::string::npos);
    Run("open OverlayPanel");
    Run("wait 0.3");
    EXPECT_NE(Run("panels").find("OverlayPanel"), std::string::npos) << "a show without a record never closes by itself";
}

// Every piece of both bars shown at once, as a busy mall may show them: each lies on the screen,
// and none lies over another but those laid on it on purpose.
TEST_F(HudTest, EveryPieceOfTheBarsLiesOnTheScreenAndClearOfTheOthers) {
    struct Piece {
        std::string name;
        engine::ui::ScreenRect rect;
    };
    std::vector<Piece> pieces;
    for (const char* panel : {"TopmostPanel", "MainMenuPanel"}) {
        engine::GameObject* root = engine::ui::UiDriver::FindPanel(panel);
        ASSERT_NE(root, nullptr) << panel;
        for (auto& c : root->children()) c->SetActive(true);
        for (auto& c : root->children()) {
            auto r = engine::ui::EventSystem::GetScreenRect(c->rectTransform());
            if (r && r->size().x >= 1 && r->size().y >= 1) pieces.push_back({c->name(), *r});
        }
    }
    // What is laid over another on purpose: the red dots on their buttons, the twins that take
    // turns in one place, the backdrops behind what they frame.
    const std::vector<std::pair<std::string, std::string>> onPurpose = {
        {"Jewel_text", "jewel_btn"},                 // the plus at the jewel count's end
        {"goldBrick2_trans", "Revenue_obj"},         // the brick twin shows only while bricks fly
        {"DoubleIncome_Btn", "DoubleIncome2_Btn"},   // one of the two shows
        {"doubleTime_Text", "DoubleInCo_obj"},       // the boost's time or its gain
        {"DoubleShadw_obj", "*"},                    // the store buttons' backdrop
        {"AnimaBg_obj", "SpecialEvent_btn"},         // the event icon's halo
        {"AnimaBg_obj", "SpecialEventTip_btn"},
        {"SpecialEvent_btn", "SpecialEventTip_btn"},  // the tip on the icon's corner
        {"Science_btn", "TechtreeUpIcon_obj"},
    };
    auto allowed = [&](const std::string& a, const std::string& b) {
        // A red dot belongs to the button it sits on.
        for (const std::string& n : {a, b})
            if (n.ends_with("Tips_obj") || n.ends_with("Tips2_obj")) return true;
        for (const auto& [x, y] : onPurpose)
            if ((x == a && (y == b || y == "*")) || (x == b && (y == a || y == "*"))) return true;
        return false;
    };
    auto text = [](const Piece& p) {
        return p.name + " [" + std::to_string(static_cast<int>(p.rect.xMin)) + "," + std::to_string(static_cast<int>(p.rect.yMin)) +
               " - " + std::to_string(static_cast<int>(p.rect.xMax)) + "," + std::to_string(static_cast<int>(p.rect.yMax)) + "]";
    };
    const float w = static_cast<float>(engine::Application::ScreenWidth()), h = static_cast<float>(engine::Application::ScreenHeight());
    // The brick counter waits off the screen until it slides in.
    for (const Piece& p : pieces) {
        if (p.name == "goldBrick_trans") continue;
        EXPECT_TRUE(p.rect.xMin >= 0 && p.rect.yMin >= 0 && p.rect.xMax <= w && p.rect.yMax <= h) << text(p) << " leaves the screen";
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const auto &a = pieces[i].rect, &b = pieces[j].rect;
            if (a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax) {
                EXPECT_TRUE(allowed(pieces[i].name, pieces[j].name)) << text(pieces[i]) << " lies over " << text(pieces[j]);
            }
        }
}
