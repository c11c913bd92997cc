/*
 * Supplies a single process-wide IGuideMgr whose OnInit only records its own call in StandInCalls.
 */
#include "mall/events/StandInCalls.h"
#include "tutorial/IGuideMgr.h"

namespace {
class StandInGuideMgr : public IGuideMgr {
public:
    void OnInit() override { StandInCalls::Record("GuideMgr.OnInit"); }
};
}  // namespace

IGuideMgr& GuideMgrStandIn() {
    static StandInGuideMgr s;
    return s;
}
