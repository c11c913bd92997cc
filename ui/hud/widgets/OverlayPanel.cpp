#include "ui/hud/widgets/OverlayPanel.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "framework/ui/UIMgr.h"
#include "ui/PanelScreens.h"

OverlayPanel::OverlayPanel() {
    uiLevel = Vantor::UILevel::Front;
    SetFrameHooks(true, false, false);
}

void OverlayPanel::OnShow(UIDataPtr uiDataBase) {
    if (auto d = std::dynamic_pointer_cast<OverlayPanelData>(uiDataBase)) {
        mPanelData = d;
    } else if (auto t = std::dynamic_pointer_cast<PanelTextData>(uiDataBase)) {
        // By name: "downTimeClose=2.5".
        const std::string f = t->Field("downTimeClose");
        if (!f.empty()) mPanelData = std::make_shared<OverlayPanelData>(std::strtof(f.c_str(), nullptr));
    }
}

void OverlayPanel::Update() {
    if (!mPanelData || mPanelData->downTimeClose <= 0) return;
    mPanelData->downTimeClose -= engine::Time::deltaTime();
    if (mPanelData->downTimeClose < 0) Vantor::UIMgr::Inst()->HideUI<OverlayPanel>();
}
