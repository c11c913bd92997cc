#pragma once
// The battle screen (Battle_Main_Panel): the nine-node level path, the level's goods and boss
// requests, the team with its power and property totals, the rewards, the join state with its
// countdown, and the offline ring. Its refreshes are what the battle timer, the results, the
// chance refill, the team cards and the developer buttons call.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Battle_RewardLayout_Item.h"
#include "battle/IBattleMainPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class Battle_MgrLayout_Item;

class Battle_Main_PanelData : public UIDataBase {};

struct BattleBossRequestEntry {
    int propertyID = 0;
    int requestAmount = 0;
};

class Battle_Main_Panel : public UIBase, public IBattleMainPanel {
public:
    static std::vector<Vantor::WidgetDecl> Widgets();

    // IBattleMainPanel
    bool Exists() override { return true; }
    bool IsShow() override;
    void FlashOfflineProgress(float rate) override;
    void FlashJoinState() override;
    void ShowJoinCountDown(bool show) override;
    void FlashJoinCountDown() override;
    void FlashLevelInfo() override;
    bool IsBossRequestUnmet() override;

    void FlashFirePower();
    void FlashLevelRequest();
    void OnJoinClick();
    void OnMgrDrop(Battle_MgrLayout_Item* card);
    void OnMgrLevelUp() override;
    void FlashTeamOrder();
    void OnSlotMgrOn(int mgrID);
    void OnSlotMgrOff(int mgrID);
    engine::ui::Button* Guide_GetMgrSlotBtn();
    engine::ui::Button* Guide_GetJoinBtn() { return Join_Btn.get(); }

    // The label and look of node i, as the path shows them ("1-5 boss", "2-3 lock" ...).
    std::string NodeLook(int i) const;

    std::vector<BattleBossRequestEntry> bossRequestList;
    std::vector<Battle_MgrLayout_Item*> mgrItemList;
    int myFirePower = 0;
    bool isBossLevel = false;
    int64_t goodsRequest = 0;
    std::vector<float> levelPosXList;
    std::vector<int> requestCounts = std::vector<int>(4, 0);  // the team's property totals
    engine::Color metColor{0.33f, 1, 0.1535f, 1};
    engine::Color unmetColor{0.9725f, 0.1921f, 0.0078f, 1};

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void OnDestroy() override;

private:
    struct LevelNode {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::ui::Text> text;
        engine::Handle<engine::GameObject> looks[5];  // passed, normal, boss, normal lock, boss lock
        int nodeLevel = 0;
    };
    struct PropertyItem {
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> name, value;
    };
    struct BossView {
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> name, amount;
    };
    void FlashLevelPath();
    void FlashMarker();
    void FlashGoods();
    void FlashBackground();
    void FlashTeamCards();
    void FlashProperty();
    void FlashRewards();
    void FlashOfflineAmount();
    int TeamTotal(int property) const;

    std::vector<LevelNode> levels_;
    std::vector<engine::Handle<engine::GameObject>> goods_;
    std::vector<PropertyItem> properties_;
    std::vector<BossView> boss_;
    std::vector<Battle_RewardLayout_Item> rewards_;
    std::vector<engine::Handle<engine::GameObject>> stages_;
    engine::Handle<engine::ui::Text> GoodsRequest_Text, FirePower_Text, JoinCount_Text, DownTime_Text, OfflineAmount_Text;
    engine::Handle<engine::ui::Image> Level_BG_img, OfflineFill_img;
    engine::Handle<engine::GameObject> Marker, BossRequest_obj, DownTime_obj, TurnLine;
    engine::Handle<engine::ui::Button> Join_Btn, RedJoin_Btn, GreyJoin_Btn;
};
