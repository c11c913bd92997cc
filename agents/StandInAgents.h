#pragma once
// STAND-IN, to be replaced by the staff agents and the camera moves: the few members of a staff
// agent and of the camera controller that the lazy-staff marker and the quests use. Names and
// fields are those of the real agents; behaviour is only recorded (StandInCalls).
#include "agents/Ai_Move.h"
#include "engine/core/GameObject.h"

enum class CamToTrans : int {
    CamTo_ShopRoom = 0, CamTo_TechTree = 1, CamTo_Fountain = 2, CamTo_Door = 3, CamTo_Vending = 4,
    CamTo_Toilets = 5, CamTo_Office = 6, CamTo_Parking = 7, CamTo_Canteen = 8,
};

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
};
