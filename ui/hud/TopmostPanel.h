#pragma once
// The top bar: this chapter's gold and mall stars, the player's jewels and gold bricks, the
// shortcuts into the store and the star screen, and the revenue read-out. The brick counter
// slides in while any panel that spends bricks is open (a count of open requests).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"
#include "ui/IScreens.h"

class TopmostPanel : public UIBase, public ITopmostPanel {
public:
    TopmostPanel();

    // ITopmostPanel
    void SetGold() override;
    void SetJewel() override;
    void SetgoldBrick() override;
    void SetStar() override;

    bool GetAddResEndPos(RestId id, engine::Vector3& pos);
    // The display a flying icon of this kind ends on; none for kinds the bar does not show.
    engine::Transform* GetAddResEndTrans(RestId id);
    void ShowGoldBrick() override;
    void HideGoldBrick() override;
    void ShowGoldBrick_EffPos();
    void HideGoldBrick_EffPos();

    // The live top bar, if it has been created.
    static TopmostPanel* Live();

    int showGoldBrickCount = 0;
    int starEffPlays = 0;        // times the star particle was asked to play
    int goldBrickRefreshes = 0;  // times the brick counters were written

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    void Store(StoreType section);
    void SlideBrick(float x, float time);

    engine::Handle<engine::ui::Text> GoldCount_Text, StarCount_Text, Jewel_text, goldBrick_text, goldBrick2_text,
        Revenue_Text, Revenue2_Text;
    engine::Handle<engine::GameObject> goldBrick_trans, goldBrick2_trans, Revenue_obj, jewel_btn, goldBrick_btn;
};
