#pragma once
// STAND-IN, to be replaced by the tutorial: the triggered-tutorial request the lazy-staff marker
// makes (GuideMgr.CheckTriggerGuide). Recorded in StandInCalls and passed to the gateway's
// tutorial hook when that is set.
#include "player/GatewaySeams.h"
#include "player/SaveEnums.h"
#include "mall/events/StandInCalls.h"

struct StandInTutorial {
    static void CheckTriggerGuide(GuideStep step) {
        StandInCalls::Record("GuideMgr.CheckTriggerGuide " + std::to_string(static_cast<int>(step)));
        if (Vantor::GatewaySeams::GuideMgr_CheckTriggerGuide) Vantor::GatewaySeams::GuideMgr_CheckTriggerGuide(step);
    }
};
