#pragma once
// What a tap in the mall calls. The panels and tapped components belong to later subsystems;
// until they plug their handlers in, the defaults log and record each call in `calls`.
//   TapTargets::Get().ShowStoreRoomPanel = [](int i) { UIMgr::Inst()->ShowUI<StoreRoomPanel>(...); };
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The time of the last tap consumed by a bubble, thief or lazy-staff marker (scaled engine
// time). GlobalMethod.clickTime's subsystem writes it; the scene taps read it.
struct GlobalMethodClock {
    static inline float clickTime = 0;
};

// Stands for a tapped component (WaitOpen, RoomCashierGoldUI, AiLazyUI, AiThief,
// MonsterEventItem) on an object until that component exists; `kind` is the class name.
class TapTargetStub : public engine::Component {
public:
    TapTargetStub() { SetFrameHooks(false, false, false); }
    std::string kind;
};

class TapTargets {
public:
    static TapTargets& Get();

    // UIMgr.ShowUI of each panel, with the data the tap gives it.
    std::function<void(int index)> ShowStoreRoomPanel;           // StoreRoomPanelData.index
    std::function<void()> ShowToiletsPanel;
    std::function<void()> ShowVendingMPanel;
    std::function<void(bool parkingLotView)> ShowParkingLotPanel;  // ParkingLotPanelData's flag
    std::function<void(int index)> ShowMallManagtPanel;          // MallManagtPanelData.index
    std::function<void(engine::Component* monsterItem)> ShowSuperCustomerPanel;  // SceneEventsPanelData
    std::function<void()> ShowFoodCourtPanel;
    std::function<void(const std::string& adsType)> ShowAdsEventPanel_Left;  // "T_Investor" / "T_Bus"

    // Calls on a component of the hit object; each does nothing when the object has none.
    std::function<void(engine::GameObject* hit)> WaitOpen_OnClickWaitOpen;
    std::function<void(engine::GameObject* hit, bool fromTap)> RoomCashierGoldUI_OnClick;
    std::function<void(engine::GameObject* hit)> AiLazyUI_OnClick;
    std::function<void(engine::GameObject* hit)> AiThief_OnClick;
    // The MonsterEventItem component on an object, or none.
    std::function<engine::Component*(engine::GameObject* go)> GetMonsterEventItem;

    // Calls on managers.
    std::function<void()> WishHouseOpenBtn_OpenWishHouseUI;
    std::function<void()> VendingMgr_goldUI_ReceiveGold;

    // What the default handlers were asked, in order ("UIMgr.ShowUI StoreRoomPanel index=2").
    std::vector<std::string> calls;

    // Back to the default handlers, with no calls recorded.
    void Reset();

    // Registers the tap components (ClickRayMgr, CameraSetting, ScreenToWorldMgr,
    // TapTargetStub) for scene files.
    static void RegisterComponents();

private:
    TapTargets() { Reset(); }
    void Record(const std::string& text);
};
