// The language manager itself on the shipped data: every offered language (English, Simplified and
// Traditional Chinese) loads from the built-in texts and from its bundle, and a device language
// that is not offered falls back to English.
#include "tests/support/TestPaths.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/World.h"
#include "framework/startup/GameConfig.h"
#include "framework/language/LanguageMgr.h"
#include "framework/language/PhoneLanguageMgr.h"
#include "services/AndroidBridge.h"
#include "support/ProcessState.h"
#include "services/DeviceMgrs.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "tests/tables/validate/ValidatorTestEnv.h"

namespace {

// The settings changed here are process-wide, so they are reset both before and after each test;
// neither an earlier test nor a later one sees what this one leaves behind.
class ShippedLanguages : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        // The reset comes first, so the settings below are applied on top of whatever state it
        // leaves.
        test_support::ResetProcessState();
        Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        AndroidBridge::Get().languageCode = "en";
        engine::Application::SetDataPath(std::string(IDLEMALL_BINARY_DIR) + "/data");
    }
};

TEST_F(ShippedLanguages, EveryOfferedLanguageLoadsInBothModes) {
    struct Case {
        int id;
        Vantor::ExcleLoadMode mode;
        const char* notEnoughGold;
    };
    const Case cases[] = {
        {1, Vantor::ExcleLoadMode::Resources, "Not enough gold"},
        {16, Vantor::ExcleLoadMode::Resources, "金币不足"},
        {1, Vantor::ExcleLoadMode::AssetBundle, "Not enough gold"},
        {16, Vantor::ExcleLoadMode::AssetBundle, "金币不足"},
        {2, Vantor::ExcleLoadMode::Resources, "金幣不足"},
        {2, Vantor::ExcleLoadMode::AssetBundle, "金幣不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // SetUp runs once for the whole test, not once per case, so the loop has to reset by hand
        // or a language loaded by one case would still be there for the next.
        Reset();
        Vantor::GameConfig::GameSetting()->excleLoadMode = c.mode;
        // The player's saved language.
        Vantor::PlayerDataMgr::Inst()->data = std::make_shared<Vantor::PlayerData>();
        // The id has to be in place before Init, which picks the language from it.
        Vantor::PlayerDataMgr::Inst()->data->playerGameLanguageID = c.id;
        // Capturing starts before Init to catch its success message and stays on during the
        // lookups, so the last check also covers messages logged by GetTranstionStr.
        engine::LogCapture log;
        LanguageMgr::Init();
        EXPECT_TRUE(log.Contains("加载多语言成功"));
        EXPECT_EQ(LanguageMgr::GetTranstionStr(42, 12), c.notEnoughGold);
        EXPECT_FALSE(LanguageMgr::GetTranstionStr(42, 1, 5).empty());
        EXPECT_FALSE(log.Contains("找不到")) << "a sheet or text the language manager needs is missing";
    }
}

TEST_F(ShippedLanguages, DeviceLanguageNotOfferedFallsBackToEnglish) {
    for (const char* code : {"hi", "ms"}) {  // Hindi (12) and Malay (14): listed, not offered yet
        // Replaces the "en" set by Reset, so the expected id 1 must come from the fallback and not
        // from a device that is already English.
        AndroidBridge::Get().languageCode = code;
        EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 1) << code;
    }
}

}  // namespace
