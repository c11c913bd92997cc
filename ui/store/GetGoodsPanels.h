#pragma once
// What a store purchase granted (StorePanel_GetGoods), and the purchase waiting screen
// (PurchaseLoading_Panel), whose cancel button appears after 25 s. The billing service's hooks
// for the waiting screen do nothing, so it opens only from the developer key.
#include <functional>
#include <vector>

#include "engine/core/Scheduler.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"

namespace engine::ui {
class Text;
class Button;
class Image;
}  // namespace engine::ui

class GetGoodsPanelData : public UIDataBase {
public:
    GetGoodsPanelData(StoreType g, std::function<void()> close) : goods(g), closeEvent(std::move(close)) {}
    StoreType goods;
    std::function<void()> closeEvent;
};

class StorePanel_GetGoods : public UIBase {
public:
    StorePanel_GetGoods() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

    std::shared_ptr<GetGoodsPanelData> mPanelData;
    // The gem pack sprites ("StoreIcon"), one per pack.
    static inline const std::vector<std::string> kIcons = {"jewel_1", "jewel_2", "jewel_3", "jewel_4", "jewel_5"};
    std::vector<std::string> icons = kIcons;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void OnClose();
    engine::ui::Button* Close_btn = nullptr;
    engine::ui::Button* Buy_btn = nullptr;
    engine::ui::Text* Buy_Text = nullptr;
    engine::ui::Text* Head_Text = nullptr;
    engine::ui::Image* Icon_img = nullptr;
    engine::GameObject* iconBG = nullptr;
    engine::ui::Text* jewelCount_Text = nullptr;
    engine::GameObject* FreeAds_obj = nullptr;
    engine::GameObject* Offline_obj = nullptr;
    engine::GameObject* gift3bg_obj = nullptr;
    engine::GameObject* Gift_obj[3] = {};
    engine::ui::Text* GiftJewel[3] = {};
    engine::ui::Text* GiftGold[3] = {};
    engine::ui::Text* GiftBook[3] = {};
    engine::GameObject* gift3Anim_obj = nullptr;
};

class PurchaseLoading_PanelData : public UIDataBase {};

class PurchaseLoading_Panel : public UIBase {
public:
    PurchaseLoading_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();
    float closeTimer = 25.f;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    engine::ui::Text* Title_Text = nullptr;
    engine::ui::Button* Cancle_btn = nullptr;
    engine::ui::Text* Cancle_Text = nullptr;
    engine::Scheduler::TimerId laterShowBtnWFS = 0;
};
