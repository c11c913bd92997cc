// Gateway lookups that create a record missing from an older file on first use.
#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "debug/IDebugTools.h"

namespace Vantor {

// Asked anew on every call, so a change of the debug switch is picked up at the next lookup.
static bool CloseGuide() { return Served<IInputTestMgr>::Get().isCloseGuide(); }

Dict<int32_t, std::shared_ptr<WorkerSave>>& PlayerDataMgr::GetAllWorkerSave(int chapterId) {
    (void)chapterId;  // staff are shared by all malls
    // The object returned by reference while no save is loaded. It is emptied on each such call,
    // so entries a caller adds to it do not last.
    static Dict<int32_t, std::shared_ptr<WorkerSave>> none;
    if (!data) {
        none.clear();
        return none;
    }
    // An older save may lack the dictionary. It is created inside the save, so entries added
    // through the reference are kept.
    if (!data->workerSaveDic) data->workerSaveDic = Dict<int32_t, std::shared_ptr<WorkerSave>>{};
    return *data->workerSaveDic;
}

std::shared_ptr<ClassRoomSave> PlayerDataMgr::GetShopRoomData_toIndex(int index, int chapter) {
    auto mall = GetChapterData(chapter);
    // The index is a position in the mall's room list, not a room id. Anything outside the list
    // gives null.
    if (!mall || index < 0 || static_cast<size_t>(index) >= mall->classRoomSave.size()) return nullptr;
    return mall->classRoomSave[static_cast<size_t>(index)];
}

std::shared_ptr<RankingSave> PlayerDataMgr::GetRankingSave() {
    if (!data) return nullptr;
    if (!data->rankingSave) {
        auto record = std::make_shared<RankingSave>(0);
        data->rankingSave = std::move(record);
    }
    return data->rankingSave;
}

std::shared_ptr<ParkingSave> PlayerDataMgr::GetParkingSave(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) return nullptr;
    if (!mall->parkingSave) {
        auto record = std::make_shared<ParkingSave>(1);
        mall->parkingSave = std::move(record);
    }
    return mall->parkingSave;
}

// The same records as GetAllTouchAdSaveList (completed to the three kinds); a missing mall
// gives an empty dictionary that is not stored.
Dict<TouchAdType, std::shared_ptr<TouchAdSave>>& PlayerDataMgr::GetTouchAdSave(int chapter) {
    static Dict<TouchAdType, std::shared_ptr<TouchAdSave>> none;
    // The mall is tested before the call below, since GetAllTouchAdSaveList returns null without
    // one and its result is dereferenced.
    if (!GetChapterData(chapter)) {
        none.clear();
        return none;
    }
    return *GetAllTouchAdSaveList(chapter);
}

// Works on the current mall. The returned reference points into its record, so an id pushed by the
// caller is stored.
std::vector<int32_t>& PlayerDataMgr::GetBackupUnlockID() {
    static std::vector<int32_t> none;
    auto mall = GetChapterData(-1);
    if (!mall) {
        none.clear();
        return none;
    }
    if (!mall->unlockBackup) mall->unlockBackup = std::vector<int32_t>{};
    return *mall->unlockBackup;
}

// A getter that also corrects the save: with the tutorial switched off, the stored step itself
// becomes guideOver.
GuideStep PlayerDataMgr::GetCurGuideRate() {
    if (!data) return GuideStep::FirstSigninGame;
    if (CloseGuide()) data->CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
    // A step of zero or less counts as not started and is replaced by the first one.
    if (data->CurGameGuide <= 0) data->CurGameGuide = static_cast<int32_t>(GuideStep::FirstSigninGame);
    return static_cast<GuideStep>(data->CurGameGuide);
}

// The step belongs to the whole save, so the chapter is ignored. Without a save the call does
// nothing.
void PlayerDataMgr::SetCurGuideRate(GuideStep step, int _chapterID) {
    (void)_chapterID;
    if (data) data->CurGameGuide = static_cast<int32_t>(step);
}

// Tells whether one tutorial step has been done. Asking can change the save: the dictionary is
// created on first use, and an unknown step is added as not done.
bool PlayerDataMgr::CheckGuideRate(GuideStep step) {
    if (!data) return false;
    if (!data->gameGuideRate) {
        // The debug switch counts only when the dictionary is created. If the tutorial is off at
        // that moment, all nine listed steps start as done.
        const bool done = CloseGuide();
        Dict<int32_t, bool> created;
        for (int key : {108, 100, 103, 104, 101, 102, 105, 106, 107}) created.emplace_back(key, done);
        data->gameGuideRate = std::move(created);
    }
    const int key = static_cast<int>(step);
    if (bool* v = DictFind(*data->gameGuideRate, key)) return *v;
    DictSet(*data->gameGuideRate, key, false);
    return false;
}

Dict<int32_t, bool>& PlayerDataMgr::GetGuideRateDic() {
    static Dict<int32_t, bool> none;
    // Called for its side effect, not its answer: it makes sure that the dictionary exists before
    // a reference to it is returned.
    CheckGuideRate(GuideStep::GuideNull);
    if (!data || !data->gameGuideRate) {
        none.clear();
        return none;
    }
    return *data->gameGuideRate;
}

}  // namespace Vantor
