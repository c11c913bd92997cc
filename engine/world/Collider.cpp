/*
 * Tests a ray against a box in local space and against a sphere in world space. Both write point,
 * normal and distance only on a hit and leave the record's other fields as they were. For a ray
 * that starts inside, the normal points back along the ray.
 */
#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = transform();
    // Slab test in the box's local space; the parameter is then measured back in world units.
    Vector3 o = t->InverseTransformPoint(ray.origin);
    Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    int axisHit = -1;
    float sign = 0;
    const float* op = &o.x;
    const float* dp = &d.x;
    const float* lp = &lo.x;
    const float* hp = &hi.x;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(dp[a]) < 1e-12f) {
            if (op[a] < lp[a] || op[a] > hp[a]) return false;
            continue;
        }
        // Entry and exit for this pair of faces. With a unit box at the origin and a ray from z =
        // -5 towards +z, t1 is 4.5 and t2 is 5.5, and s = -1 turns the normal towards the ray's
        // origin.
        float t1 = (lp[a] - op[a]) / dp[a], t2 = (hp[a] - op[a]) / dp[a];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            axisHit = a;
            sign = s;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    Vector3 pointWorld = t->TransformPoint(o + d * tMin);
    float dist = Vector3::Distance(pointWorld, ray.origin);
    if (dist > maxDistance) return false;
    Vector3 nLocal{0, 0, 0};
    if (axisHit >= 0) (&nLocal.x)[axisHit] = sign;
    hit.point = pointWorld;
    hit.normal = axisHit >= 0 ? (t->rotation() * nLocal).Normalized() : -ray.direction;
    hit.distance = dist;
    return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = transform();
    Vector3 c = t->TransformPoint(center);
    Vector3 s = t->lossyScale();
    // The largest axis scale applies to the whole sphere, so uneven scaling does not stretch it:
    // radius 0.5 at scale (1, 3, 2) gives 1.5.
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 oc = ray.origin - c;
    // The quadratic's leading coefficient is 1 because the direction has unit length. For radius
    // 0.5 and a centre 5 straight ahead, b = -5, cc = 24.75, disc = 0.25 and tHit = 4.5.
    float b = Vector3::Dot(oc, ray.direction);
    float cc = Vector3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float sq = std::sqrt(disc);
    float tHit = -b - sq;
    if (tHit < 0) {
        if (-b + sq < 0) return false;  // wholly behind the origin
        tHit = 0;                       // origin inside
    }
    if (tHit > maxDistance) return false;
    hit.point = ray.GetPoint(tHit);
    hit.normal = tHit > 0 ? (hit.point - c).Normalized() : -ray.direction;
    hit.distance = tHit;
    return true;
}

}  // namespace engine
