/*
 * Owns the scenes and drives the objects in them through a frame. Components enter through
 * Register, and Refresh puts them on the start queue and the walk lists according to their active
 * and started state. Step advances the clocks, runs fixed steps, starts, updates, routines and
 * late updates, then carries out the destroys and scene switch requested along the way. Since
 * callbacks may change things in mid-walk, requests are queued, objects are held by handle, and
 * component slots are emptied first and closed up later.
 */
#include "engine/core/World.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::optional<std::string> ReadSceneFile(const std::string& name) {
    std::ifstream in(Application::DataPath() + "/Scenes/" + name + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
    sceneSource_ = ReadSceneFile;
}

void World::Reset() {
    scheduler_.Clear();
    for (auto& s : scenes_)
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    while (!persistent_->roots_.empty()) DestroyNow(persistent_->roots_.back().get());
    // Cleared again because callbacks run by the destroys above may have scheduled new work.
    scheduler_.Clear();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
    components_.clear();
    freeSlots_ = 0;
    starts_.Clear();
    updates_.Clear();
    lateUpdates_.Clear();
    fixedUpdates_.Clear();
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
    for (auto& list : hooks_) {
        // Reset may come from inside a hook: drop the hooks without moving the running one.
        if (runningHooks_ > 0)
            for (Hook& h : list) h.id = 0;
        else
            list.clear();
    }
    // Zeroed entries still sit in the lists, so the outermost RunHooks is told to sweep them out
    // when it finishes.
    removedHooks_ = runningHooks_ > 0;
    addedHooks_.clear();
    ++hierarchyVersion_;
    sceneLoaded_.clear();
    pendingScene_.clear();
    failedScene_.clear();
    sceneSource_ = ReadSceneFile;
    fixedAccumulator_ = 0;
    physics::PhysicsWorld::Get().Reset();
    Time::Reset();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

// A hook added while hooks run joins its list when the outermost RunHooks ends, so it first runs
// the next time its phase comes round. RemoveHook and HasHook know its id at once.
World::HookId World::AddHook(Phase phase, std::function<void()> fn) {
    const int id = nextHook_++;
    // While hooks run, their list must not move under the running one.
    if (runningHooks_ > 0)
        addedHooks_.push_back({phase, Hook{id, std::move(fn)}});
    else
        hooks_[static_cast<size_t>(phase)].push_back(Hook{id, std::move(fn)});
    return id;
}

void World::RemoveHook(HookId id) {
    if (id == 0) return;
    for (auto& list : hooks_) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].id != id) continue;
            if (runningHooks_ > 0) {
                // Just the id is cleared: the function may be the one now running, and destroying
                // it or shifting the list would pull it away from under the call.
                list[i].id = 0;
                removedHooks_ = true;
            } else {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }
    std::erase_if(addedHooks_, [id](const auto& a) { return a.second.id == id; });
}

bool World::HasHook(HookId id) const {
    if (id == 0) return false;
    for (const auto& list : hooks_)
        for (const Hook& h : list)
            if (h.id == id) return true;
    for (const auto& a : addedHooks_)
        if (a.second.id == id) return true;
    return false;
}

void World::RunHooks(Phase phase) {
    std::vector<Hook>& list = hooks_[static_cast<size_t>(phase)];
    if (list.empty()) return;
    // Counted rather than flagged, so that with nested calls the outermost one alone sweeps and
    // extends the lists.
    ++runningHooks_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id != 0) list[i].fn();
    if (--runningHooks_ > 0) return;
    if (removedHooks_) {
        removedHooks_ = false;
        for (auto& l : hooks_) std::erase_if(l, [](const Hook& h) { return h.id == 0; });
    }
    if (!addedHooks_.empty()) {
        auto added = std::move(addedHooks_);
        addedHooks_.clear();
        for (auto& [p, h] : added) hooks_[static_cast<size_t>(p)].push_back(std::move(h));
    }
}

int World::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    int id = nextSceneListener_++;
    sceneLoaded_[id] = std::move(fn);
    return id;
}

void World::RemoveSceneLoadedListener(int id) { sceneLoaded_.erase(id); }

void World::Register(Component* c) {
    // A transform has no life-cycle call of its own: it is neither listed for the frame's walks
    // nor waits for a Start (scenes hold far more transforms than behaviours).
    if (dynamic_cast<Transform*>(c)) {
        c->started_ = true;
        return;
    }
    // worldIndex_ is the slot in components_ and changes with Compact; order_ keeps creation order
    // for the walk lists. walkedHooks_ is a copy, so adding to and removing from the lists go by
    // the same set.
    c->worldIndex_ = static_cast<uint32_t>(components_.size());
    c->order_ = nextOrder_++;
    c->walkedHooks_ = c->frameHooks_;
    components_.push_back(c);
}

void World::Unregister(Component* c) {
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        // Emptied, not erased: the other components' worldIndex_ values stay right and a running
        // index loop skips nothing. Compact reclaims the slot.
        components_[c->worldIndex_] = nullptr;
        ++freeSlots_;
    }
    c->worldIndex_ = Component::kNotInWorld;
    if (c->queued_) starts_.Remove(c, c->order_);
    c->queued_ = false;
    if (c->listed_) {
        if (c->walkedHooks_ & Component::kUpdateHook) updates_.Remove(c, c->order_);
        if (c->walkedHooks_ & Component::kLateHook) lateUpdates_.Remove(c, c->order_);
        if (c->walkedHooks_ & Component::kFixedHook) fixedUpdates_.Remove(c, c->order_);
    }
    c->listed_ = false;
}

// Brings a component's queue and list membership into line with its state. A repeat without a
// change does nothing, because queued_ and listed_ record where it already is.
void World::Refresh(Component* c) {
    if (c->worldIndex_ == Component::kNotInWorld) return;  // a transform, or gone
    const GameObject* g = c->owner_;
    const bool live = c->enabled_ && g->activeInHierarchy_;
    // One that cannot start yet is parked: it leaves the queue at the next run of the starts
    // and comes back here when it can.
    if (!c->queued_ && !c->started_ && live && c->awoken_ && !g->building_) {
        c->queued_ = true;
        starts_.Add(c, c->order_);
    }
    const bool listed = live && c->started_;
    if (listed == c->listed_) return;
    c->listed_ = listed;
    const uint8_t hooks = c->walkedHooks_;
    if (listed) {
        if (hooks & Component::kUpdateHook) updates_.Add(c, c->order_);
        if (hooks & Component::kLateHook) lateUpdates_.Add(c, c->order_);
        if (hooks & Component::kFixedHook) fixedUpdates_.Add(c, c->order_);
    } else {
        if (hooks & Component::kUpdateHook) updates_.Remove(c, c->order_);
        if (hooks & Component::kLateHook) lateUpdates_.Remove(c, c->order_);
        if (hooks & Component::kFixedHook) fixedUpdates_.Remove(c, c->order_);
    }
}

void World::Refresh(GameObject* go) {
    auto& comps = go->components_;
    for (size_t i = 0; i < comps.size(); ++i) Refresh(comps[i].get());
}

World::WalkSizes World::WalkListSizes() const {
    return {starts_.Size(), updates_.Size(), lateUpdates_.Size(), fixedUpdates_.Size()};
}

void World::Compact() {
    if (freeSlots_ == 0) return;
    size_t w = 0;
    // Live entries slide down in order: A, empty, B becomes A, B, with B's index going from 2 to
    // 1. Step does this last, when its own walks are over.
    for (size_t r = 0; r < components_.size(); ++r) {
        if (Component* c = components_[r]) {
            c->worldIndex_ = static_cast<uint32_t>(w);
            components_[w++] = c;
        }
    }
    components_.resize(w);
    freeSlots_ = 0;
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->parent_) go = go->parent_;
    Scene* s = go->scene_;
    if (!s || s == persistent_.get()) return;
    auto it = std::find_if(s->roots_.begin(), s->roots_.end(), [&](auto& p) { return p.get() == go; });
    if (it == s->roots_.end()) return;
    auto owned = std::move(*it);
    s->roots_.erase(it);
    go->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

void World::Destroy(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    // The flag keeps a second request from being queued and lets lookups skip the object until
    // FlushDestroyQueue frees it.
    go->pendingDestroy_ = true;
    destroyQueue_.push_back(Handle<GameObject>(go));
}

void World::Destroy(Component* c) {
    if (!c) return;
    if (c == c->transform()) {
        Log::Error("Destroying the transform component is not permitted. Destroy the object instead.");
        return;
    }
    destroyComponentQueue_.push_back(Handle<Component>(c));
}

void World::DestroyImmediate(GameObject* go) {
    if (go) DestroyNow(go);
}

void World::DestroyImmediate(Component* c) {
    if (!c) return;
    if (c == c->transform()) {
        Log::Error("Destroying the transform component is not permitted. Destroy the object instead.");
        return;
    }
    DestroyComponentNow(c);
}

namespace {
void CollectSubtree(GameObject* go, std::vector<Handle<GameObject>>& out) {
    out.push_back(Handle<GameObject>(go));
    for (auto& c : go->children()) CollectSubtree(c.get(), out);
}
}  // namespace

// Works in passes: disable callbacks, destroy callbacks, unregistering, then freeing. Callbacks in
// the first two may themselves destroy parts of the tree, so objects are looked up again through
// their handles.
void World::DestroyNow(GameObject* go) {
    ++hierarchyVersion_;
    Handle<GameObject> root(go);
    go->pendingDestroy_ = true;
    std::vector<Handle<GameObject>> subtree;
    CollectSubtree(go, subtree);
    // Disable, then destroy callbacks, over the whole subtree, before anything is freed.
    for (auto& h : subtree) {
        GameObject* g = h.get();
        if (!g) continue;
        g->pendingDestroy_ = true;
        if (g->activeInHierarchy_) {
            g->activeInHierarchy_ = false;
            Refresh(g);
            if (!g->building_) g->RunDeactivation();
        }
    }
    for (auto& h : subtree) {
        GameObject* g = h.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c == g->transform_) continue;
            scheduler_.StopRoutines(c);
            scheduler_.CancelInvoke(c, "");
            if (c->awoken_) {
                // Cleared first so that a nested destroy from inside OnDestroy cannot call it a
                // second time. Components that were not awoken get no OnDestroy.
                c->awoken_ = false;
                c->OnDestroy();
            }
            // OnDestroy may have freed this object, and with it the list being walked.
            if (!h) break;
        }
    }
    for (auto& h : subtree)
        if (GameObject* g = h.get())
            for (auto& c : g->components_)
                if (c.get() != g->transform_) Unregister(c.get());
    go = root.get();
    if (!go) return;
    std::vector<std::unique_ptr<GameObject>>* list =
        go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == go; });
    if (it != list->end()) {
        // Taken out of the list before it is freed, so destructors meet a list without a half-dead
        // entry.
        std::unique_ptr<GameObject> owned = std::move(*it);
        list->erase(it);
        owned.reset();
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* g = c->owner_;
    // The handle tells after a callback whether the component was destroyed by it; c must not be
    // touched once it is empty.
    Handle<Component> h(c);
    scheduler_.StopRoutines(c);
    scheduler_.CancelInvoke(c, "");
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    if (h && c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    if (!h) return;
    ++hierarchyVersion_;
    Unregister(c);
    auto it = std::find_if(g->components_.begin(), g->components_.end(), [&](auto& p) { return p.get() == c; });
    if (it != g->components_.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        // types_ runs parallel to components_, so the same position goes from both. This has to
        // come first, while the iterator is still valid.
        g->types_.erase(g->types_.begin() + (it - g->components_.begin()));
        g->components_.erase(it);
    }
}

void World::FlushDestroyQueue() {
    // Callbacks may queue further destroys, so it goes round until both queues are empty. The
    // limit of 64 rounds bounds an endless chain; what is left waits for the next flush.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++guard) {
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs)
            if (GameObject* g = h.get()) DestroyNow(g);
    }
}

void World::RunStarts() {
    // In creation order; a Start may make others ready (they start now when they come after it)
    // and register new components (they come after it).
    starts_.Walk([this](Component* c) {
        // Out of the queue whether or not it can start; a parked component is queued again by
        // Refresh once it is ready.
        starts_.Remove(c, c->order_);
        c->queued_ = false;
        if (c->started_) return;
        if (!c->awoken_ || !c->isActiveAndEnabled() || c->owner_->building_) return;  // parked
        // Marked and listed before Start runs, so in Step its first Update follows in the same
        // frame.
        c->started_ = true;
        Refresh(c);
        c->Start();
    });
}

bool World::LoadSceneNow(const std::string& name) {
    auto text = sceneSource_ ? sceneSource_(name) : std::nullopt;
    if (!text) {
        Log::Error("Scene '" + name + "' couldn't be loaded: there is no scene file of that name");
        return false;
    }
    // Reading and parsing come before anything is destroyed, so a missing or malformed scene
    // leaves the current one running.
    auto parsed = SceneLoader::Parse(*text, name);
    if (!parsed) return false;
    // Replace the loaded scenes; persistent objects stay.
    for (auto& s : scenes_)
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(name));
    active_ = scenes_.back().get();
    // Errors here are just logged: the old scenes are gone by now, so the load still counts as
    // done.
    if (!SceneLoader::Instantiate(*parsed, nullptr, name)) {
        Log::Error("Scene '" + name + "' was loaded with errors");
    }
    // A copy is walked because listeners may add or remove listeners; the lookup skips those
    // removed meanwhile.
    auto listeners = sceneLoaded_;
    for (auto& [id, fn] : listeners)
        if (sceneLoaded_.count(id)) fn(name);
    return true;
}

// Noted here and done near the end of Step. A second call in the same frame replaces the first,
// and an empty name means no switch.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

void World::DoSceneSwitch(const std::string& name) {
    if (!LoadSceneNow(name)) failedScene_ = name;
}

bool World::HasScene(const std::string& name) const { return sceneSource_ && sceneSource_(name).has_value(); }

void World::Step(float unscaledDelta) {
    Time::unscaledDelta_ = unscaledDelta;
    Time::delta_ = unscaledDelta * Time::timeScale_;
    Time::time_ += Time::delta_;
    Time::unscaledTime_ += unscaledDelta;
    ++Time::frameCount_;

    RunHooks(Phase::Input);

    // Fixed steps follow scaled time; a bounded catch-up keeps a long frame from spiralling.
    const double fixed = Time::fixedDelta_;
    int steps = 0;
    // With a step of 0.02 and 0.05 of game time, two steps run and 0.01 is carried over. The 1e-7
    // keeps rounding from delaying a step that is just due.
    while (fixed > 0 && Time::fixedTime_ + fixed <= Time::time_ + 1e-7 && steps < 16) {
        Time::fixedTime_ += fixed;
        ++steps;
        fixedUpdates_.Walk([](Component* c) { c->FixedUpdate(); });
        // The simulation follows the scripts' fixed step, then its trigger events run.
        physics::PhysicsWorld::Get().Step(static_cast<float>(fixed));
    }
    // After 16 steps the remaining backlog is dropped: a 1 second frame at 0.02 simulates 0.32
    // seconds and then jumps to the present.
    if (steps == 16) Time::fixedTime_ = Time::time_;

    RunStarts();
    RunHooks(Phase::BeforeUpdate);
    updates_.Walk([](Component* c) { c->Update(); });
    scheduler_.Tick();
    RunHooks(Phase::AfterRoutines);
    lateUpdates_.Walk([](Component* c) { c->LateUpdate(); });
    RunHooks(Phase::Tweens);
    FlushDestroyQueue();
    RunHooks(Phase::EndOfFrame);
    if (!pendingScene_.empty()) {
        // Emptied before the switch, so a LoadScene made while the new scene comes up is kept for
        // the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        DoSceneSwitch(name);
    }
    Compact();
}

GameObject* World::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    for (Scene* s : LoadedScenes()) {
        for (auto& r : s->roots()) {
            if (!r->activeInHierarchy() || r->PendingDestroy()) continue;
            if (slash != std::string::npos) {
                if (r->name() != nameOrPath.substr(0, slash)) continue;
                // "A/B/C" needs a root A, then B/C below it; if that fails, later roots are still
                // tried.
                Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
                continue;
            }
            std::vector<GameObject*> stack{r.get()};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                if (g->name() == nameOrPath) return g;
                // Pushed in reverse so the first child is popped first, giving a depth-first
                // search in sibling order. Inactive branches are left out.
                for (auto it = g->children().rbegin(); it != g->children().rend(); ++it)
                    if ((*it)->activeInHierarchy()) stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

void World::SendApplicationFocus(bool focus) {
    // Indexed, with the size read again on each round, because callbacks may register components
    // and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
}

void World::SendApplicationPause(bool pause) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(pause);
}

void World::SendApplicationQuit() {
    // Disabled and inactive components are told to quit too, unlike for focus and pause.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]) c->OnApplicationQuit();
}

}  // namespace engine
