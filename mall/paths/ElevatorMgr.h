#pragma once
// The escalators' step points: entry i holds the children of the i-th child of this object (the
// moving steps of escalator i). Escalator 0 carries customers up, 1 and 2 down (chapter 2 has 0
// and 1). The steps are moved by their TrackMover.
#include <vector>

#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"

class ElevatorMgr : public Vantor::Singleton<ElevatorMgr> {
public:
    ElevatorMgr() { SetFrameHooks(false, false, false); }

    // Nodes of this object's own subtree, which lives as long as the component.
    std::vector<std::vector<engine::Transform*>> TakeLiftPath;

    void OnInit();

    static void Register();
};
