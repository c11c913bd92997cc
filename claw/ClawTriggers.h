#pragma once
// The prize and the claw machine's three trigger volumes.
//  - Item_ClawMachine: on the object of every prize's collider; `value` coins when it reaches the chute.
//  - PrizeCatcher_ClawMachine: the chute. A prize entering it pays its value, bursts the coin
//    effect once and leaves the scene; anything else is ignored.
//  - PrizeCatcherDetector_ClawMachine: above the chute; tells whether the claw's sensor
//    (tag "WallSensor") is inside.
//  - WallSensor_ClawMachine: on the claw head's sensor; an inside wall (tag "InsideWall")
//    touching it makes the next drop come up without gripping.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/TriggerListener.h"
#include "engine/world/ParticleSystem.h"

class Manager_ClawMovement;

class Item_ClawMachine : public engine::Component {
public:
    Item_ClawMachine() { SetFrameHooks(false, false, false); }
    int value = 1;
};

class PrizeCatcher_ClawMachine : public engine::Component, public engine::physics::TriggerListener {
public:
    PrizeCatcher_ClawMachine() { SetFrameHooks(false, false, false); }
    engine::Handle<engine::ParticleSystem> coinExplosion;
    engine::Handle<Manager_ClawMovement> managerClawMachine;
    void OnTriggerEnter(engine::Collider* other) override;
};

class PrizeCatcherDetector_ClawMachine : public engine::Component, public engine::physics::TriggerListener {
public:
    PrizeCatcherDetector_ClawMachine() { SetFrameHooks(false, false, false); }
    bool isClawAbovePrizeCatcher = false;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

class WallSensor_ClawMachine : public engine::Component, public engine::physics::TriggerListener {
public:
    WallSensor_ClawMachine() { SetFrameHooks(false, false, false); }
    engine::Handle<Manager_ClawMovement> managerClawMovement;
    void OnTriggerEnter(engine::Collider* other) override;
};

void RegisterClawTriggerComponents();
