#pragma once
// The resource-effect panel: the amount label and fifteen icons flying to the HUD's display of
// their kind, or the balloon that flies to the speed-up indicator. It keeps a list of the
// effects it started, which the console and tests read back.
#include <optional>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Transform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"

class GoldEffPanelData : public UIDataBase {};

class GetResEffPanel : public UIBase {
public:
    GetResEffPanel();

    static constexpr int kIconCount = 15;
    static constexpr float kBalloonPause = 0.8f;
    static constexpr float kBalloonFlight = 1.0f;

    struct Effect {
        RestId id = RestId::gold;
        std::optional<engine::BigInteger> amount;  // the amount label, when one is shown
        int icons = 0;                             // flying icons started
        bool balloon = false;
    };

    void SetEffShow(RestId id, const engine::BigInteger& num);
    void SetEffShow(RestId id);
    void SetClipEffShow(int id, int num);
    void PlayEff(RestId id);

    std::vector<Effect> effects;
    std::shared_ptr<GoldEffPanelData> mPanelData;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    void Front();
    void StartIcons(RestId id);
    engine::Transform* Spawn(const char* pool, engine::Transform* parent);

    engine::Handle<engine::Transform> center_trans, Num_trans, Touch_trans;
    engine::Handle<engine::GameObject> Touch_obj;
    engine::Handle<engine::ui::UIParticleSystem> gold_eff, jewel_eff, star_eff;
};
