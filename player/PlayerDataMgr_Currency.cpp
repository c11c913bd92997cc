// Gold, gems, books and stars. Gold and gems are held masked; these operations are the only
// code that sees the raw fields.
#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerSeams.h"

namespace Vantor {

static void ResourceEffect(const char* kind, const engine::BigInteger& amount) {
    if (PlayerSeams::TipsMgr_SetResEff) PlayerSeams::TipsMgr_SetResEff(kind, amount);
}

int64_t PlayerDataMgr::GetJewel() const { return data ? data->PlainJewel() : 0; }

void PlayerDataMgr::SetJewel(int64_t _num, bool playEff) {
    if (!data) return;
    int64_t gems = data->PlainJewel() + _num;
    if (gems < 0) {
        engine::Log::Error("钻石少于0");
        gems = 0;
    }
    data->StoreJewel(gems);
    if (playEff) ResourceEffect("jewel", engine::BigInteger(static_cast<long long>(_num)));
}

engine::BigInteger PlayerDataMgr::GetCurGold(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->PlainGold() : engine::BigInteger(0);
}

void PlayerDataMgr::SetGold(const engine::BigInteger& _num, bool playEff, int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    engine::BigInteger gold = mall->PlainGold() + _num;
    if (gold.Sign() < 0) engine::Log::Error("金币少于0");
    mall->StoreGold(gold);
    if (playEff) ResourceEffect("gold", _num);
}

engine::BigInteger PlayerDataMgr::GetBook() const { return data ? data->book : engine::BigInteger(0); }

void PlayerDataMgr::SetBook(const engine::BigInteger& _num, bool playEff) {
    if (!data) return;
    data->book += _num;
    if (data->book.Sign() < 0) {
        engine::Log::Error("手册为负");
        data->book = 0;
    }
    if (playEff) ResourceEffect("book", _num);
}

int PlayerDataMgr::GetMallStar(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->mallStar : 0;
}

void PlayerDataMgr::SetMallStar(int _num, int chapter) {
    if (_num <= 0) return;
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    if (PlayerSeams::PlayGetStarSound) PlayerSeams::PlayGetStarSound();
    mall->mallStar += _num;
    // One analytics milestone per ten stars crossed.
    while (mall->eventRend_Star < mall->mallStar / 10) {
        ++mall->eventRend_Star;
        engine::Log::Info("星级打点-" + std::to_string(10 * mall->eventRend_Star));
    }
}

engine::BigInteger PlayerDataMgr::GetShoppingMallRevenue(int chapterId) const {
    if (!PlayerSeams::GetShoppingMallRevenue) return engine::BigInteger(0);
    return PlayerSeams::GetShoppingMallRevenue(chapterId);
}

engine::BigInteger PlayerDataMgr::GetPlayerFloos() const {
    engine::BigInteger sum(0);
    if (!data || !data->chapterData) return sum;
    const int malls = static_cast<int>(data->chapterData->size());
    for (int id = 1; id <= malls; ++id) sum += GetShoppingMallRevenue(id);
    return sum;
}

}  // namespace Vantor
