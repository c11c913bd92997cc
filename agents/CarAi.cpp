/*
 * Drives a car along a list of nodes, turns it smoothly towards its course and calls back at the
 * end, and also shows the car's speech bubble. The SetAiTarget forms differ in start node and
 * facing and all pass through Begin, which stores the route that Update then follows frame by
 * frame. An empty m_nextPoint means parked. routeGen_ changes with every Begin and Stop, which
 * lets Update see whether the arrival callback has replaced the route.
 */
#include "agents/CarAi.h"

#include <cmath>

#include "agents/AiBubble.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/pool/PoolMgr.h"
#include "mall/scene/WordUIMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

using engine::Quaternion;
using engine::Vector3;

void CarAi::OnInit(int _id) {
    // A pooled car starts its new use parked: a drive handed to it while it was put away (the
    // frame a scene ends in) belonged to the scene it left.
    Stop();
    arrivedCheckPos = false;
    bubbleShow = false;
    id = _id;
    sitIndex = -1;
    MoveSpeed = 7;
}

void CarAi::Begin(const Nodes& nodes, CarAction action, int startIndex, int dir) {
    ++routeGen_;
    direction = dir;
    targetLineList.clear();
    for (engine::Transform* n : nodes) targetLineList.emplace_back(n);
    arrivedAction = std::move(action);
    m_nextPoint.reset();
    if (targetLineList.empty()) {
        // Nothing to drive to: the route is over in the first frame, where the car stands.
        m_nextPoint = engine::Handle<engine::Transform>(transform());
        m_curIndex = 0;
        return;
    }
    if (startIndex >= static_cast<int>(targetLineList.size())) {
        // A route shorter than its start: the car is put on its last node and finishes at once.
        startIndex = static_cast<int>(targetLineList.size()) - 1;
        if (engine::Transform* last = targetLineList.back().get()) transform()->setPosition(last->position());
    }
    m_curIndex = startIndex;
    m_nextPoint = targetLineList[static_cast<size_t>(m_curIndex)];
}

// Starts at node 1, so node 0 is not driven to. With a single node, start 1 lies past the end and
// Begin puts the car straight on that node.
void CarAi::SetAiTarget(const Nodes& nodes, CarAction action) { Begin(nodes, std::move(action), 1, 1); }

void CarAi::SetAiTarget(CarAction action, const Nodes& nodes) {
    int start = 0;
    // Node 0 is skipped only if the car already stands within kArrive of it and another node
    // follows.
    if (nodes.size() > 1 && nodes[0] && Vector3::Distance(transform()->position(), nodes[0]->position()) < kArrive) start = 1;
    Begin(nodes, std::move(action), start, 1);
}

void CarAi::SetAiTarget(CarAction action, int, const Nodes& nodes) {
    int start = 0;
    if (nodes.size() > 1 && nodes[0] && Vector3::Distance(transform()->position(), nodes[0]->position()) < kArrive) start = 1;
    // Direction -1 makes Update turn the car half round, so it drives this route backwards.
    Begin(nodes, std::move(action), start, -1);
}

// The pending callback is dropped without being called.
void CarAi::Stop() {
    ++routeGen_;
    m_nextPoint.reset();
    targetLineList.clear();
    arrivedAction = nullptr;
}

float CarAi::Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion CarAi::LookRotation(Vector3 d) {
    const float len = d.Magnitude();
    if (len <= 0) return Quaternion::Identity();
    // Yaw is measured from +Z towards +X, in degrees: a course of (1, 0, 0) gives 90.
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    // Clamped because rounding could push the ratio just past 1, where asin has no result.
    const float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y / len))) * 57.29578f;
    return Quaternion::Euler(pitch, yaw, 0);
}

Quaternion CarAi::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    float cosom = Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0 = 1 - t, s1 = t;
    // For nearly equal rotations the sine is close to zero and unfit as a divisor, so the plain
    // linear weights stay and the result is normalised below.
    if (cosom < 0.9995f) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        s0 = std::sin((1 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    Quaternion q{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w};
    const float n = std::sqrt(Dot(q, q));
    if (n > 0) q = {q.x / n, q.y / n, q.z / n, q.w / n};
    return q;
}

void CarAi::Update() {
    engine::Transform* node = m_nextPoint.get();
    if (!node) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    const Vector3 target = node->position();
    const Vector3 at = t->position();
    const Vector3 delta = target - at;
    const float dist = delta.Magnitude();
    const float step = MoveSpeed * dt;
    // At speed 7 and a frame of 0.02 s the step is 0.14: from 1.4 away the car covers a tenth,
    // from 0.1 away it lands on the node. Testing dist against step first also avoids dividing by
    // zero.
    t->setPosition(dist <= step ? target : at + delta * (step / dist));
    const Vector3 d = target - t->position();
    if (Vector3::Dot(d, d) >= 1e-10f) {
        Quaternion look = LookRotation(d);
        if (Dot(look, Quaternion::Identity()) <= 0.999999f) {
            if (direction < 0) look = Quaternion::AngleAxis(180, Vector3::Up()) * look;
            // A frame of 0.02 s closes a tenth of the remaining angle; from 0.2 s on, Slerp's
            // clamp completes the turn.
            t->setRotation(Slerp(t->rotation(), look, dt * 5));
        }
    }
    if (Vector3::Distance(t->position(), target) >= kArrive) return;
    ++m_curIndex;
    if (m_curIndex < static_cast<int>(targetLineList.size())) {
        m_nextPoint = targetLineList[static_cast<size_t>(m_curIndex)];
        return;
    }
    m_nextPoint.reset();
    const unsigned gen = routeGen_;
    // The callback may call SetAiTarget or Stop, which overwrite arrivedAction, so it runs from a
    // local copy. The list is cleared afterwards only if the generation is unchanged; otherwise a
    // new route would be lost.
    CarAction cb = std::move(arrivedAction);
    arrivedAction = nullptr;
    if (cb) cb(this);
    if (routeGen_ == gen) targetLineList.clear();
}

void CarAi::ShowBubble(BubbleType b) {
    auto& cds = GlobalMethod::bubbleTypeTimeCD;
    const auto key = std::make_pair(static_cast<int>(b), 0);
    const engine::DateTime now = DataTimeHelp::Now();
    auto it = cds.find(key);
    // A type not seen before is stamped one day back, so its first request counts a day as
    // elapsed.
    if (it == cds.end()) it = cds.emplace(key, now.AddDays(-1)).first;
    if (static_cast<float>(DataTimeHelp::TimeDuration(now, it->second, 2147483647)) < Const_DataGetter::Data().bubbleCD) return;
    // The stamp is shared by all cars and set before the checks below, so a request they turn down
    // also starts the cooldown.
    it->second = now;
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data || !mgr->data->DialogueDisplay) return;
    AiBubble* bubble = aiBubble.get();
    // Both flags must be set to refuse: once the bubble itself has ended, the car's own flag no
    // longer blocks a new one.
    if (bubbleShow && bubble && bubble->bubbleShow) return;
    if (!bubble) {
        engine::Transform* parent = WordUIMgr::Existing() ? WordUIMgr::Existing()->transform() : nullptr;
        engine::Transform* obj = Vantor::PoolMgr::Inst()->Spawn("Bubble_car", parent);
        bubble = obj ? obj->gameObject()->GetComponent<AiBubble>() : nullptr;
        if (!bubble) return;
        bubble->BindParts();
        obj->setLocalRotation(Quaternion::Identity());
        aiBubble = engine::Handle<AiBubble>(bubble);
    }
    bubble->pos = engine::Handle<engine::Transform>(transform());
    const Vantor::EvaluationSave record(static_cast<int>(b), engine::Random::Range(1, 4), engine::Random::Range(1001, 1004), 0);
    bubbleShow = bubble->ShowBubble(b, record, 0, nullptr);
}

void CarAi::Register() {
    // OnInit sets MoveSpeed to 7, so a value given through this field lasts only until the next
    // OnInit.
    engine::ComponentRegistry::Get().Register<CarAi>("CarAi").Field("MoveSpeed", &CarAi::MoveSpeed);
}
