#pragma once
// The resource-effect panel: an amount text and fifteen icons flying to the display of their
// kind, or a single balloon. It keeps a list of the effects it played.
#include <optional>
#include <vector>

#include "engine/BigInteger.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"

class GetResEffPanel : public UIBase {
public:
    GetResEffPanel();

    static constexpr int kIconCount = 15;

    struct Effect {
        RestId id = RestId::gold;
        std::optional<engine::BigInteger> amount;  // the amount text, when one is shown
        int icons = 0;                             // flying icons started
        bool balloon = false;
    };

    void SetEffShow(RestId id, const engine::BigInteger& num);
    void SetEffShow(RestId id);
    void SetClipEffShow(int id, int num);

    std::vector<Effect> effects;

    // Its template: data/panels/GetResEffPanel.yaml. The effects are recorded, not drawn yet,
    // so the code reads no widget.
    static std::vector<Vantor::WidgetDecl> Widgets() { return {}; }
};
