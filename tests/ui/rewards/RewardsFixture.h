#pragma once
// Set-up of the reward screens' tests: the shipped data and panels, a fresh process state with
// a new player, a fixed clock, the local advert SDK started, and a mall income a test can fix.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "framework/startup/GameConfig.h"
#include "services/AndroidBridge.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/UIMgr.h"
#include "player/IMallRevenue.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "services/AdMediationSdk.h"
#include "services/AdSdkMgr.h"
#include "services/AnalyticsMgrs.h"
#include "services/RewardedAdMgr.h"
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include "support/ShippedPanels.h"
#include "tables/TableLoadSettings.h"

namespace rewards_test {

namespace fs = std::filesystem;

// A fixed income per minute for the current mall.
class FixedRevenue : public IMallRevenue {
public:
    engine::BigInteger value{1000};
    engine::BigInteger GetShoppingMallRevenue(int) override { return value; }
};

inline engine::DateTime Noon() { return engine::DateTime(2030, 6, 1, 12, 0, 0); }

class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        dir = test_support::FreshTestDir("rewards");
        engine::Application::SetDataPath(std::string(IDLEMALL_BINARY_DIR) + "/data");
        engine::Application::SetPersistentDataPath(dir.string());
        Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
        Vantor::GameConfig::GameSetting()->excleLoadMode = Vantor::ExcleLoadMode::Resources;
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        AndroidBridge::Get().languageCode = "en";
        engine::Clock::Set(Noon());
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        Mgr()->data->Init();
        Mgr()->data->playerGameLanguageID = 1;
        LanguageMgr::Init();
        // The panels' layers under one overlay canvas, as on the screen, so presses can hit.
        engine::GameObject* root = engine::GameObject::Create("UIRoot", nullptr, true);
        root->AddComponent<engine::ui::Canvas>();
        engine::Handle<engine::Transform> layer(root->transform());
        Vantor::UIMgr* ui = Ui();
        ui->BottomTrans = ui->ViewTrans = ui->DialogTrans = ui->FrontTrans = ui->GuideTrans = ui->TipsTrans = layer;
        Vantor::Served<IMallRevenue>::Install(&revenue);
        Vantor::UIMgr::SetPanelLoader(nullptr);
        for (const char* p : {"OfflineEarningsPanel", "DualIncomePanel", "QuestPanel", "RankingListPanel",
                              "RankingReceivePanel", "RewardListPanel", "TurntablePanel", "AdsEventPanel_Left",
                              "AdsEventPanel_Right", "AdsEventRewardPanel_Right", "AiThiefPanel", "AiLazyPanel",
                              "SuperCustomerPanel", "CustomerFlowPanel", "ParkingLotPanel", "Choice3PackPanel"})
            test_support::UseShippedPanel(p);
        EventAnalyticsMgr::Init();
        AdSdkMgr::Inst()->InitAdSdk();
        Run(0.1);
    }
    void TearDown() override {
        Vantor::UIMgr::SetPanelLoader(nullptr);
        test_support::ResetProcessState();
        engine::Clock::UseSystem();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static Vantor::UIMgr* Ui() { return Vantor::UIMgr::Inst(); }

    // Steps frames of game time (scaled) until `seconds` of real time have passed.
    static void Run(double seconds) {
        const int n = std::max(1, static_cast<int>(seconds / engine::World::kFrameDelta + 0.5));
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    template <class T>
    static T* Open() {
        Ui()->ShowUI<T>();
        return Ui()->GetUIByAllUIDic<T>();
    }
    // The text of a widget of a shown panel, by the panel's name and the widget's name.
    static std::string TextOf(const std::string& panel, const std::string& widget) {
        return engine::ui::UiDriver::ReadText(panel, widget).value_or("<none>");
    }
    static bool Press(const std::string& panel, const std::string& widget) {
        return engine::ui::UiDriver::Press(panel, widget) == engine::ui::PressResult::Pressed;
    }
    static bool Visible(const std::string& panel, const std::string& widget) {
        return engine::ui::UiDriver::Look(panel, widget).activeInHierarchy;
    }
    static engine::BigInteger Gold() { return Mgr()->GetGold(-1); }

    FixedRevenue revenue;
    fs::path dir;
};

}  // namespace rewards_test
