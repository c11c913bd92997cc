/*
 * Wraps a callback in a routine that waits first, and returns the id that DoCoroutine gives it.
 */
#include "framework/helpers/CoroutineManager.h"

engine::Routine CoroutineManager::Delay(float waitTime, std::function<void()> ToDo) {
    co_await engine::WaitForSeconds(waitTime);
    if (ToDo) ToDo();
}

engine::RoutineId CoroutineManager::DelayToDo(float waitTime, std::function<void()> ToDo) {
    return DoCoroutine(Delay(waitTime, std::move(ToDo)));
}
