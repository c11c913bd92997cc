#include "framework/helpers/DataTimeHelp.h"

#include "engine/Clock.h"
#include "framework/startup/GameConfig.h"

engine::DateTime DataTimeHelp::Now() {
    if (Vantor::GameConfig::IsDebugModel()) return engine::Clock::Now();
    return engine::SecureClock::Now();
}
