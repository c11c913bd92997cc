#pragma once
// The manager list, the staff page of the card collection: hired managers first, by total value
// (ties keep table order), then those not hired, the ones whose shop is built before the ones
// whose shop is not. A row shows level, stars, card progress and whether a level-up or a star-up
// can be bought; a tap opens the manager's info panel, whose change report refills the row.
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "ui/rooms/RoomsUi.h"

namespace Vantor {
class WorkerSave;
}

enum class unlockState { _lock = 0, _unlock = 1, _waitUnlock = 2 };

class WorkerPanel;

class WorkerItem {
public:
    static constexpr int kStars = 10;
    int id = 0;
    float curTime = -1;
    std::shared_ptr<Vantor::WorkerSave> workerSave;
    Worker_PropertyBase Worker_proper;
    WorkerLevel_PropertyBase WorkerLevel_proper;
    unlockState _unlockState = unlockState::_lock;
    WorkerPanel* workerPanel = nullptr;

    void Bind(Vantor::PanelBinder& b, const std::string& path);
    void OnInit(int workerID, WorkerPanel* panel);
    // The level-up indicator, computed on the first frame after each fill.
    void Tick();
    bool CanUpStar() const { return Shown(canUpStar_Obj); }
    bool CanUpLevel() const { return Shown(canUpTips_obj); }

    RoomsUi::ObjectH root;
    RoomsUi::ButtonH UnlockBtn, lockBtn;
    std::vector<RoomsUi::ButtonH> lvStar_Arr;

private:
    static bool Shown(const RoomsUi::ObjectH& o) { return RoomsUi::Shown(o); }
    RoomsUi::TextH name_Text, wokerlv_Text, lockText, notUnlockText;
    RoomsUi::ObjectH cardNum, unlock_Obj, lock_Obj, notUnlock_Obj, wokering_Obj, canUpStar_Obj, canUpTips_obj;
    RoomsUi::ImageH workerIconBG_Img, workerIcon_Img, workerIconGary_Img, jobIcon_Img, numFill_img;
    RoomsUi::ComButtonH carnumBtn;
};

class WorkerPanel : public UIBase {
public:
    static constexpr int kRows = 20;
    WorkerPanel();
    void RefreshItem();
    void ShowWorkerMsg(int workerId, std::function<void()> callback);
    // The rows in their shown order: the hired section, then the other.
    std::vector<int> ShownOrder() const;
    WorkerItem* Row(int workerId);
    std::vector<WorkerItem> itemList;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void Update() override;

private:
    // Each list as tall as its rows, the scroll content as tall as what it stacks.
    void FitLists();
    RoomsUi::ObjectH Content_trans, ItemParent1_trans, ItemParent2_trans, ItemHead2_trans, ItemHead3_obj, carTips_obj, item_;
};
