#pragma once
// The rows of the store list: StoreItem (a gem, gold or fruit pack), StoreVIPItem (the
// advert-free and manager goods, which open the single-offer page), HolidayGiftPack (a gift pack
// with its discount tag) and BoxItem (a reward box; the first is free on a timer). Each row's
// type or index is a field its layout sets; the store refreshes every row when it shows its list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/PanelLayout.h"
#include "player/GatewayEnums.h"

namespace engine::ui {
class Text;
class Button;
class Image;
}  // namespace engine::ui
class ComButton;
class StorePanel;
struct Box_PropertyBase;

class StoreItem : public engine::Component {
public:
    StoreItem() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(StorePanel* panel);
    void FlashItem();
    void OnClick();

    StoreType storeType = StoreType::S_jewel_1;
    bool init = false;
    StorePanel* storePanel = nullptr;
    engine::ui::Text* boxName_text = nullptr;
    engine::ui::Text* dec_text = nullptr;
    engine::ui::Text* Click_text = nullptr;
    engine::ui::Button* Click_btn = nullptr;
    engine::ui::Button* open_btn = nullptr;
    engine::ui::Text* shouchong_text = nullptr;
    engine::ui::Text* shoutongNum_text = nullptr;
    engine::ui::Text* first_text = nullptr;

private:
    void SetUp();
    int Kind() const;  // 0 gems, 1 fruit, 2 gold, -1 other
};

class StoreVIPItem : public engine::Component {
public:
    StoreVIPItem() { SetFrameHooks(true, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(StorePanel* panel);
    void FlashItem();
    void Update() override;

    StoreType storeType = StoreType::S_FreeAds;
    StorePanel* storePanel = nullptr;
    bool beginDownTime = false;
    engine::ui::Text* name_text = nullptr;
    engine::ui::Text* dec2_text = nullptr;
    engine::ui::Text* price_text = nullptr;
    ComButton* Click_btn = nullptr;
    engine::GameObject* weekTime_obj = nullptr;
    engine::ui::Text* weekTime_text = nullptr;
};

class HolidayGiftPack : public engine::Component {
public:
    HolidayGiftPack() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    static constexpr int kAwardLines = 5;
    void Bind(StorePanel* panel);
    void FlashItem();
    void OnClick();
    // Copies the shown lines into the goods-received pop-up's texts (third may be null).
    void GetGoldString(engine::ui::Text* first, engine::ui::Text* second, engine::ui::Text* third) const;

    StoreType storeType = StoreType::S_Gift1;
    float discount = 1.f;
    StorePanel* storePanel = nullptr;
    engine::ui::Button* openBtn = nullptr;
    engine::ui::Text* price1_text = nullptr;
    engine::ui::Text* price2_text = nullptr;
    engine::ui::Text* starterKit_text = nullptr;
    std::vector<engine::ui::Text*> award_text;
    engine::ui::Text* Promotion_text = nullptr;
    engine::ui::Image* giftWorkerIcon_img = nullptr;
};

class BoxItem : public engine::Component {
public:
    BoxItem() { SetFrameHooks(true, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(StorePanel* panel);
    void FlashItem(int index);
    void OnClick();
    void Update() override;
    // T of the free-box cycle in seconds (the table's hours, 2 h with advert freedom).
    static int FreeCycleSeconds();

    int index = 0;
    bool beginDown = false;
    StorePanel* storePanel = nullptr;
    engine::ui::Text* headText = nullptr;
    engine::ui::Text* decText = nullptr;
    engine::ui::Text* btnText = nullptr;
    engine::ui::Image* openBtn_render = nullptr;
    engine::ui::Button* openBtn_click = nullptr;
    engine::GameObject* ads_obj = nullptr;
    engine::GameObject* jewel_obj = nullptr;
    engine::ui::Button* openBtn2_click = nullptr;
    engine::ui::Text* openBtn2_text = nullptr;

private:
    void OpenBox();
    int RankingTickets() const;
    bool FreeReset();  // the step-2 text and reset; true when the countdown should run
};

// The store-list row of the daily gift: once a day an advert brings gems and gold.
class DailyGiftPack : public engine::Component {
public:
    DailyGiftPack() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(StorePanel* panel);
    void FlashItem();
    void OnClick();
    // Available once a calendar day (whole dates compared).
    static bool IsAvailable();

    bool init = false;
    engine::ui::Button* shopbtn = nullptr;
    ComButton* openBtn = nullptr;
    engine::ui::Text* btn_text = nullptr;
    engine::ui::Text* name_text = nullptr;
    engine::GameObject* ad_obj = nullptr;
};
