/*
 * Moves two walkers that step toward waypoints by speed times frame time and act on arrival.
 * AiChef runs a loop: Update counts a pause down and picks a station, SetAiTarget_2 turns it into
 * a route, and MoveToTarget ends that route by calling Act, which plays a clip and starts the next
 * pause. WorkerBase_Col gets its points from SetWalkPath, which schedules the first RandWalk; each
 * arrival then schedules another. The cook needs Init before its loop can start, and RandWalk does
 * nothing until SetWalkPath has filled the list.
 */
#include "agents/staff/AiChef.h"

#include "agents/AiBase_Col.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"

// ---- the cook -----------------------------------------------------------------------------

void AiChef::Register() { engine::ComponentRegistry::Get().Register<AiChef>("AiChef").Field("path", &AiChef::path); }

// Puts the cook straight onto a random station; an empty station list is only logged, and the
// agent is still set up where it stands.
void AiChef::Init(WorkerType kind, engine::Transform* model, CarAi* car) {
    carAi = car;
    upstairs = false;
    aiType = kind;
    if (path.empty()) {
        engine::Log::Error("厨师没有工作台");
    } else {
        posIndex = engine::Random::Range(0, static_cast<int>(path.size()));
        if (engine::Transform* at = path[static_cast<size_t>(posIndex)].get()) transform()->setPosition(at->position());
    }
    elevatorIndex_door = -1;
    sourceType = SourceType::walk;
    superTourist = false;
    VisitedAllStores = true;
    classRoomIndex = 0;
    promoteSucc = ShoppingisSucc = isMonster = isStorll = beSold = changeClothes = false;
    arrivedCheckPos = true;
    m_modelTrans = engine::Handle<engine::Transform>(model);
    uiPos = engine::Handle<engine::Transform>(transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr);
    aiBaseCol = engine::Handle<AiBase_Col>(gameObject()->GetComponent<AiBase_Col>());
    if (AiBase_Col* col = aiBaseCol.get()) col->Init();
    FindFacings("UpAndRight/Back", "UpAndRight/Front", "DownAndLeft/Front", "DownAndLeft/Back");
    // A pause of 0 with begin set makes the first Update with a positive frame time choose a
    // station, so the first act comes after a walk and not here.
    downTime = 0;
    begin = true;
}

void AiChef::SetAiTarget_2(engine::Transform* node, AiAction action) {
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    if (node) {
        targetLineList_vect3.push_back(node->position());
        targetLineList_trans.emplace_back(node);
    }
    aiState = AiState::move;
    arrivedAction = std::move(action);
    SetAiDir(AiDir::None);
    SetAiAnimator(AiState::move);
}

// The step is clamped so that the cook can't overshoot: with a step of 0.2 it covers a fifth of a
// distance of 1, but lands exactly on a point 0.15 away. The clamp also keeps a distance of 0 out
// of the division. Arrival counts from 0.3 away, so it may stop a little short of the station.
void AiChef::MoveToTarget() {
    m_nextPoint = GetNextTargetPos();
    engine::Transform* t = transform();
    const engine::Vector3 d = m_nextPoint - t->position();
    const float dist = d.Magnitude();
    const float step = MoveSpeed() * engine::Time::deltaTime();
    t->setPosition(dist <= step ? m_nextPoint : t->position() + d * (step / dist));
    SetPlayerDir();
    if (engine::Vector3::Distance(t->position(), m_nextPoint) >= 0.3f) return;
    if (m_curIndex < static_cast<int>(targetLineList_vect3.size()) - 1) {
        ++m_curIndex;
        return;
    }
    targetLineList_vect3.clear();
    targetLineList_trans.clear();
    // The lists are emptied before the call so that a route set by the action is not wiped
    // afterwards. The action runs from a copy because it may replace arrivedAction while it is
    // still running.
    AiAction cb = arrivedAction;
    if (cb) cb(this);
}

// Stations 0 to 3 share four random clips and station 4 has its own. A higher index plays nothing
// new, but the pause still restarts, so the loop goes on.
void AiChef::Act() {
    if (posIndex <= 3) {
        static const char* acts[] = {"thief", "cook", "merchant", "Joker"};
        SetAiDir(AiDir::Left);
        PlayOnCurrent(acts[engine::Random::Range(0, 4)]);
    } else if (posIndex == 4) {
        SetAiDir(AiDir::Down);
        PlayOnCurrent("cook2");
    }
    downTime = static_cast<float>(engine::Random::Range(5, 10));
    begin = true;
}

// begin is true only while a pause runs. It is cleared before the walk, so the countdown stands
// still until Act sets it again.
void AiChef::Update() {
    if (aiState == AiState::move && !targetLineList_vect3.empty()) MoveToTarget();
    if (!begin) return;
    downTime -= engine::Time::deltaTime();
    if (downTime >= 0) return;
    begin = false;
    if (path.empty()) return;  // no station to walk to: the cook stays where it is
    posIndex = engine::Random::Range(0, static_cast<int>(path.size()));
    SetAiTarget_2(path[static_cast<size_t>(posIndex)].get(), [](Ai_Move* m) { static_cast<AiChef*>(m)->Act(); });
}

// ---- the pacing walker --------------------------------------------------------------------

void WorkerBase_Col::Register() { engine::ComponentRegistry::Get().Register<WorkerBase_Col>("WorkerBase_Col"); }

// Invoke finds its target by name, so RandWalk has to be registered here before SetWalkPath
// schedules it.
WorkerBase_Col::WorkerBase_Col() {
    SetFrameHooks(true, false, false);
    RegisterMethod(StringNameMgr::RandWalk, [this] { RandWalk(); });
}

void WorkerBase_Col::Init(WorkerType kind, engine::Transform* model, CarAi*) {
    transform()->setLocalPosition({});
    Ai_Move::Init(kind, model, nullptr);
}

// Copies positions, so points moved later are not followed. Null points are skipped, and the
// indices below count only the points kept.
void WorkerBase_Col::SetWalkPath(const std::vector<engine::Transform*>& points) {
    targetLineList_vect3.clear();
    for (engine::Transform* p : points)
        if (p) targetLineList_vect3.push_back(p->position());
    if (targetLineList_vect3.empty()) {
        engine::Log::Error("巡视点为空");
        return;
    }
    // The start point depends on the name of the grandparent object. Other chapters keep the
    // present index. The clamp below covers short lists: index 5 with four points becomes 3.
    const int ch = PlayerSettingsSource::CurChapter();
    if (ch == 1 || ch == 2) {
        engine::Transform* grand = transform()->parent() ? transform()->parent()->parent() : nullptr;
        const std::string g = grand ? grand->gameObject()->name() : "";
        if (g == "Room_2") m_curIndex = ch == 1 ? 5 : 2;
        else if (g == "Room_1") m_curIndex = 5;
        else if (g == "Room_6" || g == "Room_8") m_curIndex = 3;
        else m_curIndex = 4;
    }
    const int n = static_cast<int>(targetLineList_vect3.size());
    if (m_curIndex >= n) m_curIndex = n - 1;
    if (m_curIndex < 0) m_curIndex = 0;
    transform()->setPosition(targetLineList_vect3[static_cast<size_t>(m_curIndex)]);
    // The walker already stands on a listed point, so this finds that point again; the strict
    // comparison gives the lowest index if several points coincide.
    float best = 1000;
    for (int i = 0; i < n; ++i) {
        const float d = engine::Vector3::Distance(targetLineList_vect3[static_cast<size_t>(i)], transform()->position());
        if (d < best) {
            best = d;
            m_curIndex = i;
        }
    }
    Invoke(StringNameMgr::RandWalk, engine::Random::Range(5.0f, 15.0f));
}

void WorkerBase_Col::RandWalk() {
    const int n = static_cast<int>(targetLineList_vect3.size());
    if (n == 0) return;
    randEndInde = engine::Random::Range(0, n);
    // Drawing the current point sends the walker to the last one instead: at 2 of six points, a
    // drawn 2 becomes 5. If it is at the last point already, MoveToTarget ends the walk there.
    if (randEndInde == m_curIndex) randEndInde = n - 1;
    aiState = AiState::move;
    isToEnd = m_curIndex < randEndInde;
    SetAiAnimator(AiState::move);
}

void WorkerBase_Col::MoveToTarget() {
    const int n = static_cast<int>(targetLineList_vect3.size());
    if (m_curIndex < 0 || m_curIndex >= n) return;
    m_nextPoint = targetLineList_vect3[static_cast<size_t>(m_curIndex)];
    engine::Transform* t = transform();
    const engine::Vector3 d = m_nextPoint - t->position();
    const float dist = d.Magnitude();
    const float step = MoveSpeed() * engine::Time::deltaTime();
    t->setPosition(dist <= step ? m_nextPoint : t->position() + d * (step / dist));
    SetPlayerDir();
    if (engine::Vector3::Distance(t->position(), m_nextPoint) >= 0.1f) return;
    if (m_curIndex == randEndInde) {
        aiState = AiState::stop;
        if (arrivedAction) arrivedAction(this);
        SetAiDir(AiDir::Down);
        SetAiAnimator(AiState::stop);
        Invoke(StringNameMgr::RandWalk, engine::Random::Range(5.0f, 15.0f));
        return;
    }
    // isToEnd was set by comparing the two indices, so single steps are sure to meet randEndInde.
    m_curIndex += isToEnd ? 1 : -1;
}

void WorkerBase_Col::Update() {
    if (aiState == AiState::move && !targetLineList_vect3.empty()) MoveToTarget();
}
