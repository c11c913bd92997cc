// Plain accessors, the four currencies, mall stars and the main tutorial's step. Gold and gems
// are held masked; these operations (through ChapterData / PlayerData) are the only code that
// sees the raw fields.
#include "engine/Log.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "player/TipsMgr.h"
#include "mall/events/TaskManager.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"

namespace Vantor {

namespace {

// The floating resource effect of a change made with the effect flag.
void ResourceEffect(RestId id, const engine::BigInteger& amount) {
    TipsMgr::Inst()->SetResEff(id, amount);
}

ITopmostPanel& TopBar() { return Served<ITopmostPanel>::Get(); }

std::string AmountText(const engine::BigInteger& n) {
    return GlobalMethod::Inst()->NumberExtension(n);
}

void SendAnalytics(const std::string& name, const std::string& key, const std::string& value) {
    GlobalMethod::Inst()->FireBaseSendEvent(name, key, value);
}

// A check is asked about a price; a negative one would pay the player when spent.
bool NegativePrice(bool negative) {
    if (negative) engine::Log::Error("花费数量为负");
    return negative;
}

}  // namespace

// ---- plain accessors ---------------------------------------------------------------------------

std::shared_ptr<ChapterData> PlayerDataMgr::curPlayerData() const { return GetChapterData(-1); }

// The key comes from SaveMath::NewMask, so callers draw it from the same source as the save's own
// arithmetic helpers.
int PlayerDataMgr::GetRandomKey() const { return SaveMath::NewMask(); }

// The settings record is created on first use and kept in the save, so later calls hand out the
// same object. The result is null only while no save is loaded.
std::shared_ptr<GameSetting> PlayerDataMgr::GetGameSetting() {
    if (!data) return nullptr;
    if (!data->gameSettingSave) data->gameSettingSave = std::make_shared<GameSetting>(0);
    return data->gameSettingSave;
}

// An empty string covers two cases: no save is loaded, or the save has no name yet.
std::string PlayerDataMgr::GetPlayerName() const {
    if (!data || !data->MagicSchoolName) return std::string();
    return *data->MagicSchoolName;
}

// The argument comes back even when no save is loaded and nothing was stored, so the return value
// does not prove that the name was kept.
std::string PlayerDataMgr::SetMallName(const std::string& name) {
    if (data) data->MagicSchoolName = name;
    return name;
}

// ---- gems ----------------------------------------------------------------------------------------

int64_t PlayerDataMgr::GetJewel() const { return data ? data->PlainJewel() : 0; }

std::string PlayerDataMgr::GetCurJewel_ToString() const {
    return AmountText(engine::BigInteger(static_cast<long long>(GetJewel())));
}

// Adds a signed change to the balance; it does not set an absolute amount. The sum is worked out
// on the plain value and written back through StoreJewel, and it ends between 0 and INT64_MAX.
void PlayerDataMgr::SetJewel(int64_t _num, bool playEff) {
    if (!data) return;
    const int64_t before = data->PlainJewel();
    int64_t gems = 0;
    // A sum past the 64-bit range saturates instead of wrapping.
    if (__builtin_add_overflow(before, _num, &gems)) gems = _num > 0 ? INT64_MAX : INT64_MIN;
    // A debt is not kept: a balance of 5 with a change of -8 gives -3, which is logged and stored
    // as 0.
    if (gems < 0) {
        engine::Log::Error("钻石少于0");
        gems = 0;
    }
    data->StoreJewel(gems);
    // Just one of the two runs: with playEff the effect gets the change, otherwise the top bar is
    // told to refresh. Both come after the store, so a refresh that reads the balance finds the
    // new one.
    if (playEff)
        ResourceEffect(RestId::jewel, engine::BigInteger(static_cast<long long>(_num)));
    else
        TopBar().SetJewel();
}

// Tests whether the price can be paid and, with use set, takes it in the same call. With 100 gems
// and a price of 30 the result is true, and use leaves 70. When it returns false the balance is
// untouched.
bool PlayerDataMgr::CheckJewel(int _num, bool use) {
    if (NegativePrice(_num < 0)) return false;
    if (GetJewel() < static_cast<int64_t>(_num)) return false;
    // The price is widened to 64 bits before the sign is turned, to match the type SetJewel adds.
    if (use) SetJewel(-static_cast<int64_t>(_num), false);
    return true;
}

// ---- gold ----------------------------------------------------------------------------------------

engine::BigInteger PlayerDataMgr::GetCurGold(int chapter) const { return GetGold(chapter); }

// A missing mall reads as zero gold, so a caller that must tell it from an empty purse has to look
// the mall up itself.
engine::BigInteger PlayerDataMgr::GetGold(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->PlainGold() : engine::BigInteger(0);
}

std::string PlayerDataMgr::GetCurGold_ToString(int chapter) const { return AmountText(GetGold(chapter)); }

// Adds a signed change to one mall's gold. The order matters: the new total is stored first, then
// the display, the change event and the quests are told, so that listeners can read the new
// balance.
void PlayerDataMgr::SetGold(const engine::BigInteger& _num, bool playEff, int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    engine::BigInteger gold = mall->PlainGold() + _num;
    if (gold.Sign() < 0) engine::Log::Error("金币少于0");
    mall->StoreGold(gold);
    if (playEff)
        ResourceEffect(RestId::gold, _num);
    else
        TopBar().SetGold();
    // Raised for gains and for spending alike, but only when a listener object is set.
    if (GlobalMethod::GameGoldChangeEvent) GlobalMethod::GameGoldChangeEvent->OnGameGoldChange();
    // Only gains count towards the gold quest. CheckGold spends through this same method with a
    // negative amount, which must not move the quest.
    if (_num.Sign() > 0)
        if (TaskManager* quests = TaskManager::Existing()) quests->AddCompletionNum(TaskType::gold, _num);
}

// Works on the current mall only. The mall is tested first because GetGold gives 0 for a missing
// one, and a price of 0 would then pass.
bool PlayerDataMgr::CheckGold(const engine::BigInteger& _num, bool use) {
    if (!curPlayerData() || NegativePrice(_num.Sign() < 0)) return false;
    if (GetGold(-1) < _num) return false;
    // The negated price is built by subtracting from zero. The chapter is -1 again, so the gold is
    // taken from the same mall that was just checked.
    if (use) SetGold(engine::BigInteger(0) - _num, false, -1);
    return true;
}

// ---- books and advancement experience ----------------------------------------------------------------

engine::BigInteger PlayerDataMgr::GetBook() const { return data ? data->book : engine::BigInteger(0); }

// Adds a signed change and keeps the count at 0 or above: 3 books with a change of -5 are logged
// and stored as 0. As with gems, either the effect or the top bar refresh runs, not both.
void PlayerDataMgr::SetBook(const engine::BigInteger& _num, bool playEff) {
    if (!data) return;
    data->book += _num;
    if (data->book.Sign() < 0) {
        engine::Log::Error("手册为负");
        data->book = 0;
    }
    if (playEff)
        ResourceEffect(RestId::book, _num);
    else
        TopBar().SetgoldBrick();
}

// The three tests run from left to right, so without a save even a price of 0 is refused. The
// spending goes through SetBook, which also refreshes the top bar.
bool PlayerDataMgr::CheckBook(const engine::BigInteger& _num, bool use) {
    if (!data || NegativePrice(_num.Sign() < 0) || GetBook() < _num) return false;
    if (use) SetBook(engine::BigInteger(0) - _num, false);
    return true;
}

int PlayerDataMgr::GetAdvExp() const { return data ? data->workerAdvExp : 0; }

// Adds a signed change, held between 0 and INT32_MAX. Without playEff nothing on screen is told
// about it.
void PlayerDataMgr::SetAdvExp(int _num, bool playEff) {
    if (!data) return;
    // The sum is made in 64 bits, since two int values could overflow before the limits are
    // applied: 2147483647 plus 5 is held whole here and then cut back to 2147483647.
    int64_t exp = static_cast<int64_t>(data->workerAdvExp) + _num;
    if (exp > INT32_MAX) exp = INT32_MAX;
    if (exp < 0) {
        engine::Log::Error("手册为负");
        exp = 0;
    }
    data->workerAdvExp = static_cast<int32_t>(exp);
    if (playEff) ResourceEffect(RestId::advance, engine::BigInteger(_num));
}

// The comparison guarantees that the direct subtraction below cannot go under zero, which is why
// it needs none of SetAdvExp's limits.
bool PlayerDataMgr::CheckAdvExp(int _num, bool use) {
    if (!data || NegativePrice(_num < 0) || data->workerAdvExp < _num) return false;
    // Spent directly: no effect, no refresh.
    if (use) data->workerAdvExp -= _num;
    return true;
}

// ---- mall stars ----------------------------------------------------------------------------------------

int PlayerDataMgr::GetMallStar(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->mallStar : 0;
}

// Adds the stars of every mall in the save, not just the current one, and skips entries without a
// record.
int PlayerDataMgr::GetAllMallStar() const {
    int sum = 0;
    if (!data || !data->chapterData) return 0;
    for (const auto& [id, mall] : *data->chapterData)
        if (mall) sum += mall->mallStar;
    return sum;
}

bool PlayerDataMgr::CheckMallStar(int _num) const { return GetMallStar(-1) >= _num; }

bool PlayerDataMgr::CheckAllMallStar(int _num) const { return GetAllMallStar() >= _num; }

// Adds stars and never takes them: zero or a negative number returns before any sound, refresh or
// event. Facility code relies on this when it passes a star column straight from a table.
void PlayerDataMgr::SetMallStar(int _num, int chapter) {
    if (_num <= 0) return;
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_getStar);
    // Changes the field in place, so the ranking test and the analytics loop below both see the
    // new total.
    SaveMath::AddSaturated(mall->mallStar, _num);
    TopBar().SetStar();
    // The test is on the total, not on the moment of crossing 200. Each later gain therefore asks
    // again until the flag for unlockRanking is set.
    if (mall->mallStar >= 200 && !CheckGuideRate(GuideStep::unlockRanking)) {
        Served<IMainMenuPanel>::Get().CheckRanking();
        Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::unlockRanking);
    }
    // One analytics event per ten stars crossed, named after the mall being played.
    while (mall->eventRend_Star < mall->mallStar / 10) {
        // The counter lives in the mall's record, so each step of ten is reported once. With the
        // counter at 1, a rise from 18 to 41 stars gives 41 / 10 = 4, so 20, 30 and 40 are sent
        // and the counter stops at 4.
        ++mall->eventRend_Star;
        const std::string stars = std::to_string(10 * mall->eventRend_Star);
        engine::Log::Info("星级打点-" + stars);
        SendAnalytics("event_glory", "glory_lv", "glory_" + std::to_string(data->curChapter) + "_" + stars);
    }
}

// ---- tutorial ------------------------------------------------------------------------------------------

bool PlayerDataMgr::IsOnGuide() {
    // Reading the step can also write it, because GetCurGuideRate corrects the stored value.
    // Without a save it answers FirstSigninGame, so the tutorial then counts as running.
    const GuideStep step = GetCurGuideRate();
    return step != GuideStep::guideOver && step != GuideStep::guideOver_2;
}

}  // namespace Vantor
