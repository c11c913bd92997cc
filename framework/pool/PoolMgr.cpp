/*
 * Hands out instances by template name and takes them back for reuse. Spawn and LoadAi look up the
 * pool, reuse a waiting instance through TakeWaiting or build one through InstantiateObj; the
 * Despawn calls end in HandBack, which moves the instance from the handed-out list to the queue.
 * Handles are stored instead of raw pointers, since an instance may be destroyed elsewhere while a
 * pool still lists it. Call Init once to keep the pools across scene loads and start the trimming.
 */
#include "framework/pool/PoolMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "framework/resources/ResMgr.h"

namespace Vantor {

using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

PoolMgr::PoolMgr() {
    SetFrameHooks(false, false, false);
    // InvokeRepeating in Init names its job by this string, so the two must match.
    RegisterMethod("ClearPool", [this] { ClearPool(); });
}

void PoolMgr::Register() { engine::ComponentRegistry::Get().Register<PoolMgr>("PoolMgr"); }

void PoolMgr::Init() {
    clearPool = true;
    engine::World::Get().DontDestroyOnLoad(gameObject());
    // The first trimming also waits a full 120 s.
    if (clearPool) InvokeRepeating("ClearPool", kClearPeriod, kClearPeriod);
}

Transform* PoolMgr::Spawn(const std::string& objName) {
    return Spawn(objName, nullptr, Vector3{}, Quaternion::Identity());
}

Transform* PoolMgr::Spawn(const std::string& objName, Transform* parent) {
    return Spawn(objName, parent, Vector3{}, Quaternion::Identity());
}

Transform* PoolMgr::Spawn(const std::string& objName, Transform* parent, Vector3 pos) {
    return Spawn(objName, parent, pos, Quaternion::Identity());
}

Transform* PoolMgr::Spawn(const std::string& objName, Transform* parent, Vector3 pos, Quaternion rot) {
    PoolItem* item = Find(objName);
    if (!item) {
        engine::AssetPtr<engine::PrefabAsset> prefab = ResMgr::Inst()->LoadObjPfefab(objName);
        if (!prefab || !prefab->tmpl) {
            engine::Log::Error("找不到对应的资源：" + objName);
            return nullptr;
        }
        // The first instance is listed before the pool is entered in the map.
        auto fresh = std::make_unique<PoolItem>();
        fresh->prefabObj = prefab->tmpl;
        Transform* t = InstantiateObj(*fresh, parent, pos, rot);
        // The pool is entered even when the instance could not be built, so the next request for
        // this name skips loading the template and goes straight to building.
        AddPool(objName, std::move(fresh));
        return t;
    }
    if (Transform* t = TakeWaiting(*item)) {
        // Without a parent a reused instance stays under the one it last had, whereas a newly
        // built one is put under the pool's own transform.
        if (parent) t->SetParent(parent, true);
        t->setPosition(pos);
        t->setRotation(rot);
        return t;
    }
    return InstantiateObj(*item, parent, pos, rot);
}

// The pool key is objName alone, shared with Spawn: once a pool of that name exists, its template
// is used whatever pathName says, so names must be unique across both. A reused instance keeps its
// earlier position and rotation.
Transform* PoolMgr::LoadAi(const std::string& pathName, const std::string& objName) {
    ResourceCatalog::NoteLoad(ResourceName::Agent(pathName, objName));
    PoolItem* item = Find(objName);
    if (!item) {
        engine::Template tmpl;
        if (auto text = engine::Resources::LoadText("Ai/" + pathName + "/" + objName))
            tmpl = engine::SceneLoader::ParseTemplate(*text, objName);
        if (!tmpl) {
            engine::Log::Error("找不到对应的资源：" + objName);
            return nullptr;
        }
        auto fresh = std::make_unique<PoolItem>();
        fresh->prefabObj = tmpl;
        Transform* t = InstantiateObj(*fresh, nullptr, Vector3{}, Quaternion::Identity());
        AddPool(objName, std::move(fresh));
        return t;
    }
    if (Transform* t = TakeWaiting(*item)) return t;
    return InstantiateObj(*item, nullptr, Vector3{}, Quaternion::Identity());
}

Transform* PoolMgr::TakeWaiting(PoolItem& item) {
    if (item.dispawnedQue.empty()) return nullptr;
    Handle<Transform> head = item.dispawnedQue.front();
    item.dispawnedQue.pop_front();
    Transform* t = head.get();
    // A waiting instance destroyed with its scene: dropped, a new one takes its place.
    if (!t) return nullptr;
    item.spwanedList.push_back(head);
    // Counted before activation because AutoDespawn::OnEnable books its return during SetActive
    // and records this count. In the other order it would record the old number, and its return
    // would be dismissed as belonging to an earlier use.
    ++uses_[t->InstanceId()];
    t->gameObject()->SetActive(true);
    return t;
}

Transform* PoolMgr::InstantiateObj(PoolItem& poolItem, Transform* parent, Vector3 pos, Quaternion rot) {
    engine::GameObject* go = engine::SceneLoader::Instantiate(poolItem.prefabObj, parent);
    if (!go) {
        // The template was checked when it was parsed; a bad field value still stops the build.
        engine::Log::Error("找不到对应的资源：" + poolItem.prefabObj.name);
        return nullptr;
    }
    Transform* t = go->transform();
    t->setPosition(pos);
    t->setRotation(rot);
    if (!parent) t->SetParent(transform(), true);
    // No entry is made in uses_ here: a new instance counts as 0 until it is first taken from the
    // queue.
    poolItem.spwanedList.emplace_back(t);
    go->SetActive(true);
    return t;
}

// Searches the pools in the order they were made. An instance already handed back is on no list,
// so a second call does nothing and cannot queue it twice.
void PoolMgr::Despawn(Transform* trans) {
    if (!trans) {
        engine::Log::Error("删除的物体为空");
        return;
    }
    for (const std::string& name : poolOrder_) {
        PoolItem& item = *poolItemDic[name];
        auto it = std::find(item.spwanedList.begin(), item.spwanedList.end(), trans);
        if (it != item.spwanedList.end()) {
            HandBack(item, static_cast<size_t>(it - item.spwanedList.begin()));
            return;
        }
    }
}

void PoolMgr::Despawn(const std::string& poolName, Transform* trans) {
    if (!trans) {
        engine::Log::Error("删除的物体为空");
        return;
    }
    PoolItem* item = Find(poolName);
    if (!item) {
        engine::Log::Error("找不到该池子：" + poolName);
        return;
    }
    auto it = std::find(item->spwanedList.begin(), item->spwanedList.end(), trans);
    if (it == item->spwanedList.end()) {
        engine::Log::Error("池子：" + poolName + " 里找不到物体：" + trans->gameObject()->name());
        return;
    }
    HandBack(*item, static_cast<size_t>(it - item->spwanedList.begin()));
}

void PoolMgr::Despawn(Transform* trans, float delayTime) {
    if (!trans) {
        engine::Log::Error("延时删除的物体为空");
        return;
    }
    Handle<Transform> target(trans);
    // Say a new instance gets a 10 s return at count 0, is handed back at 3 s and reused at 5 s,
    // which makes the count 1. At 10 s the timer finds 1 instead of 0 and leaves it alone; a 10 s
    // return booked on reuse still fires at 15 s.
    const uint32_t useAtCall = UseCount(trans);
    engine::World::Get().scheduler().Delay(
        delayTime,
        [this, target, useAtCall] {
            Transform* t = target.get();
            // Destroyed since the call (it hung under a scene object, gone with its scene on a
            // change of malls): nothing is left to hand back, and its queue entry is dropped
            // on the next request.
            if (!t) return;
            // Reused since the call: this return belonged to the earlier use, which has ended.
            if (UseCount(t) != useAtCall) return;
            Despawn(t);
        },
        this);
}

bool PoolMgr::IsHandedOut(const std::string& poolName, const Transform* trans) const {
    const PoolItem* item = FindPool(poolName);
    if (!item || !trans) return false;
    for (const Handle<Transform>& h : item->spwanedList)
        if (h.get() == trans) return true;
    return false;
}

void PoolMgr::DespawnAll() {
    for (const std::string& name : poolOrder_) {
        PoolItem& item = *poolItemDic[name];
        for (const Handle<Transform>& h : item.spwanedList) {
            // Handles whose instance is gone are not queued, and clearing the list afterwards
            // drops them.
            if (Transform* t = h.get()) {
                item.dispawnedQue.push_back(h);
                t->gameObject()->SetActive(false);
            }
        }
        item.spwanedList.clear();
    }
}

void PoolMgr::ClearPool() {
    engine::Log::Info("开始清理池子");
    for (const std::string& name : poolOrder_) {
        PoolItem& item = *poolItemDic[name];
        const size_t n = item.dispawnedQue.size();
        if (n < kTrimThreshold) continue;
        // The oldest go first. A queue of 9 loses 4 and keeps 5, the next run takes 2, and the
        // remaining 3 fall below the threshold and stay.
        for (size_t i = 0; i < n / 2; ++i) {
            Handle<Transform> h = item.dispawnedQue.front();
            item.dispawnedQue.pop_front();
            if (Transform* t = h.get()) {
                // The count goes together with the instance, and the id has to be read before
                // Destroy.
                uses_.erase(t->InstanceId());
                engine::World::Get().Destroy(t->gameObject());
            }
        }
    }
}

const PoolMgr::PoolItem* PoolMgr::FindPool(const std::string& name) const {
    auto it = poolItemDic.find(name);
    return it == poolItemDic.end() ? nullptr : it->second.get();
}

PoolMgr::PoolItem* PoolMgr::Find(const std::string& name) {
    auto it = poolItemDic.find(name);
    return it == poolItemDic.end() ? nullptr : it->second.get();
}

void PoolMgr::AddPool(const std::string& name, std::unique_ptr<PoolItem> item) {
    // A name joins poolOrder_ only when the map took a new entry. The loops over poolOrder_ rely
    // on this: for a name missing from the map, operator[] would insert a null pool and they would
    // dereference it.
    if (poolItemDic.emplace(name, std::move(item)).second) poolOrder_.push_back(name);
}

void PoolMgr::HandBack(PoolItem& item, size_t index) {
    // Copied, not referenced, because the erase below shifts the later elements over this slot.
    Handle<Transform> h = item.spwanedList[index];
    item.spwanedList.erase(item.spwanedList.begin() + static_cast<std::ptrdiff_t>(index));
    item.dispawnedQue.push_back(h);
    if (Transform* t = h.get()) t->gameObject()->SetActive(false);
}

uint32_t PoolMgr::UseCount(const Transform* t) const {
    auto it = uses_.find(t->InstanceId());
    return it == uses_.end() ? 0 : it->second;
}

}  // namespace Vantor
