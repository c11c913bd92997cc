#include "framework/taps/ClickRayMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Input.h"
#include "engine/world/Physics.h"
#include "framework/taps/CarmerMgr.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapTargets.h"

void ClickRayMgr::Start() { startFrame_ = engine::Time::frameCount(); }

void ClickRayMgr::Update() {
    // Taps count from the frame after the component starts.
    if (!init && startFrame_ >= 0 && engine::Time::frameCount() > startFrame_) init = true;
    if (init && engine::Input::EventSystemPresent()) ShootRayByTouch();
}

void ClickRayMgr::ShootRayByTouch() {
    if (engine::Input::touchCount() <= 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        if (engine::Input::IsPointerOverUi(touch.fingerId)) {
            isMouseMoved = true;
        } else {
            isMouseMoved = false;
            m_enterPos = touch.position;
            m_enterTime = engine::Time::time();
        }
        break;
    case engine::TouchPhase::Moved:
        if (engine::Vector2::Distance(touch.position, m_enterPos) >= m_fingerMoveDist) isMouseMoved = true;
        break;
    case engine::TouchPhase::Ended:
        if (!isMouseMoved && engine::Time::time() - m_enterTime <= m_clickTime)
            StartShoot({touch.position.x, touch.position.y, 0});
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

void ClickRayMgr::StartShoot(engine::Vector3 screenPos) {
    Vantor::CarmerMgr* mgr = Vantor::CarmerMgr::Inst();
    engine::Camera* cam = mgr ? mgr->MainCamera() : nullptr;
    if (!cam) return;
    engine::Ray ray = cam->ScreenPointToRay(screenPos);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, kRayLength, engine::Physics::kDefaultRaycastLayers, hit)) HandleShoot(hit.transform);
}

void ClickRayMgr::HandleShoot(engine::Transform* hitTrans) {
    if (!hitTrans) return;
    if (engine::Time::time() - GlobalMethodClock::clickTime < kClickGuardSeconds) return;
    engine::GameObject* go = hitTrans->gameObject();
    TapTargets& targets = TapTargets::Get();
    auto is = [go](TagTypeName t) { return go->CompareTag(TagController::Name(t)); };

    if (is(TagTypeName::ShopRoom)) {
        targets.ShowStoreRoomPanel(hitTrans->GetSiblingIndex());
    } else if (is(TagTypeName::ToiletsRoom)) {
        targets.ShowToiletsPanel();
    } else if (is(TagTypeName::WaitOpen)) {
        targets.WaitOpen_OnClickWaitOpen(go);
    } else if (is(TagTypeName::vending)) {
        targets.ShowVendingMPanel();
    } else if (is(TagTypeName::WishHouse)) {
        targets.WishHouseOpenBtn_OpenWishHouseUI();
    } else if (is(TagTypeName::ParkingLot)) {
        targets.ShowParkingLotPanel(true);
    } else if (is(TagTypeName::Billboard)) {
        targets.ShowParkingLotPanel(false);
    } else if (is(TagTypeName::buildList)) {
        int index = go->name() == "buildList2" ? 1 : go->name() == "vipRoom" ? 0 : 2;
        targets.ShowMallManagtPanel(index);
    } else if (is(TagTypeName::vendingUI)) {
        targets.VendingMgr_goldUI_ReceiveGold();
    } else if (is(TagTypeName::Monster)) {
        engine::GameObject* owner = go->name().find("Monster") != std::string::npos ? go : go->parentObject();
        engine::Component* item = owner ? targets.GetMonsterEventItem(owner) : nullptr;
        if (item) targets.ShowSuperCustomerPanel(item);
    } else if (is(TagTypeName::CashierGoldUI)) {
        targets.RoomCashierGoldUI_OnClick(go, true);
    } else if (is(TagTypeName::lazyUI)) {
        targets.AiLazyUI_OnClick(go);
    } else if (is(TagTypeName::Thief)) {
        targets.AiThief_OnClick(go);
    } else if (is(TagTypeName::Canteen)) {
        targets.ShowFoodCourtPanel();
    } else if (is(TagTypeName::InvestorRole)) {
        targets.ShowAdsEventPanel_Left("T_Investor");
    } else if (is(TagTypeName::bus)) {
        targets.ShowAdsEventPanel_Left("T_Bus");
    }
    // StartTag, fountain, office, EndTag and any other tag: nothing.
}

void ClickRayMgr::Register() {
    engine::ComponentRegistry::Get()
        .Register<ClickRayMgr>("ClickRayMgr")
        .Field("WX_GameOr_DY_Game", &ClickRayMgr::WX_GameOr_DY_Game)
        .Field("isPhone", &ClickRayMgr::isPhone)
        .Field("mouseMoveDist", &ClickRayMgr::mouseMoveDist)
        .Field("m_fingerMoveDist", &ClickRayMgr::m_fingerMoveDist)
        .Field("m_clickTime", &ClickRayMgr::m_clickTime);
}
