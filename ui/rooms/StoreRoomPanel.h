#pragma once
// The shop room panel: one shop of this mall with its level (every tenth level a stage advance
// behind a star gate), customer capacity, service time and manager. Level and service-time
// prices carry the tech tree's discount (price factor f); every handler checks its own limits
// before it spends, so a held (repeating) or scripted press never pays for nothing.
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "tables/ShoppingTime.h"
#include "tables/StoreAreaBasic.h"
#include "tables/StoreAreaStage.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "ui/rooms/RoomsUi.h"
#include "ui/rooms/StaffSlots.h"

class AutoShow;
namespace Vantor {
class ClassRoomSave;
class WorkerSave;
}
enum class WorkerType : int32_t;

class PanelTextData;

class StoreRoomPanelData : public UIDataBase {
public:
    explicit StoreRoomPanelData(int i) : index(i) {}
    int index = 0;
    // "index=1".
    std::string ToText() const override { return "index=" + std::to_string(index); }
    // index; the first shop when absent.
    static std::shared_ptr<StoreRoomPanelData> FromText(const PanelTextData& text);
};

class StoreRoomPanel : public UIBase {
public:
    static constexpr int kSeats = 8;  // seat buttons in the layout (the most any shop offers)
    StoreRoomPanel();

    void ShowUI();
    void ChangeWorker(const Vantor::WorkerSave& worker);
    void ShowWorkerPanel(WorkerType, int) {}
    engine::ui::Button* Guide_GetUI1();
    engine::ui::Button* Guide_GetUI2();
    engine::ui::Button* Guide_GetUI3() { return ClickWorker_btn.get(); }
    engine::ui::Button* Guide_GetUI4() { return ClickWorker_btn.get(); }
    void Guide_SetUpBtnText(engine::ui::Text* upText, engine::ui::Text* numText);

    // The three upgrades (also what their buttons do); false when nothing was bought.
    bool UpRoomEvent();
    bool UpCustomersNum();
    bool UpRoomTime();

    // Price factor of level and service-time upgrades: 1 - tech discount %.
    static float PriceFactor();
    // Stage of a level: level / 10, level 100 in stage 9.
    static int Stage(int roomLevel) { return roomLevel >= 100 ? 9 : roomLevel / 10; }
    // Grants the first service-time milestone the level has reached and not yet been paid, at
    // most one per call (flags created when missing); returns the stars granted.
    static int GrantTimeMilestones(Vantor::ClassRoomSave& save, int maxLevel, int starsEach);

    std::shared_ptr<StoreRoomPanelData> mPanelData;
    std::shared_ptr<Vantor::ClassRoomSave> roomSave;
    StoreAreaBasic_PropertyBase ShopRoomBasic_Proper;
    StoreAreaStage_PropertyBase ShopRoomStage_Proper;
    ShoppingTime_PropertyBase shopRoomTime_Proper;
    const Worker_PropertyBase* worker_proper = nullptr;
    std::shared_ptr<Vantor::WorkerSave> workerSave;
    WorkerLevel_PropertyBase workerLevel_proper;
    int loadedSkeletonId = 0;
    float curtime = 0;
    // The side list in its shop-room form: the cards of the room's managers, each assigning its
    // manager here; opened by WorkerList_btn.
    StoreRoomPanel_Right classRoomRightPanel;
    void ShowWorkerList();

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    int Index() const { return mPanelData ? mPanelData->index : 0; }
    void LevelBlock();
    void SeatBlock();
    void TimeBlock();
    void WorkerBlock();
    void ButtonsBlock();
    void CapacityButton();
    void TimeButton();
    void LevelButton();
    bool WorkerAreaShown() const;
    void ToggleWorkerArea();
    void ShowDetails();
    void OpenWorker();
    bool coversHud_ = false;

    RoomsUi::TextH shopName3_Text, shopLvName_Text, shopLvDec_Text, Level_Text, income_Text, price_text, successRate_text,
        sitName_Text, time_Text, UpTimeNum_text, UpRoom_text, UpRoomGold_text, customersNumUpGoldNum_text, star_Text,
        wokerlv_Text, mainUISkillName_Text, mainUISkill_Text, incomeUp_Text;
    RoomsUi::ImageH icon_img, roomIcon3_img, LevFilled_Img, timeFill_img, mainUISkill_img, LockWokre_img;
    RoomsUi::ComButtonH UpRoom_Nbtn, customersNum_Nbtn, TimeUp_Nbtn;
    RoomsUi::ButtonH Close_btn, msg_btn, Icon_btn, ClickWorker_btn, workerHide_btn;
    std::vector<RoomsUi::ButtonH> sitBtnArr;
    RoomsUi::ObjectH incomeGroup, star_obj, workericonbg_obj, workerLock_obj, CanUseWorkerTips_obj, LeftPanel_obj,
        incomeUp_obj, incomeArrowUp_obj, incomeArrowDown_obj, workerArea, btnicon_trans, sitGridLayout, upLvEffHolder,
        upTimeEffHolder;
    engine::Handle<engine::ui::SkeletonGraphic> workerSpine;
    engine::Handle<AutoShow> workerAutoShow;
    RoomsUi::ParticleH upLvEff, upLv2Eff, unlockSitEff, upTimeEff;
};

class ClassRoomDetailsPanelData : public UIDataBase {
public:
    explicit ClassRoomDetailsPanelData(std::shared_ptr<Vantor::ClassRoomSave> s) : roomSave(std::move(s)) {}
    std::shared_ptr<Vantor::ClassRoomSave> roomSave;
};

// The shop's details: revenue with the boosts, success rate, stars from its stages, one row per
// stage.
class StoreRoomPanel_Details : public UIBase {
public:
    static constexpr int kRows = 10;
    StoreRoomPanel_Details() { uiLevel = Vantor::UILevel::Dialog; }
    std::shared_ptr<Vantor::ClassRoomSave> roomSave;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    RoomsUi::TextH prob1_Text, prob2_Text, prob3_Text;
    std::vector<engine::GameObject*> rows;
};
