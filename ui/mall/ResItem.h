#pragma once
// One flying reward icon: it bursts out from where it was spawned, then flies to the HUD's
// display of its currency (or, for a manager card, fades where it is) and goes back to its pool.
// The moves run on real time, so they keep their speed while the game is slowed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"
#include "player/GatewayEnums.h"

class ResItem : public engine::Component {
public:
    ResItem() { SetFrameHooks(true, false, false); }

    static constexpr const char* kPoolName = "ResItem";
    static constexpr float kBurstTime = 0.8f;
    // The icons' atlas and their names: a currency's by its RestId, a manager card's by the
    // manager's ID (the catalog declares the same names).
    static constexpr const char* kAtlas = "GoldIcon";
    static std::string IconName(RestId id);
    static std::string ClipIconName(int workerId);

    engine::Handle<engine::Transform> posCom;
    engine::Handle<engine::ui::Image> Iocn_img;
    engine::Handle<engine::ui::CanvasGroup> alpha;
    float hideTime = 0.45f;
    int _id = 0;  // the RestId whose icon is shown; 0 before the first currency use
    bool beginHide = false;
    float HideCurtime = 0;
    bool beginHide2 = false;
    float HideCurtime2 = 0;

    // A currency icon flying to `target`, or to the HUD's end point of the kind when none.
    void IsStart(RestId id, engine::Transform* target, int index);
    // A manager card that bursts out and fades.
    void IsStart(int workerId);

    void Update() override;

    static std::vector<Vantor::WidgetDecl> Widgets();

private:
    void Bind();
    void Burst();
    void Arrive();
    void Back();

    bool bound_ = false;
    int index_ = 0;
    RestId flying_ = RestId::gold;
};
