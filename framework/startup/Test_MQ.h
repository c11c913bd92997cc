#pragma once
// Developer test: on the A key, moves obj1 onto obj2, then swaps obj1 and obj2 for obj3.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Test_MQ : public engine::Component {
public:
    engine::Handle<engine::Transform> obj1, obj2, obj3;
    Test_MQ() { SetFrameHooks(true, false, false); }
    void Update() override;
};
