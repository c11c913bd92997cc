/*
 * Runs delayed calls by method name, one-off timers and coroutines, all driven by Tick() in that
 * order. Cancelling or stopping only marks an entry; Tick() removes marked entries after the loop
 * over their list. This lets a callback cancel or stop things, itself included, while a list is
 * being walked. Entries hold weak handles to their owners, so work whose owner has died is dropped
 * instead of run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Scheduler::Invoke(Component* owner, const std::string& method, float delay, float period, bool repeating) {
    if (!owner) return;
    // The name must already be in the owner's method table; otherwise the call is logged and
    // nothing is queued.
    if (!owner->methods_ || !owner->methods_->count(method)) {
        Log::Error("Trying to Invoke method: " + TypeNameOf(typeid(*owner)) + "." + method + " couldn't be called.");
        return;
    }
    invokes_.push_back({Handle<Component>(owner), method, Time::timeAsDouble() + delay, period, repeating, seq_++});
}

// An empty method name matches all of the owner's invocations.
void Scheduler::CancelInvoke(Component* owner, const std::string& method) {
    for (auto& e : invokes_)
        if (e.owner.get() == owner && (method.empty() || e.method == method)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& method) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner.get() == owner && (method.empty() || e.method == method)) return true;
    return false;
}

Scheduler::TimerId Scheduler::Delay(float seconds, std::function<void()> fn, Component* owner, bool unscaled) {
    TimerId id = nextTimer_++;
    double now = unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // Remembers whether an owner was given, since an empty handle alone cannot tell a timer
    // without an owner from one whose owner has died.
    delays_.push_back({id, Handle<Component>(owner), owner != nullptr, unscaled, now + seconds, std::move(fn)});
    return id;
}

void Scheduler::CancelDelay(TimerId id) {
    for (auto& d : delays_)
        if (d.id == id) d.cancelled = true;
}

RoutineId Scheduler::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    RoutineId id = nextRoutine_++;
    // From here the scheduler owns the coroutine frame and must destroy it itself.
    Routine::Handle h = routine.Release();
    h.resume();  // runs at once up to its first wait
    // A routine that never waits is finished already: it gets an id but is never listed.
    if (h.done()) {
        h.destroy();
        return id;
    }
    routines_.push_back({id, Handle<Component>(owner), h});
    return id;
}

// Only marks the routine, because it may be stopping itself and a running coroutine's frame must
// not be destroyed.
void Scheduler::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}

void Scheduler::StopRoutines(const Component* owner) {
    for (auto& r : routines_)
        if (r.owner.get() == owner) r.stopped = true;
}

bool Scheduler::Ready(const WaitState& w) {
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case WaitState::Kind::None:
        case WaitState::Kind::Frame: return true;
        case WaitState::Kind::Seconds: return Time::timeAsDouble() >= w.until;
        case WaitState::Kind::RealSeconds: return Time::unscaledTimeAsDouble() >= w.until;
        case WaitState::Kind::Until: return !w.predicate || w.predicate();
        case WaitState::Kind::Child: return false;
    }
    return false;
}

// Moves a routine on by at most one wait and returns true once it has finished. With nested
// routines it recurses to the innermost child first; when that child ends, its parent resumes in
// the same tick.
bool Scheduler::Advance(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    if (w.kind == WaitState::Kind::Child) {
        auto child = Routine::Handle::from_address(w.child.address());
        if (!child.done() && !Advance(child)) return false;
    } else if (!Ready(w)) {
        return false;
    }
    // Cleared before resuming, because the routine stores its next wait in the same place;
    // clearing afterwards would wipe that out.
    h.promise().wait = WaitState{};
    h.resume();
    return h.done();
}

void Scheduler::Destroy(RoutineEntry& r) {
    if (r.handle) r.handle.destroy();
    r.handle = nullptr;
}

void Scheduler::Tick() {
    const double now = Time::timeAsDouble();
    // Invocations: index loop, since a callback may add entries.
    for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
        int fired = 0;
        // Catches up on missed calls: with next = 1.0, period 0.5 and now = 2.25 it fires for 1.0,
        // 1.5 and 2.0, leaving next at 2.5.
        while (true) {
            // Fetched anew on each pass, since a callback that adds an invocation can move the
            // vector's storage.
            InvokeEntry& e = invokes_[i];
            if (e.cancelled) break;
            Component* owner = e.owner.get();
            if (!owner) {
                e.cancelled = true;
                break;
            }
            if (now < e.next) break;
            // Past the limit the remaining backlog is dropped, so a long stall or a tiny period
            // cannot hold up the frame indefinitely.
            if (++fired > kMaxFiresPerFrame) {
                Log::Error("Invoke of " + e.method + " fell too far behind; skipping to now");
                e.next = now + e.period;
                break;
            }
            // Rescheduled before the call, so a cancel made inside the callback stays in force.
            // Adding the period to next rather than to now keeps the rhythm from drifting.
            if (e.repeating && e.period > 0) e.next += e.period;
            else if (e.repeating) e.next = now + 1e-9;  // zero period: once per frame
            else e.cancelled = true;
            if (owner->methods_) {
                auto it = owner->methods_->find(invokes_[i].method);
                if (it != owner->methods_->end()) {
                    // Calls a copy, so the running function survives changes to the method table.
                    auto fn = it->second;
                    fn();
                }
            }
            if (!invokes_[i].repeating) break;
            if (invokes_[i].period <= 0) break;
        }
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

    // The size is read on every pass, so a timer added by a callback runs in this same tick if it
    // is already due.
    for (size_t i = 0; i < delays_.size(); ++i) {
        DelayEntry& d = delays_[i];
        if (d.cancelled) continue;
        if (d.hasOwner && !d.owner) {
            d.cancelled = true;
            continue;
        }
        double t = d.unscaled ? Time::unscaledTimeAsDouble() : now;
        if (t < d.at) continue;
        // Marked and moved out before the call: the callback may add timers, after which d could
        // dangle.
        d.cancelled = true;
        auto fn = std::move(d.fn);
        if (fn) fn();
    }
    std::erase_if(delays_, [](const DelayEntry& d) { return d.cancelled; });

    // The count is fixed up front: routines started during this loop have already run to their
    // first wait and are next looked at in the following tick.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || !r.handle) continue;
        Component* owner = r.owner.get();
        // An inactive owner ends the routine for good; it does not resume on reactivation.
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        Routine::Handle h = r.handle;
        // r may dangle after this call if the routine starts others, hence the copied handle and
        // the fresh lookup below.
        bool done = Advance(h);
        if (done) routines_[i].stopped = true;
    }
    // Destroying a routine's frame also destroys a Routine it is awaiting there, and with it the
    // child's frame.
    for (auto& r : routines_)
        if (r.stopped) Destroy(r);
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void Scheduler::Clear() {
    invokes_.clear();
    delays_.clear();
    // A coroutine handle does not free its frame, so emptying the list alone would leak them.
    for (auto& r : routines_) Destroy(r);
    routines_.clear();
}

}  // namespace engine
