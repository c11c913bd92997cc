/*
 * Offers a gold top-up for an upgrade. TopUpBtnServer hands each floating button its upgrade
 * button; a tap on TopUpBtn looks up that button's MakeFull record and opens TopUpPanel with it.
 * Watch then either plays an advert or, with advert freedom, goes straight to TopUp, which adds
 * the gold, closes the panel and runs the record's callback. The player's makeFullCount decides
 * when gems are asked for.
 */
#include "ui/store/topup/TopUpPanel.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/topup/TopUpMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"
#include "ui/PanelHelpers.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Text;
using Vantor::PlayerDataMgr;

using namespace PanelUi;


// ---- TopUpBtn --------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> TopUpBtn::Widgets() {
    using namespace Vantor;
    return {Node("pulse"), Widget<Button>("pulse/makeClick_btn"), Widget<Text>("pulse/makeClick_btn/click_Text"),
            Widget<Text>("pulse/Gold_Text")};
}

// Called from both OnEnable and OnShow, since either may come first; bound_ keeps the click
// listener from being added twice.
void TopUpBtn::Bind() {
    if (bound_) return;
    bound_ = true;
    Vantor::PanelBinder bind(*this, Widgets());
    if (GameObject* p = bind.Object("pulse")) pulse_ = p->transform();
    makeClick_btn = bind.Get<Button>("pulse/makeClick_btn");
    click_Text = bind.Get<Text>("pulse/makeClick_btn/click_Text");
    Gold_Text = bind.Get<Text>("pulse/Gold_Text");
    if (makeClick_btn) makeClick_btn->onClick().AddListener([this] { OnClick(); });
}

void TopUpBtn::OnEnable() {
    Bind();
    if (!pulse_) return;
    // A killed pulse can stop at any size, so the scale returns to 1 before the new tween takes
    // its starting value; otherwise the pulse would swing between that size and 1.3.
    pulse_->setLocalScale({1, 1, 1});
    engine::tween::DOScale(pulse_, targetScale, 0.8f)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void TopUpBtn::OnDisable() {
    // The pulse loops forever, so it must be killed here, or each enabling would add another tween
    // on the same transform.
    if (pulse_) engine::tween::DOKill(pulse_);
}

void TopUpBtn::OnShow(engine::Transform* upgradeBtn) {
    Bind();
    // Kept as a handle because the upgrade button may be destroyed before the floating one is
    // tapped.
    upBtn = engine::Handle<engine::Transform>(upgradeBtn);
    auto* mine = gameObject()->rectTransform();
    auto* theirs = upgradeBtn ? upgradeBtn->gameObject()->rectTransform() : nullptr;
    if (mine && theirs) mine->sizeDelta = theirs->sizeDelta;
}

void TopUpBtn::OnClick() {
    // The record is looked up at the moment of the tap, so the panel gets the current one; with
    // none, the tap does nothing.
    std::shared_ptr<MakeFull> record = TopUpMgr::Inst()->Find(upBtn.get());
    if (!record) return;
    makeFullPanelData = std::make_shared<TopUpPanelData>(record);
    Vantor::UIMgr::Inst()->ShowUI<TopUpPanel>(makeFullPanelData);
}

void TopUpBtnServer::OnShow(engine::Transform* floatingBtn, engine::Transform* upgradeBtn) {
    TopUpBtn* btn = floatingBtn ? floatingBtn->gameObject()->GetComponent<TopUpBtn>() : nullptr;
    if (!btn) {
        engine::Log::Error("补满按钮缺少组件：TopUpBtn");
        return;
    }
    btn->OnShow(upgradeBtn);
}

// ---- TopUpPanel ------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> TopUpPanel::Widgets() {
    using namespace Vantor;
    return {Widget<Text>("HeadName_Text"),        Widget<Text>("Desc_Text"),      Widget<Text>("Desc2_Text"),
            Widget<Text>("MakeCount_Text"),       Widget<Button>("Return_btn"),   Widget<Text>("Return_btn/ReturnBtn_Text"),
            Widget<ComButton>("Ads_nbtn"),        Widget<Text>("Ads_nbtn/AdsBtn_Text"), Node("Ads_nbtn/jewel_obj"),
            Node("Ads_nbtn/adsIcon_obj")};
}

void TopUpPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    HeadName_Text = bind.Get<Text>("HeadName_Text");
    Desc_Text = bind.Get<Text>("Desc_Text");
    Desc2_Text = bind.Get<Text>("Desc2_Text");
    MakeCount_Text = bind.Get<Text>("MakeCount_Text");
    Return_btn = bind.Get<Button>("Return_btn");
    ReturnBtn_Text = bind.Get<Text>("Return_btn/ReturnBtn_Text");
    Ads_nbtn = bind.Get<ComButton>("Ads_nbtn");
    AdsBtn_Text = bind.Get<Text>("Ads_nbtn/AdsBtn_Text");
    jewel_obj = bind.Object("Ads_nbtn/jewel_obj");
    adsIcon_obj = bind.Object("Ads_nbtn/adsIcon_obj");
    // A price already set above zero is kept; otherwise the table's value is used.
    if (jewelPrice <= 0) jewelPrice = Const_DataGetter::Data().MakeFullNeedJewel;
    if (HeadName_Text) LanguageMgr::SetTranstionStr(HeadName_Text, 77, 1);
    if (ReturnBtn_Text) LanguageMgr::SetTranstionStr(ReturnBtn_Text, 1, 12);
    if (Desc2_Text) LanguageMgr::SetTranstionStr(Desc2_Text, 77, 3);
    if (Desc_Text) LanguageMgr::SetTranstionStr(Desc_Text, 77, 2);
    if (Return_btn) Return_btn->onClick().AddListener([this] {
            AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
            ClosePanel();
        });
    if (Ads_nbtn) Ads_nbtn->onClick().AddListener([this] { Watch(); });
}

void TopUpPanel::OnShow(UIDataPtr data) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // Data of another type casts to null and is treated like missing data: log and close.
    mPanelData = std::dynamic_pointer_cast<TopUpPanelData>(data);
    if (!mPanelData || !mPanelData->makeFull) {
        engine::Log::Error("补满面板没有数据");
        ClosePanel();
        return;
    }
    // The shortfall at the moment of opening: a price of 1000 with 850 gold shows 150.
    const engine::BigInteger missing = mPanelData->makeFull->_gold - Mgr()->GetCurGold(-1);
    if (MakeCount_Text) MakeCount_Text->text = GlobalMethod::Inst()->NumberExtension(missing);
    if (!Mgr()->GetFreeOfAds()) {
        if (AdsBtn_Text) LanguageMgr::SetTranstionStr(AdsBtn_Text, 25, 73);
        Active(adsIcon_obj, true);
        Active(jewel_obj, false);
        if (Ads_nbtn) Ads_nbtn->SetNormal();
    } else {
        // With advert freedom the top-up is free until the day's count is used up, then costs gems.
        Vantor::PlayerData* d = Mgr()->data.get();
        // The count holds top-ups already made, so with a limit of 3 the fourth is the first to
        // cost gems. TopUp repeats this test when the button is pressed.
        const bool paid = d && d->makeFullCount >= Const_DataGetter::Data().MakeFullMaxCount;
        Active(adsIcon_obj, false);
        Active(jewel_obj, paid);
        if (AdsBtn_Text) {
            if (paid) AdsBtn_Text->text = std::to_string(jewelPrice);
            else LanguageMgr::SetTranstionStr(AdsBtn_Text, 25, 73);
        }
    }
}

void TopUpPanel::Watch() {
    if (Mgr()->GetFreeOfAds()) {
        TopUp(false);
        return;
    }
    // The advert's callback can arrive after the panel is gone, hence the handle.
    engine::Handle<TopUpPanel> self(this);
    RewardedAdMgr::Inst()->ShowRewardedAd(
        [self] {
            if (self) self->TopUp(true);
        },
        nullptr, AdPlacement::MakeFull, this);
}

void TopUpPanel::TopUp(bool watched) {
    if (!mPanelData || !mPanelData->makeFull) return;
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d) return;
    // The order matters: CheckJewel is reached only without an advert and with the free count used
    // up, so the other cases never touch gems. If it fails, nothing has changed and the panel
    // stays open.
    if (!watched && d->makeFullCount >= Const_DataGetter::Data().MakeFullMaxCount && !Mgr()->CheckJewel(jewelPrice, true)) return;
    // Held locally so the record outlives the closing of the panel and its own callback.
    std::shared_ptr<MakeFull> record = mPanelData->makeFull;
    TopUpMgr::Inst()->curTime = engine::Time::time();
    const engine::BigInteger gold = Mgr()->GetCurGold(-1);
    // The gold is compared afresh, as it may have changed since the panel opened. With a price of
    // 1000, holding 850 passes 150; holding 1200 already covers the price, so a tenth of it, 100,
    // is passed instead.
    if (record->_gold >= gold) Mgr()->SetGold(record->_gold - gold, false, -1);
    else Mgr()->SetGold(record->_gold / engine::BigInteger(10), false, -1);
    ClosePanel();
    // Runs the upgrade's own click, after the gold is in place so that it can be paid for.
    if (record->_onClick) record->_onClick->Invoke();
    // Advert, free and gem top-ups all count towards the limit.
    ++d->makeFullCount;
    Vantor::Served<ITopmostPanel>::Get().SetGold();
    TopUpMgr::Inst()->CloseBtn();
}
