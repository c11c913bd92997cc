#pragma once
// Builds the rooms bought in the building list, one every 3 seconds, each as a tap on its build
// sign; hides itself when the queue is empty.
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class StepBuildPanel : public UIBase {
public:
    static constexpr float kWait = 3.0f;
    StepBuildPanel();
    void Update() override;
    static std::vector<Vantor::WidgetDecl> Widgets() { return {}; }
    int built = 0;  // rooms built since the panel was made

protected:
    void OnShow(UIDataPtr uiDataBase) override;

private:
    // Builds the first queued room; false when the queue was empty.
    bool BuildNext();
    bool running_ = false;
    float wait_ = 0;
};
