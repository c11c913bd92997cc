#pragma once
// The tappable wish-house figure (template "event_clown1"): once its cool-down is over a tap
// opens the choose-one-of-three pack; during the cool-down the figure is hidden and its tap
// target is off.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/Collider.h"
#include "framework/startup/Singleton.h"

class WishHouseOpenBtn : public Vantor::Singleton<WishHouseOpenBtn> {
public:
    WishHouseOpenBtn() { SetFrameHooks(true, false, false); }

    engine::Handle<engine::GameObject> model_Obj;
    engine::Vector3 chapter1_Pos{1.57f, -3.52f, 33.4f};
    engine::Vector3 chapter2_Pos{0, 0, 0};
    bool isBeginDownTime = false;
    engine::Handle<engine::Collider> boxCollider;
    float downTime = -1;
    float curTime = 0;
    float timeGap = 1;

    void OnInit();
    void ComputeTime();
    void CheckTime();
    void OpenWishHouseUI();
    void Update() override;

    static void Register();

private:
    void SetShown(bool shown);
};

// The customer-flow marker (template "SpeedUpUI"): shown while the player can afford the next
// customer-flow level.
namespace Vantor {
class CustomerFlowSave;
}

class SpeedUpUI : public engine::Component {
public:
    SpeedUpUI();
    engine::Handle<engine::GameObject> ui_obj;
    std::shared_ptr<Vantor::CustomerFlowSave> CustomerFlowLv;
    bool canUp = false;

    void OnInit();
    void CheckCanUp();
    void Update() override;

    static void Register();
};
