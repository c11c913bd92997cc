#pragma once
// The tutorial's start at a chapter's set-up (GuideMgr.OnInit), served by a recording stand-in
// until the tutorial is built.
#include "framework/startup/StandIns.h"

struct IGuideMgr {
    virtual ~IGuideMgr() = default;
    virtual void OnInit() = 0;
};

IGuideMgr& GuideMgrStandIn();
template <>
inline IGuideMgr& Vantor::Served<IGuideMgr>::StandIn() { return GuideMgrStandIn(); }
template <>
inline const char* Vantor::Served<IGuideMgr>::Name() { return "IGuideMgr"; }
