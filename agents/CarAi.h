#pragma once
// A car or the tourist bus: drives along a list of scene nodes handed to it by the car park,
// turns smoothly towards its way (or away from it when reversing) and calls back at the last
// node. A speech bubble over it shares one cool-down per bubble kind with every other car.
#include <functional>
#include <vector>

#include "agents/AgentTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class AiBubble;

class CarAi : public engine::Component {
public:
    using CarAction = std::function<void(CarAi*)>;
    using Nodes = std::vector<engine::Transform*>;
    static constexpr float kArrive = 0.1f;

    CarAi() { SetFrameHooks(true, false, false); }

    std::vector<engine::Handle<engine::Transform>> targetLineList;
    int m_curIndex = 0;
    engine::Handle<engine::Transform> m_nextPoint;  // none: standing still
    float MoveSpeed = 5;
    int direction = 1;  // -1: reversing, the car shows its back to its way
    int id = 0;
    CarAction arrivedAction;
    bool isUpLot = false;
    int sitIndex = -1;
    int queueIndex = 0;
    bool arrivedCheckPos = false;
    bool bubbleShow = false;
    engine::Handle<AiBubble> aiBubble;

    void OnInit(int _id);
    // Forward from node 1 (node 0 is where the car stands). A shorter route finishes in the
    // first frame.
    void SetAiTarget(const Nodes& nodes, CarAction action);
    // Forward from node 0, or node 1 when the car already stands on node 0.
    void SetAiTarget(CarAction action, const Nodes& nodes);
    // The same in reverse; the int is not used.
    void SetAiTarget(CarAction action, int _dir, const Nodes& nodes);
    void SetQueueIndex(int i) { queueIndex = i; }
    virtual bool GetIsArrivedCheckPos() const { return arrivedCheckPos; }
    virtual bool SetIsArrivedCheckPos(bool v) { return arrivedCheckPos = v; }
    bool Driving() const { return static_cast<bool>(m_nextPoint.get()); }
    // Stands still and forgets its route (the pool takes it back).
    void Stop();

    void ShowBubble(BubbleType b);

    void Update() override;
    void OnDisable() override { Stop(); }

    // The rotation that looks along `d` with world up; the spherical interpolation and the
    // four-component dot product the facing uses.
    static engine::Quaternion LookRotation(engine::Vector3 d);
    static engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);
    static float Dot(engine::Quaternion a, engine::Quaternion b);

    static void Register();

private:
    void Begin(const Nodes& nodes, CarAction action, int startIndex, int dir);
    unsigned routeGen_ = 0;
};
