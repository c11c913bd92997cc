#pragma once
// STAND-IN, to be replaced by the simulated agents: the few members of the walking figures, the
// body-parts holder and the camera moves that the monster events and the lazy-staff marker use.
// Names and fields are those of the real agents; behaviour is only recorded (StandInCalls).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class AiLazyUI;
class CarAi;

enum class WorkerType : int { cashier = 0, sales = 1, shopColl = 2, client = 3, monster = 4, Thief = 5 };

enum class CamToTrans : int {
    CamTo_ShopRoom = 0, CamTo_TechTree = 1, CamTo_Fountain = 2, CamTo_Door = 3, CamTo_Vending = 4,
    CamTo_Toilets = 5, CamTo_Office = 6, CamTo_Parking = 7, CamTo_Canteen = 8,
};

// The mover of every walking figure.
class Ai_Move : public engine::Component {
public:
    Ai_Move() { SetFrameHooks(false, false, false); }
    engine::Handle<AiLazyUI> aiLazyUI;
    bool isMonster = false;
    float addRevenue = 1;
    int m_RoleID = 0;

    // Walks through the points and runs `action` once on arrival (the stand-in records the
    // order and keeps it; Arrive() plays the arrival).
    void SetAiTarget(const std::vector<engine::Vector3>& points, std::function<void(Ai_Move*)> action);
    void Arrive();
    std::vector<engine::Vector3> targetPoints;

private:
    std::function<void(Ai_Move*)> onArrive_;
};

// A staff agent; the lazy-staff marker ends its laziness.
class AiCashier : public Ai_Move {
public:
    float lazyTime = 0;
    // Its lazy time becomes 0 and its main-menu arrow ends.
    void LazyOver2();
};

// A customer; a monster customer is one initialised with WorkerType::monster.
class AiCustomer_Move : public Ai_Move {
public:
    WorkerType workerType = WorkerType::client;
    engine::Handle<engine::Transform> model;
    void Init(WorkerType type, engine::Transform* figure, CarAi* car);
};

// Body-parts holder of a customer figure (one per view of a card model).
class BodyPartsCol : public engine::Component {
public:
    struct Part {
        int index = 0;
        engine::Handle<engine::GameObject> obj;
    };
    BodyPartsCol() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<engine::GameObject>> skin_front, skin_break;
    engine::Handle<engine::GameObject> body_init_front, body_init_break;
    std::vector<Part> body_front, body_break;
};

// The camera moves the event systems request (CameraExcursion).
struct StandInCamera {
    static void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange);
    static void MoveCamera(engine::GameObject* obj, float zoom);
};
