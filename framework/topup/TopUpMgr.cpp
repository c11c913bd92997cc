/*
 * Decides, one upgrade button at a time, whether a pooled top-up button floats over it.
 * SetMakeFullBtn runs a chain of checks; some only return, while others take a shown button away
 * through CloseBtn. Passing them all either updates the price in the existing record or spawns a
 * button, stores its record in makeFullBtnDic and tells the ITopUpBtn implementation. CloseBtn
 * returns buttons to the pool and drops their records.
 */
#include "framework/topup/TopUpMgr.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/ComButton.h"
#include "framework/helpers/DataTimeHelp.h"
#include "ui/IScreens.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerStateQueries.h"
#include "framework/pool/PoolMgr.h"
#include "player/PlayerData.h"
#include "tables/AppConst.h"
#include "tables/StoreGold.h"

void TopUpMgr::SetMakeFullBtn(std::shared_ptr<engine::ui::ButtonClickedEvent> onClick, engine::Transform* btnTrans,
                              const engine::BigInteger& gold) {
    if (!btnTrans) return;
    // 1. Advert-free players top up through the store; a button already shown stays.
    if (PlayerStateQueries::GetFreeOfAds()) return;
    Vantor::PlayerData* d = PlayerStateQueries::Data();
    if (!d) return;
    // 2. Daily reset. The year counts too, so a return a year later to the day still resets.
    const engine::DateTime now = DataTimeHelp::Now();
    // All three parts are compared because a day number alone recurs each month. Storing now makes
    // the reset happen once per calendar day, and it runs ahead of the pause check, so a pause
    // does not delay it.
    if (d->makeFullTime.Day() != now.Day() || d->makeFullTime.Month() != now.Month() ||
        d->makeFullTime.Year() != now.Year()) {
        d->makeFullCount = 0;
        d->makeFullTime = now;
    }
    // 3. A minute's pause after a top-up.
    if (engine::Time::time() - curTime < kPauseSeconds) return;
    const AppConst_Property& c = Const_DataGetter::Data();
    // 4. The first mall offers it only from a number of shop rooms on.
    if (PlayerStateQueries::ChapterCount() == 1 && PlayerStateQueries::ShopRoomCount() < c.unlockMakeFullRoomId) return;
    // 5. The day's top-ups are used up.
    if (d->makeFullCount >= c.MakeFullMaxCount) {
        CloseBtn(btnTrans);
        return;
    }
    const engine::BigInteger have = PlayerStateQueries::GetGold();
    // 6. Less than MakeFullGoldRote percent of the price.
    if (GlobalMethod::Multiplication(gold * engine::BigInteger(c.MakeFullGoldRote), 0.01f) > have) {
        CloseBtn(btnTrans);
        return;
    }
    // 7. More than 90 % of the price.
    if (GlobalMethod::Multiplication(gold, 0.9f) < have) {
        CloseBtn(btnTrans);
        return;
    }
    // 8. Show, or update the price of the button already shown (its click event stays).
    const uint64_t key = btnTrans->InstanceId();
    auto it = makeFullBtnDic.find(key);
    if (it != makeFullBtnDic.end() && it->second.makeFull) {
        // The onClick passed in is dropped here; the record keeps the one it was created with.
        it->second.makeFull->_gold = gold;
        return;
    }
    engine::Transform* floating = Vantor::PoolMgr::Inst()->Spawn(kTopUpBtnName);
    // Nothing has been recorded yet, so a failed spawn leaves no entry and the next call tries
    // again.
    if (!floating) {
        engine::Log::Error("找不到补满按钮预制体：" + std::string(kTopUpBtnName));
        return;
    }
    auto record = std::make_shared<MakeFull>();
    record->makeFullBtn = floating;
    // Keyed by the upgrade button's id, which is how CloseBtn and Find reach the record.
    makeFullBtnDic[key] = Entry{engine::Handle<engine::Transform>(btnTrans), record};
    m_btnTrans = btnTrans;
    record->_onClick = std::move(onClick);
    record->_gold = gold;
    floating->gameObject()->SetActive(true);
    floating->SetParent(btnTrans->parent());
    // Position and scale follow SetParent, so that they hold under the new parent.
    floating->setPosition(btnTrans->position());
    floating->setLocalScale({1, 1, 1});
    // Comes last: by now the record is complete and findable, and the button is active and in
    // place.
    Vantor::Served<ITopUpBtn>::Get().OnShow(floating, btnTrans);
}

void TopUpMgr::SetMakeFullBtn(ComButton* btn, const engine::BigInteger& gold) {
    if (!btn) return;
    // The event is shared, so the record keeps it alive and can fire it later.
    SetMakeFullBtn(btn->button()->onClickShared(), btn->transform(), gold);
}

void TopUpMgr::SetMakeFullBtn(engine::ui::Button* btn, const engine::BigInteger& gold) {
    if (!btn) return;
    SetMakeFullBtn(btn->onClickShared(), btn->transform(), gold);
}

void TopUpMgr::CloseBtn(engine::Transform* btnTrans) {
    if (!btnTrans) return;
    auto it = makeFullBtnDic.find(btnTrans->InstanceId());
    if (it == makeFullBtnDic.end()) return;
    // The handle is tested because the floating button may already be gone; the record is erased
    // either way.
    if (it->second.makeFull && it->second.makeFull->makeFullBtn)
        Vantor::PoolMgr::Inst()->Despawn(it->second.makeFull->makeFullBtn.get());
    makeFullBtnDic.erase(it);
}

void TopUpMgr::CloseBtn(ComButton* btn) {
    if (btn) CloseBtn(btn->transform());
}

void TopUpMgr::CloseBtn(engine::ui::Button* btn) {
    if (btn) CloseBtn(btn->transform());
}

void TopUpMgr::CloseBtn() {
    for (auto& [key, entry] : makeFullBtnDic)
        if (entry.makeFull && entry.makeFull->makeFullBtn)
            Vantor::PoolMgr::Inst()->Despawn(entry.makeFull->makeFullBtn.get());
    // Cleared after the loop, so the map is not changed while it is being walked.
    makeFullBtnDic.clear();
}

std::shared_ptr<MakeFull> TopUpMgr::Find(const engine::Transform* btnTrans) const {
    if (!btnTrans) return nullptr;
    auto it = makeFullBtnDic.find(btnTrans->InstanceId());
    return it == makeFullBtnDic.end() ? nullptr : it->second.makeFull;
}

int TopUpMgr::JewelUnitPrice() const {
    const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(2);
    return row.GoldDuration == 0 ? 0 : row.GemPrice / row.GoldDuration;
}
