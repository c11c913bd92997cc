#include "app/GameApp.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/Registrations.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Input.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/loading/GameLoadingMgr.h"
#include "framework/loading/JumpSceneMgr.h"
#include "framework/loading/LoadingProgress.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/GameEntry.h"
#include "framework/startup/StandIns.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/AnalyticsFile.h"
#include "tutorial/GuideMgr.h"

GameApp::GameApp(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Application::SetDataPath(cl.dataDir);
    if (!cl.saveDir.empty()) engine::Application::SetPersistentDataPath(cl.saveDir);
    engine::Random::Seed(cl.seed.value_or(20261231));
    if (cl.clockOffset != 0) engine::Clock::Shift(cl.clockOffset);
    // The shipped settings are a player's (release mode); --debug asks for debug mode, and
    // --release keeps meaning what it always meant for this executable: logging off.
    if (cl.debug) Vantor::GameConfig::ForceModel(Vantor::GameModel::Debug);
    Vantor::GameConfig::ForceLogging(!cl.release);
    GlobalMethod::playerAlwaysActive = cl.awake;
    // What the analytics back end would send goes to a file in the save folder.
    AnalyticsFile::SetEnabled(!cl.noAnalytics);
    RegisterGameFolders();
    Vantor::UseRealTutorial();
    // A touch that begins over a widget is the UI's, not the world's.
    engine::Input::SetPointerOverUiQuery([](int fingerId) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            if (t.fingerId == fingerId) return !engine::ui::EventSystem::RaycastAll(t.position).empty();
        }
        return engine::ui::EventSystem::IsPointerOverGameObject(fingerId);
    });
    Vantor::StandIns::LogOnce();
}

GameApp::SaveResult GameApp::SaveNow() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data) return {false, "save: the game has no save yet"};
    // Queued writes first, so this one is the last to reach the file.
    BinarySerializHelp::WaitForPendingWrites();
    const std::string& path = PlayerDataPath::PlayerDataSavePath();
    if (!BinarySerializHelp::WriteFileByBinary(path, mgr->data.get()))
        return {false, "save: could not write " + path + " (is the folder read-only or full?); the game is NOT saved"};
    return {true, "save: written to " + path};
}

GameApp::~GameApp() { Shutdown(); }

bool GameApp::Boot(std::string& error, const std::string& scene) {
    const std::string folder = engine::Application::PersistentDataPath();
    if (!lock_.Acquire(folder, error)) return false;
    // Every file the game replaces in the folder: saves, the key-value store.
    std::vector<std::string> files;
    for (const std::string* p : {&PlayerDataPath::PlayerDataSavePath(), &PlayerDataPath::PlayerBackUpDataSavePath(),
                                 &PlayerDataPath::PlayerCloudDataSavePath()})
        files.push_back(std::filesystem::path(*p).filename().string());
    files.push_back(std::filesystem::path(engine::KeyValueStore::FilePath()).filename().string());
    if (!SaveFolderLock::RefuseLinkedFiles(folder, files, error)) {
        lock_.Release();
        return false;
    }
    SaveFolderLock::RemoveStaleTempFiles(folder);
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
    for (int64_t f = 0; f < maxFrames && !engine::Application::QuitRequested() && !interrupted; ++f) {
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

void GameApp::Background(double seconds) {
    engine::World& world = engine::World::Get();
    world.SendApplicationFocus(false);
    engine::Clock::Shift(seconds);
    world.SendApplicationFocus(true);
}

std::string GameApp::StatusLine() const {
    int total = static_cast<int>(engine::Time::timeAsDouble());
    char buf[160];
    std::snprintf(buf, sizeof buf, "time %d:%02d:%02d  scene %s  frame %lld", total / 3600, (total / 60) % 60,
                  total % 60, engine::World::Get().ActiveScene()->name().c_str(),
                  static_cast<long long>(engine::Time::frameCount()));
    std::string line = buf;
    const float scale = engine::Time::timeScale();
    if (std::fabs(scale - 1.0f) > 1e-6f) {
        std::snprintf(buf, sizeof buf, "  speed x%g%s", static_cast<double>(scale),
                      GlobalMethod::isOpenHangPanel ? " (hang-up screen: the next touch brings full speed back)" : "");
        line += buf;
    }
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

GameApp::SaveResult GameApp::Shutdown() {
    if (shutDown_) return lastSave_;
    shutDown_ = true;
    // Without the folder's lock another process owns the saves: nothing is written.
    // As a phone does: the app loses focus before it quits, so the time away is stamped.
    if (lock_.Held()) engine::World::Get().SendApplicationFocus(false);
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!lock_.Held()) lastSave_ = {true, ""};
    else if (!mgr || !mgr->data) lastSave_ = {true, "save: nothing to save yet"};
    else lastSave_ = SaveNow();
    BinarySerializHelp::WaitForPendingWrites();
    engine::World::Get().SendApplicationQuit();
    // Routines still waiting (the car park's endless lift loops) end with the run.
    engine::World::Get().scheduler().Clear();
    lock_.Release();
    return lastSave_;
}
