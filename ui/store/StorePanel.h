#pragma once
// The in-game store: a single-offer page for the advert-free item and the offline manager, and
// the list page with its sections (gift packs, VIP goods, gems, boxes, the daily gift, gold and
// fruit). It starts purchases through the store front end, grants what was bought when the
// billing service reports success, and shows the goods-received pop-up. Opened from any screen
// with a StorePanelData naming the page or section.
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"
#include "services/IAPMgr.h"

namespace engine::ui {
class Text;
class Button;
class Image;
class HorizontalLayoutGroup;
}  // namespace engine::ui
class ComButton;
class PanelTextData;
class StoreItem;
class StoreVIPItem;
class HolidayGiftPack;
class BoxItem;
class DailyGiftPack;
struct StoreMgr_PropertyBase;

class StorePanelData : public UIDataBase {
public:
    explicit StorePanelData(StoreType t = StoreType::S_FreeAds, std::function<void()> close = nullptr)
        : storeType(t), closeEvent(std::move(close)) {}
    StoreType storeType;
    std::function<void()> closeEvent;
    // "storeType=S_Gift1"; the callback has no words.
    std::string ToText() const override;
    // storeType by name (S_FreeAds .. _null) or number; S_FreeAds when absent.
    static std::shared_ptr<StorePanelData> FromText(const PanelTextData& text);
};

class StorePanel : public UIBase {
public:
    StorePanel();

    static std::vector<Vantor::WidgetDecl> Widgets();

    void ShowStoreUI(StoreType t);
    void ClickJewel(StoreType t);
    bool BuyGoods_succed(const PurchaseEventArgs& e);
    void BuyGoods_fail(const Product* product, PurchaseFailureReason reason);
    engine::ui::Button* Guide_GetUI();
    void SetWorkerMsgName_Text(int id);
    void OpenGiftBagMsg(int index);
    // The success and failure callbacks every purchase the store starts uses.
    IAPMgr::SuccessFunc SuccessCallback();
    IAPMgr::FailAction FailCallback();

    // The remaining weekly advert-free time: "3D5H", "2D", "45Min", "59S".
    static std::string WeekTimeText(int seconds);
    // Seconds left of the weekly advert-free item.
    static int WeekSecondsLeft();

    StoreType storeType = StoreType::S_FreeAds;
    std::shared_ptr<StorePanelData> mPanelData;
    bool haveFreeAds_Week = false;
    float clickBtnTime = -1000.f;
    bool beginDownTime = false;

    // The rows, in editor order.
    std::vector<StoreItem*> jewelItemArr;
    std::vector<StoreVIPItem*> StoreVIPItemArr;
    std::vector<BoxItem*> BoxItemArr;
    DailyGiftPack* dailyGiftPack = nullptr;
    HolidayGiftPack* holidayGiftPack = nullptr;
    HolidayGiftPack* holidayGiftPack2 = nullptr;
    HolidayGiftPack* holidayGiftPack3 = nullptr;

    void Update() override;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void SetText();
    void FillWeekTime();
    void ScrollTo(engine::GameObject* section);
    void OnClose();
    void OnBuy1();
    void OnBuy2();
    void OnSection(int n);
    void ShowGetGoods(StoreType goods);
    bool GiftBought(int flag);

    engine::GameObject* Store1_obj = nullptr;
    engine::GameObject* Store2_obj = nullptr;
    engine::Transform* Group_rtrans = nullptr;
    engine::GameObject* gift1_obj = nullptr;
    engine::GameObject* gift2_obj = nullptr;
    engine::GameObject* gift3_obj = nullptr;
    engine::GameObject* vip_obj = nullptr;
    engine::GameObject* jewel_obj = nullptr;
    engine::GameObject* box_obj = nullptr;
    engine::GameObject* DailyGift_obj = nullptr;
    engine::GameObject* gold_obj = nullptr;
    engine::GameObject* fruit_obj = nullptr;
    std::vector<engine::ui::Button*> downBtns;
    engine::ui::HorizontalLayoutGroup* downBtn_HorizLayout = nullptr;
    engine::GameObject* FreeAds_obj = nullptr;
    engine::GameObject* offline_obj = nullptr;
    engine::GameObject* freeAdsIcon_obj = nullptr;
    engine::GameObject* TimeIcon_obj = nullptr;
    engine::GameObject* moneyIcon_obj = nullptr;
    engine::ui::Text* Head_Text = nullptr;
    engine::ui::Text* DesHead_Text = nullptr;
    engine::ui::Text* Des1_Text = nullptr;
    engine::ui::Text* Des2_Text = nullptr;
    engine::ui::Text* Des3_Text = nullptr;
    ComButton* Buy1_Nbtn = nullptr;
    engine::ui::Text* Buy1_Text = nullptr;
    engine::GameObject* Buy1BtnDes1_obj = nullptr;
    engine::ui::Text* BuyBtnDes1_Text = nullptr;
    ComButton* Buy2_Nbtn = nullptr;
    engine::ui::Text* Buy2_Text = nullptr;
    engine::GameObject* Discount_obj = nullptr;
    engine::GameObject* Gift2Msg_obj = nullptr;
    engine::ui::Text* gift2Title_Text = nullptr;
    std::vector<engine::ui::Text*> gift2Skill_Text;      // 1..6
    std::vector<engine::ui::Image*> gift2Skillicon_img;  // 1..3
    engine::GameObject* WorkerMsg_obj = nullptr;
    engine::ui::Text* WorkerMsgName_Text = nullptr;
    engine::ui::Button* Close_btn = nullptr;
};
