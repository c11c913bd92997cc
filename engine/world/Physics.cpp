/*
 * Casts a ray by testing the world's colliders one after another and keeping the closest hit, so
 * the cost grows with their number.
 */
#include "engine/world/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    bool found = false;
    RaycastHit best;
    for (Collider* c : World::Get().FindObjectsOfType<Collider>()) {
        if (!c->enabled()) continue;
        int layer = c->gameObject()->layer();
        // Shifting by a negative count or by 32 or more is undefined, so the range is checked
        // before the mask.
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
        RaycastHit h;
        if (!c->Raycast(ray, maxDistance, h)) continue;
        if (!found || h.distance < best.distance) {
            h.collider = c;
            h.transform = c->transform();
            best = h;
            found = true;
        }
    }
    // On a miss the caller's hit stays as it was.
    if (found) hit = best;
    return found;
}

}  // namespace engine
