/*
 * Builds a working UI in SetUp and gives the store tests helpers that act as a player would: open
 * the store, press a widget by its path, read its text or visibility. SetUp registers the
 * framework and the panels first, then makes the canvas with its layers, and installs the screens
 * last. StartBilling and StartAdverts are separate steps that a test calls itself when it needs
 * them. Time moves on through Run, so the helpers that open, close or start something follow it
 * with a short Run before they look at the result.
 */
#pragma once
// The store screens over the shipped data: the shipped panel layouts, a new player, the billing
// stand-in started, a fixed clock and the engine's random source seeded.
#include "engine/Random.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerRecords.h"
#include "player/TipsMgr.h"
#include "services/ServicesFixture.h"
#include "support/ShippedPanels.h"
#include "framework/FrameworkRegistration.h"
#include "ui/PanelScreens.h"
#include "ui/RegisterScreens.h"
#include "ui/mall/TipsPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "ui/store/StorePanel.h"
#include "ui/store/StoreRows.h"

namespace store_test {

class StoreTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The loader is static state that outlives a test, so it is cleared here and again in
        // TearDown to keep one test's panels out of the next.
        Vantor::UIMgr::SetPanelLoader(nullptr);
        Vantor::RegisterFramework();
        UiScreens::Register();
        for (const char* p : {"TipsPanel", "GetResEffPanel", "StorePanel", "StorePanel_GetGoods", "PurchaseLoading_Panel",
                              "OpenBoxPanel"})
            test_support::UseShippedPanel(p);
        EventAnalyticsMgr::Init();
        engine::Random::Seed(11);
        GiveUiRoot();
        PanelScreens::Install();
    }
    void TearDown() override {
        Vantor::UIMgr::SetPanelLoader(nullptr);
        ServicesTest::TearDown();
    }
    // The panel layers under one canvas, as the game's UI root has them.
    static void GiveUiRoot() {
        Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
        engine::GameObject* root = engine::GameObject::Create("UIRoot", nullptr, true);
        root->AddComponent<engine::ui::Canvas>();
        for (auto* layer : {&ui->BottomTrans, &ui->ViewTrans, &ui->DialogTrans, &ui->FrontTrans, &ui->GuideTrans, &ui->TipsTrans})
            *layer = engine::Handle<engine::Transform>(engine::GameObject::Create("Layer", root->transform(), true)->transform());
    }
    static void StartAdverts() {
        AdSdkMgr::Inst()->InitAdSdk();
        Run(0.1);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_EQ(AdSdkMgr::Inst()->initState, AdSdkMgr::InitState::InitializSuccess);
    }
    static void StartBilling() {
        StoreSDkMgr::SignSDK();
        Run(0.1);
        ASSERT_TRUE(IAPMgr::Inst()->IsInitialized());
        // Drops the events sent so far, so that the counts a test takes later start from zero.
        EventAnalyticsMgr::ClearSent();
    }
    // Opens the store afresh (a shown panel is closed first, as a player would).
    static StorePanel* OpenStore(StoreType t) {
        if (Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel>()) {
            Vantor::UIMgr::Inst()->HideUI<StorePanel>();
            // Closing takes time; this wait lets it finish before the panel is shown again.
            Run(0.6);
        }
        Vantor::UIMgr::Inst()->ShowUI<StorePanel>(std::make_shared<StorePanelData>(t));
        Run(0.05);
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<StorePanel>();
    }
    static engine::ui::PressResult Press(const std::string& panel, const std::string& widget) {
        return engine::ui::UiDriver::Press(panel, widget);
    }
    static engine::ui::Text* TextOf(const std::string& panel, const std::string& widget) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget(panel, widget);
        return go ? go->GetComponent<engine::ui::Text>() : nullptr;
    }
    static bool Shown(const std::string& panel, const std::string& widget) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget(panel, widget);
        // A missing widget reads the same as a hidden one, so a check for false needs a path known
        // to exist.
        return go && go->activeInHierarchy();
    }
    static std::vector<std::string> Tips() { return Vantor::TipsMgr::Inst()->GetTipsPanel()->toasts; }
};

}  // namespace store_test
