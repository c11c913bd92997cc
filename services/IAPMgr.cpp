/*
 * Loads a product catalogue, registers it with the billing store, and then carries purchases from
 * request to grant, confirmation or failure. Sign stores the restore handler and starts Init, and
 * once OnInitialized has set the two store pointers, IAPay and RestorePurchases stop refusing. A
 * purchase waits in one slot made of InProcessProductId, the two callbacks, m_PurchaseInProgress
 * and a timer. Store answers are matched to that slot by product id: a match ends the wait, while
 * a delivery that does not match goes to RestoreFunc and an unmatched failure is dropped.
 */
#include "services/IAPMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "services/AnalyticsMgrs.h"
#include "services/ServiceSettings.h"

namespace {

void Event(const std::string& name) { EventAnalyticsMgr::SendEvent(name, "EmptyKey", "EmptyValue"); }

// A null product gives an empty id, which can still be logged and which FailedCommon never takes
// for the waiting purchase.
std::string IdOf(const Product* product) { return product ? product->definition.id : std::string(); }

const char* InitFailureText(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "IAP计费禁用! 询问用户是否在设备设置中禁用了计费功能";
        case InitializationFailureReason::NoProductsAvailable: return "没有产品可供购买! 开发人员配置错误; 检查产品元数据!";
        case InitializationFailureReason::AppNotKnown: return "未检查到应用信息，请确认应用是否正式发布！！！";
    }
    return "";
}

}  // namespace

// ---- catalogue ----------------------------------------------------------------------------------

std::optional<IAPConfig> IAPConfig::Parse(const std::string& text) {
    // With exceptions switched off, bad JSON comes back as a discarded value, so it leaves through
    // the same nullopt as a wrong shape.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("ProductList") || !j["ProductList"].is_array())
        return std::nullopt;
    IAPConfig cfg;
    for (const auto& item : j["ProductList"]) {
        // A bad entry costs only itself: it is logged and skipped, and the rest of the list still
        // loads.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || item["name"].get<std::string>().empty()) {
            IAPMgr::LogE("商品配置条目无效，已跳过");
            continue;
        }
        ProductInfo info;
        info.name = item["name"].get<std::string>();
        // The type may be text or an integer. An integer goes through the same parser as its
        // decimal text, so 1 is looked up as "1"; a missing type or another JSON kind leaves this
        // empty and the entry is skipped.
        std::optional<ProductType> type;
        if (item.contains("type") && item["type"].is_string()) type = ParseProductType(item["type"].get<std::string>());
        else if (item.contains("type") && item["type"].is_number_integer())
            type = ParseProductType(std::to_string(item["type"].get<int>()));
        if (!type) {
            IAPMgr::LogE("商品类型无效，已跳过：" + info.name);
            continue;
        }
        info.type = *type;
        cfg.ProductList.push_back(info);
    }
    return cfg;
}

// The map sorts by id, so Init registers products in id order, not in the order of the asset.
std::map<std::string, ProductType> IAPConfig::productDict() const {
    std::map<std::string, ProductType> dict;
    for (const ProductInfo& p : ProductList)
        if (!dict.emplace(p.name, p.type).second) IAPMgr::LogE("商品配置重复的商品ID：" + p.name);
    return dict;
}

// ---- logging ----------------------------------------------------------------------------------

void IAPMgr::Log(const std::string& text) { engine::Log::Info("##IAP_UnityClient==>" + text); }
void IAPMgr::LogE(const std::string& text) { engine::Log::Error("##IAP_Error==>" + text); }

// ---- start ------------------------------------------------------------------------------------

void IAPMgr::Sign(RestoreHandler restoreFunc) {
    // Stored before the start, because a delivery that reaches ProcessPurchase without a handler
    // and matches no waiting purchase can only be left pending.
    RestoreFunc = std::move(restoreFunc);
    Init();
}

// Safe to repeat: it returns at once while a start is running or after one succeeded. Both failure
// callbacks clear initialising_, so a failed start can be tried again by calling this.
void IAPMgr::Init() {
    if (IsInitialized() || initialising_) return;
    Log("开始初始化.....");
    if (!configLoaded_) {
        // Set before the load, so the asset is read once per manager even when that read fails. A
        // later call then works with whatever productDict holds and stops at the empty check
        // below.
        configLoaded_ = true;
        auto text = engine::Resources::LoadText(IAPConfig::kResourcePath);
        std::optional<IAPConfig> cfg = text ? IAPConfig::Parse(*text) : std::nullopt;
        if (!cfg) LogE(" 上传的商品配置信息为空！！！");
        else productDict = cfg->productDict();
    }
    if (productDict.empty()) {
        LogE("无效的商品配置！！！");
        return;
    }
    // The local service stands for Google Play on Android.
    m_IsGooglePlayStoreSelected = engine::Application::IsAndroid();
    std::vector<ProductDefinition> defs;
    for (const auto& [id, type] : productDict) {
        Log(engine::Format("添加商品信息，商品ID是：{0}；商品类型是{1}", id, std::string(ProductTypeName(type))));
        defs.push_back({id, type});
    }
    // Raised before the call, so a listener callback that arrives inside Initialize clears it for
    // good instead of having it set again afterwards.
    initialising_ = true;
    BillingStore::Get().Initialize(this, this, defs);
}

void IAPMgr::OnInitialized() {
    initialising_ = false;
    Event("SDK_IAP_InitSuccess");
    BillingStore& store = BillingStore::Get();
    // These two pointers are what IsInitialized tests; from here on purchases and restores are
    // accepted.
    m_StoreController = &store;
    m_StoreExtensionProvider = &store;
    // A list of the manager's own, taken at this moment; purchases look their product up in the
    // store by id instead of using it.
    IssueProductArr = store.Products();
    for (const Product& p : IssueProductArr)
        Log(engine::Format("商品信息：ID={0}；标题={1}；货币={2}；价格={3}；描述={4}", p.definition.id,
                           p.metadata.localizedTitle, p.metadata.isoCurrencyCode, p.metadata.localizedPriceString,
                           p.metadata.localizedDescription));
    if (IssueProductArr.empty()) LogE("获取后台商品配置为空！！！");
}

// The store pointers stay null, so IAPay and RestorePurchases keep refusing until a later start
// succeeds.
void IAPMgr::OnInitializeFailed(InitializationFailureReason reason) {
    initialising_ = false;
    Log("初始化失败!!!");
    LogE(InitFailureText(reason));
    Event(std::string("SDK_IAP_InitFail_") + InitializationFailureReasonName(reason));
}

void IAPMgr::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    initialising_ = false;
    Log("初始化失败!!!msg:" + message);
    LogE(InitFailureText(reason));
}

// ---- purchases --------------------------------------------------------------------------------

void IAPMgr::IAPay(const std::string& productId, SuccessFunc onSuccess, FailAction onFail) {
    // A refused call runs neither callback. Both checks come before the slot is written, so a
    // second request cannot replace the callbacks of the purchase that is still waiting.
    if (!IsInitialized()) {
        Log("未初始化");
        return;
    }
    if (m_PurchaseInProgress) {
        Log("正在支付中，请勿重复发起！！！");
        return;
    }
    Event("SDK_IAP_PurchaseStart");
    // The id must be in place before the store is asked, since ProcessPurchase and FailedCommon
    // recognise the answer by it alone.
    InProcessProductId = productId;
    PurchaseSuccedFunc = std::move(onSuccess);
    PurchaseFailedAction = std::move(onFail);
    BuyProductByID(productId);
}

void IAPMgr::BuyProductByID(const std::string& productId) {
    // Reset for each attempt, so that success of an earlier purchase does not make FailedCommon
    // swallow the failure of this one.
    m_IsSuccessPay = false;
    Log("开启异步购买，，，购买ID是：" + productId);
    if (!IsInitialized()) {
        LogE("购买失败！！！没有初始化");
        return;
    }
    const Product* product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        LogE("购买商品失败！！！找不到商品或者商品没有价值");
        // Nothing was started: nothing waits for an answer.
        InProcessProductId.clear();
        PurchaseSuccedFunc = nullptr;
        PurchaseFailedAction = nullptr;
        return;
    }
    m_StoreController->InitiatePurchase(product);
    m_PurchaseInProgress = true;
    StartTimeout(productId);
}

// Keeps at most one timer: an older one is cancelled before the new one starts. The id is captured
// by value, so the timer can check that the purchase it was started for is still the one waiting.
void IAPMgr::StartTimeout(const std::string& productId) {
    if (timeoutTimer_) engine::World::Get().scheduler().CancelDelay(timeoutTimer_);
    engine::Handle<IAPMgr> self(this);
    timeoutTimer_ = engine::World::Get().scheduler().Delay(
        ServiceSettings::Get().purchaseTimeoutSeconds,
        [self, productId] {
            // The handle gives null once the manager is gone, and the timer then does nothing.
            IAPMgr* m = self.get();
            if (!m) return;
            // This timer has already fired; zeroing its id keeps EndPurchase from cancelling it.
            m->timeoutTimer_ = 0;
            if (!m->m_PurchaseInProgress || m->InProcessProductId != productId) return;
            // The store never answered: give up so the next purchase can start. Should it answer
            // later, the purchase arrives as a restore and is granted then.
            LogE("支付超时，商店没有答复，放弃等待：" + productId);
            // The callback is moved out and the slot emptied first, so the callback runs last and
            // may call IAPay without its new request being wiped.
            FailAction fail = std::move(m->PurchaseFailedAction);
            m->EndPurchase();
            m->InProcessProductId.clear();
            m->PurchaseSuccedFunc = nullptr;
            m->PurchaseFailedAction = nullptr;
            // When the store cannot supply the product, the callback still gets a non-null one
            // that carries the id.
            Product unanswered;
            unanswered.definition.id = productId;
            const Product* p = m->m_StoreController ? m->m_StoreController->WithID(productId) : nullptr;
            if (fail) fail(p ? p : &unanswered, PurchaseFailureReason::Unknown);
        },
        this, true);
}

// Ends the wait only. The id and the callbacks stay, because each caller still needs some of them
// and clears them itself.
void IAPMgr::EndPurchase() {
    m_PurchaseInProgress = false;
    if (timeoutTimer_) engine::World::Get().scheduler().CancelDelay(timeoutTimer_);
    timeoutTimer_ = 0;
}

PurchaseProcessingResult IAPMgr::ProcessPurchase(const PurchaseEventArgs* e) {
    // An empty event has nothing to grant, so it is answered as complete, not left pending.
    if (!e) {
        LogE("购买事件为空!!!");
        return PurchaseProcessingResult::Complete;
    }
    const Product* product = e->purchasedProduct;
    if (!product) {
        LogE("(未收到购买的商品信息!!!)");
        return PurchaseProcessingResult::Complete;
    }
    // Copied, so the id stays usable after the callbacks below have run.
    const std::string id = product->definition.id;
    // Only a consumable can be granted twice; an owned item is restored as often as it comes.
    const std::string transaction =
        product->definition.type == ProductType::Consumable ? product->transactionID : std::string();
    // The set lives in memory and is filled only after a grant. If transaction T1 was granted, a
    // second T1 is completed here without a grant; if its callback returned false, T1 is not in
    // the set and can be granted on a later delivery.
    if (!transaction.empty() && completedTransactions_.count(transaction)) {
        LogE("购买事件已处理过，忽略: " + id);
        return PurchaseProcessingResult::Complete;
    }
    // After a time-out the slot is empty, so a late answer fails this test and takes the restore
    // path below.
    if (!InProcessProductId.empty() && id == InProcessProductId) {
        EndPurchase();
        // Cleared before the callback runs: from here the same id no longer matches, and a
        // repeated delivery is handled as a restore.
        InProcessProductId.clear();
        SuccessFunc grant = std::move(PurchaseSuccedFunc);
        PurchaseSuccedFunc = nullptr;
        // A missing callback counts as a refusal. Pending leaves the purchase unconfirmed, and
        // since the transaction is not recorded, a later delivery can still be granted through
        // RestoreFunc.
        if (grant && grant(*e)) {
            m_IsSuccessPay = true;
            if (!transaction.empty()) completedTransactions_.insert(transaction);
            Log("购买流程完成: " + id);
            DoConfirmPendingPurchaseByID(id);
            Event("SDK_IAP_PurchaseSuccess");
            return PurchaseProcessingResult::Complete;
        }
        Log("购买流程中断: " + id);
        Event("SDK_IAP_PurchaseBreak");
        return PurchaseProcessingResult::Pending;
    }
    // Bought earlier and delivered again (a restore, or a purchase the game did not confirm). The
    // purchase in progress, if any, still waits for its own answer.
    Log("开始处理恢复购买流程: " + id);
    if (!RestoreFunc) {
        Log("没有可供恢复购买执行的回调！！！" + id);
        return PurchaseProcessingResult::Pending;
    }
    // The handler's result decides as in the direct path: true records a consumable's transaction
    // and confirms it, false leaves the purchase pending and unrecorded.
    if (RestoreFunc(product)) {
        if (!transaction.empty()) completedTransactions_.insert(transaction);
        Log("恢复流程完成: " + id);
        DoConfirmPendingPurchaseByID(id);
        return PurchaseProcessingResult::Complete;
    }
    Log("恢复流程中断: " + id);
    return PurchaseProcessingResult::Pending;
}

void IAPMgr::OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) {
    LogE(engine::Format("支付失败!!!商品ID是：{0}，reson ：{1}", IdOf(product), std::string(PurchaseFailureReasonName(reason))));
    FailedCommon(product, reason);
}

void IAPMgr::OnPurchaseFailed(const Product* product, PurchaseFailureReason reason, const std::string& message) {
    LogE("支付失败!!!商品ID是：" + IdOf(product) + "，msg：" + message);
    FailedCommon(product, reason);
}

// Shared end of both failure callbacks. Only a failure whose id equals the waiting one may end the
// wait; with "a" waiting, a failure for "b" or for a null product changes nothing.
void IAPMgr::FailedCommon(const Product* product, PurchaseFailureReason reason) {
    const std::string id = IdOf(product);
    if (InProcessProductId.empty() || id != InProcessProductId) {
        // Not the purchase that waits (answered already, given up, or another product): the
        // purchase in progress, if any, keeps waiting.
        if (!m_IsSuccessPay) Log("支付失败回调不属于进行中的购买，忽略: " + id);
        return;
    }
    EndPurchase();
    if (m_IsSuccessPay) return;
    Event(std::string("SDK_IAP_PurchaseFail_") + PurchaseFailureReasonName(reason));
    // The store reports the item as already owned, so it is offered to the restore handler and
    // confirmed if taken. The failure callback below runs in either case.
    if (reason == PurchaseFailureReason::DuplicateTransaction) {
        Log("用户已经购买过此产品，开始恢复流程，恢复的商品ID是：" + id);
        if (RestoreFunc && RestoreFunc(product)) DoConfirmPendingPurchaseByID(id);
        else Log("没有可供恢复购买的处理或者恢复流程未确认！！！");
    }
    // Taken out of the slot and called last, after the slot is cleared, so it can start the next
    // purchase.
    FailAction fail = std::move(PurchaseFailedAction);
    PurchaseFailedAction = nullptr;
    PurchaseSuccedFunc = nullptr;
    InProcessProductId.clear();
    if (fail) fail(product, reason);
}

void IAPMgr::OnDeferred(const Product* product) { Log(" Purchase deferred: " + IdOf(product)); }

void IAPMgr::DoConfirmPendingPurchaseByID(const std::string& productId) {
    Log("开始确认购买！！！");
    // Looked up again by id; a product that is unknown or not available is logged and not
    // confirmed. Callers get no result, so their grant stands either way.
    const Product* product = m_StoreController ? m_StoreController->WithID(productId) : nullptr;
    if (product && product->availableToPurchase) {
        m_StoreController->ConfirmPendingPurchase(product);
        Log("确认购买成功！！！");
    } else {
        LogE("确认购买异常！！！");
    }
}

// ---- restore ----------------------------------------------------------------------------------

void IAPMgr::RestorePurchases(RestoreHandler restoreFunc) {
    Log("开始处理恢复购买模块");
    if (!IsInitialized()) {
        LogE("恢复购买失败，没有初始化.");
        return;
    }
    // A null handler keeps the one already stored, so the default argument does not undo Sign.
    if (restoreFunc) RestoreFunc = std::move(restoreFunc);
    if (engine::Application::IsAndroid() && m_IsGooglePlayStoreSelected) {
        Log("IAP GooglePlay 恢复购买 started ...");
        // This callback only logs the outcome; granting stays with ProcessPurchase and
        // RestoreFunc.
        m_StoreExtensionProvider->RestoreTransactions([](bool ok, const std::string& msg) {
            Log(engine::Format("Transactions restored isSuc:{0};msg:{1}", ok, msg));
        });
        return;
    }
    LogE("恢复失败，当前平台不支持商品恢复" + std::string("Linux"));
}
