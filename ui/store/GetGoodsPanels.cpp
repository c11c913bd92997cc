/*
 * Drives two store dialogs: one that shows what goods were received, and one that waits during a
 * purchase. The first picks its layout in OnShow from the number of the goods: 0 and 1 use the
 * icon frame with a fixed picture, 2 to 4 a gift group, 5 to 9 the icon frame with a gem count.
 * Both of its buttons end in OnClose, which closes the panel and then runs the caller's
 * closeEvent. The second hides its cancel button until a timer started in OnShow runs out, and
 * OnHide stops that timer.
 */
#include "ui/store/GetGoodsPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "ui/store/StoreGoods.h"
#include "ui/store/StorePanel.h"
#include "ui/store/StoreRows.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
// This array and the three below are read with the same index, goods number minus 2. Index 1
// therefore means Gift2_obj with the texts named Gift3.
const char* const kGroups[3] = {"Gift1_obj", "Gift2_obj", "Gift3_obj"};
// The groups' text names, as the layout has them (the second and third groups swap their digits).
const char* const kJewel[3] = {"Gift1Jewel_Text", "Gift3Jewel_Text", "Gift2Jewel_Text"};
const char* const kGold[3] = {"Gift1Gold_Text", "Gift3Gold_Text", "Gift2Gold_Text"};
// The small b in Gift3book_Text is part of the path and must stay as the layout has it.
const char* const kBook[3] = {"Gift1Book_Text", "Gift3book_Text", "Gift2Book_Text"};

// Moves an object in x and y and keeps its z; a null object is ignored, so callers can pass a
// missing button.
void Place(GameObject* o, float x, float y) {
    if (!o) return;
    engine::Vector3 p = o->transform()->localPosition();
    o->transform()->setLocalPosition({x, y, p.z});
}
}  // namespace

std::vector<Vantor::WidgetDecl> StorePanel_GetGoods::Widgets() {
    using namespace Vantor;
    std::vector<WidgetDecl> w = {Widget<Button>("Close_btn"),  Widget<Button>("Buy_btn"),      Widget<Text>("Buy_btn/Buy_Text"),
                                 Widget<Text>("Head_Text"),    Node("iconBG_trans"),           Widget<Image>("iconBG_trans/Icon_img"),
                                 Widget<Text>("iconBG_trans/jewelCount_Text"), Node("iconBG_trans/FreeAds_obj"),
                                 Node("iconBG_trans/Offline_obj"), Node("gift3bg_obj"), Node("Gift3_obj/Anim_obj")};
    for (int i = 0; i < 3; ++i) {
        const std::string g = kGroups[i];
        w.push_back(Node(g));
        w.push_back(Widget<Text>(g + "/" + kJewel[i]));
        w.push_back(Widget<Text>(g + "/" + kGold[i]));
        w.push_back(Widget<Text>(g + "/" + kBook[i]));
    }
    return w;
}

// Listeners are added here and not in OnShow, so showing the panel again does not add them a
// second time.
void StorePanel_GetGoods::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    Close_btn = bind.Get<Button>("Close_btn");
    Buy_btn = bind.Get<Button>("Buy_btn");
    Buy_Text = bind.Get<Text>("Buy_btn/Buy_Text");
    Head_Text = bind.Get<Text>("Head_Text");
    iconBG = bind.Object("iconBG_trans");
    Icon_img = bind.Get<Image>("iconBG_trans/Icon_img");
    jewelCount_Text = bind.Get<Text>("iconBG_trans/jewelCount_Text");
    FreeAds_obj = bind.Object("iconBG_trans/FreeAds_obj");
    Offline_obj = bind.Object("iconBG_trans/Offline_obj");
    gift3bg_obj = bind.Object("gift3bg_obj");
    gift3Anim_obj = bind.Object("Gift3_obj/Anim_obj");
    for (int i = 0; i < 3; ++i) {
        const std::string g = kGroups[i];
        Gift_obj[i] = bind.Object(g);
        GiftJewel[i] = bind.Get<Text>(g + "/" + kJewel[i]);
        GiftGold[i] = bind.Get<Text>(g + "/" + kGold[i]);
        GiftBook[i] = bind.Get<Text>(g + "/" + kBook[i]);
    }
    if (Close_btn) Close_btn->onClick().AddListener([this] { OnClose(); });
    if (Buy_Text) LanguageMgr::SetTranstionStr(Buy_Text, 1, 11);
    // The Buy button buys nothing here: it confirms and closes just like Close.
    if (Buy_btn) Buy_btn->onClick().AddListener([this] { OnClose(); });
    if (Head_Text) LanguageMgr::SetTranstionStr(Head_Text, 32, 19);
}

void StorePanel_GetGoods::OnClose() {
    // The callback is copied before ClosePanel, so running it does not depend on panel data after
    // the close. It runs last, when this panel has already been told to close. An empty callback
    // is skipped.
    std::function<void()> close = mPanelData ? mPanelData->closeEvent : nullptr;
    ClosePanel();
    if (close) close();
}

void StorePanel_GetGoods::OnShow(UIDataPtr data) {
    mPanelData = std::dynamic_pointer_cast<GetGoodsPanelData>(data);
    // Missing data or data of another type gives a null cast. Default data takes its place, so the
    // code below and OnClose can read mPanelData freely.
    if (!mPanelData) mPanelData = std::make_shared<GetGoodsPanelData>(StoreType::_null, nullptr);
    transform()->SetAsLastSibling();
    // The panel can be shown again for other goods, so all three groups go off first and the gift
    // branch turns on just the one it needs.
    for (GameObject* g : Gift_obj)
        if (g) g->SetActive(false);
    const int v = static_cast<int>(mPanelData->goods);
    auto active = [](GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    GameObject* icon = Icon_img ? Icon_img->gameObject() : nullptr;
    if (v == 0 || v == 1) {
        active(icon, false);
        active(iconBG, true);
        active(FreeAds_obj, v == 0);
        active(Offline_obj, v == 1);
        active(gift3bg_obj, false);
        Place(iconBG, 0, 40);
        Place(Buy_btn ? Buy_btn->gameObject() : nullptr, 0, -199);
    } else if (v >= 2 && v <= 4) {
        // Goods 2, 3 and 4 use groups 0, 1 and 2.
        const int g = v - 2;
        active(icon, false);
        active(iconBG, false);
        active(gift3bg_obj, false);
        active(Gift_obj[g], true);
        // The amounts come from the store panel's gift rows. Without that panel, or without the
        // row, the group is still shown but its texts are not filled. Note the pairing: goods 3
        // reads holidayGiftPack3 and goods 4 reads holidayGiftPack2.
        StorePanel* store = Vantor::UIMgr::Inst()->GetUIByAllUIDic<StorePanel>();
        HolidayGiftPack* row = !store ? nullptr
                               : v == 2 ? store->holidayGiftPack
                               : v == 3 ? store->holidayGiftPack3
                                        : store->holidayGiftPack2;
        if (row) {
            // For goods 4 the gold text is passed before the jewel text, for the others after it,
            // so merging the two calls would change which text gets which amount.
            if (v == 4) row->GetGoldString(GiftGold[g], GiftJewel[g], GiftBook[g]);
            else row->GetGoldString(GiftJewel[g], GiftGold[g], GiftBook[g]);
        }
        Place(Buy_btn ? Buy_btn->gameObject() : nullptr, 0, -342);
        // This object lies inside Gift3_obj, so it needs setting only for goods 4. It shows while
        // the player does not have permanent freedom from ads.
        if (v == 4) active(gift3Anim_obj, !Vantor::PlayerDataMgr::Inst()->GetFreeOfAds_perpetual());
    } else if (v >= 5 && v <= 9) {
        active(icon, true);
        // Goods 5 to 9 map to entries 0 to 4 of icons, and the gem count below uses the same
        // offset: goods 7 takes icons[2] and gem pack 2. Both must change together if goods are
        // added.
        if (Icon_img) Icon_img->sprite = ResMgr::Inst()->LoadTexture("StoreIcon", icons[static_cast<size_t>(v - 5)]);
        active(iconBG, true);
        active(FreeAds_obj, false);
        active(Offline_obj, false);
        active(gift3bg_obj, false);
        Place(iconBG, 0, 140);
        if (jewelCount_Text)
            jewelCount_Text->text = GlobalMethod::Inst()->NumberExtension(engine::BigInteger(StoreGoods::GemPackGems(v - 5)));
        Place(Buy_btn ? Buy_btn->gameObject() : nullptr, 0, -342);
    }
}

std::vector<Vantor::WidgetDecl> PurchaseLoading_Panel::Widgets() {
    using namespace Vantor;
    return {Widget<Text>("Title_Text"), Widget<Button>("Cancle_btn"), Widget<Text>("Cancle_btn/Cancle_Text")};
}

void PurchaseLoading_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    Title_Text = bind.Get<Text>("Title_Text");
    Cancle_btn = bind.Get<Button>("Cancle_btn");
    Cancle_Text = bind.Get<Text>("Cancle_btn/Cancle_Text");
    if (Cancle_Text) LanguageMgr::SetTranstionStr(Cancle_Text, 1, 12);
    // Cancel only closes this dialog; nothing here tells the purchase itself to stop.
    if (Cancle_btn) Cancle_btn->onClick().AddListener([this] { ClosePanel(); });
}

// Each show starts with the cancel button hidden and offers it after 25 seconds, so a purchase
// that never answers does not hold the player here for good.
void PurchaseLoading_Panel::OnShow(UIDataPtr) {
    if (Cancle_btn) Cancle_btn->gameObject()->SetActive(false);
    closeTimer = 25.f;
    engine::Handle<PurchaseLoading_Panel> self(this);
    laterShowBtnWFS = engine::World::Get().scheduler().Delay(closeTimer, [self] {
        // The action runs much later, so it tests the handle and the button before touching them.
        if (self && self->Cancle_btn) self->Cancle_btn->gameObject()->SetActive(true);
    }, this);
}

void PurchaseLoading_Panel::OnHide() {
    // Without this, a timer from an earlier show could reveal the button too soon. If the panel is
    // hidden after 10 seconds and shown again at 12, the old timer would fire 13 seconds into the
    // new wait.
    if (laterShowBtnWFS) engine::World::Get().scheduler().CancelDelay(laterShowBtnWFS);
    // Zero stands for no timer, so hiding twice cancels only once.
    laterShowBtnWFS = 0;
}
