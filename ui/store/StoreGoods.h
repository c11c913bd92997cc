#pragma once
// What each store product brings, in one place: the store panel's purchase grant, the rows and
// the goods-received pop-up show these amounts, and the restore of a purchase found again grants
// the same, so that a product never shows one amount and pays another.
#include <cstdint>

#include "engine/BigInteger.h"
#include "player/GatewayEnums.h"

struct GiftPack_PropertyBase;

namespace StoreGoods {

// A gift pack's gold: the mall's revenue per minute times its earning minutes.
engine::BigInteger GiftGold(const GiftPack_PropertyBase& row);
// A gift pack's gold bricks: the amount the row and the pop-up show.
engine::BigInteger GiftBooks(const GiftPack_PropertyBase& row);
// A gift pack's gems: the third pack gives its secondary amount to owners of advert freedom.
int64_t GiftGems(const GiftPack_PropertyBase& row, bool thirdPack, bool ownsAdsFree);
// A gem pack's gems (pack 0..4): the amount, plus the bonus while its first purchase is not done.
int64_t GemPackGems(int pack);

// Grants a gift pack (flag 0..2, the row of id flag + 1) and marks it bought; false when it was
// bought already (nothing granted twice).
bool GrantGiftPack(int flag, bool playEff);
// Grants a gem pack (0..4) and marks its first purchase done.
void GrantGemPack(int pack, bool playEff);

}  // namespace StoreGoods
