#pragma once
// The tutorial's manager (GuideMgr) as the rest of the game reaches it: its start at a chapter's
// set-up, and a triggered tutorial step requested when its moment comes. Owned here because the
// tutorial will implement it; until then StandInGuideMgr serves it and records
// "GuideMgr.OnInit" and "GuideMgr.CheckTriggerGuide STEP".
#include "framework/startup/StandIns.h"
#include "player/SaveEnums.h"

struct IGuideMgr {
    virtual ~IGuideMgr() = default;
    virtual void OnInit() = 0;
    virtual void CheckTriggerGuide(GuideStep step) = 0;
};

class StandInGuideMgr : public IGuideMgr {
public:
    void OnInit() override;
    void CheckTriggerGuide(GuideStep step) override;
};

namespace Vantor {
template <> IGuideMgr& Served<IGuideMgr>::StandIn();
template <> const char* Served<IGuideMgr>::Name();
}  // namespace Vantor
