// The developer buttons of the console's page 1. Every change of the player's state goes
// through the gateway; screens not built yet are reached through their folders' interfaces.
#include <algorithm>

#include "battle/IBattleMainPanel.h"
#include "debug/InputTestMgr.h"
#include "debug/LogBtnPanel.h"
#include "engine/Application.h"
#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/Worker.h"

namespace {

using Vantor::PlayerDataMgr;

// Gives null until both the manager and its data exist, so a button pressed too early does
// nothing.
PlayerDataMgr* Gateway() {
    PlayerDataMgr* m = PlayerDataMgr::Existing();
    return m && m->data ? m : nullptr;
}

BattleData* Battle() {
    PlayerDataMgr* m = Gateway();
    return m ? m->data->battleData.get() : nullptr;
}

// Passing level 50 moves to the next map at level 1 and drops the surplus: level 45 plus 10 gives
// level 1, not 5. On map 5 the map stays and the level still returns to 1. Going down never
// changes the map.
void ChangeBattleLevel(int n) {
    BattleData* b = Battle();
    if (!b) return;
    b->battleLevel += n;
    if (b->battleLevel > 50) {
        b->battleMap = std::min(b->battleMap + 1, 5);
        b->battleLevel = 1;
    }
    // A level below the first has no table row.
    if (b->battleLevel < 1) b->battleLevel = 1;
    // The total is refreshed before the screen redraws, and the redraw is skipped while the screen
    // is not showing.
    if (GlobalMethod* g = GlobalMethod::Existing()) g->SetTotalLevel();
    IBattleMainPanel& screen = Vantor::Served<IBattleMainPanel>::Get();
    if (screen.IsShow()) screen.FlashLevelInfo();
}

void AddBattleOffline(float seconds) {
    if (BattleData* b = Battle()) b->battleOfflineTime += seconds;
}

// Takes a pointer to member, so one function serves each switch. Inst creates the manager when
// there is none, so the press always has something to flip.
void Flip(bool InputTestMgr::*field) {
    InputTestMgr* m = InputTestMgr::Inst();
    m->*field = !(m->*field);
}

}  // namespace

void RegisterDeveloperButtons() {
    auto add = BtnResgiterHelp::BtnResgiter;
    add("加金币", [] {
        // The amount is a change, not a new total: adding nine times the balance makes 100 into
        // 1000, while a balance of zero stays zero.
        if (PlayerDataMgr* m = Gateway()) m->SetGold(m->GetGold(-1) * engine::BigInteger(9), false, -1);
    });
    add("加星", [] {
        if (PlayerDataMgr* m = Gateway()) m->SetMallStar(2500, -1);
    });
    add("加钻石", [] {
        if (PlayerDataMgr* m = Gateway()) m->SetJewel(100000, true);
    });
    add("重置内购", [] {
        // Swaps in a new save object; a shared_ptr taken earlier still points to the old one.
        if (PlayerDataMgr* m = Gateway()) m->data->storeDataSave = std::make_shared<Vantor::StoreDataSave>(0);
    });
    add("货币清空", [] {
        PlayerDataMgr* m = Gateway();
        if (!m) return;
        // Adding the negated balance brings it to zero, whatever its size.
        m->SetGold(engine::BigInteger(0) - m->GetGold(-1), false, -1);
        m->SetJewel(-m->GetJewel(), false);
    });
    add("加进阶徽章", [] {
        if (PlayerDataMgr* m = Gateway()) m->SetAdvExp(100000, false);
    });
    add("加升级手册", [] {
        if (PlayerDataMgr* m = Gateway()) m->SetBook(engine::BigInteger(100000), false);
    });
    add("加店长碎片", [] {
        if (PlayerDataMgr* m = Gateway())
            for (auto& [id, save] : m->GetAllWorkerSave(-1))
                if (save) save->clipCount += 1000;
    });
    add("加店长", [] {
        PlayerDataMgr* m = Gateway();
        if (!m) return;
        const int n = Worker_DataGetter::GetArrayLenth();
        // Ids run from 1 to n inclusive. Those already owned are skipped, so their saves are left
        // alone and a second press adds nothing.
        for (int id = 1; id <= n; ++id)
            if (!m->GetWorkerSave(id)) m->AddWorker(id, 1, -1);
    });
    add("切换商店满人逻辑", [] { Flip(&InputTestMgr::toNextShopping); });
    add("增加战斗离线时间1小时", [] { AddBattleOffline(3600); });
    add("增加战斗离线时间10分钟", [] { AddBattleOffline(600); });
    add("增加1级战斗等级", [] { ChangeBattleLevel(1); });
    add("增加10级战斗等级", [] { ChangeBattleLevel(10); });
    add("减少1级战斗等级", [] { ChangeBattleLevel(-1); });
    add("增加20次战斗数", [] {
        BattleData* b = Battle();
        if (!b) return;
        // The time added scales with the table: an AddBattleCount of 3 adds 3600. The join count
        // is then updated before the screen shows it.
        b->battleCountTime += Const_DataGetter::Data().AddBattleCount * 1200;
        if (GlobalMethod* g = GlobalMethod::Existing()) g->SetJoinCount();
        IBattleMainPanel& screen = Vantor::Served<IBattleMainPanel>::Get();
        // Here the screen only has to exist, whereas ChangeBattleLevel needs it showing.
        if (screen.Exists()) {
            screen.FlashJoinCountDown();
            screen.FlashJoinState();
        }
    });
    add("是否生成人", [] { Flip(&InputTestMgr::CreatAi); });
    add("疯狂生成人", [] { Flip(&InputTestMgr::folieCreatAi); });
    add("清理内存", [] { engine::Assets::UnloadUnusedAssets(); });
    // Each press adds 1 to the present scale, so three presses from normal give 4; the next button
    // sets it back to 1.
    add("加速", [] { engine::Time::setTimeScale(engine::Time::timeScale() + 1); });
    add("正常速度", [] { engine::Time::setTimeScale(1); });
    add("游戏质量：高", [] { engine::Application::SetQualityLevel(2); });
    add("游戏质量：中", [] { engine::Application::SetQualityLevel(1); });
    add("游戏质量：低", [] { engine::Application::SetQualityLevel(0); });
}
