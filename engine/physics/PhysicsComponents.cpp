/*
 * Registers the body component under its scene-file name and binds its JSON fields to members.
 * Plain values go through member pointers, while the motion is text and needs a parser of its own.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsBody.h"

namespace engine::physics {

void RegisterPhysicsComponents() {
    ComponentRegistry::Get()
        .Register<PhysicsBody>("PhysicsBody")
        .Custom("motion",
                [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
                    // ParseMotion writes straight into the component and only on a match, so a
                    // rejected value leaves the motion as it was, Dynamic by default.
                    if (v.is_string() && PhysicsBody::ParseMotion(v.get<std::string>(), static_cast<PhysicsBody&>(c).motion))
                        return true;
                    err = "expected \"static\", \"kinematic\" or \"dynamic\"";
                    return false;
                })
        .Field("mass", &PhysicsBody::mass)
        .Field("friction", &PhysicsBody::friction)
        .Field("rollingFriction", &PhysicsBody::rollingFriction)
        .Field("spinningFriction", &PhysicsBody::spinningFriction)
        .Field("restitution", &PhysicsBody::restitution)
        .Field("linearDamping", &PhysicsBody::linearDamping)
        .Field("angularDamping", &PhysicsBody::angularDamping)
        .Field("useGravity", &PhysicsBody::useGravity);
}

}  // namespace engine::physics
