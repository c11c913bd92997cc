#include "player/PlayerDataMgr.h"

#include <algorithm>

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FileWrite.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "player/DiffGameVersion.h"
#include "player/PlayerData.h"
#include "player/SaveMath.h"
#include "tables/TableChapterProvider.h"

namespace Vantor {

namespace fs = std::filesystem;

PlayerDataMgr::PlayerDataMgr() {
    SetFrameHooks(false, false, false);
    RegisterMethod("SaveGameData", [this] { SaveData(); });
    RegisterMethod("SaveBackUpData", [this] { SaveBackUpData(); });
}

namespace {
// The chapter the save's tables follow: moduleRequest.curChapterID, 1 while no graph exists.
struct SavedChapterSource : CurrentChapterSource {
    int CurrentChapter() const override {
        PlayerDataMgr* mgr = PlayerDataMgr::Existing();
        if (!mgr || !mgr->data || !mgr->data->moduleRequest) return 1;
        return static_cast<int>(mgr->data->moduleRequest->curChapterID);
    }
};
const CurrentChapterSource& SavedChapter() {
    static const SavedChapterSource source;
    return source;
}
}  // namespace

void PlayerDataMgr::Init() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    // The per-chapter tables follow the graph's current chapter from here on (the migration
    // already reads them); until a graph exists they read chapter 1.
    TableChapterProvider::Set(&SavedChapter());
    LoadPlayerData();
}

void PlayerDataMgr::LoadPlayerData() {
    const std::string& mainPath = PlayerDataPath::PlayerDataSavePath();
    std::error_code ec;
    if (fs::exists(mainPath, ec)) {
        bool ok = false;
        auto graph = BinarySerializHelp::DeserializeObj<PlayerData>(mainPath, ok);
        if (ok && graph) {
            data = std::move(graph);
            engine::Log::Info("读取玩家存档成功！");
        } else {
            KeepUnreadableFile(mainPath);
            auto backup = LoadBackUpData();
            if (!backup) {
                engine::Log::Error("错误:读取玩家备份基础数据失败,创建新的存档！！");
                CreateNewData();
                return;
            }
            data = std::move(backup);
            engine::Log::Error("错误:读取备份基础存档成功");
        }
    } else {
        auto backup = LoadBackUpData();
        if (!backup) {
            engine::Log::Info("没有存档，创建新的玩家数据！");
            CreateNewData();
            return;
        }
        data = std::move(backup);
        engine::Log::Error("没找到存档，但是找到了备份存档！");
    }
    RepairLoadedGraph();
    HandleGameVersion();
}

std::shared_ptr<PlayerData> PlayerDataMgr::LoadBackUpData() {
    const std::string& path = PlayerDataPath::PlayerBackUpDataSavePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return nullptr;
    bool ok = false;
    auto graph = BinarySerializHelp::DeserializeObj<PlayerData>(path, ok);
    if (ok && graph) return graph;
    KeepUnreadableFile(path);
    return nullptr;
}

void PlayerDataMgr::KeepUnreadableFile(const std::string& path) {
    std::string target, error;
    if (!engine::MoveAside(path, target, error))
        engine::Log::Error("无法保留损坏的存档 " + path + ": " + error);
    else
        engine::Log::Error("损坏的存档已保留为 " + target);
}

void PlayerDataMgr::CreateNewData() {
    data = std::make_shared<PlayerData>();
    data->Init();
    SaveData();
}

void PlayerDataMgr::RepairLoadedGraph() {
    if (!data->moduleRequest) {
        engine::Log::Error("存档缺少 moduleRequest，已重建");
        data->moduleRequest = std::make_shared<ModuleRequest>();
        // A save that cannot be dated runs no migration step: every step repairs a save of a
        // known older version, and on a current save they undo progress (room levels back to
        // 1, staff stages halved, the quest chain restarted).
        data->moduleRequest->gameVersion = engine::Application::Version();
        data->moduleRequest->isNewUser = false;  // a player with a save is not new
        data->moduleRequest->curChapterID = data->curChapter;
    }
    if (data->curChapter != 1 && data->curChapter != 2) {
        engine::Log::Error("存档当前章节无效:" + std::to_string(data->curChapter) + "，已改为第1章");
        data->curChapter = 1;
        data->moduleRequest->curChapterID = 1;  // the tables serve the mall being played
    }
    const int tableChapter = data->moduleRequest->curChapterID;
    if (tableChapter != 1 && tableChapter != 2) {
        engine::Log::Error("存档表格章节无效:" + std::to_string(tableChapter) + "，已改为第" +
                           std::to_string(data->curChapter) + "章");
        data->moduleRequest->curChapterID = data->curChapter;
    }
    if (!GetChapterData(data->curChapter)) {
        engine::Log::Error("存档缺少第" + std::to_string(data->curChapter) + "章数据，已新建");
        // A key stored without its record counts as missing: the mall is added again, in the
        // key's place.
        auto& malls = data->chapterData;
        size_t place = malls ? malls->size() : 0;
        if (malls)
            for (size_t i = 0; i < malls->size(); ++i)
                if ((*malls)[i].first == data->curChapter) place = i;
        if (malls) DictRemove(*malls, data->curChapter);
        data->AddChapter(data->curChapter);
        if (malls && place < malls->size() - 1)
            std::rotate(malls->begin() + static_cast<std::ptrdiff_t>(place), malls->end() - 1, malls->end());
    }
}

void PlayerDataMgr::HandleGameVersion() {
    const std::string& current = engine::Application::Version();
    const std::string saved = data->moduleRequest ? data->moduleRequest->gameVersion : std::string();
    if (saved == current) return;
    engine::Log::Warning("处理版本号不一致：存档版本号" + saved + "，当前版本号" + current);
    DiffGameVersion::HandleDiffGameVersion(*data);
    SaveData();
}

void PlayerDataMgr::SaveData() {
    if (!data) return;
    SeenNow();  // the regular saves keep the mark following the clock
    BinarySerializHelp::SerializeObjByThread(PlayerDataPath::PlayerDataSavePath(), data.get());
}

void PlayerDataMgr::SaveBackUpData() {
    if (!data) return;
    SeenNow();
    BinarySerializHelp::SerializeObjByThread(PlayerDataPath::PlayerBackUpDataSavePath(), data.get());
}

void PlayerDataMgr::StartSaveTimers() {
    if (!IsInvoking("SaveGameData")) InvokeRepeating("SaveGameData", 60.0f, 61.0f);
    if (!IsInvoking("SaveBackUpData")) InvokeRepeating("SaveBackUpData", 60.0f, 121.0f);
}

int PlayerDataMgr::ResolveChapter(int chapter) const {
    if (chapter == -1) return data ? data->curChapter : 1;
    return chapter;
}

std::shared_ptr<ChapterData> PlayerDataMgr::GetChapterData(int chapter) const {
    if (!data) return nullptr;
    return data->Chapter(ResolveChapter(chapter));
}

void PlayerDataMgr::SetOfflineTime(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) return;
    if (!mall->OfflineSave) mall->OfflineSave = std::make_shared<OfflineRevenueSave>(0);
    mall->OfflineSave->LastOfflineTime = std::max(mall->OfflineSave->LastOfflineTime, SeenNow());
}

engine::DateTime PlayerDataMgr::GetOfflineTime(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) {
        engine::Log::Error("未获取离线收益数据:" + std::to_string(chapterID));
        return SeenNow();
    }
    // A file without the stamp counts from now: nothing is paid for an unknown absence.
    if (!mall->OfflineSave) mall->OfflineSave = std::make_shared<OfflineRevenueSave>(0);
    return mall->OfflineSave->LastOfflineTime;
}

engine::DateTime PlayerDataMgr::SeenNow() {
    if (!data) return SaveMath::Now();
    if (seenFor_.lock() != data) {
        // A graph read or made afresh: its mark, or for a save from before the mark its stamps
        // of leaving, are the latest times it has seen.
        seenFor_ = data;
        engine::DateTime latest = data->latestSeenTime;
        if (data->chapterData)
            for (const auto& [id, mall] : *data->chapterData)
                if (mall && mall->OfflineSave) latest = std::max(latest, mall->OfflineSave->LastOfflineTime);
        if (data->battleData) latest = std::max(latest, data->battleData->battleOfflineDate);
        seen_.Restart(latest);
    }
    data->latestSeenTime = seen_.Read(SaveMath::Now());
    return data->latestSeenTime;
}

int PlayerDataMgr::GetGameChaperId() const { return data ? data->curChapter : 1; }

}  // namespace Vantor
