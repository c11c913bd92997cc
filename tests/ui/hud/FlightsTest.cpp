// The reward flights, the tip layer and the top bar's service to the store and the battle
// screen, in the booted game: grants made as the game makes them, what the panels show read
// through the console.
#include "support/BootedGame.h"
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourceCatalog.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "services/DeviceMgrs.h"
#include "tables/AllTables.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/ResItem.h"
#include "ui/mall/TipsPanel.h"
#include "ui/store/IStoreHud.h"

namespace {

using engine::GameObject;

class FlightsTest : public test_support::PlayingGame {
protected:
    void TearDown() override {
        engine::Time::setTimeScale(1);
        PlayingGame::TearDown();
    }
    static bool Has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static TopmostPanel* Top() { return Vantor::UIMgr::Inst()->GetUIByAllUIDic<TopmostPanel>(); }
    static GetResEffPanel* Eff() { return Vantor::TipsMgr::Inst()->GetEffPanel(); }
    static std::string TextAt(engine::Component* panel, const std::string& path) {
        engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        auto* txt = t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return txt ? txt->text : "<none>";
    }
    static GameObject* ObjAt(engine::Component* panel, const std::string& path) {
        engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The flying icons now out of their pool.
    static std::vector<ResItem*> Flying() {
        std::vector<ResItem*> out;
        GameObject* centre = ObjAt(Eff(), "center_trans");
        if (!centre) return out;
        for (auto& c : centre->children())
            if (c->activeSelf())
                if (auto* r = c->GetComponent<ResItem>()) out.push_back(r);
        return out;
    }
    static int Plays(const std::string& eff) {
        GameObject* o = ObjAt(Eff(), eff);
        auto* p = o ? o->GetComponent<engine::ui::UIParticleSystem>() : nullptr;
        return p ? p->playCount() : -1;
    }
};

}  // namespace

// A grant with the effect: one label, fifteen icons; the counter changes once, when the last
// icon lands, and the sparkle plays once. Each kind on its own row.
TEST_F(FlightsTest, AGrantFliesFifteenIconsAndTheCounterChangesWhenTheLastLands) {
    struct Case {
        const char* what;
        std::function<void()> grant;
        const char* counter;  // the top bar's text that must change
        const char* sparkle;  // the arrival effect, or none
        std::string label;
    };
    const Case cases[] = {
        {"gems", [] { Mgr()->SetJewel(7, true); }, "Jewel_text", "jewel_eff", "7"},
        {"gold", [] { Mgr()->SetGold(engine::BigInteger(4321), true, -1); }, "GoldBG_btn/GoldCount_Text", "gold_eff",
         "4,321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top()->SetGold();
        Top()->SetJewel();
        const std::string before = TextAt(Top(), c.counter);
        const int sparkles = Eff() ? Plays(c.sparkle) : 0;
        c.grant();
        ASSERT_NE(Eff(), nullptr);
        EXPECT_EQ(Flying().size(), 15u);
        const std::string shown = Run("show GetResEffPanel");
        EXPECT_TRUE(Has(shown, "num_Text: " + c.label)) << shown;
        EXPECT_EQ(TextAt(Top(), c.counter), before) << "the counter waits for the icons";
        Run("wait 0.5");
        EXPECT_EQ(TextAt(Top(), c.counter), before) << "still bursting";
        Run("wait 1.2");
        EXPECT_TRUE(Flying().empty()) << "every icon is back in its pool";
        EXPECT_NE(TextAt(Top(), c.counter), before);
        EXPECT_EQ(Plays(c.sparkle), sparkles + 1) << "the second icon's arrival plays it once";
        Run("wait 2");
        EXPECT_FALSE(Has(Run("show GetResEffPanel"), "num_Text")) << "the label faded and went back";
    }
}

TEST_F(FlightsTest, IconsKeepTheirSpeedWhileTheGameIsSlowed) {
    Top()->SetJewel();
    const std::string before = TextAt(Top(), "Jewel_text");
    engine::Time::setTimeScale(0.01f);
    Mgr()->SetJewel(3, true);
    Run("wait 0.02");  // two seconds of the player's time
    EXPECT_TRUE(Flying().empty());
    EXPECT_NE(TextAt(Top(), "Jewel_text"), before);
}

// With no brick-spending panel open the fixed twin counter shows, takes the icons, is written
// once per icon and hides with the last one.
TEST_F(FlightsTest, BricksFlyToTheFixedCounterWhichEachIconRefreshes) {
    TopmostPanel* top = Top();
    ASSERT_EQ(top->showGoldBrickCount, 0);
    const int refreshes = top->goldBrickRefreshes;
    Mgr()->SetBook(engine::BigInteger(40), true);
    GameObject* twin = ObjAt(top, "goldBrick2_trans");
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(twin->activeSelf());
    ASSERT_EQ(Flying().size(), 15u);
    EXPECT_EQ(Flying()[0]->posCom.get(), twin->transform());
    Run("wait 2");
    EXPECT_EQ(top->goldBrickRefreshes - refreshes, 15);
    EXPECT_FALSE(twin->activeSelf());
    // With a spending panel open the icons go to the sliding counter instead.
    top->ShowGoldBrick();
    Mgr()->SetBook(engine::BigInteger(1), true);
    ASSERT_FALSE(Flying().empty());
    EXPECT_EQ(Flying()[0]->posCom.get(), ObjAt(top, "goldBrick_trans")->transform());
    EXPECT_FALSE(twin->activeSelf());
    top->HideGoldBrick();
}

TEST_F(FlightsTest, AnIconAfterAManagerCardShowsItsCurrency) {
    Vantor::TipsMgr::Inst()->SetClipEff(3, 2);
    ASSERT_EQ(Flying().size(), 15u);
    EXPECT_EQ(Flying()[0]->Iocn_img->sprite.name, "workerClip_3");
    EXPECT_TRUE(Has(Run("show GetResEffPanel"), "num_Text: 2"));
    Run("wait 2");
    EXPECT_TRUE(Flying().empty()) << "cards fade where they are and go back";
    Mgr()->SetGold(engine::BigInteger(10), true, -1);
    ASSERT_EQ(Flying().size(), 15u);
    for (ResItem* r : Flying()) {
        EXPECT_EQ(r->Iocn_img->sprite.name, "money_1");
        EXPECT_EQ(r->alpha->alpha, 1.0f) << "no fade left over from the card";
    }
}

// Every currency a grant can fly and every manager's card load a real picture of the coin
// atlas, each a name the catalog declares, so `--validate` refuses data without one.
TEST_F(FlightsTest, EveryCurrencyAndManagerCardFliesAShippedDeclaredIcon) {
    ResourceCatalog::Record(true);
    std::vector<std::string> names;
    auto flies = [&](const std::string& name, const std::string& what) {
        names.push_back(name);
        const auto items = Flying();
        ASSERT_EQ(items.size(), 15u) << what;
        for (ResItem* r : items) {
            EXPECT_EQ(r->Iocn_img->sprite.name, name) << what;
            EXPECT_GT(r->Iocn_img->sprite.size.x, 0) << what << ": " << name << " is not in the shipped GoldIcon atlas";
        }
        Run("wait 2");
    };
    for (int id = static_cast<int>(RestId::gold); id <= static_cast<int>(RestId::balloon); ++id) {
        Vantor::TipsMgr::Inst()->SetResEff(static_cast<RestId>(id), engine::BigInteger(1));
        flies("money_" + std::to_string(id), "currency " + std::to_string(id));
        names.push_back(CurrentMoney_DataGetter::GetDataByID(id).icon);  // the amount label's icon
    }
    for (const auto& w : Worker_DataGetter::GetArray()) {
        Vantor::TipsMgr::Inst()->SetClipEff(w.ID, 1);
        flies("workerClip_" + std::to_string(w.ID), "manager " + std::to_string(w.ID));
    }
    const auto loaded = ResourceCatalog::Loaded();
    ResourceCatalog::Record(false);
    const auto declared = ResourceCatalog::Read();
    for (const auto& name : names) {
        const ResourceName n = ResourceName::Sprite("GoldIcon", name);
        EXPECT_TRUE(loaded.count(n)) << n.Text() << " is shown without being loaded";
        EXPECT_NE(std::find(declared.begin(), declared.end(), n), declared.end()) << n.Text() << " is not declared";
    }
}

TEST_F(FlightsTest, TheBalloonPausesThenFliesToTheSpeedUpIndicator) {
    Vantor::TipsMgr::Inst()->SetResEff(RestId::balloon);
    GameObject* touch = ObjAt(Eff(), "Touch_obj");
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->activeSelf());
    EXPECT_TRUE(Flying().empty()) << "no coins for the balloon";
    Run("wait 0.7");
    EXPECT_TRUE(touch->activeSelf());
    Run("wait 1.3");
    EXPECT_FALSE(touch->activeSelf());
    auto* menu = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    engine::Transform* end = menu->GetAddResEndTrans(RestId::balloon);
    ASSERT_NE(end, nullptr);
    const engine::Vector3 at = ObjAt(Eff(), "Touch_obj/Touch_trans")->transform()->position();
    EXPECT_NEAR(at.x, end->position().x, 0.01);
    EXPECT_NEAR(at.y, end->position().y, 0.01);
    // A second balloon starts from the middle again.
    Vantor::TipsMgr::Inst()->SetResEff(RestId::balloon);
    EXPECT_EQ(ObjAt(Eff(), "Touch_obj/Touch_trans")->transform()->localPosition().x, 0.0f);
}

// Where each kind of flying icon ends, as the main menu answers: the top bar's counters for gold,
// gems and bricks, the card button for advancements, the speed-up sign for the balloon, and no
// end at all for stars (the top bar keeps its star counter to itself).
TEST_F(FlightsTest, EachKindOfIconEndsAtItsOwnCounterAndStarsHaveNoEnd) {
    auto* menu = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    struct Case {
        RestId id;
        const char* end;  // the object's name; "" for none
    } cases[] = {
        {RestId::gold, "GoldCount_Text"}, {RestId::jewel, "Jewel_text"},  {RestId::book, "goldBrick2_trans"},
        {RestId::advance, "Card_Btn"},    {RestId::balloon, "UpSpeed_obj"}, {RestId::star, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        engine::Transform* end = menu->GetAddResEndTrans(c.id);
        EXPECT_EQ(end ? end->gameObject()->name() : std::string(), c.end);
        engine::Vector3 pos;
        EXPECT_EQ(menu->GetAddResEndPos(c.id, pos), *c.end != 0);
    }
}

TEST_F(FlightsTest, TipsBannerAndRoomCardAsThePlayerSeesThem) {
    Vantor::TipsMgr* tips = Vantor::TipsMgr::Inst();
    tips->OpenTips(TipsType::magicTree, "never shown");
    tips->OpenTips("Not enough gold");
    tips->OpenTips("Not enough gems");
    std::string shown = Run("show TipsPanel");
    EXPECT_FALSE(Has(shown, "never shown")) << shown;
    EXPECT_TRUE(Has(shown, "comTips_Text: Not enough gold")) << shown;
    EXPECT_TRUE(Has(shown, "comTips_Text: Not enough gems")) << "several tips at once\n" << shown;
    EXPECT_FALSE(Has(shown, "TaskTipsDec_Text")) << "no banner before a quest is done";
    Run("wait 2.5");
    shown = Run("show TipsPanel");
    EXPECT_FALSE(Has(shown, "comTips_Text")) << "each tip leaves on its own\n" << shown;

    tips->Taskfinish();
    tips->Taskfinish();
    TipsPanel* panel = tips->GetTipsPanel();
    EXPECT_TRUE(ObjAt(panel, "TaskTipsBg_obj")->activeSelf());
    shown = Run("show TipsPanel");
    const std::string banner = "TaskTipsDec_Text: " + LanguageMgr::GetTranstionStr(33, 5);
    EXPECT_TRUE(Has(shown, banner)) << shown;
    EXPECT_EQ(shown.find(banner), shown.rfind(banner)) << "one banner, restarted, not two";
    Run("wait 2.5");
    EXPECT_FALSE(Has(Run("show TipsPanel"), "TaskTipsDec_Text")) << "the banner is a flash, not a notice that stays";

    tips->ShowUnlockRoomTips(TagTypeName::ShopRoom, "build1_icon3", "Shoes", "Needs 10 stars");
    shown = Run("show TipsPanel");
    EXPECT_TRUE(Has(shown, "roomName_Text: Shoes")) << shown;
    EXPECT_TRUE(Has(shown, "roomUnlockTips_Text: Needs 10 stars")) << shown;
    GameObject* icon = ObjAt(panel, "roomUnlockTips_obj/roomIconFrame_obj/roomIcon_img");
    EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite, engine::ui::Sprite("build1_icon3", "RoomIcon1"));
    tips->ShowUnlockRoomTips(TagTypeName::ToiletsRoom, "", "Toilets", "Needs 20 stars");
    EXPECT_FALSE(icon->activeInHierarchy()) << "the toilets' card has no icon frame";
    EXPECT_TRUE(Has(Run("show TipsPanel"), "roomName_Text: Toilets"));
    Run("wait 3.5");
    EXPECT_FALSE(Has(Run("show TipsPanel"), "roomName_Text")) << "the room card leaves on its own";
}

// The first quest finished by play: the quest banner flashes once and leaves, while the next
// quests wait.
TEST_F(FlightsTest, AFinishedQuestFlashesTheBannerThatThenLeaves) {
    auto task = Mgr()->GetTaskData(-1);
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->id, 1);
    Run("wait 2");
    EXPECT_FALSE(Has(Run("show TipsPanel"), "TaskTipsDec_Text")) << "no banner before a quest is done";
    // The first quest: the first shop at level 2.
    Mgr()->SetGold(engine::BigInteger(1000), false, -1);
    ASSERT_TRUE(Has(Run("tap ShopRoom0"), "tap ShopRoom0: hit ShopRoom0"));
    ASSERT_TRUE(Has(Run("press StoreRoomPanel UpRoom_Nbtn"), ": done"));
    Run("press StoreRoomPanel Close_btn");
    Run("wait 1");
    EXPECT_EQ(task->state, 1) << "done, its reward waiting";
    EXPECT_TRUE(Has(Run("show TipsPanel"), "TaskTipsDec_Text")) << "the banner flashes";
    Run("wait 3");
    EXPECT_FALSE(Has(Run("show TipsPanel"), "TaskTipsDec_Text")) << "and leaves, with quests still to come";
}

// The store and the battle screen reach the real top bar: the brick counter slides in while
// either is open and out when both have gone.
TEST_F(FlightsTest, TheStoreAndTheBattleScreenSlideTheBrickCounter) {
    EXPECT_FALSE(Vantor::Served<IStoreHud>::IsStandIn());
    EXPECT_FALSE(Has(Run("stand-ins"), "IStoreHud"));
    TopmostPanel* top = Top();
    ASSERT_EQ(top->showGoldBrickCount, 0);
    Run("open StorePanel storeType=5");
    ASSERT_TRUE(Has(Run("panels"), "StorePanel"));
    EXPECT_EQ(top->showGoldBrickCount, 1);
    Vantor::UIMgr::Inst()->ShowUIByName("Battle_Main_Panel");
    EXPECT_EQ(top->showGoldBrickCount, 2);
    Vantor::UIMgr::Inst()->HideUI("StorePanel");
    EXPECT_EQ(top->showGoldBrickCount, 1) << "still in for the battle screen";
    Vantor::UIMgr::Inst()->HideUI("Battle_Main_Panel");
    EXPECT_EQ(top->showGoldBrickCount, 0);
    Run("wait 1");
    auto* r = ObjAt(top, "goldBrick_trans")->rectTransform();
    EXPECT_FLOAT_EQ(r->anchoredPosition().x, -180);
}

TEST_F(FlightsTest, FeedbackMailGoesToTheAddressOfTheSettings) {
    DeviceFacts::openedUrls.clear();
    const std::string address = Vantor::GameConfig::GameSetting()->supportEmail;
    EXPECT_EQ(address, "support@vantor-games.com") << "shipped in the settings asset";
    Run("open SettingPanel");
    Run("press SettingPanel feedBackBtn");
    ASSERT_EQ(DeviceFacts::openedUrls.size(), 1u);
    EXPECT_EQ(DeviceFacts::openedUrls[0].rfind("mailto:" + address + "?", 0), 0u) << DeviceFacts::openedUrls[0];
    Vantor::GameConfig::GameSetting()->supportEmail.clear();
    Run("press SettingPanel feedBackBtn");
    EXPECT_EQ(DeviceFacts::openedUrls.size(), 1u) << "no address, no mail";
    Vantor::GameConfig::GameSetting()->supportEmail = address;
}
