// The chapter set-up of each mall as the loading screen starts it: the scene loaded, the path
// and room models instantiated from their bundles, every manager set up. Tables and bundles are
// warm after the first iteration, as on every mall switch after the first.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include "app/Registrations.h"

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/TableLoadSettings.h"

namespace {

void ChapterSetUp(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    const std::string data = std::string(IDLEMALL_BINARY_DIR) + "/data";
    if (!std::filesystem::exists(data + "/Scenes/Chapter_1.json")) {
        state.SkipWithError("build the game data first");
        return;
    }
    engine::Application::SetDataPath(data);
    engine::Application::SetPersistentDataPath((std::filesystem::temp_directory_path() / "idlemall-bench-setup").string());
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    engine::Log::SetEnabled(false);
    RegisterGameFolders();
    engine::World::Get().Reset();
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    engine::World::Get().DontDestroyOnLoad(mgr->gameObject());
    mgr->data = std::make_shared<Vantor::PlayerData>();
    mgr->data->Init();
    if (chapter == 2) mgr->data->AddChapter(2);
    mgr->data->curChapter = chapter;
    mgr->data->moduleRequest->curChapterID = chapter;
    const std::string scene = "Chapter_" + std::to_string(chapter);
    for (auto _ : state) {
        if (!engine::World::Get().LoadSceneNow(scene)) state.SkipWithError("the scene did not load");
    }
    engine::World::Get().Reset();
    engine::Log::SetEnabled(true);
}

BENCHMARK(ChapterSetUp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
