#pragma once
// The staff slots of the food court and the toilets, as their panels embed them:
//   workerSceneBtn        a button over a staff post in the scene (level, or "next to hire");
//   StoreRoomPanel_Worker the popup of one slot with its hire or upgrade button;
//   RightWorkerItem       an entry of the side staff list (StoreRoomPanel_Right).
// None keeps state of its own: levels live in the room's record and every change is booked
// through the gateway (FacilityRules::TapSlot).
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "ui/rooms/FacilityRules.h"
#include "ui/rooms/RoomsUi.h"
#include "ui/rooms/WorkerTab.h"

enum class WorkerType : int32_t;
class StoreRoomPanel;
namespace Vantor {
class ClassRoomSave;
}

// What the staff components ask of the panel that embeds them.
struct IStaffOwner {
    virtual ~IStaffOwner() = default;
    virtual RoomType Kind() const = 0;
    virtual void ShowUI() = 0;
    virtual void ShowBtn() = 0;
    virtual void ShowWorkerPanel(WorkerType kind, int slot) = 0;
};

class workerSceneBtn {
public:
    static std::vector<Vantor::WidgetDecl> Widgets(const std::string& path);
    void Bind(Vantor::PanelBinder& b, const std::string& path, IStaffOwner* owner);
    void OnInit(const FacilityRules::Record& record, WorkerType kind, int slot);
    // Follows its post in the scene (once a frame while the panel shows).
    void Follow();

    RoomsUi::ComButtonH Com_Btn;
    RoomsUi::ObjectH root, waitUnlock_obj;
    RoomsUi::TextH lv_text;
    WorkerType workerType{};
    int index = 0;
    RoomType roomType = RoomType::canteen;
    bool follows = false;   // a followed point is set
    bool moveGroup = false; // the toilets' first-chapter group: slot 0 moves its grandparent

private:
    IStaffOwner* owner_ = nullptr;
};

class StoreRoomPanel_Worker {
public:
    static std::vector<Vantor::WidgetDecl> Widgets(const std::string& path);
    void Bind(Vantor::PanelBinder& b, const std::string& path, IStaffOwner* owner);
    void OnShow(const FacilityRules::Record& record, WorkerType kind, int slot);
    void Show(bool on);
    bool IsShown() const { return RoomsUi::Shown(root); }
    // The hire or upgrade tap.
    void UpOrUnlockWorker();

    RoomsUi::ObjectH root, skill1Arrow_obj, skill2Arrow_obj;
    RoomsUi::TextH Title_Text, lv_Text, dec_Text, skill1CurNum_Text, skill1NewNum_Text, skill2CurNum_Text, skill2NewNum_Text,
        upBtn_text, upBtnNum_text;
    RoomsUi::ComButtonH up_Nbtn, iconBg_nbtn;
    RoomsUi::ButtonH upGoldIcon, skill2Icon_btn;
    RoomsUi::ImageH icon_img;
    FacilityRules::Record record;
    WorkerType workerType{};
    int index = 0;

private:
    IStaffOwner* owner_ = nullptr;
};

class StoreRoomPanel_Right;

class RightWorkerItem {
public:
    static std::vector<Vantor::WidgetDecl> Widgets(const std::string& path);
    void Bind(Vantor::PanelBinder& b, const std::string& path, StoreRoomPanel_Right* list);
    void OnShow(const FacilityRules::Record& record, WorkerType kind, int slot);
    void UpOrUnlockWorker();

    RoomsUi::ObjectH root, levelGroup, lock_obj, skill1Arrow_obj, skill2Arrow_obj;
    RoomsUi::TextH lv_Text, name_Text, skill1CurNum_Text, skill1NewNum_Text, skill2CurNum_Text, skill2NewNum_Text, upBtn_text,
        upBtnNum_text, lockText;
    RoomsUi::ComButtonH up_Nbtn, iconBg_btn;
    RoomsUi::ButtonH upGoldIcon_btn, skill2Icon_btn;
    RoomsUi::ImageH icon_img;
    FacilityRules::Record record;
    WorkerType workerType{};
    int index = 0;

private:
    StoreRoomPanel_Right* list_ = nullptr;
};

// The side staff list. A facility panel's form has two entries (slots 0 and 1) and the effects
// they play; the shop room panel's form lists the cards of the managers that belong to the room.
// Its header comes in two layouts; the developer switch roomUiPlan2 picks the second.
class StoreRoomPanel_Right {
public:
    static constexpr int kItems = 2;
    static constexpr int kTabs = 2;
    static std::vector<Vantor::WidgetDecl> Widgets(const std::string& path);
    static std::vector<Vantor::WidgetDecl> ShopWidgets(const std::string& path);
    void Bind(Vantor::PanelBinder& b, const std::string& path, IStaffOwner* owner);
    void BindShop(Vantor::PanelBinder& b, const std::string& path, StoreRoomPanel* panel);
    void ShowUI(const FacilityRules::Record& record);
    // The shop-room form: the room's name and icon, one card per manager of the room the player
    // owns (the other cards hidden).
    void ShowUI(const Vantor::ClassRoomSave& room, StoreRoomPanel* panel);
    void Show(bool on) { RoomsUi::Display(root, on); }
    bool IsShown() const { return RoomsUi::Shown(root); }
    // The name buttons: the list closes and the panel it was filled for refreshes.
    void Close();

    RightWorkerItem rightWorkerItem[kItems];
    WorkerTab workerTab[kTabs];
    RoomsUi::ParticleH waiterUp_eff, waiterUnlock_eff;
    RoomsUi::ObjectH root, plan1_obj, plan2_obj;
    RoomsUi::TextH shopName_Text, shopName3_Text;
    RoomsUi::ImageH roomIconRight_img, roomIconRight3_img;
    IStaffOwner* owner = nullptr;
    StoreRoomPanel* classRoomPanel = nullptr;

private:
    static std::vector<Vantor::WidgetDecl> HeaderWidgets(const std::string& path);
    void BindHeader(Vantor::PanelBinder& b, const std::string& path);
};
