#pragma once
// Ray casts against the colliders of the loaded scenes.
#include <limits>

#include "engine/world/Geometry.h"

namespace engine {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit among enabled colliders on active objects whose layer is in the mask;
    // triggers count as well. On a tie the first in scene order wins.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers) {
        return Raycast(ray, maxDistance, layerMask, hit);
    }
};

}  // namespace engine
