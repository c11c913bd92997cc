#pragma once
// Pools of inactive instances per template name, so objects that come and go all the time in a
// mall (bodies, bubbles, cars, effects, markers) are reused instead of rebuilt. Handed-out
// instances are listed; handed-back ones wait inactive in a first-in, first-out queue. Every
// 120 s half of every queue of five or more is destroyed.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"

namespace Vantor {

class PoolMgr : public Singleton<PoolMgr> {
public:
    struct PoolItem {
        std::vector<engine::Handle<engine::Transform>> spwanedList;  // handed out, in hand-out order
        std::deque<engine::Handle<engine::Transform>> dispawnedQue;  // handed back, oldest first
        engine::Template prefabObj;                                  // fixed when the pool is made
    };

    PoolMgr();

    void Init();

    engine::Transform* Spawn(const std::string& objName);
    engine::Transform* Spawn(const std::string& objName, engine::Transform* parent);
    engine::Transform* Spawn(const std::string& objName, engine::Transform* parent, engine::Vector3 pos);
    engine::Transform* Spawn(const std::string& objName, engine::Transform* parent, engine::Vector3 pos,
                             engine::Quaternion rot);
    // An agent's body or bubble whose template is the built-in resource "Ai/<pathName>/<objName>".
    engine::Transform* LoadAi(const std::string& pathName, const std::string& objName);

    // Back to whichever pool lists it; an instance no pool lists is ignored.
    void Despawn(engine::Transform* trans);
    // Back to the named pool; errors are logged and change nothing.
    void Despawn(const std::string& poolName, engine::Transform* trans);
    // Back after delayTime seconds of game time (one timer per call).
    void Despawn(engine::Transform* trans, float delayTime);
    void DespawnAll();

    // The repeating trimming job.
    void ClearPool();

    bool clearPool = false;

    // Whether the named pool has `trans` handed out (not back in its queue).
    bool IsHandedOut(const std::string& poolName, const engine::Transform* trans) const;

    // The pool of a name, or null (tests and the debug console).
    const PoolItem* FindPool(const std::string& name) const;
    std::vector<std::string> PoolNames() const { return poolOrder_; }

    static constexpr float kClearPeriod = 120.0f;
    static constexpr size_t kTrimThreshold = 5;

    static void Register();

private:
    engine::Transform* InstantiateObj(PoolItem& poolItem, engine::Transform* parent, engine::Vector3 pos,
                                      engine::Quaternion rot);
    PoolItem* Find(const std::string& name);
    // The oldest instance waiting in the pool, shown and counted as spawned; null when none
    // waits (or the one at the head was destroyed with its scene: it is dropped).
    engine::Transform* TakeWaiting(PoolItem& item);
    void AddPool(const std::string& name, std::unique_ptr<PoolItem> item);
    void HandBack(PoolItem& item, size_t index);
    uint32_t UseCount(const engine::Transform* t) const;

    // Insertion order, as the pools are walked.
    std::unordered_map<std::string, std::unique_ptr<PoolItem>> poolItemDic;
    std::vector<std::string> poolOrder_;
    // How often each instance has been handed out again from its queue: a delayed return asked
    // for during one use must not take away a later use (a reused effect would vanish mid-use).
    std::unordered_map<uint64_t, uint32_t> uses_;
};

}  // namespace Vantor
