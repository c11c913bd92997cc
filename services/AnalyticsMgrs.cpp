#include "services/AnalyticsMgrs.h"

namespace {
std::vector<EventAnalyticsMgr::SentEvent>& SentList() {
    static std::vector<EventAnalyticsMgr::SentEvent> sent;
    return sent;
}
}  // namespace

void FirebaseAnalyticsMgr::Init() {
    if (isInit) return;
    isInit = true;  // the local back end is always usable
}

void FacebookMgr::Init() {
    if (isInit) return;
    isInit = true;
}

void EventAnalyticsMgr::Init() {
    FirebaseAnalyticsMgr::Inst()->Init();
    FacebookMgr::Inst()->Init();
}

void EventAnalyticsMgr::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    if (!FirebaseAnalyticsMgr::Existing() || !FirebaseAnalyticsMgr::Existing()->isInit) return;
    SentList().push_back({name, key, value});
}

const std::vector<EventAnalyticsMgr::SentEvent>& EventAnalyticsMgr::Sent() { return SentList(); }
void EventAnalyticsMgr::ClearSent() { SentList().clear(); }
