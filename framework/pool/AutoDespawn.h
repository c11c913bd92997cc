#pragma once
// Placed on pooled templates whose instances return to their pool by themselves: every time the
// object becomes active it asks the pool for a delayed hand-back.
#include "engine/core/Component.h"

class AutoDespawn : public engine::Component {
public:
    AutoDespawn() { SetFrameHooks(false, false, false); }

    float DespawnTime = 10.0f;  // seconds; templates may set their own

    void OnEnable() override;

    static void Register();
};
