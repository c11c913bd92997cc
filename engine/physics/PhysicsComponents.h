#pragma once
// Makes the physics types placeable in scene files: "PhysicsBody" (with "motion": "static",
// "kinematic" or "dynamic"). The shapes are the world layer's BoxCollider and SphereCollider.
namespace engine::physics {
void RegisterPhysicsComponents();
}
