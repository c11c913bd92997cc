/*
 * Brings the game up by setting the target frame rate and then running a fixed table of named
 * steps, one after the other. The table is built once and handed out by reference, so the run and
 * other readers see the same order.
 */
#include "framework/startup/GameStarter.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/startup/LogMgr.h"
#include "framework/startup/QualityMgr.h"
#include "framework/startup/SdkStarter.h"
#include "framework/startup/StartupManagers.h"
#include "framework/ui/UIMgrLoader.h"
#include "player/PlayerDataMgr.h"
#include "services/AnalyticsMgrs.h"
#include "services/DeviceMgrs.h"

void GameStarter::StartGame() {
    SetFrameRate();
    InitManagers();
}

void GameStarter::SetFrameRate() { engine::Application::SetTargetFrameRate(60); }

// The order matters. LogMgr goes first because it sets the log switch, and its check of the mode
// also loads the settings if nothing has asked for them yet. The loading screen goes last, so it
// begins only after the other fifteen steps have returned.
const std::vector<GameStarter::Step>& GameStarter::Steps() {
    static const std::vector<Step> steps = {
        {"LogMgr", [] { TessoraFramework::LogMgr::Inst()->Init(); }},
        {"EventAnalyticsMgr", [] { EventAnalyticsMgr::Init(); }},
        {"TessoraSDKUtilsMgr", [] { TessoraSDKUtilsMgr::Inst()->Init(); }},
        {"QualityMgr", [] { QualityMgr::Inst()->Init(); }},
        {"SecureClock", [] { engine::SecureClock::Init(); }},
        {"ResMgr", [] { ResMgr::Inst()->Init(); }},
        {"PoolMgr", [] { PoolMgr::Inst()->Init(); }},
        {"PlayerDataMgr", [] { Vantor::PlayerDataMgr::Inst()->Init(); }},
        {"PhoneLocation", [] { PhoneLocation::Inst()->Init(); }},
        {"SaveDataMgr", [] { SaveDataMgr::Inst()->Init(); }},
        {"GlobalMethod", [] { GlobalMethod::Inst()->Init(); }},
        {"SdkStarter", [] { SdkStarter::Inst()->InitSdks(); }},
        {"LanguageMgr", [] { LanguageMgr::Init(); }},
        {"AudioMgr", [] { AudioMgr::Inst()->Init(); }},
        {"UIMgrLoader", [] { UIMgrLoader::Init(); }},
        {"GameLoadingMgr", [] { GameLoadingMgr::Inst()->BegainLoading(); }},
    };
    return steps;
}

void GameStarter::InitManagers() {
    const auto& steps = Steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        // Logged after the log switch (step 1) is set, so release mode stays silent.
        steps[i].run();
        // Written once the step has returned: if the last such line says 5/16, step 6 (ResMgr) was
        // entered but did not finish.
        engine::Log::Info("启动步骤 " + std::to_string(i + 1) + "/" + std::to_string(steps.size()) + "：" +
                          steps[i].name);
    }
}
