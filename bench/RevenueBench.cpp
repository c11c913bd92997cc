// Revenue per minute of a fully built mall (the screens ask for it every second): ten shop
// rooms at level 100 with managers, food court, toilets and technology, on the built data set.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "framework/files/PlayerDataPath.h"
#include "mall/StandInMall.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

namespace {

namespace fs = std::filesystem;

// Builds one rich player state in the process-wide singletons, then times the revenue query on it
// alone. Tables, paths and the world are reset and pointed at the built data before the player
// data is made, since the later steps read staff and skill tables. A missing data directory or a
// room count other than ten makes the build return false, and the benchmark is then skipped with
// an error.
bool BuildFullMall() {
    const std::string dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
    if (!fs::exists(dataDir)) return false;
    engine::Log::SetEnabled(false);
    TableRegistry::ResetAll();
    TableLoadSettings::Reset();
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    TableChapterProvider::Reset();
    engine::Application::SetDataPath(dataDir);
    const fs::path saves = fs::temp_directory_path() / "idlemall-revenue-bench";
    fs::create_directories(saves);
    engine::Application::SetPersistentDataPath(saves.string());
    PlayerDataPath::Reset();
    engine::World::Get().Reset();
    engine::Random::Seed(1);

    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
    mgr->data = std::make_shared<Vantor::PlayerData>();
    mgr->data->Init();
    // A mall scene of ten shop rooms.
    struct TenRooms : StandInMall {
        int AllRoomCount() override { return 10; }
    };
    // Static because the installed scene is passed by address and is still needed after this
    // function returns.
    static TenRooms tenRooms;
    Vantor::Served<IMallScene>::Install(&tenRooms);
    // Only indices 1 to 9 are unlocked here; the check for ten rooms at the end therefore relies
    // on one more being in the save.
    for (int i = 1; i < 10; ++i) mgr->UnlockShopRoomSave(i, -1);
    const int staff = Worker_DataGetter::GetArrayLenth();
    for (int i = 0; i < staff; ++i) mgr->AddWorker(Worker_DataGetter::GetDataByIndex(i).ID, 1, -1);
    auto& rooms = mgr->GetAllShopRoomData(-1);
    // Rooms without a manager take staff in turn, wrapping round: with 4 staff, room index 5 gets
    // staff index 1. The test for staff above zero also guards that modulo.
    for (size_t i = 0; i < rooms.size(); ++i) {
        rooms[i]->roomLevel = 100;
        mgr->ComputUpRoomGold(*rooms[i]);
        // Every room managed, whether or not the data set links one.
        if (rooms[i]->shopMgrId <= 0 && staff > 0)
            rooms[i]->shopMgrId = Worker_DataGetter::GetDataByIndex(static_cast<int>(i) % staff).ID;
    }
    mgr->UnlockCanteenRoom(-1);
    mgr->UnlockWcSave(-1);
    for (int i = 0; i < MallSkill_DataGetter::GetArrayLenth(); ++i) mgr->UnlockTechSkill(i);
    mgr->GetStoreData()->DoubleIncome_DownTime = 100;
    mgr->BuyAdministrator();
    return rooms.size() == 10;
}

void BM_RevenuePerMinuteFullMall(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // the mall is rebuilt from scratch each time, outside the timed loop.
    if (!BuildFullMall()) {
        state.SkipWithError("no built data set (target gamedata) or the mall has fewer than ten rooms");
        return;
    }
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
    for (auto _ : state) benchmark::DoNotOptimize(mgr->GetShoppingMallRevenue(-1));
    engine::World::Get().Reset();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_RevenuePerMinuteFullMall)->Unit(benchmark::kMicrosecond);

}  // namespace
