#pragma once
// The food court and the toilets panels: a row of ten stalls (fixtures) of which one is chosen,
// its detail with one unlock-or-upgrade button, the seat button and the service-time button,
// all refreshed on every gold change while the panel is open; plus the scene staff buttons, the
// staff popup and the side staff list. The two panels differ only in their tables, record and
// limits (FacilityRules) and in a few texts and hints.
#include <string>
#include <vector>

#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "ui/rooms/FacilityRules.h"
#include "ui/rooms/RoomsUi.h"
#include "ui/rooms/StaffSlots.h"

class AutoShow;

class FacilityPanelBase;

// One stall (fixture) entry of the row: CanteenItem in the food court, ToiletsItem in the toilets.
class FacilityItem {
public:
    void Bind(Vantor::PanelBinder& b, const std::string& path, FacilityPanelBase* panel);
    void OnInit(const FacilityRules::Record& record, int index);
    void CheckBtn(int chosen);
    void SetChose(bool) {}
    void Tap();

    int index = 0;
    bool guide = false;
    FacilityRules::Record roomSave;
    FacilityRules::PropRow CanteenUp_Proper;
    RoomsUi::ObjectH root, up_obj, lv_obj, canUnlock_obj, lovkIcon_obj, choose_obj, max_obj;
    RoomsUi::ImageH icon_img, lock_obj;
    RoomsUi::TextH lv_text;
    RoomsUi::ButtonH choose_btn;

private:
    FacilityPanelBase* panel_ = nullptr;
};
using CanteenItem = FacilityItem;
using ToiletsItem = FacilityItem;

class FacilityPanelBase : public UIBase, public GoldChangeListener, public IStaffOwner {
public:
    static constexpr int kItems = 10;
    static constexpr int kSeatIcons = 10;
    static constexpr int kSalesButtons = 4;
    explicit FacilityPanelBase(RoomType kind);

    // IStaffOwner
    RoomType Kind() const override { return kind_; }
    void ShowUI() override;
    void ShowBtn() override;
    void ShowWorkerPanel(WorkerType kind, int slot) override;
    void OnGameGoldChange() override { ShowBtn(); }

    void ShowSitLevel();
    void ShowTimeLevel();
    void ChooseItem(int index);
    void SetTaskTips();
    // The three buttons; false when nothing was bought.
    bool UnlockPorp();
    bool UnlockSit();
    bool UpTime();

    FacilityRules::Record roomSave;
    int curChooseIndex = 0;
    FacilityRules::PropRow CanteenUp_Proper, nextUp_Proper;
    FacilityItem propList[kItems];
    workerSceneBtn cashier_SceneBtn[1];
    workerSceneBtn sales_SceneBtn[kSalesButtons];
    StoreRoomPanel_Worker workerPanel;
    StoreRoomPanel_Right classRoomRightPanel;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    bool Canteen() const { return kind_ == RoomType::canteen; }
    void FadeStaff();
    bool coversHud_ = false;

    RoomType kind_;
    float hintIn_ = -1;
    RoomsUi::TextH tapNum1_text, Lv_Text, Name_Text, Dec_Text, tabGoldNum_Text, UpSit_text, UpSitGold_text, upStarNum1_Text,
        upStarNum2_Text, sitCount_Text, UnlockSitGold_text, UpTimeGold_text, Time_text, title1_Text, title3_Text;
    RoomsUi::ImageH icon_img, chapter1Icon_img, TimeFilled_img;
    RoomsUi::ComButtonH UpSit_Nbtn, UnlockSit_Nbtn, UpTime_Nbtn;
    RoomsUi::ObjectH starGroup, SitIconLayout_trans, salesGroup1, salesGroup2, upTimeEffHolder, upEffHolder;
    std::vector<RoomsUi::ObjectH> SitIconList;
    engine::Handle<AutoShow> AutoShow_workerUiParent;
    RoomsUi::ParticleH unlockSitEff, upTimeEff, unlockEff, upEff;
};

class CanteenPanelData : public UIDataBase {};
class ToiletsPanelData : public UIDataBase {};

class FoodCourtPanel : public FacilityPanelBase {
public:
    FoodCourtPanel() : FacilityPanelBase(RoomType::canteen) {}
    static std::vector<Vantor::WidgetDecl> Widgets() { return FacilityPanelBase::Widgets(); }
};

class ToiletsPanel : public FacilityPanelBase {
public:
    ToiletsPanel() : FacilityPanelBase(RoomType::Wc) {}
    void setTaskTips() { SetTaskTips(); }
    static std::vector<Vantor::WidgetDecl> Widgets() { return FacilityPanelBase::Widgets(); }
};
