#pragma once
// Repeating invocations by method name, delayed calls and routines. Everything runs on
// scaled game time unless asked for real time, on the main thread, in the frame's routine
// phase, and ends with the component that owns it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    using TimerId = uint64_t;

    void Invoke(Component* owner, const std::string& method, float delay, float period, bool repeating);
    void CancelInvoke(Component* owner, const std::string& method);  // empty method: all of them
    bool IsInvoking(const Component* owner, const std::string& method) const;

    // A one-shot call after `seconds`; with an owner it is dropped when the owner is gone.
    TimerId Delay(float seconds, std::function<void()> fn, Component* owner = nullptr, bool unscaled = false);
    void CancelDelay(TimerId id);

    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    size_t RoutineCount() const { return routines_.size(); }

    // The frame's routine phase.
    void Tick();
    void Clear();

    // Guards against data that would make a repeating job fire without end in one frame.
    static constexpr int kMaxFiresPerFrame = 1000;

private:
    struct InvokeEntry {
        Handle<Component> owner;
        std::string method;
        double next;
        float period;
        bool repeating;
        uint64_t seq;
        bool cancelled = false;
    };
    struct DelayEntry {
        TimerId id;
        Handle<Component> owner;
        bool hasOwner;
        bool unscaled;
        double at;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    // Returns true when the routine (or nested chain) has finished.
    static bool Advance(Routine::Handle h);
    static bool Ready(const WaitState& w);
    void Destroy(RoutineEntry& r);

    std::vector<InvokeEntry> invokes_;
    std::vector<DelayEntry> delays_;
    std::vector<RoutineEntry> routines_;
    uint64_t seq_ = 1;
    TimerId nextTimer_ = 1;
    RoutineId nextRoutine_ = 1;
};

}  // namespace engine
