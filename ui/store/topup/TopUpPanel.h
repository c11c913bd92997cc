#pragma once
// The top-up offer: when the player is a little short of gold for an upgrade, a pulsing TopUpBtn
// sits on the upgrade button; TopUpPanel fills the gold up for an advert (or gems once the day's
// top-ups are used up with advert freedom) and then presses the upgrade.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/IScreens.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui
class MakeFull;
class ComButton;

class TopUpPanelData : public UIDataBase {
public:
    explicit TopUpPanelData(std::shared_ptr<MakeFull> m) : makeFull(std::move(m)) {}
    std::shared_ptr<MakeFull> makeFull;
};

class TopUpBtn : public engine::Component {
public:
    TopUpBtn() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    // Placed over an upgrade button: takes its size and remembers it.
    void OnShow(engine::Transform* upgradeBtn);
    void OnClick();
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Transform> upBtn;
    std::shared_ptr<TopUpPanelData> makeFullPanelData;
    engine::Vector3 targetScale{1.3f, 1.3f, 1.3f};
    engine::ui::Button* makeClick_btn = nullptr;
    engine::ui::Text* click_Text = nullptr;
    engine::ui::Text* Gold_Text = nullptr;

private:
    void Bind();
    bool bound_ = false;
    engine::Transform* pulse_ = nullptr;
};

// The top-up manager's floating buttons, made real: each one placed finds its TopUpBtn.
class TopUpBtnServer : public ITopUpBtn {
public:
    void OnShow(engine::Transform* floatingBtn, engine::Transform* upgradeBtn) override;
};

class TopUpPanel : public UIBase {
public:
    TopUpPanel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

    // The gem price when the day's top-ups are used up; the table's constant unless the layout
    // sets one.
    int jewelPrice = 0;
    std::shared_ptr<TopUpPanelData> mPanelData;
    // Fills the gold up and presses the upgrade; `watched` when an advert paid for it.
    void TopUp(bool watched);

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void Watch();
    engine::ui::Text* HeadName_Text = nullptr;
    engine::ui::Text* Desc_Text = nullptr;
    engine::ui::Text* Desc2_Text = nullptr;
    engine::ui::Text* MakeCount_Text = nullptr;
    engine::ui::Text* ReturnBtn_Text = nullptr;
    engine::ui::Text* AdsBtn_Text = nullptr;
    engine::ui::Button* Return_btn = nullptr;
    ComButton* Ads_nbtn = nullptr;
    engine::GameObject* jewel_obj = nullptr;
    engine::GameObject* adsIcon_obj = nullptr;
};
