/*
 * Answers the IScreens calls from two name sets and logs each show and hide as text in
 * StandInCalls, while the two queries leave no record.
 */
#include "ui/StandInScreens.h"

#include "mall/events/StandInCalls.h"

namespace Vantor {
template <> IScreens& Served<IScreens>::StandIn() { return StandInScreens::Get(); }
template <> const char* Served<IScreens>::Name() { return "IScreens"; }
}  // namespace Vantor

StandInScreens& StandInScreens::Get() {
    static StandInScreens s;
    return s;
}

void StandInScreens::ShowUI(const std::string& panel, UIDataPtr data) {
    // HideUI takes the name out of shown alone, so a panel shown and then hidden still Exists but
    // is no longer reported as showing.
    loaded.insert(panel);
    shown.insert(panel);
    const std::string text = data ? data->ToText() : std::string();
    StandInCalls::Record("UIMgr.ShowUI " + panel + (text.empty() ? "" : " " + text));
}

void StandInScreens::HideUI(const std::string& panel) {
    shown.erase(panel);
    StandInCalls::Record("UIMgr.HideUI " + panel);
}

bool StandInScreens::CheckUIisShow(const std::string& panel) { return shown.count(panel) > 0; }

bool StandInScreens::Exists(const std::string& panel) { return loaded.count(panel) > 0; }

// Clears the two sets; the calls already recorded in StandInCalls stay.
void StandInScreens::Reset() {
    loaded.clear();
    shown.clear();
}
