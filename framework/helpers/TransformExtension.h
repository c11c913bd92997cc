#pragma once
// Small transform helpers shared across the game.
#include "engine/core/Transform.h"

class TransformExtension {
public:
    // World origin, no rotation, unit local scale.
    static engine::Transform* Identity(engine::Transform* t);
    // Local origin, no local rotation, unit local scale.
    static engine::Transform* LocalIdentity(engine::Transform* t);
    // Destroys every object below t at any depth (inactive ones included), not t itself.
    static void DestroyAllChild(engine::Transform* t);
};
