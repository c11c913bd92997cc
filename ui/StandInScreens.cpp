#include "ui/StandInScreens.h"

#include "mall/events/StandInCalls.h"

void StandInScreens::ShowUI(const std::string& panel, const std::string& data) {
    loaded.insert(panel);
    shown.insert(panel);
    StandInCalls::Record("UIMgr.ShowUI " + panel + (data.empty() ? "" : " " + data));
}

void StandInScreens::HideUI(const std::string& panel) {
    shown.erase(panel);
    StandInCalls::Record("UIMgr.HideUI " + panel);
}

bool StandInScreens::CheckUIisShow(const std::string& panel) { return shown.count(panel) > 0; }

bool StandInScreens::Exists(const std::string& panel) { return loaded.count(panel) > 0; }

void StandInScreens::Call(const std::string& panelOperation, const std::string& args) {
    StandInCalls::Record(args.empty() ? panelOperation : panelOperation + " " + args);
    if (onCall) onCall(panelOperation, args);
}

void StandInScreens::Reset() {
    loaded.clear();
    shown.clear();
    onCall = nullptr;
}
