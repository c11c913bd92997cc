#pragma once
// The two tap-advert offers that have a figure in the scene: the tourist bus, which drives into
// the car park's bus bay and, once claimed, lets its passengers walk into the mall one a second
// before it drives away; and the investor, who stands in the mall until the offer ends and then
// walks off the map. TouchAdMgr creates each once per scene and drives it.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"

class AiCustomer_Move;
class CarAi;
namespace Vantor {
class TouchAdSave;
}

class SceneEvent_Bus : public engine::Component {
public:
    static constexpr float kPassengerGap = 1;  // seconds between two passengers

    SceneEvent_Bus() { SetFrameHooks(false, false, false); }

    std::shared_ptr<Vantor::TouchAdSave> AdSave;
    engine::Handle<CarAi> bus;
    engine::Handle<engine::ParticleSystem> car_eff;

    void OnInit(std::shared_ptr<Vantor::TouchAdSave> save);
    void BeginEvent();
    // An offer that stood when the game closed: the bus drives back into its bay and the offer
    // stands again (its button shown) with the time it had left, which does not run meanwhile.
    void ComeBack();
    void BeginDispose();
    void EventOver();
    void OpenWishHouseUI() {}

    static void Register();

private:
    // A bus from the pool drives into the bay; `parked` runs once it stands there, tappable.
    // False when there is no bus or no bay.
    bool DriveIn(std::function<void(CarAi*)> parked);
    engine::Routine Passengers();
    void SetBusTappable(bool on);
};

class SceneEvent_Investor : public engine::Component {
public:
    SceneEvent_Investor() { SetFrameHooks(false, false, false); }

    bool move = false;
    std::shared_ptr<Vantor::TouchAdSave> AdSave;
    engine::Handle<AiCustomer_Move> ai;
    engine::Handle<engine::GameObject> headUI;
    engine::Handle<engine::Collider> _boxCollider;
    engine::Collider* boxCollider();

    void OnInit(std::shared_ptr<Vantor::TouchAdSave> save);
    void BeginEvent();
    // The figure stands in its place with its marker, tappable (a new offer, or one that stood
    // when the game closed).
    void Stand();
    void BeginDispose() { EventOver(); }
    void EventOver();
    void MoveToTarget() {}

    static void Register();
};
