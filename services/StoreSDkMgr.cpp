/*
 * Links the game's store items to the billing products: ids, price texts, purchases and the
 * granting of restored goods. The order of the GoogleStoreKey rows ties it together, since a
 * StoreType value, a row of that table and an index in productID() are the same number. Buying
 * turns the type into a product id for IAPMgr; restoring goes the other way, from the delivered
 * product's id back to the index that selects the goods.
 */
#include "services/StoreSDkMgr.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/MathExtension.h"
#include "framework/language/LanguageMgr.h"
#include "mall/ChapterSceneState.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SaveMath.h"
#include "player/TipsMgr.h"
#include "services/AnalyticsMgrs.h"
#include "tables/GiftPack.h"
#include "tables/GoogleStoreKey.h"
#include "tables/StoreGem.h"
#include "ui/store/StoreGoods.h"

namespace {

std::optional<std::vector<std::string>>& Ids() {
    static std::optional<std::vector<std::string>> ids;
    return ids;
}

// The pointer leads into IAPMgr's own product array, so use it at once and do not keep it.
const Product* FindProduct(const std::string& id) {
    IAPMgr* iap = IAPMgr::Existing();
    if (!iap) return nullptr;
    for (const Product& p : iap->IssueProductArr)
        if (p.definition.id == id) return &p;
    return nullptr;
}

bool HasProducts() {
    IAPMgr* iap = IAPMgr::Existing();
    return iap && !iap->IssueProductArr.empty();
}

const GoogleStoreKey_PropertyBase& Row(StoreType type) {
    return GoogleStoreKey_DataGetter::GetDataByIndex(static_cast<int>(type));
}

void Tip(int line) {
    // Goods restored before the game has begun are granted without a tip.
    if (Vantor::Served<IChapterSceneState>::Get().IsGameBegin())
        Vantor::TipsMgr::Inst()->OpenTips(LanguageMgr::GetTranstionStr(42, line));
}

// A gift pack's goods (flag index 0..2): its gold and gems, and the books it shows.
void RestoreGift(int flag) {
    // The tip appears only when the grant reports success.
    if (StoreGoods::GrantGiftPack(flag, true, StoreGoods::GiftGrant::Restore)) Tip(11);
}

// A gem pack's goods, as its purchase grants them: the amount, and the first-purchase bonus
// while the pack's flag is unset.
void RestorePurchases_jewel(int index) {
    engine::Log::Info(engine::Format("恢复钻石{0}", index));
    // Product indexes 5 to 9 become gem packs 0 to 4, so index 7 is pack 2.
    StoreGoods::GrantGemPack(index - 5, true);
    Tip(10);
}

}  // namespace

// These are analytics names, not the store's product ids. The order must follow StoreType: value 5
// gives "purchase_diamond_1", and a value outside the list gives an empty string.
const char* StorePurchaseId(StoreType type) {
    static const char* const kIds[] = {
        "purchase_noad_1",    "purchase_manager_1", "purchase_gift_1",    "purchase_gift_2",    "purchase_gift_3",
        "purchase_diamond_1", "purchase_diamond_2", "purchase_diamond_3", "purchase_diamond_4", "purchase_diamond_5",
        "purchase_bullion_1", "purchase_bullion_2", "purchase_bullion_3", "purchase_week_1"};
    const int v = static_cast<int>(type);
    if (v < 0 || v >= static_cast<int>(std::size(kIds))) return "";
    return kIds[v];
}

const std::vector<std::string>& StoreSDkMgr::productID() {
    auto& ids = Ids();
    // Filled from the table on first use and kept until ResetForTests.
    if (!ids) {
        ids.emplace();
        for (const auto& row : GoogleStoreKey_DataGetter::GetArray()) ids->push_back(row.AndroidProductID);
    }
    return *ids;
}

std::string StoreSDkMgr::ProductIdOf(StoreType type) {
    const auto& ids = productID();
    const int v = static_cast<int>(type);
    if (v < 0 || v >= static_cast<int>(ids.size())) return "";
    return ids[static_cast<size_t>(v)];
}

// The reverse of ProductIdOf. The -1 for an unknown id, which includes the empty id of a null
// product, ends in the default branch of RestorePurchases.
int StoreSDkMgr::IndexOf(const std::string& productId) {
    const auto& ids = productID();
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == productId) return static_cast<int>(i);
    return -1;
}

std::string StoreSDkMgr::GetPriceString(StoreType type) {
    // Until the billing service has delivered products, the table's price tag is shown; it also
    // stands in for a product missing from the delivered list.
    if (!HasProducts()) return Row(type).PriceTag;
    const std::string id = ProductIdOf(type);
    if (const Product* p = FindProduct(id)) {
        engine::Log::Info(engine::Format("## 游戏内获取商品数据：{0}==>{1}", id, p->metadata.localizedPriceString));
        return p->metadata.localizedPriceString;
    }
    engine::Log::Error("无法获取商品key : " + id);
    return Row(type).PriceTag;
}

// Works out the higher price shown beside a discounted one by dividing by the factor: a price of
// 4.99 with mul 0.5 gives 9.98.
std::string StoreSDkMgr::GetDiscountPrice(StoreType type, float mul) {
    // Written as a negated comparison so that NaN is refused too; zero and negative factors would
    // give no usable price, and infinity is caught by the second test.
    if (!(mul > 0) || !std::isfinite(mul)) {
        engine::Log::Error("折扣系数无效：" + engine::ToString(mul));
        return GetPriceString(type);
    }
    if (!HasProducts()) {
        // strtof reads the number at the start of the tag and yields 0 if the tag does not begin
        // with one.
        const float tag = std::strtof(Row(type).PriceTag.c_str(), nullptr);
        return engine::Format("$ {0}", tag / mul);
    }
    const std::string id = ProductIdOf(type);
    const Product* p = FindProduct(id);
    if (!p) {
        engine::Log::Error("无法获取商品key : " + id);
        return Row(type).PriceTag;
    }
    const float undiscounted = Vantor::MathExtension::ConvertToDecimal(static_cast<float>(p->metadata.localizedPrice) / mul, 2);
    return engine::Format("{0}{1}", p->metadata.isoCurrencyCode, undiscounted);
}

void StoreSDkMgr::BuyGoods(StoreType type, IAPMgr::SuccessFunc onSuccess, IAPMgr::FailAction onFail) {
    IAPMgr::Inst()->IAPay(ProductIdOf(type), std::move(onSuccess), std::move(onFail));
}

void StoreSDkMgr::SendEvent(StoreType type) { EventAnalyticsMgr::SendEvent("event_purchase", "purchase_id", StorePurchaseId(type)); }

void StoreSDkMgr::SignSDK() {
    IAPMgr::Inst()->Sign([](const Product* p) { return RestorePurchases(p); });
}

void StoreSDkMgr::RestorePurchases() {
    IAPMgr::Inst()->RestorePurchases([](const Product* p) { return RestorePurchases(p); });
}

// The result tells the billing side whether the purchase is dealt with: true lets it be confirmed,
// false leaves it pending. An item the save already has also returns true, without a second tip.
bool StoreSDkMgr::RestorePurchases(const Product* product) {
    const std::string id = product ? product->definition.id : std::string();
    const int index = IndexOf(id);
    engine::Log::Info(engine::Format("### 游戏内开始恢复流程_{0}_{1}", id, index));
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    std::shared_ptr<Vantor::StoreDataSave> store = mgr ? mgr->GetStoreData() : nullptr;
    if (!store) {
        // Left pending: the store delivers it again once there is a save to grant into.
        engine::Log::Error("恢复购买失败，没有玩家数据：" + id);
        return false;
    }
    // The cases are row numbers of the store-key table, so reordering its rows would hand out the
    // wrong goods.
    switch (index) {
        case 0:
            if (!store->buyAdsFree) {
                store->buyAdsFree = true;
                Tip(7);
            }
            return true;
        case 1:
            if (!store->buyAdministrator) {
                store->buyAdministrator = true;
                Tip(8);
            }
            return true;
        case 2:
        case 3:
        // Indexes 2 to 4 become gift flags 0 to 2. The purchase counts as handled whatever the
        // grant reports.
        case 4: RestoreGift(index - 2); return true;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: RestorePurchases_jewel(index); return true;
        case 13:
            if (!store->buyAdsFree_week) {
                store->buyAdsFree_week = true;
                // The start time is written only while the flag is unset, so a repeated delivery
                // does not restart a running week.
                store->buyAdsFree_weekTime = Vantor::SaveMath::Now();
                Tip(7);
            }
            return true;
        // Indexes 10 to 12 have no goods here and land in this branch along with unknown ids.
        default:
            // Nothing to grant: the purchase stays unconfirmed rather than being taken for nothing.
            engine::Log::Error("恢复购买失败，没有可发放的商品：" + id);
            return false;
    }
}

// Dropping the cached ids makes the next call read the table again, which is needed after a test
// changes the tables.
void StoreSDkMgr::ResetForTests() { Ids().reset(); }
