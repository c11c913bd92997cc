/*
 * Walks an agent along a list of points, turns its four-sided model and calls back on arrival. The
 * SetAiTarget forms fill the list and end in BeginRoute; Update then steps towards the current
 * point until Arrive empties the list and runs the callback, which may start the next route.
 * routeGen_ counts route changes, so Arrive can tell whether the callback replaced the route.
 * Update also carries riders with the elevator car and watches customers that have stopped without
 * a timer or a stay to wait for.
 */
#include "agents/Ai_Move.h"

#include <cmath>
#include <cstdio>

#include "agents/AiBase_Col.h"
#include "agents/AiStorll.h"
#include "agents/LiftThresholds.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/PlayerDataMgr.h"

namespace {

// Without player data the first chapter is assumed, so the elevator thresholds can still be looked
// up.
int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

engine::Handle<engine::Animation> AnimOf(const engine::Handle<engine::GameObject>& obj) {
    return engine::Handle<engine::Animation>(obj ? obj->GetComponent<engine::Animation>() : nullptr);
}

}  // namespace

// The table is indexed by the enum's value, so its order and the limit of 30 must change together
// with AiState. A value outside the table gives "?".
const char* AiStateName(AiState s) {
    static const char* names[] = {"move", "stop", "coffee", "sit", "Lie", "pose1", "pose2", "pose3", "clothing",
                                  "clothing2", "Bag", "perfume", "shoe", "shoe2", "makeup", "Cap", "jewelrystore",
                                  "wash", "hair", "Jewelrystore2", "Manicure", "cashier", "greet", "sell", "tidy",
                                  "mopthefloor", "makecoffee", "cleartable", "nod", "Refusetrolley"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < 30 ? names[i] : "?";
}

const char* StorllStateName(StorllState s) {
    static const char* names[] = {"None", "Storll_walk", "Storll_idle", "Storll_GOTOtryClothes",
                                  "Storll_tryClothesIng", "Storll_tryClothesOver", "Storll_tryShoes", "Storll_out", "over"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < 9 ? names[i] : "?";
}

Ai_Move::Ai_Move() { SetFrameHooks(true, false, false); }

// Read anew in each movement step, so a change of guide step alters the speed in the middle of a
// route.
float Ai_Move::MoveSpeed() const {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (mgr) {
        const GuideStep step = mgr->GetCurGuideRate();
        if (step == GuideStep::FirstSigninGame || step == GuideStep::FirstSigninGame_2) return 7;
    }
    return 3;
}

// Prepares the agent for a new use. Dropping the route first also raises routeGen_, so an Init
// made from an arrival callback does not get the old callback back. Components are looked up again
// and may be absent; their handles are then empty and later uses check them.
void Ai_Move::Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) {
    ForgetRoute();
    ai_Rest = engine::Handle<Ai_Rest>(gameObject()->GetComponent<Ai_Rest>());
    _beginStorll = upstairs = toWc = isStorll = beSold = elevator = changeClothes = promoteSucc = false;
    ShoppingisSucc = isMonster = superTourist = false;
    aiType = _aiType;
    carAi = car;
    m_curIndex = 0;
    elevatorIndex = elevatorIndex_door = -1;
    sourceType = SourceType::walk;
    VisitedAllStores = true;
    arrivedCheckPos = true;
    classRoomIndex = 0;
    m_modelTrans = engine::Handle<engine::Transform>(_model);
    uiPos = engine::Handle<engine::Transform>(transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr);
    aiBaseCol = engine::Handle<AiBase_Col>(gameObject()->GetComponent<AiBase_Col>());
    if (AiBase_Col* col = aiBaseCol.get()) col->Init();
    // Needs m_modelTrans, set above. Two model nodes hold the four sides, each with a front and a
    // back.
    FindFacings("UpAndRight/back", "UpAndRight/front", "DownAndLeft/front", "DownAndLeft/back");
    aiStorll = engine::Handle<AiStorll>(gameObject()->GetComponent<AiStorll>());
    if (AiStorll* s = aiStorll.get()) s->Init();
    idleTime_ = 0;
    stuckLogged_ = false;
}

// A missing model or path leaves that side's handles empty instead of failing. The up side becomes
// the current animation until a direction is chosen.
void Ai_Move::FindFacings(const char* up, const char* right, const char* down, const char* left) {
    engine::Transform* model = m_modelTrans.get();
    auto find = [model](const char* path) {
        engine::Transform* t = model ? model->Find(path) : nullptr;
        return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
    };
    dirUpObj = find(up);
    dirRightObj = find(right);
    dirDownObj = find(down);
    dirLeftObj = find(left);
    walkUpAnim = AnimOf(dirUpObj);
    walkRightAnim = AnimOf(dirRightObj);
    walkDownAnim = AnimOf(dirDownObj);
    walkLeftAnim = AnimOf(dirLeftObj);
    curAni = walkUpAnim;
}

void Ai_Move::OnDisable_Init() { ForgetRoute(); }

// Forgets the callback without running it. The raised routeGen_ keeps a running Arrive from
// restoring it.
void Ai_Move::ForgetRoute() {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    arrivedAction = nullptr;
    m_curIndex = 0;
    ++routeGen_;
    pendingEmptyArrival_ = false;
}

// Replaces a route point by the position of one random child of its node, so agents sharing a node
// do not all head for the same place. A node without children keeps its own position, and nothing
// is spread once _beginStorll is set.
void Ai_Move::SpreadTo(size_t index, engine::Transform* node) {
    if (!node || _beginStorll || node->childCount() == 0 || index >= targetLineList_vect3.size()) return;
    const int k = engine::Random::Range(0, static_cast<int>(node->childCount()));
    targetLineList_vect3[index] = node->GetChild(static_cast<size_t>(k))->position();
}

// Common end of the target setters; the point list must be filled before the call because its
// emptiness is tested here.
void Ai_Move::BeginRoute(AiAction action, bool resetFacing) {
    arrivedAction = std::move(action);
    aiState = AiState::move;
    ++routeGen_;
    // An empty route ends on the next frame, so its callback never runs inside the call.
    pendingEmptyArrival_ = targetLineList_vect3.empty();
    // Clearing the direction makes the next SetPlayDir see a change, so the model is turned again
    // even when the new heading equals the old one.
    if (resetFacing) SetAiDir(AiDir::None);
    SetAiAnimator(aiState);
}

void Ai_Move::SetAiTarget(const std::vector<engine::Vector3>& points, AiAction action) {
    targetLineList_vect3 = points;  // a copy: the caller's list is never changed
    targetLineList_trans.clear();
    BeginRoute(std::move(action), true);
}

// Null nodes are skipped in both lists alike, which keeps point i and node i together for the
// later spreading. Only the first point is spread here; MoveToTarget spreads each following one
// when the agent turns to it.
void Ai_Move::SetAiTarget(const std::vector<engine::Transform*>& nodes, AiAction action) {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    for (engine::Transform* t : nodes) {
        if (!t) continue;
        targetLineList_vect3.push_back(t->position());
        targetLineList_trans.emplace_back(t);
    }
    m_curIndex = 0;
    if (!targetLineList_trans.empty()) SpreadTo(0, targetLineList_trans[0].get());
    BeginRoute(std::move(action), true);
}

void Ai_Move::SetAiTarget(AiAction action, const std::vector<engine::Transform*>& nodes) {
    targetLineList_vect3.clear();
    engine::Transform* first = nullptr;
    for (engine::Transform* t : nodes) {
        if (!t) continue;
        if (!first) first = t;
        targetLineList_vect3.push_back(t->position());
    }
    m_curIndex = 0;
    SpreadTo(0, first);
    BeginRoute(std::move(action), true);
}

// Leaves the facing as it is, unlike the forms that pass true to BeginRoute.
void Ai_Move::SetAiTarget(AiAction action, const std::vector<engine::Vector3>& points) {
    targetLineList_vect3 = points;
    targetLineList_trans.clear();
    m_curIndex = 0;
    BeginRoute(std::move(action), false);
}

void Ai_Move::SetAiTarget(engine::Vector3 point, AiAction action) {
    targetLineList_vect3.assign(1, point);
    targetLineList_trans.clear();
    m_curIndex = 0;
    BeginRoute(std::move(action), true);
}

// A null node gives an empty route, so the callback still comes, on the next update. The node
// itself is the goal unless toChild asks for one of its children.
void Ai_Move::SetAiTarget(engine::Transform* node, AiAction action, bool toChild) {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    if (node) {
        targetLineList_vect3.push_back(node->position());
        targetLineList_trans.emplace_back(node);
        if (toChild) SpreadTo(0, node);
    }
    m_curIndex = 0;
    BeginRoute(std::move(action), true);
}

// isStorll is raised before the walk so that Arrive leaves aiState alone and the stroll's callback
// decides what comes next.
void Ai_Move::SetAiTarget_Storll(engine::Vector3 point, AiAction action) {
    targetLineList_vect3.assign(1, point);
    targetLineList_trans.clear();
    m_curIndex = 0;
    isStorll = true;
    BeginRoute(std::move(action), true);
}

// The node's exact position is used, with no spreading over its children.
void Ai_Move::SetAiTarget_Storll(engine::Transform* node, AiAction action) {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    if (node) {
        targetLineList_vect3.push_back(node->position());
        targetLineList_trans.emplace_back(node);
    }
    m_curIndex = 0;
    isStorll = true;
    BeginRoute(std::move(action), true);
}

// Also repairs m_curIndex: an index outside the list is set to the last point. With an empty list
// the agent's own position is returned, which makes the remaining distance zero.
engine::Vector3 Ai_Move::GetNextTargetPos() {
    if (targetLineList_vect3.empty()) return transform()->position();  // nothing to walk to
    if (m_curIndex >= static_cast<int>(targetLineList_vect3.size()) || m_curIndex < 0)
        m_curIndex = static_cast<int>(targetLineList_vect3.size()) - 1;
    return targetLineList_vect3[static_cast<size_t>(m_curIndex)];
}

// Everything of the old route is cleared before the callback runs, because the callback may call
// SetAiTarget and its new route must survive.
void Ai_Move::Arrive() {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    pendingEmptyArrival_ = false;
    if (!isStorll) aiState = AiState::stop;
    m_curIndex = 0;
    const unsigned gen = routeGen_;
    // Moved into a local so that a callback which sets a new one does not destroy the function
    // being executed.
    AiAction cb = std::move(arrivedAction);
    arrivedAction = nullptr;
    if (cb) cb(this);
    // The callback stays set unless the callback gave a new one (or the agent was put away).
    if (routeGen_ == gen) arrivedAction = std::move(cb);
    SetAiAnimator(aiState);
}

void Ai_Move::MoveToTarget() {
    m_nextPoint = GetNextTargetPos();
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    const engine::Vector3 d = m_nextPoint - at;
    const float dist = d.Magnitude();
    const float step = MoveSpeed() * engine::Time::deltaTime();
    // The step is cut at the target, so a long frame cannot overshoot. At distance 0 the first
    // branch is taken, which also avoids a division by zero.
    const engine::Vector3 next = dist <= step ? m_nextPoint : at + d * (step / dist);
    t->setPosition(next);
    SetPlayerDir();
    // A point counts as reached within 0.3. At speed 3 and 0.02 seconds a frame the step is 0.06,
    // so a point 1 unit away is reached after 12 steps, at 0.28. The agent is not snapped onto it
    // but goes on from there.
    if (engine::Vector3::Distance(next, m_nextPoint) >= 0.3f) return;
    if (m_curIndex >= static_cast<int>(targetLineList_vect3.size()) - 1) {
        Arrive();
        return;
    }
    ++m_curIndex;
    // Customers and monsters spread out at each node. Routes given as plain positions have no
    // nodes, so the size test leaves their points unchanged.
    if ((aiType == WorkerType::client || aiType == WorkerType::monster) && !_beginStorll &&
        static_cast<size_t>(m_curIndex) < targetLineList_trans.size())
        SpreadTo(static_cast<size_t>(m_curIndex), targetLineList_trans[static_cast<size_t>(m_curIndex)].get());
}

// Ends the route without an arrival: the callback is dropped, not called.
void Ai_Move::StopMove() {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    arrivedAction = nullptr;
    ++routeGen_;
    pendingEmptyArrival_ = false;
    m_curIndex = 0;
    aiState = AiState::stop;
    SetAiAnimator(AiState::stop);
}

void Ai_Move::PlayOnCurrent(const char* clip) {
    if (engine::Animation* a = curAni.get()) a->Play(clip);
}

// Only sitting, standing and walking have a clip here; other states leave the current animation
// playing.
void Ai_Move::SetAiAnimator(AiState state) {
    switch (state) {
        case AiState::sit: PlayOnCurrent("sit"); break;
        case AiState::stop: PlayOnCurrent("idle"); break;
        case AiState::move: PlayOnCurrent("walk"); break;
        default: break;
    }
}

// Shows one side of the model and plays its walk clip. Missing parts are logged, and if all four
// objects exist but an animation is missing, the animations are fetched from them again.
// AiDir::None switches no object and keeps curAni.
void Ai_Move::SetAiDir(AiDir aiDir) {
    static const char* objNames[] = {"dirDownObj = null", "dirLeftObj = null", "dirRightObj = null", "dirUpObj = null"};
    const engine::Handle<engine::GameObject>* objs[] = {&dirDownObj, &dirLeftObj, &dirRightObj, &dirUpObj};
    static const char* animNames[] = {"walkUpAnim = null", "walkRightAnim = null", "walkDownAnim = null",
                                      "walkLeftAnim = null"};
    engine::Handle<engine::Animation>* anims[] = {&walkUpAnim, &walkRightAnim, &walkDownAnim, &walkLeftAnim};
    bool objMissing = false, animMissing = false;
    for (int i = 0; i < 4; ++i)
        if (!objs[i]->get()) {
            engine::Log::Info(objNames[i]);
            objMissing = true;
        }
    for (int i = 0; i < 4; ++i)
        if (!anims[i]->get()) {
            engine::Log::Info(animNames[i]);
            animMissing = true;
        }
    if (objMissing || animMissing) {
        const bool active = gameObject()->activeInHierarchy();
        if (objMissing) {
            engine::Log::Info(std::string("1.模型状态：") + (active ? "True" : "False"));
        } else {
            engine::Log::Info(std::string("2.模型状态：") + (active ? "True" : "False"));
            walkUpAnim = AnimOf(dirUpObj);
            walkRightAnim = AnimOf(dirRightObj);
            walkDownAnim = AnimOf(dirDownObj);
            walkLeftAnim = AnimOf(dirLeftObj);
        }
    }
    // Compares handle addresses, so it must be given the members themselves, not copies.
    auto show = [this](engine::Handle<engine::GameObject>& on, engine::Handle<engine::Animation>& anim) {
        for (auto* o : {&dirUpObj, &dirRightObj, &dirDownObj, &dirLeftObj})
            if (engine::GameObject* g = o->get()) g->SetActive(o == &on);
        curAni = anim;
    };
    switch (aiDir) {
        case AiDir::Up: show(dirUpObj, walkUpAnim); break;
        case AiDir::Right: show(dirRightObj, walkRightAnim); break;
        case AiDir::Down: show(dirDownObj, walkDownAnim); break;
        case AiDir::Left: show(dirLeftObj, walkLeftAnim); break;
        default: break;
    }
    // Runs after curAni is set, leaving only the visible side's animation enabled.
    for (auto* a : {&walkUpAnim, &walkRightAnim, &walkDownAnim, &walkLeftAnim})
        if (engine::Animation* an = a->get()) an->setEnabled(an == curAni.get());
    _aiDir = aiDir;
    SetAiAnimator(AiState::move);
}

// The larger axis wins: an offset of (2, 0, 1) gives Left, (1, 0, -2) gives Up. Equal axes are
// decided by z, and a zero offset gives Down. An unchanged direction returns early, so the walk
// clip is not started again each time.
void Ai_Move::SetPlayDir() {
    engine::Vector3 v = GetNextTargetPos() - transform()->position();
    const float m = v.Magnitude();
    v = m <= 0.00001f ? engine::Vector3{} : v * (1.0f / m);
    AiDir dir;
    if (std::fabs(v.x) > std::fabs(v.z)) dir = v.x > 0 ? AiDir::Left : AiDir::Right;
    else dir = v.z < 0 ? AiDir::Up : AiDir::Down;
    if (dir == _aiDir) return;
    SetPlayDir(dir);
}

void Ai_Move::SetPlayDir(AiDir dir) {
    _aiDir = dir;
    const engine::Handle<engine::GameObject>* mine = nullptr;
    switch (dir) {
        case AiDir::Up: mine = &dirUpObj; break;
        case AiDir::Down: mine = &dirDownObj; break;
        case AiDir::Left: mine = &dirLeftObj; break;
        case AiDir::Right: mine = &dirRightObj; break;
        default: return;
    }
    // If the wanted side is already the only one showing, SetAiDir is skipped. An inactive parent
    // makes this false, so the side is then set again.
    bool onlyOne = mine->get() && (*mine)->activeInHierarchy();
    for (auto* o : {&dirUpObj, &dirRightObj, &dirDownObj, &dirLeftObj})
        if (o != mine && o->get() && (*o)->activeInHierarchy()) onlyOne = false;
    if (!onlyOne) SetAiDir(dir);
}

// Takes over the visit's data from another agent. Route, position, model and elevator ride stay
// this agent's own.
void Ai_Move::MergeAiData(const Ai_Move& o) {
    carAi = o.carAi;
    sourceType = o.sourceType;
    superTourist = o.superTourist;
    VisitedAllStores = o.VisitedAllStores;
    promoteSucc = o.promoteSucc;
    queueIndex = o.queueIndex;
    roomIndex = o.roomIndex;
    classRoomIndex = o.classRoomIndex;
    sitIndex = o.sitIndex;
    inRoomType = o.inRoomType;
}

// Boards the car. The offset to it is stored once and added to the car's position in each Update,
// so the agent keeps its place in the car. A second call during a ride is refused.
void Ai_Move::TakeElevator(int index, engine::Transform* pos) {
    if (elevator) {
        engine::Log::Info("2131231313123");
        return;
    }
    elevatorIndex = index;
    elevator = true;
    elevator_pos = engine::Handle<engine::Transform>(pos);
    elevator_dic = pos ? transform()->position() - pos->position() : engine::Vector3{};
}

// The ride is marked as ended before the road manager is told, so boarding again from there is not
// refused. elevatorIndex still names the elevator just left.
void Ai_Move::TakeElevator() {
    elevator = false;
    if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->TakeElevatorOver(elevatorIndex, this);
    transform()->setLocalScale({1, 1, 1});
}

float Ai_Move::Cur_CDDownTime() const {
    const AiBase_Col* col = aiBaseCol.get();
    return col ? col->RemainingTime() : 0;
}

void Ai_Move::Update() {
    // A resting agent does nothing at all: no walking, no riding and no stuck watch.
    if (Ai_Rest* rest = ai_Rest.get(); rest && rest->m_beginRest) return;
    if (aiState == AiState::move) {
        if (!targetLineList_vect3.empty()) MoveToTarget();
        else if (pendingEmptyArrival_) Arrive();
    }
    // Comes after the walking step, so during a ride the car's position overrides it.
    if (elevator) {
        if (engine::Transform* car = elevator_pos.get()) {
            transform()->setPosition(car->position() + elevator_dic);
            if (auto th = LiftThresholdFor(Chapter(), elevatorIndex); th && th->Released(transform()->position())) {
                // The floor is set before the ride ends, so the road manager's handling already
                // finds the new value.
                upstairs = th->toUpstairs;
                TakeElevator();
            }
        }
    }
    if (aiType == WorkerType::client || aiType == WorkerType::monster) WatchForStuck();
}

// Only reports; it never moves the agent. Idle time builds up while the agent is not busy and its
// state stays the same, and a warning is logged once until either changes.
void Ai_Move::WatchForStuck() {
    const AiStorll* s = aiStorll.get();
    // Packs both states into one number; the nine stroll states fit below 16, so pairs cannot
    // collide. Values 3 and 2 give 50.
    const int state = static_cast<int>(aiState) * 16 + (s ? static_cast<int>(s->storllState) : 0);
    const AiBase_Col* col = aiBaseCol.get();
    // A parked passenger waits out of sight (below the mall) until the car park sends it on.
    // Cheapest tests first: most agents are walking or on a timer.
    const bool busy = !targetLineList_vect3.empty() || pendingEmptyArrival_ || elevator || (col && col->TimerRunning()) ||
                      (s && s->StayCounting()) || transform()->position().y <= -99;
    if (busy || state != lastWatchState_) {
        lastWatchState_ = state;
        idleTime_ = 0;
        stuckLogged_ = false;
        return;
    }
    idleTime_ += engine::Time::deltaTime();
    if (idleTime_ >= kStuckSeconds && !stuckLogged_) {
        stuckLogged_ = true;
        engine::Log::Warning("stuck agent: " + Describe());
    }
}

std::string Ai_Move::Describe() const {
    const engine::Vector3 p = transform()->position();
    const AiStorll* s = aiStorll.get();
    char buf[160];
    std::snprintf(buf, sizeof buf, " state %s stroll %s at (%.2f, %.2f, %.2f)", AiStateName(aiState),
                  s ? StorllStateName(s->storllState) : "None", p.x, p.y, p.z);
    return name() + buf;
}

// Compares raw components, so the length of d matters: (0.1, 0, 0) gives Down but (1, 0, 0) gives
// Left. Diagonals are split one to each side: (0.7, 0, 0.7) is Down, (0.7, 0, -0.7) Left, (-0.7,
// 0, 0.7) Right and (-0.7, 0, -0.7) Up. The order of the tests matters, as their ranges overlap.
AiDir GetPlayerDir::SetPlayerDir(engine::Vector3 d) {
    if (d.x >= 0) {
        if (d.z >= 0.15f) return AiDir::Down;
        if (d.z >= 0 && d.x < 0.3f) return AiDir::Down;
        if (d.x >= 0.3f) return AiDir::Left;
        return AiDir::Up;
    }
    if (d.z >= 0 && d.x > -0.25f) return AiDir::Down;
    if (d.x <= -0.25f && d.z >= -0.25f) return AiDir::Right;
    return AiDir::Up;
}
