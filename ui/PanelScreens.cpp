#include "ui/PanelScreens.h"

#include <sstream>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIMgr.h"
#include "ui/StandInScreens.h"

using Vantor::UIMgr;

namespace {
// The running panel manager (none in tests without screens: the stand-in then records).
UIMgr* Mgr() { return UIMgr::Existing(); }
}  // namespace

std::string PanelTextData::Field(const std::string& field) const {
    std::istringstream in(text);
    std::string word;
    const std::string prefix = field + "=";
    while (in >> word)
        if (word.compare(0, prefix.size(), prefix) == 0) return word.substr(prefix.size());
    return "";
}

bool PanelScreens::IsReal(const std::string& panel) {
    return Vantor::PanelDecls::Find(panel) != nullptr && Mgr() != nullptr;
}

void PanelScreens::ShowUI(const std::string& panel, const std::string& data) {
    if (!IsReal(panel)) return StandInScreens::Get().ShowUI(panel, data);
    Mgr()->ShowUIByName(panel, data.empty() ? nullptr : std::make_shared<PanelTextData>(data));
}

void PanelScreens::HideUI(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().HideUI(panel);
    Mgr()->HideUI(panel);
}

bool PanelScreens::CheckUIisShow(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().CheckUIisShow(panel);
    return Mgr()->CheckUIisShowByName(panel);
}

bool PanelScreens::Exists(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().Exists(panel);
    return Mgr()->ExistsByName(panel);
}

void PanelScreens::Install() {
    static PanelScreens screens;
    Vantor::Served<IScreens>::Install(&screens);
}
