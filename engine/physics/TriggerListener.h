#pragma once
// What a component on a trigger collider's object hears, once per fixed step after the
// simulation: `enter` the first step another collider overlaps the trigger, `stay` each later
// step it still does, `exit` the first step it no longer does. A collider whose object is
// destroyed simply leaves the set. Listeners may destroy objects or disable bodies from
// inside these calls; the simulation applies that once the step's events are delivered.
namespace engine {
class Collider;
}

namespace engine::physics {

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
};

}  // namespace engine::physics
