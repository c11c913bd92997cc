#pragma once
// The amount label that pops up with a reward's flying icons: the currency's icon and the
// amount. Its own fade takes the group's alpha to 0, and then it goes back to its pool.
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"
#include "player/GatewayEnums.h"

class AddResAnim : public engine::Component {
public:
    AddResAnim() { SetFrameHooks(true, false, false); }

    static constexpr const char* kPoolName = "ResText_Obj";
    // The label's own animation: it stays a moment, then fades.
    static constexpr float kStayTime = 0.9f;
    static constexpr float kFadeTime = 0.5f;

    engine::Handle<engine::ui::Image> iocn_img;
    engine::Handle<engine::ui::Text> num_Text;
    engine::Handle<engine::ui::CanvasGroup> alpha;
    bool begin = false;

    void OnInit(RestId id, const engine::BigInteger& num);
    void OnInit_clip(int workerId, int count);

    void Update() override;

    static std::vector<Vantor::WidgetDecl> Widgets();

private:
    void Bind();
    void Play();
    bool bound_ = false;
};
