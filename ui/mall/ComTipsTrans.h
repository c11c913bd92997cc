#pragma once
// One pop-up tip text of the tips panel. Its entry and its timed return to the pool belong to
// the pooled template ("ComTips_trans"); the tip itself only carries the text.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"

class ComTipsTrans : public engine::Component {
public:
    ComTipsTrans() { SetFrameHooks(false, false, false); }

    static constexpr const char* kPoolName = "ComTips_trans";

    engine::Handle<engine::ui::Text> comTips_Text;

    void OnInit(const std::string& dec);

    static std::vector<Vantor::WidgetDecl> Widgets();
};
