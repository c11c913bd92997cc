#pragma once
// The mover of every walking figure: walks a list of waypoints at a fixed speed, calls back on
// arrival, turns the figure to one of four facings, plays the clip of its state, rides the
// escalators, and holds the room, queue and shopping bookkeeping the mall reads and writes.
// Routes are copied when given, so a caller's list is never changed; an arrival callback may
// give the next route from inside the callback.
#include <functional>
#include <string>
#include <vector>

#include "agents/AgentTypes.h"
#include "agents/IAiWalk.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/world/Animation.h"

class AiBase_Col;
class AiLazyUI;
class AiStorll;
class Ai_Rest;
class CarAi;
class YogaCol;

class Ai_Move : public engine::Component, public AiRouteState, public AiShopState {
    // What the frame reads of every agent, side by side at the front so that it spans few cache
    // lines (a mall holds hundreds of agents); the rest of the members follow.
public:
    AiState aiState = AiState::stop;
    WorkerType aiType = WorkerType::client;
    int m_curIndex = 0;
    AiDir _aiDir = AiDir::None;
    bool elevator = false;
    bool _beginStorll = false;

private:
    bool pendingEmptyArrival_ = false;
    bool stuckLogged_ = false;
    int lastWatchState_ = -1;
    float idleTime_ = 0;

public:
    engine::Vector3 m_nextPoint{};
    engine::Handle<Ai_Rest> ai_Rest;
    engine::Handle<AiStorll> aiStorll;
    engine::Handle<AiBase_Col> aiBaseCol;
    std::vector<engine::Vector3> targetLineList_vect3;
    std::vector<engine::Handle<engine::Transform>> targetLineList_trans;  // empty: no node list held

    Ai_Move();

    // Identity and parts.
    bool isMen = false;
    engine::Handle<engine::Transform> m_modelTrans;
    engine::Handle<engine::Transform> uiPos;
    engine::Handle<YogaCol> yujia;
    CarAi* carAi = nullptr;  // only stored and copied here
    engine::Handle<AiLazyUI> aiLazyUI;
    float creatTime = 0;
    std::vector<engine::Handle<engine::GameObject>> caffe;

    // Movement.
    AiAction arrivedAction;
    bool g_beginStorll() const { return _beginStorll; }

    // Facing.
    engine::Handle<engine::GameObject> dirUpObj, dirRightObj, dirDownObj, dirLeftObj;
    engine::Handle<engine::Animation> walkUpAnim, walkRightAnim, walkDownAnim, walkLeftAnim, curAni;

    // Escalators.
    engine::Handle<engine::Transform> elevator_pos;
    engine::Vector3 elevator_dic{};
    int elevatorIndex = -1;

    // Room, queue and seat bookkeeping (the routing fields live in AiRouteState, the cashier
    // point and check flag in AiShopState).
    int roomIndex = 0;
    bool promoteSucc = false;

    // Shopping flags (the rest in AiShopState).
    bool beMarketed = false;

    virtual float MoveSpeed() const;
    virtual void Init(WorkerType _aiType, engine::Transform* _model, CarAi* car);
    virtual void OnDisable_Init();

    // The route forms; every one replaces the route and the callback and sets state `move`.
    void SetAiTarget(const std::vector<engine::Vector3>& points, AiAction action);  // index kept
    void SetAiTarget(const std::vector<engine::Transform*>& nodes, AiAction action);
    void SetAiTarget(AiAction action, const std::vector<engine::Transform*>& nodes);  // node list kept as it was
    void SetAiTarget(AiAction action, const std::vector<engine::Vector3>& points);    // facing kept
    void SetAiTarget(engine::Vector3 point, AiAction action);
    void SetAiTarget(engine::Transform* node, AiAction action, bool toChild);
    void SetAiTarget_Storll(engine::Vector3 point, AiAction action);
    void SetAiTarget_Storll(engine::Transform* node, AiAction action);

    virtual engine::Vector3 GetNextTargetPos();
    void SetIsArrivedCheckPos(bool isArrived) { arrivedCheckPos = isArrived; }
    bool GetIsArrivedCheckPos() const { return arrivedCheckPos; }
    virtual void MoveToTarget();
    void StopMove();
    virtual void SetAiAnimator(AiState state);
    void SetAiState(AiState state) { aiState = state; }
    AiState GetAiState() const { return aiState; }
    void SetQueueIndex(int i) { queueIndex = i; }
    void SetSitIndex(int i) { sitIndex = i; }
    void SetRoomIndex(int i) { roomIndex = i; }
    void SetClassRoomIndex(int i) { classRoomIndex = i; }
    void SetRoomType(RoomType t) { inRoomType = t; }
    void SetPromote(bool v) { promoteSucc = v; }
    void SetRoleID(int id) { m_RoleID = id; }
    void VisitedAllStoresFaill() { VisitedAllStores = false; }
    void BeginStorll() { _beginStorll = true; }
    void StorllOver() { _beginStorll = false; }
    virtual void SetAiDir(AiDir aiDir);
    void SetPlayerDir() { SetPlayDir(); }
    void SetPlayDir();
    void SetPlayDir(AiDir dir);
    virtual void SetBody(int index, int clothId) {}
    void MergeAiData(const Ai_Move& other);
    virtual void RecoverBody(int index) {}

    // Boards escalator `index` whose moving step is `pos`; the no-argument form leaves it.
    void TakeElevator(int index, engine::Transform* pos);
    void TakeElevator();

    // The remaining time of the agent's service bar (0 without one).
    float Cur_CDDownTime() const;

    // Seconds this customer has stood with no route, no timer and no change (the watchdog).
    float idleSeconds() const { return idleTime_; }
    static constexpr float kStuckSeconds = 120.0f;
    std::string Describe() const;

    void Update() override;
    void OnDisable() override { OnDisable_Init(); }

protected:
    // Looks up the four facing sub-models under the model at the given paths.
    void FindFacings(const char* up, const char* right, const char* down, const char* left);
    void PlayOnCurrent(const char* clip);
    // Stores a route and callback; common tail of the target forms.
    void BeginRoute(AiAction action, bool resetFacing);
    void SpreadTo(size_t index, engine::Transform* node);
    // Arrival at the last waypoint: the route is dropped and the callback runs.
    void Arrive();
    // Drops the route and its arrival callback (put away, or taken up for a new life).
    void ForgetRoute();

private:
    void WatchForStuck();
    unsigned routeGen_ = 0;
};

// The resting companion; nothing in the game sets it.
class Ai_Rest : public engine::Component {
public:
    Ai_Rest() { SetFrameHooks(false, false, false); }
    bool m_beginRest = false;
    bool _beginRest() const { return m_beginRest; }
    void BeginRset() {}
};

// Classifies a normalised direction into a facing (not used by the mover).
struct GetPlayerDir {
    static AiDir SetPlayerDir(engine::Vector3 d);
};
