#pragma once
// Shapes that ray casts can hit. Shapes are given in the object's local space and follow its
// transform (position, rotation and scale).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Geometry.h"

namespace engine {

class Collider : public Component {
public:
    Collider() { SetFrameHooks(false, false, false); }
    bool isTrigger = false;

    // The nearest entry of the ray into the shape within maxDistance (a ray that starts
    // inside hits at distance 0).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
