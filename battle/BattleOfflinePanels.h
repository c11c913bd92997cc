#pragma once
// The battle offline reward (Battle_Offline_Panel) and the fight's quit notice
// (Battle_Notice_Panel).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class Battle_Offline_PanelData : public UIDataBase {};

class Battle_Offline_Panel : public UIBase {
public:
    Battle_Offline_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    // Pays what the time away earned, resets the time and closes.
    void OnCloseClick();

    int rewardID = 0;
    int rewardAmount = 0;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    engine::Handle<engine::ui::Text> OfflineTime_Text, CurReward_Text, NextReward_Text, ProgramFill_Text,
        RewardAmount_Text;
    engine::Handle<engine::ui::Image> RewardIcon_img, CurRewarIcon_img, NextRewarIcon_img, ProgramFill_img;
    engine::Handle<engine::GameObject> CurentTimerBG_Trans;
};

class Battle_Notice_PanelData : public UIDataBase {
public:
    explicit Battle_Notice_PanelData(std::string s = {}) : noticeStr(std::move(s)) {}
    std::string noticeStr;
};

class Battle_Notice_Panel : public UIBase {
public:
    Battle_Notice_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    // Quits the fight: one chance spent, the fight hidden, the mall's music and HUD back.
    void Sure();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    engine::Handle<engine::ui::Text> Nitice_Text;
    bool quitting_ = false;
};
