#pragma once
// Builds the rooms bought in the building list, one every 3 seconds, each as a tap on its build
// sign (which, the room being paid for, charges nothing more); hides itself when the queue is
// empty or what is left cannot be built yet (it stays bought for the next time).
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
    enum class Step { Built, Wait, Done };
    // Builds the first queued room (Built); Wait when it cannot be built yet (its predecessor
    // still opening), Done when nothing more can be built now.
    Step BuildNext();
    bool running_ = false;
    float wait_ = 0;
};
