#pragma once
// The team editor (Battle_TeamUp_Panel): five team slots, the team's power and property totals,
// and one card per hired manager, strongest first. A tap on an owned card chooses or removes
// him, a tap on a filled slot removes him, a drag swaps two filled slots. The team lives in the
// save and changes at once; closing compacts it to the front.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class Battle_MgrLayout_Item;
namespace Vantor {
class WorkerSave;
}

class Battle_TeamUp_PanelData : public UIDataBase {};

class Battle_TeamUp_Panel : public UIBase {
public:
    Battle_TeamUp_Panel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

    void OnMgrGetIn(int mgrID);
    void OnMgrGetOff(int mgrID);
    void SwitchMgrPos(Battle_MgrLayout_Item* card);
    engine::ui::Button* Guide_GetItemBtn1(int i);
    engine::ui::Button* Guide_GetItemBtn2() { return Confirm_Btn.get(); }

    std::vector<Battle_MgrLayout_Item*> curBattleMgrList;  // the five slots
    std::vector<Battle_MgrLayout_Item*> battleMgrList;     // the owned cards, in list order
    std::vector<std::shared_ptr<Vantor::WorkerSave>> sortWorkerSaveList;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    void FlashFirePower();
    void FlashProperty();
    void ClearOwned();
    engine::Handle<engine::ui::Text> FirePower_Text;
    std::vector<engine::Handle<engine::ui::Text>> propertyTexts_;
    engine::Handle<engine::GameObject> template_, ownedLayout_;
    engine::Handle<engine::ui::Button> Confirm_Btn;
};
