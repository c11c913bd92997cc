#include "app/GameApp.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/startup/GameConfig.h"
#include "engine/world/WorldComponents.h"
#include "framework/audio/AudioMgr.h"
#include "framework/pool/AutoDespawn.h"
#include "framework/ui/AutoSetFont.h"
#include "framework/startup/GameEntry.h"
#include "framework/loading/GameLoadingMgr.h"
#include "framework/loading/LoadingProgress.h"
#include "framework/pool/PoolMgr.h"
#include "framework/loading/JumpSceneMgr.h"
#include "framework/taps/TapTargets.h"
#include "framework/ui/UIMgrLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Input.h"
#include "app/Console.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "mall/events/RobotMgr.h"
#include "services/AnalyticsFile.h"
#include "services/ServicesRegistration.h"
#include "debug/DebugConsole.h"
#include "ui/RegisterScreens.h"
#include "claw/ClawRegistration.h"
#include "mall/scene/MallSceneTypes.h"

GameApp::GameApp(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Application::SetDataPath(cl.dataDir);
    if (!cl.saveDir.empty()) engine::Application::SetPersistentDataPath(cl.saveDir);
    engine::Random::Seed(cl.seed.value_or(20261231));
    if (cl.debug) Vantor::GameConfig::ForceModel(Vantor::GameModel::Debug);
    if (cl.release) Vantor::GameConfig::ForceModel(Vantor::GameModel::Release);
    // What the analytics back end would send goes to a file in the save folder.
    AnalyticsFile::SetEnabled(!cl.noAnalytics);
    RegisterComponents();
    Console::SetSaveAction(SaveNow);
    // A ranking record created later fills its rivals through the robots.
    Vantor::RobotMgr::InstallSeams();
}

std::string GameApp::SaveNow() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data) return "save: the game has no save yet";
    // Queued writes first, so this one is the last to reach the file.
    BinarySerializHelp::WaitForPendingWrites();
    const std::string& path = PlayerDataPath::PlayerDataSavePath();
    if (!BinarySerializHelp::WriteFileByBinary(path, mgr->data.get())) return "save: writing " + path + " failed";
    return "save: written to " + path;
}

GameApp::~GameApp() { Shutdown(); }

void GameApp::RegisterComponents() {
    engine::RegisterWorldComponents();
    GameEntry::Register();
    GameLoadingMgr::Register();
    JumpSceneMgr::Register();
    Vantor::PoolMgr::Register();
    AutoDespawn::Register();
    AudioMgr::Register();
    AutoSetFont::Register();
    TapTargets::RegisterComponents();
    UIMgrLoader::RegisterUiTypes();
    ServicesRegistration::Register();
    UiScreens::Register();
    DebugConsole::Register();
    RegisterClaw();
    RegisterMallSceneTypes();
    // A touch that begins over a widget is the UI's, not the world's.
    engine::Input::SetPointerOverUiQuery([](int fingerId) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            if (t.fingerId == fingerId) return !engine::ui::EventSystem::RaycastAll(t.position).empty();
        }
        return engine::ui::EventSystem::IsPointerOverGameObject(fingerId);
    });
}

bool GameApp::Boot(std::string& error, const std::string& scene) {
    if (!engine::World::Get().LoadSceneNow(scene)) {
        error = "cannot load the scene \"" + scene + "\" from " + engine::Application::DataPath() + "/Scenes";
        return false;
    }
    return true;
}

void GameApp::Frame() {
    engine::World& world = engine::World::Get();
    world.Step(engine::World::kFrameDelta);
    // A scene that cannot be loaded ends the run: staying on the loading screen helps nobody.
    if (!world.FailedScene().empty() && !sceneFailed_) {
        sceneFailed_ = true;
        std::fprintf(stderr, "idlemall: the scene \"%s\" cannot be loaded\n", world.FailedScene().c_str());
        engine::Application::Quit();
    }
}

void GameApp::RunFor(double seconds, const std::function<void(double)>& perMinute,
                     const std::function<void()>& perFrame) {
    double start = engine::Time::timeAsDouble();
    double nextMinute = start + 60.0;
    // Bounded by frames as well, so a time scale of 0 cannot hang the run.
    const int64_t maxFrames = static_cast<int64_t>(seconds * 60.0 / 0.01) + 60;
    for (int64_t f = 0; f < maxFrames && !engine::Application::QuitRequested(); ++f) {
        double now = engine::Time::timeAsDouble();
        if (now - start >= seconds - 1e-9) break;
        Frame();
        if (perFrame) perFrame();
        if (perMinute && engine::Time::timeAsDouble() >= nextMinute - 1e-9) {
            perMinute(engine::Time::timeAsDouble());
            nextMinute += 60.0;
        }
    }
}

std::string GameApp::StatusLine() const {
    int total = static_cast<int>(engine::Time::timeAsDouble());
    char buf[160];
    std::snprintf(buf, sizeof buf, "time %d:%02d:%02d  scene %s  frame %lld", total / 3600, (total / 60) % 60,
                  total % 60, engine::World::Get().ActiveScene()->name().c_str(),
                  static_cast<long long>(engine::Time::frameCount()));
    std::string line = buf;
    if (auto progress = LoadingValue()) line += "  " + LoadingProgress::Label(*progress);
    else if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing(); mgr && mgr->data)
        line += "  gold " + mgr->GetGold(-1).ToString();
    return line;
}

std::optional<float> GameApp::LoadingValue() {
    // Only loading scenes have a bar; this keeps the per-frame check cheap in a busy mall.
    const engine::Scene* scene = engine::World::Get().ActiveScene();
    if (!scene || !GameEntry::IsLoadingScene(scene->name())) return std::nullopt;
    if (GameLoadingMgr* g = GameLoadingMgr::Existing(); g && g->startLoad) return g->m_curLoadedValue;
    if (auto* j = engine::World::Get().FindObjectOfType<JumpSceneMgr>(); j && j->startLoad) return j->curLoadedValue;
    return std::nullopt;
}

void GameApp::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing()) mgr->SaveData();
    BinarySerializHelp::WaitForPendingWrites();
    engine::World::Get().SendApplicationQuit();
}
