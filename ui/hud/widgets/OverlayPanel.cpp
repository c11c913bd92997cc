/*
 * Counts down the time in the panel's record each frame and hides the panel when it runs out.
 * OnShow supplies the record, and the remaining time lives in it.
 */
#include "ui/hud/widgets/OverlayPanel.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/ui/UIMgr.h"
#include "ui/PanelScreens.h"

OverlayPanel::OverlayPanel() {
    uiLevel = Vantor::UILevel::Front;
    SetFrameHooks(true, false, false);
}

std::string OverlayPanelData::ToText() const { return "downTimeClose=" + engine::ToString(downTimeClose); }

std::shared_ptr<OverlayPanelData> OverlayPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<OverlayPanelData>(text.Float("downTimeClose", -1));
}

void OverlayPanel::OnShow(UIDataPtr uiDataBase) {
    if (auto d = PanelRecord<OverlayPanelData>(uiDataBase)) mPanelData = d;
}

void OverlayPanel::Update() {
    if (!mPanelData || mPanelData->downTimeClose <= 0) return;
    mPanelData->downTimeClose -= engine::Time::deltaTime();
    // With 0.1 s left, a 0.25 s frame gives -0.15 and the panel hides; later updates stop at the
    // check above.
    if (mPanelData->downTimeClose < 0) Vantor::UIMgr::Inst()->HideUI<OverlayPanel>();
}
