/*
 * Records in the waiting coroutine's promise what it waits for; nothing here resumes it later. The
 * scheduler reads that WaitState each tick and decides when to go on. Each wait also stores the
 * current frame, which keeps it from ending in the frame it began.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The child was created suspended, so this runs it up to its first wait.
    h_.resume();
    if (h_.done()) return false;  // finished at once: the parent goes straight on
    WaitState w;
    w.kind = WaitState::Kind::Child;
    // Only a borrowed handle: the awaited Routine object still owns the child's frame.
    w.child = h_;
    w.frame = Time::frameCount();
    parent.promise().wait = w;
    return true;
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitState w;
    w.kind = WaitState::Kind::Seconds;
    // A deadline, not a countdown: 1 second awaited at time 10 gives 11.
    w.until = Time::timeAsDouble() + seconds;
    w.frame = Time::frameCount();
    h.promise().wait = w;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitState w;
    w.kind = WaitState::Kind::RealSeconds;
    w.until = Time::unscaledTimeAsDouble() + seconds;
    w.frame = Time::frameCount();
    h.promise().wait = w;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitState w;
    w.kind = WaitState::Kind::Frame;
    w.frame = Time::frameCount();
    h.promise().wait = w;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitState w;
    w.kind = WaitState::Kind::Until;
    w.predicate = predicate;
    w.frame = Time::frameCount();
    h.promise().wait = w;
}

}  // namespace engine
