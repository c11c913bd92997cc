/*
 * Turns table rows into amounts of gold, books and gems, and credits them to the player. The
 * amount functions compute without storing anything; the two Grant functions also write the store
 * record's bought flags. A gift flag blocks a second grant, while a gem pack's flag merely ends
 * its bonus.
 */
#include "ui/store/StoreGoods.h"

#include <algorithm>
#include <cmath>

#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/GiftPack.h"
#include "tables/StoreGem.h"
#include "ui/PanelHelpers.h"

namespace StoreGoods {

using namespace PanelUi;


engine::BigInteger GiftGold(const GiftPack_PropertyBase& row) {
    return GlobalMethod::Multiplication(Mgr()->GetShoppingMallRevenue(-1), row.GoldEarningTime);
}

engine::BigInteger GiftBooks(const GiftPack_PropertyBase& row) {
    return engine::BigInteger(row.UpgradeGuideKey < 0 ? 0 : row.UpgradeGuideKey);
}

engine::BigInteger GiftPurchaseBooks(const GiftPack_PropertyBase& row) {
    const float books = std::trunc(GlobalMethod::Inst()->GetGoldRevnPerSecond() * static_cast<float>(row.UpgradeGuideKey));
    // Written as a negated test so that NaN, for which > is false, also ends as 0 books.
    if (!(books > 0)) return engine::BigInteger(0);
    // The cap keeps the cast within int64_t. A rate of 2.5 with a key of 3 was already cut from
    // 7.5 to 7 above.
    return engine::BigInteger(static_cast<int64_t>(std::min(books, 1e15f)));
}

int64_t GiftGems(const GiftPack_PropertyBase& row, bool thirdPack, bool ownsAdsFree) {
    return thirdPack && ownsAdsFree ? row.SecondaryDiamond : row.PrimaryDiamond;
}

int64_t GemPackGems(int pack) {
    const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByIndex(pack);
    int64_t gems = row.DiamondAmount;
    auto store = Mgr()->GetStoreData();
    // A missing record or a pack beyond the saved list counts as not yet bought, so the bonus
    // applies.
    const bool first = !store || pack < 0 || pack >= static_cast<int>(store->jewel_Frist.size()) ||
                       !store->jewel_Frist[static_cast<size_t>(pack)];
    if (first && row.BonusDiamond > 0) gems += row.BonusDiamond;
    return gems;
}

bool GrantGiftPack(int flag, bool playEff, GiftGrant how) {
    auto store = Mgr()->GetStoreData();
    if (!store || flag < 0 || flag > 2) return false;
    if (store->gift.size() < 3) store->gift.resize(3, false);
    if (store->gift[static_cast<size_t>(flag)]) return false;
    store->gift[static_cast<size_t>(flag)] = true;
    const GiftPack_PropertyBase& row = GiftPack_DataGetter::GetDataByID(flag + 1);
    const bool third = flag == 2;
    // Read before buyAdsFree is set below, or the third pack would see its own grant and pay the
    // secondary amount.
    const int64_t gems = GiftGems(row, third, store->buyAdsFree);
    Mgr()->SetGold(GiftGold(row), playEff, -1);
    Mgr()->SetBook(how == GiftGrant::Purchase ? GiftPurchaseBooks(row) : GiftBooks(row), playEff);
    Mgr()->SetJewel(gems, playEff);
    if (third) {
        store->buyAdsFree = true;
        store->buyAdministrator = true;
    }
    return true;
}

void GrantGemPack(int pack, bool playEff) {
    auto store = Mgr()->GetStoreData();
    // Worked out before the flag is set, because the flag drops the bonus.
    const int64_t gems = GemPackGems(pack);
    if (store) {
        if (store->jewel_Frist.size() < 5) store->jewel_Frist.resize(5, false);
        if (pack >= 0 && pack < 5) store->jewel_Frist[static_cast<size_t>(pack)] = true;
    }
    Mgr()->SetJewel(gems, playEff);
}

}  // namespace StoreGoods
