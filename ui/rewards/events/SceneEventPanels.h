#pragma once
// The three small panels that close scene events of the agents: AiThiefPanel (a caught thief:
// the plain reward, or more after an advert), AiLazyPanel (an idling cashier woken up, closing
// itself after 2.5 s) and SuperCustomerPanel (a super customer served when the staff's value is
// high enough).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BigInteger.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "ui/PanelHelpers.h"

namespace engine {
class Transform;
namespace ui {
class SkeletonGraphic;
}
}  // namespace engine
namespace Vantor {
class SceneMonsterEvent;
}
class AiCashier;
class PanelTextData;

// What the thief panel needs of the caught thief (the agents' AiThief implements it).
struct ICaughtThief {
    virtual ~ICaughtThief() = default;
    virtual engine::Transform* ThiefTransform() = 0;
    virtual float camSize() = 0;
    // Back to its pool.
    virtual void Despawn() = 0;
};
// What the lazy panel needs of the idling cashier (the agents' AiCashier implements it).
struct ILazyCashier {
    virtual ~ILazyCashier() = default;
    virtual engine::Transform* CashierTransform() = 0;
    virtual void LazyOver() = 0;
};

class AiThiefPanelData : public UIDataBase {
public:
    AiThiefPanelData(engine::BigInteger gold, ICaughtThief* t) : stolenGold(std::move(gold)), thief(t) {}
    engine::BigInteger stolenGold;
    ICaughtThief* thief = nullptr;
    // "stolenGold=120" (the thief itself has no words: a show from text has none).
    std::string ToText() const override;
    static std::shared_ptr<AiThiefPanelData> FromText(const PanelTextData& text);
};
class AiLazyPanelData : public UIDataBase {
public:
    explicit AiLazyPanelData(ILazyCashier* w) : witer(w) {}
    ILazyCashier* witer = nullptr;
    // The record of an idling cashier of the mall (none: no cashier to wake).
    static std::shared_ptr<AiLazyPanelData> Of(AiCashier* cashier);
    // "witer=<the cashier's object name>", "witer=none".
    std::string ToText() const override;
    // witer by the name of a cashier in the scene.
    static std::shared_ptr<AiLazyPanelData> FromText(const PanelTextData& text);

private:
    std::shared_ptr<ILazyCashier> cashier_;  // what Of wraps the agent in
};
class SceneEventsPanelData : public UIDataBase {
public:
    SceneEventsPanelData(int monster, int card) : monsterID(monster), id(card) {}
    int monsterID = 0;  // the super customer (1-based index of the scene event)
    int id = 0;         // its card (PictorialBook)
    // "monsterID=1 id=1101".
    std::string ToText() const override;
    static std::shared_ptr<SceneEventsPanelData> FromText(const PanelTextData& text);
};

class AiThiefPanel : public UIBase {
public:
    AiThiefPanel();
    engine::BigInteger thiefReward;
    float catchTimer = -10;
    bool paid = false;
    static constexpr float kCatchSeconds = 2.5f;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    void PayThiefReward();
    void PayThiefAdReward();
    static engine::BigInteger AdvertBonus();
    ICaughtThief* thief_ = nullptr;
    uint64_t adRequest_ = 0;
    PanelUi::TextH ordinary_Text, Title_Text, rewardDec_Text, award_Text, score_Text;
    PanelUi::ObjectH anim_obj, uiPanel_obj;
    engine::Handle<engine::ui::SkeletonGraphic> anim_;
    PanelUi::ButtonH bg_btn, CloseBtn_Btn, ordinary_btn, award_btn;
};

class AiLazyPanel : public UIBase {
public:
    AiLazyPanel();
    float curTime = -1;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void Update() override;

private:
    std::shared_ptr<AiLazyPanelData> mPanelData;  // keeps the cashier's agent while shown
    ILazyCashier* witer_ = nullptr;
    engine::Handle<engine::ui::SkeletonGraphic> anim_;
};

class SuperCustomerPanel : public UIBase {
public:
    SuperCustomerPanel();
    std::shared_ptr<Vantor::SceneMonsterEvent> eventSave;
    int power = 0;
    int monsterID = 0;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void Claim();
    PanelUi::TextH Item1Hand_Text, Item2Hand_Text, btn_Text, Hand_text, Desc_text, Item1RightCount_Text,
        Item2Prower_Text;
    PanelUi::ImageH Icon_img;
    PanelUi::ButtonH Close_Btn, BgCloseBtn, Item2Gold_btn;
    PanelUi::ComButtonH GreenBtn_Nbtn;
};
