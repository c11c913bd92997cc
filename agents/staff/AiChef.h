#pragma once
// Two small walkers without a state machine: the cook behind the food-court counter, who walks
// between its stations at random and plays a short act at each, and a pacing walker that
// wanders a fixed list of points (nothing in the game gives it one, so in play it stands).
#include <vector>

#include "agents/Ai_Move.h"

class AiChef : public Ai_Move {
public:
    AiChef() { SetFrameHooks(true, false, false); }

    std::vector<engine::Handle<engine::Transform>> path;  // the stations, set in the scene
    float downTime = 0;
    bool begin = false;
    int posIndex = 0;

    void Init(WorkerType kind, engine::Transform* model, CarAi* car) override;
    // A one-point route to `node`; the waypoint index is kept.
    void SetAiTarget_2(engine::Transform* node, AiAction action);
    void MoveToTarget() override;
    void Update() override;

    static void Register();

private:
    void Act();
};

class WorkerBase_Col : public Ai_Move {
public:
    WorkerBase_Col();

    bool isToEnd = true;
    int randEndInde = 0;

    void Init(WorkerType kind, engine::Transform* model, CarAi* car) override;
    void SetWalkPath(const std::vector<engine::Transform*>& points);
    void RandWalk();
    void MoveToTarget() override;
    void Update() override;

    static void Register();
};
