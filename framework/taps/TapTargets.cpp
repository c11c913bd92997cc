#include "framework/taps/TapTargets.h"

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/taps/CameraSetting.h"
#include "framework/taps/ClickRayMgr.h"
#include "framework/taps/ScreenToWorldMgr.h"

namespace {

TapTargetStub* FindStub(engine::GameObject* go, const std::string& kind) {
    if (!go) return nullptr;
    for (TapTargetStub* s : go->GetComponents<TapTargetStub>())
        if (s->kind == kind) return s;
    return nullptr;
}

}  // namespace

TapTargets& TapTargets::Get() {
    static TapTargets t;
    return t;
}

void TapTargets::Record(const std::string& text) {
    engine::Log::Info(text);
    calls.push_back(text);
}

void TapTargets::Reset() {
    calls.clear();
    auto show = [this](std::string what) { return [this, what] { Record("UIMgr.ShowUI " + what); }; };
    ShowStoreRoomPanel = [this](int i) { Record("UIMgr.ShowUI StoreRoomPanel index=" + std::to_string(i)); };
    ShowToiletsPanel = show("ToiletsPanel");
    ShowVendingMPanel = show("VendingMPanel");
    ShowParkingLotPanel = [this](bool f) {
        Record(std::string("UIMgr.ShowUI ParkingLotPanel flag=") + (f ? "true" : "false"));
    };
    ShowMallManagtPanel = [this](int i) { Record("UIMgr.ShowUI MallManagtPanel index=" + std::to_string(i)); };
    ShowSuperCustomerPanel = [this](engine::Component* item) {
        Record("UIMgr.ShowUI SuperCustomerPanel monsterItem=" + (item ? item->name() : std::string("none")));
    };
    ShowFoodCourtPanel = show("FoodCourtPanel");
    ShowAdsEventPanel_Left = [this](const std::string& t) { Record("UIMgr.ShowUI AdsEventPanel_Left " + t); };

    auto onComponent = [this](std::string kind, std::string method) {
        return [this, kind, method](engine::GameObject* go) {
            if (FindStub(go, kind)) Record(kind + "." + method + " " + go->name());
        };
    };
    WaitOpen_OnClickWaitOpen = onComponent("WaitOpen", "OnClickWaitOpen");
    AiLazyUI_OnClick = onComponent("AiLazyUI", "OnClick");
    AiThief_OnClick = onComponent("AiThief", "OnClick");
    RoomCashierGoldUI_OnClick = [this](engine::GameObject* go, bool b) {
        if (FindStub(go, "RoomCashierGoldUI"))
            Record("RoomCashierGoldUI.OnClick " + go->name() + (b ? " true" : " false"));
    };
    GetMonsterEventItem = [](engine::GameObject* go) -> engine::Component* { return FindStub(go, "MonsterEventItem"); };
    WishHouseOpenBtn_OpenWishHouseUI = [this] { Record("WishHouseOpenBtn.OpenWishHouseUI"); };
    VendingMgr_goldUI_ReceiveGold = [this] { Record("VendingMgr.goldUI.ReceiveGold"); };
}

void TapTargets::RegisterComponents() {
    ClickRayMgr::Register();
    CameraSetting::Register();
    ScreenToWorldMgr::Register();
    engine::ComponentRegistry::Get().Register<TapTargetStub>("TapTargetStub").Field("kind", &TapTargetStub::kind);
}
