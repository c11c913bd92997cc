#pragma once
// The statistics tab: the mall's revenue per minute, the average purchase rate, one row per
// built shop room with its revenue, and markers on the weakest and the best-earning room.
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"

class MallDataPanel {
public:
    static constexpr int kRows = 10;
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(engine::Component& panel, const std::string& prefix);
    void Show(bool on);
    void OnShow();
    // The crowding line: the customers inside the scene's shops over the rooms' capacity, and
    // its grade on the two buttons.
    void Crowding();
    int highest = -1, lowest = -1;
    std::vector<engine::BigInteger> curRoomEarning;
    engine::Handle<engine::GameObject> root;

private:
    struct Row {
        engine::Handle<engine::GameObject> go;
        engine::Handle<engine::ui::Text> lv_text, name_text, studentSuccRobe_text, revenue_text;
    };
    std::vector<Row> rows_;
    engine::Handle<engine::ui::Text> income_Text, dataNum1_Text, dataNum2_Text, dataNum4_Text;
    engine::Handle<engine::GameObject> Label1_trans, Label2_trans, data1_Nbtn, emoji1_Nbtn;
};
