#pragma once
// The vending machines: ten goods, unlocked in order and upgraded for gold behind star
// thresholds; goods 5..9 show only after a one-time expansion paid in jewels. The vending gold
// marker (VendingResUI) pays out the saved pile when tapped.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "tables/VendingPropsLevel.h"
#include "tables/VendingTabUnlock.h"
#include "ui/rooms/RoomsUi.h"

namespace Vantor {
class VendingMachineSave;
}
class VendingMPanel;

class VendingMachinePanelData : public UIDataBase {};

class VendingItem {
public:
    void Bind(Vantor::PanelBinder& b, const std::string& path, VendingMPanel* panel);
    void OnBegin(int index);
    void CheckState(int chosen);
    void Tap();

    int index = -1;
    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;
    VendingPropsLevel_PropertyBase propdata;
    VendingTabUnlock_PropertyBase propdUnlockData;
    RoomsUi::ObjectH root, up_obj, lv_obj, lockIcon_obj, canUnlock_obj, lock_obj, choose_obj;
    RoomsUi::ImageH icon, icon_bg;
    RoomsUi::ButtonH lv_btn, choose_btn;
    RoomsUi::TextH lv_text;

private:
    VendingMPanel* VendingPanel = nullptr;
};

class VendingMPanel : public UIBase, public GoldChangeListener {
public:
    static constexpr int kItems = 10;
    VendingMPanel();
    void OnGameGoldChange() override { ShowBtn(); }
    void ShowUI();
    void ShowPropData();
    void ShowBtn();
    void ChooseItem(int index);
    // The goods button; false when nothing was bought.
    bool UnlockGoods();
    bool Expand();
    // Goods i's level (0 = locked).
    int LevelOf(int i) const;
    bool MayChoose(int i) const { return i == 0 || LevelOf(i - 1) > 0; }

    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;
    std::vector<VendingTabUnlock_PropertyBase> VendingPropsUnlock_proper;
    VendingPropsLevel_PropertyBase PropsLevelData_proper;
    int curChooseIndex = 0;
    VendingItem itemList[kItems];

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void Bind();
    RoomsUi::TextH allPrice_Text, Name_Text, Desc_Text, GoldCount_Text, star_Text, GreenBtn_Text, GreenBtnCount_Text;
    RoomsUi::ImageH Icon_img;
    RoomsUi::ComButtonH GreenButton_Nbtn, Expand_Nbtn;
    RoomsUi::ObjectH star_obj;
};

// The vending gold marker beside the machines: holds the saved pile and pays it out when tapped.
// It binds to the current chapter's record itself, so a tap before any set-up pays the right pile.
class VendingResUI : public engine::Component {
public:
    VendingResUI() { SetFrameHooks(false, false, false); }
    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;
    void OnStart();
    void AddGold(const engine::BigInteger& amount);
    void ReceiveGold();
    static void Register();
};
