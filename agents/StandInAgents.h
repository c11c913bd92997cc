#pragma once
// STAND-IN, to be replaced by the staff agents and the camera moves: the few members of a staff
// agent and of the camera controller that the lazy-staff marker and the quests use. Names and
// fields are those of the real agents; behaviour is only recorded (StandInCalls).
#include "agents/Ai_Move.h"
#include "engine/core/GameObject.h"

// A staff agent; the lazy-staff marker ends its laziness.
class AiCashier : public Ai_Move {
public:
    float lazyTime = 0;
    // Its lazy time becomes 0 and its main-menu arrow ends.
    void LazyOver2();
};

// The camera moves the event systems request (CameraExcursion).
struct StandInCamera {
    static void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange);
    static void MoveCamera(engine::GameObject* obj, float zoom);
    // Glides the camera to look at `point` over `time` seconds.
    static void MoveCamera2(engine::Vector3 point, float time);
};
