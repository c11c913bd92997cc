#pragma once
// The one world of the process: loaded scenes, the persistent scene, the lists the frame walks
// (the start queue and one list per frame hook), deferred destruction and scene switches, and
// the frame function itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

class World {
public:
    static World& Get();

    // Destroys every object and resets time, schedules and listeners (tests, process end).
    void Reset();

    // ---- The frame. Order: input hooks, fixed steps (each: FixedUpdate, then one physics
    // step and its trigger events), Start, Update, routines and timers, LateUpdate, tweens and
    // other late hooks, end-of-frame destruction, scene switch. Each walk takes components in
    // creation order: started, enabled and active ones whose class has that hook (Start: the
    // awake, enabled and active ones not started yet). A component that changes state during
    // a walk is taken by it when the walk has not passed it yet.
    void Step(float unscaledDelta);
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    // Hooks run in the order they were added. A hook added while hooks run first runs at the
    // next run of its phase (later in this frame when its phase is still to come); a removed
    // hook never runs again, even within the run that removed it.
    enum class Phase { Input, BeforeUpdate, AfterRoutines, Tweens, EndOfFrame };
    static constexpr size_t kPhaseCount = 5;
    using HookId = int;
    HookId AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(HookId id);
    // Whether a hook is still registered (Reset drops every hook; lazy users re-register).
    bool HasHook(HookId id) const;

    // Counts changes of the object tree (re-parenting, components added or destroyed, objects
    // destroyed), so that state derived from the hierarchy is recomputed only when it changed.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void TouchHierarchy() { ++hierarchyVersion_; }

    // ---- Scenes.
    Scene* ActiveScene() const { return active_; }
    Scene* PersistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;
    // Replaces the loaded scenes at the end of the frame. Persistent objects survive.
    void LoadScene(const std::string& name);
    // Loads the named scene now (start-up and tests). Returns false when it cannot be loaded.
    bool LoadSceneNow(const std::string& name);
    const std::string& PendingScene() const { return pendingScene_; }
    // The last scene a switch could not load (empty when every switch succeeded).
    const std::string& FailedScene() const { return failedScene_; }
    // Whether a scene of that name can be read (its file exists).
    bool HasScene(const std::string& name) const;
    // Called with the scene's name after its objects are created and awake.
    int AddSceneLoadedListener(std::function<void(const std::string&)> fn);
    void RemoveSceneLoadedListener(int id);

    // Where scene files live: <data>/Scenes/<name>.json. Tests may replace the source.
    using SceneSource = std::function<std::optional<std::string>(const std::string& name)>;
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }

    // ---- Objects.
    void DontDestroyOnLoad(GameObject* go);
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);

    // Components of type T in every loaded scene (persistent one included), in scene order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes())
            for (auto& r : s->roots())
                for (T* t : r->template GetComponentsInChildren<T>(includeInactive))
                    if (!t->gameObject()->PendingDestroy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // An active object by name (first match, depth first), or by path "a/b".
    GameObject* Find(const std::string& nameOrPath) const;

    Scheduler& scheduler() { return scheduler_; }

    // Focus, pause and quit notifications to every component.
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool pause);
    void SendApplicationQuit();

    size_t ComponentCount() const { return components_.size() - freeSlots_; }
    // How many components each walk holds now (the start queue: those ready to start).
    struct WalkSizes {
        size_t starts, updates, lateUpdates, fixedUpdates;
    };
    WalkSizes WalkListSizes() const;

private:
    friend class GameObject;
    friend class Component;
    World();

    void Register(Component* c);
    void Unregister(Component* c);
    // Puts the component in the start queue and the walks, or takes it out, as its state now
    // says; called whenever enabled, active, awake or started changes.
    void Refresh(Component* c);
    void Refresh(GameObject* go);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FlushDestroyQueue();
    void Compact();
    void DoSceneSwitch(const std::string& name);
    void RunStarts();
    void RunHooks(Phase phase);

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::string pendingScene_;
    std::string failedScene_;
    SceneSource sceneSource_;

    std::vector<Component*> components_;  // creation order; null slots are compacted at frame end
    size_t freeSlots_ = 0;
    uint64_t nextOrder_ = 1;
    ComponentList starts_;
    ComponentList updates_, lateUpdates_, fixedUpdates_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;

    struct Hook {
        HookId id = 0;  // 0: removed, dropped after the run
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[kPhaseCount];
    std::vector<std::pair<Phase, Hook>> addedHooks_;  // added while hooks ran
    int runningHooks_ = 0;
    bool removedHooks_ = false;
    int nextHook_ = 1;
    uint64_t hierarchyVersion_ = 0;
    std::map<int, std::function<void(const std::string&)>> sceneLoaded_;
    int nextSceneListener_ = 1;
    Scheduler scheduler_;
    double fixedAccumulator_ = 0;
};

}  // namespace engine
