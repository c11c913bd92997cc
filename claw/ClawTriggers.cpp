/*
 * Turns trigger contacts into claw game state: a prize in the chute becomes coins, a sensor over
 * the chute sets the detector's flag, and a sensor touching an inside wall asks the controller to
 * stop. The results are plain fields on the controller and the detector, which other code reads
 * later.
 */
#include "claw/ClawTriggers.h"

#include <climits>

#include "claw/Manager_ClawMovement.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Collider.h"

namespace {
// Both tags must match the scene's spelling; CheckClawScene looks for the same two.
constexpr const char* kWallSensorTag = "WallSensor";
constexpr const char* kInsideWallTag = "InsideWall";
}  // namespace

void PrizeCatcher_ClawMachine::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* prize = other->gameObject();
    Item_ClawMachine* item = prize->GetComponent<Item_ClawMachine>();
    // Colliders that are not prizes pass through without effect.
    if (!item) return;
    if (coinExplosion) coinExplosion->Play();
    if (Manager_ClawMovement* m = managerClawMachine.get()) {
        // Added in 64 bits and then clamped, so 2147483640 coins plus 100 stop at 2147483647
        // instead of overflowing.
        long long sum = static_cast<long long>(m->playerCoins) + item->value;
        m->playerCoins = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
    }
    engine::World::Get().Destroy(prize);
}

void PrizeCatcherDetector_ClawMachine::OnTriggerEnter(engine::Collider* other) {
    if (other->gameObject()->CompareTag(kWallSensorTag)) isClawAbovePrizeCatcher = true;
}

void PrizeCatcherDetector_ClawMachine::OnTriggerStay(engine::Collider* other) {
    // Repeats the setting during contact: if one of two tagged colliders leaves, Exit clears the
    // flag and the other's next Stay restores it.
    if (other->gameObject()->CompareTag(kWallSensorTag)) isClawAbovePrizeCatcher = true;
}

void PrizeCatcherDetector_ClawMachine::OnTriggerExit(engine::Collider* other) {
    if (other->gameObject()->CompareTag(kWallSensorTag)) isClawAbovePrizeCatcher = false;
}

void WallSensor_ClawMachine::OnTriggerEnter(engine::Collider* other) {
    if (!other->gameObject()->CompareTag(kInsideWallTag)) return;
    // Only raises the flag; no callback here lowers it.
    if (Manager_ClawMovement* m = managerClawMovement.get()) m->stopMovement = true;
}

void RegisterClawTriggerComponents() {
    auto& r = engine::ComponentRegistry::Get();
    r.Register<Item_ClawMachine>("Item_ClawMachine").Field("value", &Item_ClawMachine::value);
    r.Register<PrizeCatcher_ClawMachine>("PrizeCatcher_ClawMachine")
        .Field("coinExplosion", &PrizeCatcher_ClawMachine::coinExplosion)
        .Field("managerClawMachine", &PrizeCatcher_ClawMachine::managerClawMachine);
    r.Register<PrizeCatcherDetector_ClawMachine>("PrizeCatcherDetector_ClawMachine")
        .Field("isClawAbovePrizeCatcher", &PrizeCatcherDetector_ClawMachine::isClawAbovePrizeCatcher);
    r.Register<WallSensor_ClawMachine>("WallSensor_ClawMachine")
        .Field("managerClawMovement", &WallSensor_ClawMachine::managerClawMovement);
}
