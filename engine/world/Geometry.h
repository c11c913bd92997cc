#pragma once
// Rays, planes and hit records for picking in the scene.
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Transform;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // kept unit length
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 1, 0};  // unit length
    float distance = 0;       // signed distance of the origin along the normal: dot(n, p) + d = 0
    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // Distance along the ray to the plane. False when the ray is parallel or the plane lies
    // behind the origin; enter is then 0 for parallel rays and negative for planes behind.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(denom) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = std::numeric_limits<float>::infinity();
};

}  // namespace engine
