#include "player/SaveDataMgr.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/startup/GameEntry.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "mall/ChapterSceneState.h"
#include "mall/IMallScene.h"
#include "ui/IScreens.h"
#include "tables/AppConst.h"

using Vantor::PlayerDataMgr;
using Vantor::Served;

namespace {
IScreens& Screens() { return Served<IScreens>::Get(); }
bool OfflineEarningsShown() { return Screens().CheckUIisShow("OfflineEarningsPanel"); }
}  // namespace

SaveDataMgr::SaveDataMgr() {
    SetFrameHooks(false, false, false);
    RegisterMethod("OpenOfflineUI", [this] { OpenOfflineUI(); });
}

void SaveDataMgr::Init() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    // The save timers are GlobalMethod's (start-up step 11); starting them here too would
    // write every file twice.
}

void SaveDataMgr::OnApplicationFocus(bool focus) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (!focus) {
        if (mgr->data && mgr->data->battleData && mgr->data->battleData->battleSystemOpen) {
            mgr->data->battleData->battleOfflineDate = mgr->SeenNow();
            engine::Log::Info("失去焦点");
        }
        if (Served<IChapterSceneState>::Get().IsGameBegin() && !OfflineEarningsShown() &&
            !Served<IShutdownGamePanel>::Get().IsShow())
            mgr->SetOfflineTime(-1);
        mgr->SaveData();
        BinarySerializHelp::WaitForPendingWrites();
        return;
    }
    CaculatBattleOffline();
    focusExecute = true;
    // Without the entry component nothing tracks scene loads, so nothing is loading.
    GameEntry* entry = GameEntry::Existing();
    const bool loading = entry && entry->m_isLoadingScene;
    if (!loading) ShowOfflinePanel();
}

void SaveDataMgr::OnApplicationQuit() { BinarySerializHelp::WaitForPendingWrites(); }

void SaveDataMgr::CaculatBattleOffline() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (!mgr->data || !mgr->data->battleData || !mgr->data->battleData->battleSystemOpen) return;
    BattleData& battle = *mgr->data->battleData;
    const int A = Const_DataGetter::Data().AddBattleCount;
    if (A <= 0) {
        engine::Log::Error("AddBattleCount 无效:" + std::to_string(A));
        return;
    }
    // The zero date means no absence to credit: either the stamp was never set or this
    // absence was credited already (the chapter set-up and the next focus return would
    // otherwise both count it).
    if (battle.battleOfflineDate == engine::DateTime()) return;
    const long long full = static_cast<long long>(A) * 300;
    // Forward only, on the clock with its steps back taken out: a clock set back and then set
    // right credits no chances for the set-back stretch.
    const double away = (mgr->SeenNow() - battle.battleOfflineDate).TotalSeconds();
    const int t = away <= 0 ? 0 : away >= 2147483647.0 ? 2147483647 : static_cast<int>(away);
    battle.battleOfflineDate = engine::DateTime();
    battle.battleOfflineTime += static_cast<float>(t);
    long long banked = static_cast<long long>(battle.battleCountTime) + t;
    if (banked > full) banked = full;
    battle.battleCountTime = static_cast<int>(banked);
    battle.joinCount = static_cast<int>(banked / (static_cast<long long>(A) * 60));
    if (battle.joinCount < 0) {
        battle.joinCount = 0;
        battle.battleCountTime = 0;
    }
    if (battle.joinCount >= 6) {
        battle.joinCount = 5;
        battle.battleCountTime = static_cast<int>(full);
    }
}

void SaveDataMgr::ShowOfflinePanel() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (!mgr->data) return;
    if (mgr->data->curChapter == 1 && static_cast<int>(mgr->GetCurGuideRate()) < 5) return;
    // Measured forward only, on the clock with its steps back taken out: turning the clock back
    // (and later right again) is no absence.
    const double away = (mgr->SeenNow() - mgr->GetOfflineTime(-1)).TotalSeconds();
    if (!(away >= Const_DataGetter::Data().OfflineTime)) return;
    if (OfflineEarningsShown()) {
        Served<IOfflineEarningsPanel>::Get().Refresh();
        return;
    }
    Screens().ShowUI("OverlayPanel");
    Invoke("OpenOfflineUI", 0.2f);
}

void SaveDataMgr::OpenOfflineUI() {
    Screens().HideUI("OverlayPanel");
    if (static_cast<int>(PlayerDataMgr::Inst()->GetCurGuideRate()) <= 4) return;
    if (OfflineEarningsShown())
        Served<IOfflineEarningsPanel>::Get().Refresh();
    else
        Screens().ShowUI("OfflineEarningsPanel");
}
