#pragma once
// STAND-IN for the panel manager's by-name calls of panels not built yet: each call is recorded
// in StandInCalls under the real names ("UIMgr.ShowUI X" and the record's ToText); a minimal loaded/shown state lets
// the callers' branches be driven. Built panels open through the panel manager (PanelScreens).
// Tests that need other answers derive from it and install their double with Served<I>::Install.
#include <set>
#include <string>

#include "ui/IScreens.h"

class StandInScreens : public IScreens {
public:
    void ShowUI(const std::string& panel, UIDataPtr data = nullptr) override;
    void HideUI(const std::string& panel) override;
    bool CheckUIisShow(const std::string& panel) override;
    bool Exists(const std::string& panel) override;

    // The one stand-in (what Served<IScreens> gives while no panel manager is installed).
    static StandInScreens& Get();
    std::set<std::string> loaded;
    std::set<std::string> shown;
    void Reset();
};
