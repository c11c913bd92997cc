/*
 * Gives the battle screens one set of rules over the saved battle record. Chances are stored as a
 * budget of seconds, battleCountTime, and joinCount follows from it, so a refill changes the
 * budget first and has GlobalMethod recount afterwards. Lookups go through Player and GM, which
 * answer null until the managers and data exist; the public functions then do nothing or fall back
 * to a neutral result.
 */
#include "battle/BattleState.h"

#include <cmath>

#include "battle/IBattleMainPanel.h"
#include "battle/SellingFight.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"

namespace battle {

namespace {
Vantor::PlayerData* Player() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data ? mgr->data.get() : nullptr;
}
// Hands over the player data when GlobalMethod has none yet, so its chance methods have a record
// to work on.
GlobalMethod* GM() {
    GlobalMethod* g = GlobalMethod::Existing();
    if (g && !g->playerData)
        if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing()) g->playerData = mgr->data;
    return g;
}
}  // namespace

BattleData* Data() {
    Vantor::PlayerData* d = Player();
    return d ? d->battleData.get() : nullptr;
}

bool HasAdministrator() {
    Vantor::PlayerData* d = Player();
    return d && d->storeDataSave && d->storeDataSave->buyAdministrator;
}

bool HasAdsFree() {
    Vantor::PlayerData* d = Player();
    return d && d->storeDataSave && d->storeDataSave->buyAdsFree;
}

int ChancePeriod() {
    GlobalMethod* g = GM();
    return g ? g->BattleChancePeriod() : 60;
}

void ReduceJoinCount() {
    if (GlobalMethod* g = GM()) g->ReduceJoinCount();
}

void AddBattleChances() {
    BattleData* b = Data();
    GlobalMethod* g = GM();
    if (!b || !g) return;
    // The sum is made in 64 bits and clamped, since the saved field has 32. With a 60 second
    // period a budget of 130 becomes 430: the seconds already earned are kept, and SetJoinCount
    // then brings the count into line.
    const int64_t budget = static_cast<int64_t>(b->battleCountTime) + static_cast<int64_t>(ChancePeriod()) * kMaxChances;
    b->battleCountTime = static_cast<int32_t>(std::min<int64_t>(budget, INT32_MAX));
    g->SetJoinCount();
    IBattleMainPanel& main = Vantor::Served<IBattleMainPanel>::Get();
    if (main.Exists()) {
        main.FlashJoinCountDown();
        main.FlashJoinState();
    }
}

int JoinCountdownSeconds() {
    BattleData* b = Data();
    if (!b) return -1;
    const int64_t period = ChancePeriod();
    const int64_t full = period * kMaxChances;
    if (b->battleCountTime >= full) return -1;
    // With a period of 60, a budget of 130 and a count of 2 this is 300 - 130 - (4 - 2) * 60 = 50,
    // and 130 + 50 = 180 is where the third chance falls due.
    int64_t n = full - b->battleCountTime - (4 - b->joinCount) * period;
    if (n < 0) {
        // The saved count lags the budget: count again from the budget (clamped), so no chance
        // the budget holds is lost.
        engine::Log::Info("错误修正");
        if (GlobalMethod* g = GM()) g->SetJoinCount();
        n = full - b->battleCountTime - (4 - b->joinCount) * period;
        if (n < 0) n = 0;
    }
    return static_cast<int>(n);
}

std::string JoinCountText(int chances) {
    if (chances <= 0) return "<color=#F62E2E>0</color>/5";
    const char* colour = chances <= 2 ? "#F62E2E" : "#29BE52";
    return std::string("<color=") + colour + ">" + std::to_string(chances) + "</color>/5";
}

float OfflineCap() { return HasAdministrator() ? 36000.0f : 7200.0f; }

int OfflineSeconds() {
    BattleData* b = Data();
    // The negated comparison also turns a NaN time into 0.
    if (!b || !(b->battleOfflineTime > 0)) return 0;
    const float t = std::min(b->battleOfflineTime, OfflineCap());
    return static_cast<int>(t);
}

int OfflineAmount(float ratePerMinute) {
    // 90 seconds at 3 a minute is 4.5, which rounds to 4; 150 seconds gives 7.5 and rounds to 8.
    return std::max(0, RoundToIntEven(static_cast<float>(OfflineSeconds()) * ratePerMinute / 60.0f));
}

void Grant(int id, const engine::BigInteger& amount) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    // Zero and negative amounts stop here, so Grant can't be used to take anything away.
    if (!mgr || amount <= engine::BigInteger(0)) return;
    switch (id) {
        case 1: mgr->SetGold(amount, true, -1); break;
        case 2: mgr->SetBook(amount, true); break;
        case 3: mgr->SetJewel(amount.ToInt64(), true); break;
        default: break;
    }
}

std::string Lang(int group, int line) { return LanguageMgr::GetTranstionStr(group, line); }

void OnClick(engine::ui::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick().AddListener([fn = std::move(fn)] {
        Sound(MusicEffType::M_Return);
        if (fn) fn();
    });
}

void PlayMallMusic() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    const int chapter = mgr ? mgr->GetGameChaperId() : 1;
    if (AudioMgr* a = AudioMgr::Existing()) a->PlayMusicBG("BG" + std::to_string(chapter - 1), true);
}

}  // namespace battle
