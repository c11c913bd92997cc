/*
 * Runs the wish house's cool-down and decides when the customer-flow marker is visible. Set-up
 * turns the saved last-wish time into a remaining time, which the frame hook counts down until the
 * figure and its collider return; a tap before that shows the remaining time as a tip. The marker
 * divides its work: a check repeated each second compares level and gold, and the frame hook
 * applies the outcome to the object.
 */
#include "mall/scene/WishHouseOpenBtn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/helpers/StringNameMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "tables/AllTables.h"
#include "ui/IScreens.h"

void WishHouseOpenBtn::SetShown(bool shown) {
    if (engine::GameObject* m = model_Obj.get()) m->SetActive(shown);
    if (engine::Collider* c = boxCollider.get()) c->setEnabled(shown);
}

void WishHouseOpenBtn::OnInit() {
    boxCollider = gameObject()->GetComponent<engine::Collider>();
    // Chapters other than 1 and 2 keep the position set in the scene.
    const int chapter = PlayerSettingsSource::CurChapter();
    if (chapter == 1) transform()->setPosition(chapter1_Pos);
    else if (chapter == 2) transform()->setPosition(chapter2_Pos);
    isBeginDownTime = false;
    ComputeTime();
}

void WishHouseOpenBtn::ComputeTime() {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    const int t = DataTimeHelp::TimeDuration(DataTimeHelp::Now(), mgr->GetLastWishTime(-1), 2147483647);
    const int cd = Const_DataGetter::Data().WishHouseCD;
    // With a WishHouseCD of 300 and 120 elapsed, downTime starts at 180; at exactly 300 the figure
    // is shown at once.
    if (t < cd) {
        isBeginDownTime = true;
        downTime = static_cast<float>(cd - t);
        SetShown(false);
    } else {
        downTime = -1;
        isBeginDownTime = false;
        SetShown(true);
    }
}

void WishHouseOpenBtn::CheckTime() {
    downTime -= engine::Time::deltaTime();
    curTime = 0;
    if (downTime <= 0) {
        downTime = -1;
        isBeginDownTime = false;
        SetShown(true);
    }
}

void WishHouseOpenBtn::Update() {
    // Once the flag is cleared the countdown stops, so downTime stays at -1, which OpenWishHouseUI
    // takes as ready.
    if (isBeginDownTime) CheckTime();
}

void WishHouseOpenBtn::OpenWishHouseUI() {
    if (downTime <= 0) {
        // The pack panel finds this button in the scene when it needs it.
        Vantor::Served<IScreens>::Get().ShowUI("Choice3PackPanel");
        return;
    }
    Vantor::TipsMgr::Inst()->OpenTips(TipsType::WishHouseCDing, engine::ToString(downTime));
}

void WishHouseOpenBtn::Register() {
    engine::ComponentRegistry::Get()
        .Register<WishHouseOpenBtn>("WishHouseOpenBtn")
        .Field("model_Obj", &WishHouseOpenBtn::model_Obj)
        .Field("chapter1_Pos", &WishHouseOpenBtn::chapter1_Pos)
        .Field("chapter2_Pos", &WishHouseOpenBtn::chapter2_Pos);
}

SpeedUpUI::SpeedUpUI() {
    SetFrameHooks(true, false, false);
    // The name must match the one OnInit gives to InvokeRepeating.
    RegisterMethod(StringNameMgr::CheckCanUp, [this] { CheckCanUp(); });
}

void SpeedUpUI::OnInit() {
    CustomerFlowLv = Vantor::PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    if (engine::GameObject* o = ui_obj.get()) o->SetActive(false);
    canUp = false;
    InvokeRepeating(StringNameMgr::CheckCanUp, 1.0f, 1.0f);
}

void SpeedUpUI::CheckCanUp() {
    if (!CustomerFlowLv) return;
    // Levels count from 1 and rows from 0: level 3 reads row 2.
    const auto& row = CustomerFlow_DataGetter::GetDataByIndex(CustomerFlowLv->lv - 1);
    if (row.upNeedGold > Vantor::PlayerDataMgr::Inst()->GetGold(-1)) {
        canUp = false;
        return;
    }
    // At the last level the marker stays hidden, however much gold there is.
    canUp = CustomerFlowLv->lv != CustomerFlow_DataGetter::GetArrayLenth();
}

void SpeedUpUI::Update() {
    if (engine::GameObject* o = ui_obj.get()) {
        const bool shown = CustomerFlowLv && canUp;
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}

void SpeedUpUI::Register() {
    engine::ComponentRegistry::Get().Register<SpeedUpUI>("SpeedUpUI").Field("ui_obj", &SpeedUpUI::ui_obj);
}
