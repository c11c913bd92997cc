#include <string>

#include "mall/events/StandInCalls.h"
#include "tutorial/IGuideMgr.h"

namespace Vantor {
template <> IGuideMgr& Served<IGuideMgr>::StandIn() {
    static StandInGuideMgr s;
    return s;
}
template <> const char* Served<IGuideMgr>::Name() { return "IGuideMgr"; }
}  // namespace Vantor

void StandInGuideMgr::OnInit() { StandInCalls::Record("GuideMgr.OnInit"); }

void StandInGuideMgr::CheckTriggerGuide(GuideStep step) {
    StandInCalls::Record("GuideMgr.CheckTriggerGuide " + std::to_string(static_cast<int>(step)));
}
