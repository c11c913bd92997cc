#pragma once
// Runs routines that wait across frames on an object that lives for the whole process.
#include <functional>

#include "engine/core/Routine.h"
#include "framework/startup/Singleton.h"

class CoroutineManager : public Vantor::SDKSingleton<CoroutineManager> {
public:
    CoroutineManager() { SetFrameHooks(false, false, false); }
    engine::RoutineId DoCoroutine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    // After waitTime seconds of scaled game time, runs ToDo once (nothing when it is empty).
    engine::RoutineId DelayToDo(float waitTime, std::function<void()> ToDo);

private:
    static engine::Routine Delay(float waitTime, std::function<void()> ToDo);
};
