#pragma once
// The HUD's button bar over the mall: the way into every other screen, with the red dots that
// say something can be done there, the advert-event buttons, the special-event button and the
// arrows that follow a lazy worker or a thief. Other subsystems reach it through IMainMenuPanel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"
#include "ui/IScreens.h"

class AdsEventPanel_LeftData;
class FollowArrowUI;
class MainMenuPanelData : public UIDataBase {};

class MainMenuPanel : public UIBase, public IMainMenuPanel {
public:
    MainMenuPanel();
    static constexpr int kLazyArrows = 3;

    // IMainMenuPanel
    void CheckRanking() override;
    void CheckCombatUnlock() override;
    void CheckGiftBagBtn() override;
    void BeginSpecialEvent(bool isGameBegin) override;
    void WaitReceiveAward(bool isGameBegin) override;
    void EventMaintainTime(const std::string& _time) override;
    void EndSpecialEvent() override;
    void ShowTaskTips() override;
    void BeginLazy(const std::string& worker, int index) override;
    void Lazyover(const std::string& worker) override;
    void StartAdEvent(const std::string& kind) override;
    void StopAdEvent(const std::string& kind) override;
    void OpenUpSeedUI(bool open) override;
    void SetUpSpeedFilled(int seconds) override;
    bool SetBattleRedPoint(bool show) override;

    void RefresFreeADSButton();
    void RefresDoubleIncomeButton();
    void CheckParkLotNum(bool active);
    void ComputeReceiveAward_rankingList() override;
    void OpenSchoolCelebrationUI(bool open);
    void SetUpRevenueFilled(float seconds);
    void CheckWorker();
    void CheckTrchTree();
    void CheckMap();
    void CheckStore();
    // The thief arrow (element 0) follows the named thief.
    // The marker's fill image (none without an arrow).
    engine::ui::Image* BeginThief(const std::string& thief);
    void ThiefUIover();
    // Where a flying resource icon of this kind ends (the top bar's gold, jewel and brick
    // counters, the card button, the speed-up sign); false when the kind has none (stars).
    bool GetAddResEndPos(RestId id, engine::Vector3& pos);
    engine::Transform* GetAddResEndTrans(RestId id);
    void ComputeTechTreeUp() {}

    float refresTime = 0;
    float parkingLotTipsTime = -100;
    bool isLoad = false;
    // The one advert-event record every advert-event button shows the panel with (its kind set
    // by the button); made at initialisation with the down kind.
    std::shared_ptr<AdsEventPanel_LeftData> touchAdType;

    static std::vector<Vantor::WidgetDecl> Widgets();

    void Update() override;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
    void OnApplicationFocus(bool focus) override;

private:
    engine::ui::Button* Btn(const std::string& name) const;
    engine::GameObject* Obj(const std::string& name) const;
    void SetActive(const std::string& name, bool on) const;
    void Wire(const std::string& name, int sound, std::function<void()> action);
    void AdEvent(int kind, const std::string& ownButton);
    void ParkingLot();
    void DoubleIncomeLabel();
    void Show(const std::string& panel, UIDataPtr data = nullptr);
    // The store on its page for `page` (a store already open turns to it).
    static void Store(StoreType page);

    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> objs_;
    engine::Handle<engine::GameObject> touchAd_trans;
    std::vector<engine::Handle<FollowArrowUI>> lazyUI;
    std::vector<engine::Handle<FollowArrowUI>> thiefUI;
    std::shared_ptr<MainMenuPanelData> mPanelData;
};
