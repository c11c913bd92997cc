#pragma once
// A blank cover that keeps input off everything while a short effect plays; it closes itself
// once its record's time runs out (a time of -1, or no record, never closes it).
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class PanelTextData;

class OverlayPanelData : public UIDataBase {
public:
    explicit OverlayPanelData(float seconds) : downTimeClose(seconds) {}
    float downTimeClose = -1;
    // "downTimeClose=2.5".
    std::string ToText() const override;
    // downTimeClose; -1 (never closes) when absent.
    static std::shared_ptr<OverlayPanelData> FromText(const PanelTextData& text);
};

class OverlayPanel : public UIBase {
public:
    OverlayPanel();
    std::shared_ptr<OverlayPanelData> mPanelData;
    void Update() override;
    static std::vector<Vantor::WidgetDecl> Widgets() { return {}; }

protected:
    void OnShow(UIDataPtr uiDataBase) override;
};
