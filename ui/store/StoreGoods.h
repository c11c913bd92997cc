#pragma once
// What each store product brings, in one place: the store panel's purchase grant, the amounts the
// rows and the goods-received pop-up show, and the restore of a purchase found again. A gift
// pack's books are the one place where these differ: the rows show the pack's key count, a
// purchase pays that count in units of the current battle level's book rate, a restore the count.
#include <cstdint>

#include "engine/BigInteger.h"
#include "player/GatewayEnums.h"

struct GiftPack_PropertyBase;

namespace StoreGoods {

// A gift pack's gold: the mall's revenue per minute times its earning minutes.
engine::BigInteger GiftGold(const GiftPack_PropertyBase& row);
// A gift pack's gold bricks as the row, the detail and the pop-up show them (and a restore pays).
engine::BigInteger GiftBooks(const GiftPack_PropertyBase& row);
// A gift pack's gold bricks as a purchase pays them: the shown count times the current level's
// book rate, truncated.
engine::BigInteger GiftPurchaseBooks(const GiftPack_PropertyBase& row);
// A gift pack's gems: the third pack gives its secondary amount to owners of advert freedom.
int64_t GiftGems(const GiftPack_PropertyBase& row, bool thirdPack, bool ownsAdsFree);
// A gem pack's gems (pack 0..4): the amount, plus the bonus while its first purchase is not done.
int64_t GemPackGems(int pack);

// Whether a gift pack's goods come from a purchase or from a restore (they differ in books).
enum class GiftGrant { Purchase, Restore };

// Grants a gift pack (flag 0..2, the row of id flag + 1) and marks it bought; false when it was
// bought already (nothing granted twice).
bool GrantGiftPack(int flag, bool playEff, GiftGrant how);
// Grants a gem pack (0..4) and marks its first purchase done.
void GrantGemPack(int pack, bool playEff);

}  // namespace StoreGoods
