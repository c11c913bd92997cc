#pragma once
// The fight's results: victory (Battle_Success_Panel: one chance spent, the level advanced, the
// won level's rewards once or twice by an advert), defeat (Battle_Fail_Panel), and the chance
// refill (Battle_BuyBattle_Panel: five chances for 10 gems or an advert).
#include <vector>

#include "battle/Battle_RewardLayout_Item.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class Battle_Success_PanelData : public UIDataBase {};
class Battle_Fail_PanelData : public UIDataBase {};
class Battle_BuyBattle_PanelData : public UIDataBase {};

class Battle_Success_Panel : public UIBase {
public:
    Battle_Success_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    // Pays every reward × multiple, once per show, then closes.
    void GetReward(int multiple);
    // The level after a win: the next level, the next map after 50, the last map stays.
    static void AdvanceLevel();

    std::vector<Battle_RewardLayout_Item> rewardItems;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void OnDouble();
    engine::Handle<engine::ui::Text> Double_Text;
    bool paid_ = false;
    uint64_t advert_ = 0;  // the advert asked for the double, while it runs
};

class Battle_Fail_Panel : public UIBase {
public:
    Battle_Fail_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
};

class Battle_BuyBattle_Panel : public UIBase {
public:
    Battle_BuyBattle_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    static constexpr int kPrice = 10;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void OnGems();
    engine::Handle<engine::ui::Button> WatchAD_btn, Diamond_btn;
    engine::Handle<engine::ui::Text> DiamondAmount_Text;
};
