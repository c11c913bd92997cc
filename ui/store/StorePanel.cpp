/*
 * Runs the store screen, which has two layouts: a page for one product (types 0 and 1) and a
 * scrolling list for the rest. OnInit binds the widgets and gives the rows a pointer to the panel,
 * OnShow picks the start type, and ShowStoreUI switches the layout and redraws. Buying hands
 * StoreSDkMgr two callbacks; BuyGoods_succed then grants the goods, opens the pop-up and redraws.
 * Two types steer this: storeType is the product shown or being bought, mPanelData->storeType the
 * one the panel goes back to. OnClose closes the panel when they agree.
 */
#include "ui/store/StorePanel.h"

#include <algorithm>
#include <string_view>

#include "debug/InputTestMgr.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/TipsMgr.h"
#include "services/StoreSDkMgr.h"
#include "tables/GiftPack.h"
#include "tables/StoreAreaBasic.h"
#include "tables/StoreGold.h"
#include "tables/StoreMgr.h"
#include "tables/Worker.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"
#include "ui/PanelScreens.h"
#include "ui/store/GetGoodsPanels.h"
#include "ui/store/IStoreHud.h"
#include "ui/store/StoreGoods.h"
#include "ui/store/StoreRows.h"
#include "ui/store/StoreTime.h"
#include "ui/PanelHelpers.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using Vantor::PlayerDataMgr;
using Vantor::WidgetDecl;

using namespace PanelUi;

namespace {

// Length of the weekly advert-free period: 7 * 86400 s.
constexpr int kWeekSeconds = 604800;
// Least time between two scrolls. It is longer than kScrollTime, so a new tween does not start
// while the last one is still moving the list.
constexpr float kScrollGap = 0.7f;
constexpr float kScrollTime = 0.5f;


// The developer switches, with their release values when there is no developer tool.
bool HaveStore() {
    InputTestMgr* t = InputTestMgr::Inst();
    return t ? t->isHaveStore : true;
}
bool ShowAllGift() {
    InputTestMgr* t = InputTestMgr::Inst();
    return t ? t->showAllGift : false;
}

std::vector<WidgetDecl> Rows(const std::string& path, std::vector<WidgetDecl> row) { return Vantor::Under(path, std::move(row)); }

void Append(std::vector<WidgetDecl>& to, std::vector<WidgetDecl> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Where the rows sit in the layout.
const char* const kJewelRows[] = {"jewel_obj/jewel1", "jewel_obj/jewel2", "jewel_obj/jewel3", "jewel_obj/jewel4",
                                  "jewel_obj/jewel5", "gold_obj/gold1",   "gold_obj/gold2",   "gold_obj/gold3",
                                  "fruit_obj/fruit1", "fruit_obj/fruit2", "fruit_obj/fruit3"};
const char* const kVipRows[] = {"vip_obj/vip0", "vip_obj/vip1"};
const char* const kBoxRows[] = {"box_obj/box0", "box_obj/box1", "box_obj/box2"};
const std::string kList = "Store2_obj/Group_rtrans/";

// StoreType's names, in value order.
const std::vector<std::string_view>& StoreTypeNames() {
    // The position is the enum's number: S_Gift1 is 2, S_jewel_1 is 5, S_FreeAds_week is 13 and
    // _null is 17. ToText and FromText both use this list, so a new StoreType needs its name at
    // the matching place.
    static const std::vector<std::string_view> names = {
        "S_FreeAds", "S_Offline", "S_Gift1",  "S_Gift2",  "S_Gift3",        "S_jewel_1", "S_jewel_2", "S_jewel_3", "S_jewel_4",
        "S_jewel_5", "S_fruit_1", "S_fruit_2", "S_fruit_3", "S_FreeAds_week", "S_gold_1",  "S_gold_2",  "S_gold_3",  "_null"};
    return names;
}

}  // namespace

// Writes the type alone; closeEvent is a function and does not survive the trip through text. A
// value beyond the list is written as its number, and a negative one becomes a huge size_t, so it
// takes that branch too instead of indexing the list.
std::string StorePanelData::ToText() const {
    const auto& names = StoreTypeNames();
    const auto v = static_cast<size_t>(storeType);
    return "storeType=" + (v < names.size() ? std::string(names[v]) : std::to_string(v));
}

std::shared_ptr<StorePanelData> StorePanelData::FromText(const PanelTextData& text) {
    return std::make_shared<StorePanelData>(static_cast<StoreType>(text.Enum("storeType", StoreTypeNames(), 0)));
}

StorePanel::StorePanel() {
    SetFrameHooks(true, false, false);
    uiLevel = Vantor::UILevel::View;
}

// Declares the nodes that OnInit passes to its PanelBinder. Both sides spell out the same paths,
// so renaming a node in the layout means changing it here and in OnInit. Each row type lists its
// own widgets relative to itself, and Rows puts the row's path in front of them.
std::vector<WidgetDecl> StorePanel::Widgets() {
    using namespace Vantor;
    std::vector<WidgetDecl> w = {
        Node("Store1_obj"), Node("Store2_obj"), Node("Store2_obj/Group_rtrans"),
        Node(kList + "gift1_obj"), Node(kList + "gift2_obj"), Node(kList + "gift3_obj"), Node(kList + "vip_obj"),
        Node(kList + "jewel_obj"), Node(kList + "box_obj"), Node(kList + "DailyGift_obj"), Node(kList + "gold_obj"),
        Node(kList + "fruit_obj"),
        Widget<Text>(kList + "gift1_obj/gift1Head_Text"), Widget<Text>(kList + "gift2_obj/gift2Head_Text"),
        Widget<Text>(kList + "vip_obj/vipHead_Text"), Widget<Text>(kList + "jewel_obj/jewelHead_Text"),
        Widget<Text>(kList + "box_obj/boxHead_Text"), Widget<Text>(kList + "gold_obj/goldHead_Text"),
        Widget<Text>(kList + "fruit_obj/fruitHead_Text"),
        Widget<Button>(kList + "gift2_obj/Msg2_btn"), Widget<Button>(kList + "gift3_obj/Msg3_btn"),
        Widget<engine::ui::HorizontalLayoutGroup>("Store2_obj/downBtn_HorizLayout"),
        Widget<Text>("Head_Text"),
        Node("Store1_obj/FreeAds_obj"), Node("Store1_obj/offline_obj"), Node("Store1_obj/freeAdsIcon_obj"),
        Node("Store1_obj/TimeIcon_obj"), Node("Store1_obj/moneyIcon_obj"), Widget<Text>("Store1_obj/DesHead_Text"),
        Widget<Text>("Store1_obj/Des1_Text"), Widget<Text>("Store1_obj/Des2_Text"), Widget<Text>("Store1_obj/Des3_Text"),
        Widget<ComButton>("Store1_obj/Buy1_Nbtn"), Widget<Text>("Store1_obj/Buy1_Nbtn/Buy1_Text"),
        Widget<Text>("Store1_obj/Buy1_Nbtn/Buy1Sub_Text"), Node("Store1_obj/Buy1_Nbtn/Buy1BtnDes1_obj"),
        Widget<Text>("Store1_obj/Buy1_Nbtn/Buy1BtnDes1_obj/BuyBtnDes1_Text"), WidgetSetting<ComButton>("Store1_obj/Buy2_Nbtn", "m_MaxLevSprite"),
        Widget<Text>("Store1_obj/Buy2_Nbtn/Buy2_Text"), Widget<Text>("Store1_obj/Buy2Max_obj/Buy2Max_Text"), Widget<Text>("Store1_obj/Buy2_Nbtn/Buy2Sub_Text"),
        Node("Store1_obj/Discount_obj"),
        Node("Gift2Msg_obj"), Widget<Text>("Gift2Msg_obj/gift2Title_Text"), Widget<Button>("Gift2Msg_obj/Gift2Msg_btn"),
        Node("WorkerMsg_obj"), Widget<Text>("WorkerMsg_obj/WorkerMsgName_Text"), Widget<Button>("Close_btn"),
    };
    for (int i = 1; i <= 6; ++i) {
        w.push_back(Widget<Button>("Store2_obj/downBtn_HorizLayout/DownBtn" + std::to_string(i) + "_btn"));
        w.push_back(Widget<Text>("Gift2Msg_obj/gift2Skill" + std::to_string(i) + "_Text"));
    }
    for (int i = 1; i <= 3; ++i) w.push_back(Widget<Image>("Gift2Msg_obj/gift2Skill" + std::to_string(i) + "icon_img"));
    for (const char* r : kJewelRows) {
        w.push_back(Widget<StoreItem>(kList + r));
        Append(w, Rows(kList + r, StoreItem::Widgets()));
    }
    for (const char* r : kVipRows) {
        w.push_back(Widget<StoreVIPItem>(kList + r));
        Append(w, Rows(kList + r, StoreVIPItem::Widgets()));
    }
    for (const char* r : kBoxRows) {
        w.push_back(Widget<BoxItem>(kList + r));
        Append(w, Rows(kList + r, BoxItem::Widgets()));
    }
    // The numbers of the rows and sections cross over: holidayGiftPack2 sits in gift3_obj and
    // holidayGiftPack3 in gift2_obj. OnInit and ShowStoreUI keep the same pairing.
    for (const char* r : {"gift1_obj/holidayGiftPack", "gift3_obj/holidayGiftPack2", "gift2_obj/holidayGiftPack3"}) {
        w.push_back(Widget<HolidayGiftPack>(kList + r));
        Append(w, Rows(kList + r, HolidayGiftPack::Widgets()));
    }
    const std::string daily = kList + "DailyGift_obj/Row/dailyGiftPack";
    w.push_back(Widget<DailyGiftPack>(daily));
    Append(w, Rows(daily, DailyGiftPack::Widgets()));
    return w;
}

void StorePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    Store1_obj = bind.Object("Store1_obj");
    Store2_obj = bind.Object("Store2_obj");
    if (GameObject* g = bind.Object("Store2_obj/Group_rtrans")) Group_rtrans = g->transform();
    gift1_obj = bind.Object(kList + "gift1_obj");
    gift2_obj = bind.Object(kList + "gift2_obj");
    gift3_obj = bind.Object(kList + "gift3_obj");
    vip_obj = bind.Object(kList + "vip_obj");
    jewel_obj = bind.Object(kList + "jewel_obj");
    box_obj = bind.Object(kList + "box_obj");
    DailyGift_obj = bind.Object(kList + "DailyGift_obj");
    gold_obj = bind.Object(kList + "gold_obj");
    fruit_obj = bind.Object(kList + "fruit_obj");
    downBtn_HorizLayout = bind.Get<engine::ui::HorizontalLayoutGroup>("Store2_obj/downBtn_HorizLayout");
    // The layout counts from 1 and the vector from 0, so DownBtn2_btn is downBtns[1]. A button
    // that is not found keeps its place as null, because the position decides which section the
    // button opens.
    for (int i = 1; i <= 6; ++i)
        downBtns.push_back(bind.Get<Button>("Store2_obj/downBtn_HorizLayout/DownBtn" + std::to_string(i) + "_btn"));
    FreeAds_obj = bind.Object("Store1_obj/FreeAds_obj");
    offline_obj = bind.Object("Store1_obj/offline_obj");
    freeAdsIcon_obj = bind.Object("Store1_obj/freeAdsIcon_obj");
    TimeIcon_obj = bind.Object("Store1_obj/TimeIcon_obj");
    moneyIcon_obj = bind.Object("Store1_obj/moneyIcon_obj");
    Head_Text = bind.Get<Text>("Head_Text");
    DesHead_Text = bind.Get<Text>("Store1_obj/DesHead_Text");
    Des1_Text = bind.Get<Text>("Store1_obj/Des1_Text");
    Des2_Text = bind.Get<Text>("Store1_obj/Des2_Text");
    Des3_Text = bind.Get<Text>("Store1_obj/Des3_Text");
    Buy1_Nbtn = bind.Get<ComButton>("Store1_obj/Buy1_Nbtn");
    Buy1_Text = bind.Get<Text>("Store1_obj/Buy1_Nbtn/Buy1_Text");
    Buy1BtnDes1_obj = bind.Object("Store1_obj/Buy1_Nbtn/Buy1BtnDes1_obj");
    BuyBtnDes1_Text = bind.Get<Text>("Store1_obj/Buy1_Nbtn/Buy1BtnDes1_obj/BuyBtnDes1_Text");
    Buy2_Nbtn = bind.Get<ComButton>("Store1_obj/Buy2_Nbtn");
    Buy2_Text = bind.Get<Text>("Store1_obj/Buy2_Nbtn/Buy2_Text");
    Discount_obj = bind.Object("Store1_obj/Discount_obj");
    Gift2Msg_obj = bind.Object("Gift2Msg_obj");
    gift2Title_Text = bind.Get<Text>("Gift2Msg_obj/gift2Title_Text");
    for (int i = 1; i <= 6; ++i) gift2Skill_Text.push_back(bind.Get<Text>("Gift2Msg_obj/gift2Skill" + std::to_string(i) + "_Text"));
    for (int i = 1; i <= 3; ++i)
        gift2Skillicon_img.push_back(bind.Get<Image>("Gift2Msg_obj/gift2Skill" + std::to_string(i) + "icon_img"));
    WorkerMsg_obj = bind.Object("WorkerMsg_obj");
    WorkerMsgName_Text = bind.Get<Text>("WorkerMsg_obj/WorkerMsgName_Text");
    Close_btn = bind.Get<Button>("Close_btn");
    // Unlike the buttons above, rows that do not bind are left out of their arrays, so the later
    // loops can call each pointer without a null check. The single gift and daily rows are plain
    // members and do need one.
    for (const char* r : kJewelRows)
        if (auto* row = bind.Get<StoreItem>(kList + r)) jewelItemArr.push_back(row);
    for (const char* r : kVipRows)
        if (auto* row = bind.Get<StoreVIPItem>(kList + r)) StoreVIPItemArr.push_back(row);
    for (const char* r : kBoxRows)
        if (auto* row = bind.Get<BoxItem>(kList + r)) BoxItemArr.push_back(row);
    holidayGiftPack = bind.Get<HolidayGiftPack>(kList + "gift1_obj/holidayGiftPack");
    holidayGiftPack2 = bind.Get<HolidayGiftPack>(kList + "gift3_obj/holidayGiftPack2");
    holidayGiftPack3 = bind.Get<HolidayGiftPack>(kList + "gift2_obj/holidayGiftPack3");
    dailyGiftPack = bind.Get<DailyGiftPack>(kList + "DailyGift_obj/Row/dailyGiftPack");
    for (auto* r : jewelItemArr) r->Bind(this);
    for (auto* r : StoreVIPItemArr) r->Bind(this);
    for (auto* r : BoxItemArr) r->Bind(this);
    for (auto* r : {holidayGiftPack, holidayGiftPack2, holidayGiftPack3})
        if (r) r->Bind(this);
    if (dailyGiftPack) dailyGiftPack->Bind(this);

    // While this is false, OnShow hides Buy1_Nbtn, and ShowStoreUI, SetText and FillWeekTime leave
    // its look and visibility alone. The other parts of the weekly offer, such as its caption, are
    // still filled in.
    haveFreeAds_Week = false;
    SetLang(Head_Text, 32, 2);
    SetLang(bind.Get<Text>(kList + "gift1_obj/gift1Head_Text"), 32, 3);
    SetLang(bind.Get<Text>(kList + "gift2_obj/gift2Head_Text"), 32, 6);
    SetLang(bind.Get<Text>(kList + "jewel_obj/jewelHead_Text"), 32, 15);
    SetLang(bind.Get<Text>(kList + "gold_obj/goldHead_Text"), 32, 28);
    SetLang(bind.Get<Text>(kList + "fruit_obj/fruitHead_Text"), 32, 29);
    SetLang(bind.Get<Text>(kList + "box_obj/boxHead_Text"), 72, 1);
    SetLang(bind.Get<Text>("Store1_obj/Buy1_Nbtn/Buy1Sub_Text"), 32, 41);
    SetLang(bind.Get<Text>("Store1_obj/Buy2_Nbtn/Buy2Sub_Text"), 32, 12);
    SetLang(bind.Get<Text>(kList + "vip_obj/vipHead_Text"), 32, 44);
    // The main button's bought look: the manager is owned.
    SetLang(bind.Get<Text>("Store1_obj/Buy2Max_obj/Buy2Max_Text"), 32, 43);

    if (Close_btn) Close_btn->onClick().AddListener([this] { OnClose(); });
    if (Buy1_Nbtn) Buy1_Nbtn->onClick().AddListener([this] { OnBuy1(); });
    if (Buy2_Nbtn) Buy2_Nbtn->onClick().AddListener([this] { OnBuy2(); });
    // The listener captures i by value and passes i + 1, the section number that OnSection
    // switches on.
    for (size_t i = 0; i < downBtns.size(); ++i)
        if (downBtns[i]) downBtns[i]->onClick().AddListener([this, i] { OnSection(static_cast<int>(i) + 1); });
    // The detail pop-up takes a zero-based table index: the button in gift2_obj opens row 1 and
    // the one in gift3_obj opens row 2.
    if (auto* b = bind.Get<Button>(kList + "gift2_obj/Msg2_btn")) b->onClick().AddListener([this] {
            Click();
            OpenGiftBagMsg(1);
        });
    if (auto* b = bind.Get<Button>(kList + "gift3_obj/Msg3_btn")) b->onClick().AddListener([this] {
            Click();
            OpenGiftBagMsg(2);
        });
    if (auto* b = bind.Get<Button>("Gift2Msg_obj/Gift2Msg_btn")) b->onClick().AddListener([this] {
            Click();
            Active(Gift2Msg_obj, false);
        });
}

void StorePanel::OnShow(UIDataPtr data) {
    mPanelData = PanelRecord<StorePanelData>(data);
    // From here on mPanelData is set and holds a real type. The _null case is replaced in the
    // record itself, because ShowStoreUI(_null) and OnClose read the type back from there.
    if (!mPanelData) mPanelData = std::make_shared<StorePanelData>();
    if (mPanelData->storeType == StoreType::_null) mPanelData->storeType = StoreType::S_FreeAds;
    Active(Gift2Msg_obj, false);
    Active(WorkerMsg_obj, false);
    // Puts the list back at its top. Without this a reopened panel would keep its last scroll
    // position, and ScrollTo below, which moves the list in one direction, could find itself
    // already past the wanted section.
    if (Group_rtrans) {
        engine::Vector3 p = Group_rtrans->localPosition();
        p.y = 0;
        Group_rtrans->setLocalPosition(p);
    }
    storeType = mPanelData->storeType;
    ShowStoreUI(storeType);
    // Must follow ShowStoreUI, so that with the weekly offer off the button ends up hidden
    // whatever the layout calls did.
    if (Buy1_Nbtn) Buy1_Nbtn->gameObject()->SetActive(haveFreeAds_Week);
    // Three types open the list at their section; the others start at the top.
    switch (mPanelData->storeType) {
        case StoreType::S_fruit_1: ScrollTo(fruit_obj); break;
        case StoreType::S_jewel_1: ScrollTo(jewel_obj); break;
        case StoreType::S_Gift2: ScrollTo(gift2_obj); break;
        default: break;
    }
    Vantor::Served<IStoreHud>::Get().ShowGoldBrick();
}

// Scrolls the list forward to a section, for opening the panel at a given product. Sections lie at
// negative y inside the list, so one at y = -900 needs the list at y = 900. If the list is already
// at 900 or more, nothing moves and clickBtnTime stays as it was.
void StorePanel::ScrollTo(GameObject* section) {
    if (!section || !Group_rtrans) return;
    if (engine::Time::time() - clickBtnTime <= kScrollGap) return;
    const float target = -section->transform()->localPosition().y;
    if (Group_rtrans->localPosition().y >= target) return;
    engine::tween::DOLocalMoveY(Group_rtrans, target, kScrollTime);
    clickBtnTime = engine::Time::time();
}

// A flag outside the saved list counts as not bought, so a save with a short list still offers the
// remaining packs.
bool StorePanel::GiftBought(int flag) {
    std::vector<bool>& g = Mgr()->GetBuyGift();
    return flag >= 0 && flag < static_cast<int>(g.size()) && g[static_cast<size_t>(flag)];
}

// Draws the panel for one type. Passing _null means the type in the panel's record, which is how
// the goods pop-up returns here when it closes. It may be called again at any point to refresh
// after a purchase.
void StorePanel::ShowStoreUI(StoreType t) {
    if (t == StoreType::_null) t = mPanelData ? mPanelData->storeType : StoreType::S_FreeAds;
    // With the store switched off, the first child is hidden and nothing else is drawn; storeType
    // also keeps its old value.
    if (!HaveStore()) {
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
        return;
    }
    transform()->SetAsLastSibling();
    // Set before SetText, which takes no argument and picks its captions by this member.
    storeType = t;
    SetText();
    const int v = static_cast<int>(t);
    if (v < 2) {
        Active(Store1_obj, true);
        Active(Store2_obj, false);
        Active(Discount_obj, false);
        Active(FreeAds_obj, v == 0);
        Active(offline_obj, v == 1);
        // SetText may just have switched the weekly button on. It is switched off here and comes
        // back on the advert page alone, and there only while advert freedom is not held for good.
        if (haveFreeAds_Week && Buy1_Nbtn) {
            Buy1_Nbtn->gameObject()->SetActive(false);
            if (v == 0 && !Mgr()->GetFreeOfAds_perpetual()) Buy1_Nbtn->gameObject()->SetActive(true);
        }
        // SetText sets the price for the manager but not the button's look, so it is chosen here.
        // Otherwise the grey left by an advert page that was already bought would carry over to
        // this one.
        if (v == 1 && Buy2_Nbtn) {
            if (Mgr()->GetAdministrator()) Buy2_Nbtn->SetMaxLevSprite();
            else Buy2_Nbtn->SetNormal();
        }
    } else {
        // The second section button leads to the gift packs. Once all three are sold it is hidden,
        // and the five buttons left are spaced 80 apart instead of 75.
        const bool allGifts = GiftBought(0) && GiftBought(1) && GiftBought(2);
        if (downBtns.size() > 1 && downBtns[1]) downBtns[1]->gameObject()->SetActive(!allGifts);
        if (downBtn_HorizLayout) downBtn_HorizLayout->spacing = allGifts ? 80.f : 75.f;
        Active(Store1_obj, false);
        Active(Store2_obj, true);
        for (auto* r : jewelItemArr) r->FlashItem();
        for (auto* r : StoreVIPItemArr) r->FlashItem();
        for (size_t i = 0; i < BoxItemArr.size(); ++i) BoxItemArr[i]->FlashItem(static_cast<int>(i));
        if (dailyGiftPack) dailyGiftPack->FlashItem();
    }
    // Gift sections: all unsold ones with the developer switch, else one offer at a time.
    auto section = [](GameObject* obj, HolidayGiftPack* row, bool show) {
        // A row is refreshed only when its section is shown; a hidden one gets its refresh on the
        // call that shows it.
        Active(obj, show);
        if (show && row) row->FlashItem();
    };
    // Without the switch, the packs are offered in the order of flags 0, 2, 1. With flag 0 alone
    // bought, gift3_obj is shown; gift2_obj follows once flags 0 and 2 are both set. When all
    // three are bought, the last branch hides gift2_obj as well, so no gift section is left.
    if (ShowAllGift()) {
        section(gift1_obj, holidayGiftPack, !GiftBought(0));
        section(gift2_obj, holidayGiftPack3, !GiftBought(1));
        section(gift3_obj, holidayGiftPack2, !GiftBought(2));
    } else if (!GiftBought(0)) {
        section(gift1_obj, holidayGiftPack, true);
        Active(gift2_obj, false);
        Active(gift3_obj, false);
    } else if (!GiftBought(2)) {
        Active(gift1_obj, false);
        section(gift3_obj, holidayGiftPack2, true);
        Active(gift2_obj, false);
    } else {
        Active(gift1_obj, false);
        Active(gift3_obj, false);
        section(gift2_obj, holidayGiftPack3, !GiftBought(1));
    }
    // For the gem packs (5 to 9) the member follows the record again, so OnClose finds the two
    // equal and closes the panel instead of going back a page.
    if (v >= 5 && v <= 9 && mPanelData) storeType = mPanelData->storeType;
}

// Seconds until the weekly period ends, negative once it is over. 600000 s after the purchase it
// gives 4800, and after 604801 s it gives -1, the same value as without a store record. A purchase
// time that lies ahead of the clock counts as a full week. Exactly 0 still counts as running,
// since Update tests for less than 0.
int StorePanel::WeekSecondsLeft() {
    auto store = Mgr()->GetStoreData();
    if (!store) return -1;
    const int since = StoreTime::SecondsSince(store->buyAdsFree_weekTime);
    return since < 0 ? kWeekSeconds : kWeekSeconds - since;
}

// Shows days and whole hours, and turns to minutes or seconds only below one hour. 90000 gives
// "1D1H", 86500 gives "1D", 5400 gives "1H", 300 gives "5Min" and 45 gives "45S". Divisions round
// down, so the text never shows more time than is left.
std::string StorePanel::WeekTimeText(int r) {
    std::string s;
    if (r > 86399) s += engine::Format("{0}D", r / 86400);
    if (r % 86400 >= 3600) s += engine::Format("{0}H", (r % 86400) / 3600);
    else if (r <= 86399) s += r >= 60 ? engine::Format("{0}Min", r / 60) : engine::Format("{0}S", r);
    return s;
}

// Draws the state of a running week. SetText calls it once so the time is right at once, and
// Update then repeats it each frame, which rewrites the captions as well as the time.
void StorePanel::FillWeekTime() {
    // A look change shows the button, so the weekly button is restyled only while it is on sale.
    if (Buy1_Nbtn && haveFreeAds_Week) Buy1_Nbtn->SetGray();
    SetLang(Buy1_Text, 32, 42);
    Active(Buy1BtnDes1_obj, true);
    PanelUi::SetText(BuyBtnDes1_Text, WeekTimeText(WeekSecondsLeft()));
}

// Fills the captions for storeType and decides whether the countdown runs. Inside the class this
// name hides the helper of the same name, so the helper has to be called as PanelUi::SetText.
void StorePanel::SetText() {
    // Cleared first and set again only in the branch where a week is running, so moving to another
    // page also stops the work in Update.
    beginDownTime = false;
    const int v = static_cast<int>(storeType);
    if (v == 0 || v == 13) {
        Active(Buy1BtnDes1_obj, false);
        auto store = Mgr()->GetStoreData();
        // Advert freedom for good comes before the week: the countdown is not started, the main
        // button turns grey and both the weekly button and the discount mark go away.
        if (store && store->buyAdsFree) {
            if (haveFreeAds_Week && Buy1_Nbtn) Buy1_Nbtn->gameObject()->SetActive(false);
            if (Buy2_Nbtn) Buy2_Nbtn->SetGray();
            Active(Discount_obj, false);
            SetLang(Buy2_Text, 32, 43);
        } else {
            if (haveFreeAds_Week && Buy1_Nbtn) Buy1_Nbtn->gameObject()->SetActive(true);
            // Asking the gateway clears an expired week, so an old flag cannot restart the countdown.
            if (Mgr()->GetFreeOfAds_week()) {
                beginDownTime = true;
                FillWeekTime();
            } else {
                if (Buy1_Nbtn && haveFreeAds_Week) Buy1_Nbtn->SetNormal();
                PanelUi::SetText(Buy1_Text, StoreSDkMgr::GetPriceString(StoreType::S_FreeAds_week));
            }
            if (Buy2_Nbtn) Buy2_Nbtn->SetNormal();
            PanelUi::SetText(Buy2_Text, StoreSDkMgr::GetPriceString(StoreType::S_FreeAds));
            Active(Discount_obj, true);
        }
        SetLang(Head_Text, 32, 1);
        SetLang(DesHead_Text, 32, 8);
        SetLang(Des1_Text, 32, 9);
        PanelUi::SetText(Des2_Text, "");
        SetLang(Des3_Text, 32, 31);
        Active(freeAdsIcon_obj, true);
        Active(TimeIcon_obj, false);
        Active(moneyIcon_obj, false);
    } else if (v == 1) {
        const StoreMgr_PropertyBase& admin = StoreMgr_DataGetter::GetDataByIndex(0);
        // The hours come from the second entry of the first table row. With IncomeInterval {2,
        // 12}, hours is 12 and Des3_Text reads " +12H"; a list with fewer than two entries gives 0
        // instead of reading past its end.
        const int hours = admin.IncomeInterval.size() > 1 ? admin.IncomeInterval[1] : 0;
        SetLang(Head_Text, 32, 5);
        SetLang(DesHead_Text, 32, 7, {hours});
        SetLang(Des2_Text, 32, 32);
        PanelUi::SetText(Des3_Text, engine::Format(" +{0}H", hours));
        SetLang(Des1_Text, 32, 13);
        PanelUi::SetText(Buy2_Text, StoreSDkMgr::GetPriceString(storeType));
        Active(freeAdsIcon_obj, false);
        Active(TimeIcon_obj, true);
        Active(moneyIcon_obj, false);
    } else {
        SetLang(Head_Text, 32, 2);
    }
}

void StorePanel::Update() {
    if (!beginDownTime) return;
    // When the week has run out, SetText asks the gateway again, clears beginDownTime and brings
    // back the price, so this branch is not taken on each later frame.
    if (WeekSecondsLeft() < 0) {
        SetText();
        return;
    }
    FillWeekTime();
}

// Closes the panel, or steps back when another product's page was opened from it. With S_jewel_1
// in the record and S_FreeAds shown, the first press returns to the list and sets storeType to
// S_jewel_1; the second finds both equal and closes.
void StorePanel::OnClose() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    // Copied before ClosePanel, so the callback can still run afterwards whatever closing does to
    // the record. It runs on a step back too.
    std::function<void()> closeEvent = mPanelData ? mPanelData->closeEvent : nullptr;
    if (!mPanelData || mPanelData->storeType == storeType) ClosePanel();
    else ShowStoreUI(mPanelData->storeType);
    if (closeEvent) closeEvent();
    IScreens& screens = Vantor::Served<IScreens>::Get();
    // The offline earnings panel may be open underneath; it is refreshed so that it can take up a
    // purchase made here.
    if (screens.CheckUIisShow("OfflineEarningsPanel")) Vantor::Served<IOfflineEarningsPanel>::Get().Refresh();
}

void StorePanel::OnBuy1() {
    Click();
    storeType = StoreType::S_FreeAds_week;
    // The gateway decides here rather than the button's look: a grey button can still deliver a
    // click, and a running week is not sold a second time.
    if (Mgr()->GetFreeOfAds_week()) return;
    StoreSDkMgr::BuyGoods(StoreType::S_FreeAds_week, SuccessCallback(), FailCallback());
}

// One button sells two products, and storeType tells which. Type 13 is accepted as well because
// OnBuy1 sets it while the advert page is still showing; storeType is then put back to S_FreeAds
// before buying. On the list layout's other types the click does nothing.
void StorePanel::OnBuy2() {
    Click();
    const int v = static_cast<int>(storeType);
    if (v == 0 || v == 13) {
        if (Mgr()->GetFreeOfAds()) return;
        storeType = StoreType::S_FreeAds;
        StoreSDkMgr::BuyGoods(StoreType::S_FreeAds, SuccessCallback(), FailCallback());
    } else if (v == 1) {
        // The manager is bought once: an owned one is never charged again.
        if (Mgr()->GetAdministrator()) return;
        StoreSDkMgr::BuyGoods(StoreType::S_Offline, SuccessCallback(), FailCallback());
    }
}

void StorePanel::OnSection(int n) {
    Click();
    // Shares clickBtnTime with ScrollTo, so a press within 0.7 s of any earlier scroll is ignored.
    if (engine::Time::time() - clickBtnTime <= kScrollGap || !Group_rtrans) return;
    GameObject* target = nullptr;
    switch (n) {
        // Leaves target null, which below means y = 0, the top of the list.
        case 1: break;
        case 2:
            if (!GiftBought(0)) target = gift1_obj;
            else if (!GiftBought(1)) target = gift2_obj;
            else if (!GiftBought(2)) target = gift3_obj;
            else {
                // With no gift left there is nowhere to go, but the press still starts the 0.7 s
                // wait like the others.
                clickBtnTime = engine::Time::time();
                return;
            }
            break;
        case 3: target = vip_obj; break;
        case 4: target = jewel_obj; break;
        case 5: target = gold_obj; break;
        case 6: target = fruit_obj; break;
        default: return;
    }
    // A section at y = -1200 puts the list at 1200. Unlike ScrollTo there is no check of the
    // present position, so the list can also move back up.
    const float y = target ? -target->transform()->localPosition().y : 0.f;
    engine::tween::DOLocalMoveY(Group_rtrans, y, kScrollTime);
    clickBtnTime = engine::Time::time();
}

// Writes the type to the record as well as to storeType. The redraw when the goods pop-up closes
// reads the record, and OnClose needs the two equal to close the panel straight away.
void StorePanel::ClickJewel(StoreType t) {
    if (mPanelData) mPanelData->storeType = t;
    storeType = t;
    StoreSDkMgr::BuyGoods(t, SuccessCallback(), FailCallback());
}

// The billing reply can arrive after the panel is gone, so the callback holds a handle and not a
// bare this. With the panel gone it answers false, the same answer BuyGoods_succed gives for a
// product it did not grant.
IAPMgr::SuccessFunc StorePanel::SuccessCallback() {
    engine::Handle<StorePanel> self(this);
    return [self](const PurchaseEventArgs& e) { return self ? self->BuyGoods_succed(e) : false; };
}

IAPMgr::FailAction StorePanel::FailCallback() {
    engine::Handle<StorePanel> self(this);
    // A failure that arrives after the panel is gone is dropped without a tip.
    return [self](const Product* p, PurchaseFailureReason r) {
        if (self) self->BuyGoods_fail(p, r);
    };
}

// Opens the pop-up for goods just bought. Its close callback redraws the store for the type in the
// record, through a handle because the pop-up may outlive this panel.
void StorePanel::ShowGetGoods(StoreType goods) {
    engine::Handle<StorePanel> self(this);
    auto data = std::make_shared<GetGoodsPanelData>(goods, [self] {
        if (self) self->ShowStoreUI(StoreType::_null);
    });
    Vantor::UIMgr::Inst()->ShowUI<StorePanel_GetGoods>(data);
}

// Handles a completed purchase and returns whether its goods were granted. The case is chosen by
// the product id in the reply and not by storeType, which may have moved on to another page since
// the order was placed. A reply without a product gives an empty id.
bool StorePanel::BuyGoods_succed(const PurchaseEventArgs& e) {
    const std::string id = e.purchasedProduct ? e.purchasedProduct->definition.id : std::string();
    const int index = StoreSDkMgr::IndexOf(id);
    bool granted = true;
    switch (index) {
        case 0:
        case 13:
            engine::Log::Info("免广告购买成功");
            // Both advert products come through here; the index passed on keeps the week (13)
            // apart from the lasting one (0), while the pop-up shows S_FreeAds for either.
            Mgr()->BuyFreeOfAds(static_cast<StoreType>(index));
            ShowGetGoods(StoreType::S_FreeAds);
            engine::Log::Info("免广告处理成功");
            Vantor::Served<IStoreHud>::Get().RefresFreeADSButton();
            break;
        case 1:
            engine::Log::Info("离线购买成功");
            Mgr()->BuyAdministrator();
            ShowGetGoods(StoreType::S_Offline);
            engine::Log::Info("离线购买处理成功");
            break;
        case 2:
        case 3:
        case 4:
            // A gift already bought is delivered again only as a duplicate: it counts as held.
            StoreGoods::GrantGiftPack(index - 2, true, StoreGoods::GiftGrant::Purchase);
            ShowGetGoods(static_cast<StoreType>(index));
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            // The pop-up is opened before the grant because GrantGemPack ends the first purchase
            // bonus. At this point GemPackGems still gives the amount that is about to be paid.
            ShowGetGoods(static_cast<StoreType>(index));
            StoreGoods::GrantGemPack(index - 5, true);
            // Redraws the gem rows, whose bonus may just have ended.
            for (auto* r : jewelItemArr) r->FlashItem();
            break;
        default:
            // The fruit and gold packs are bought with gems in their rows, never through billing;
            // anything else is unknown. Left unconfirmed rather than taken for nothing.
            engine::Log::Error("购买成功但没有可发放的商品：" + id);
            granted = false;
            break;
    }
    // Sent for what was granted only.
    if (granted) StoreSDkMgr::SendEvent(index >= 0 ? static_cast<StoreType>(index) : storeType);
    // Redraws after the flags have changed, so a gift pack just sold gives way to the next offer.
    ShowStoreUI(storeType);
    return granted;
}

void StorePanel::BuyGoods_fail(const Product*, PurchaseFailureReason) {
    Vantor::TipsMgr::Inst()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstionStr(42, 14));
}

// Gives the tutorial the open button of the first box row, or null when no box row was bound, so
// the caller has to check.
engine::ui::Button* StorePanel::Guide_GetUI() { return BoxItemArr.empty() ? nullptr : BoxItemArr[0]->openBtn_click; }

// Names the outlet of the first worker in gift row 1. The room depends on the chapter: roomId1 in
// chapter 1, roomId2 in the others. Without a worker or a room above 0, the text stays as it was.
void StorePanel::SetWorkerMsgName_Text(int) {
    const GiftPack_PropertyBase& row = GiftPack_DataGetter::GetDataByIndex(1);
    if (row.ShopManagerID.empty()) return;
    const Worker_PropertyBase& w = Worker_DataGetter::GetDataByID(row.ShopManagerID[0]);
    const int room = Mgr()->GetGameChaperId() == 1 ? w.roomId1 : w.roomId2;
    if (room <= 0) return;
    const auto& area = StoreAreaBasic_DataGetter::GetDataByID(room, -1);
    SetLang(WorkerMsgName_Text, 32, 52, {LanguageArg(area.OutletNameID)});
}

// Fills the detail pop-up for gift row 1 or 2. Row 1 presents one worker on the third line; row 2
// presents two, on the first and second. Lines four to six hold the gold time, gems and books for
// both, so each call has to switch the first three lines on or off to undo the other layout.
void StorePanel::OpenGiftBagMsg(int index) {
    Active(Gift2Msg_obj, true);
    SetLang(gift2Title_Text, 32, index == 1 ? 30 : 26);
    const GiftPack_PropertyBase& row = GiftPack_DataGetter::GetDataByIndex(index);
    // A row with fewer workers than expected gives an empty name here and leaves the picture
    // unchanged in icon, instead of reading past the list.
    auto name = [&](size_t i) {
        return i < row.ShopManagerID.size() ? LanguageMgr::GetTranstionStr(Worker_DataGetter::GetDataByID(row.ShopManagerID[i]).Name)
                                            : std::string();
    };
    auto icon = [&](size_t img, size_t i) {
        if (img < gift2Skillicon_img.size() && gift2Skillicon_img[img] && i < row.ShopManagerID.size())
            gift2Skillicon_img[img]->sprite =
                ResMgr::Inst()->LoadTexture("WorkerIcon", engine::Format("workerSmallIcon_{0}", row.ShopManagerID[i]));
    };
    auto line = [&](size_t i) { return i < gift2Skill_Text.size() ? gift2Skill_Text[i] : nullptr; };
    if (index == 1) {
        SetLang(line(2), 32, 45, {name(0)});
        // The first argument is the picture's place and the second the worker's: worker 0 goes
        // beside the third line.
        icon(2, 0);
        if (line(2)) line(2)->gameObject()->SetActive(true);
        if (line(0)) line(0)->gameObject()->SetActive(false);
        if (line(1)) line(1)->gameObject()->SetActive(false);
    } else {
        SetLang(line(0), 32, 46, {name(0)});
        SetLang(line(1), 32, 46, {name(1)});
        icon(0, 0);
        icon(1, 1);
        if (line(0)) line(0)->gameObject()->SetActive(true);
        if (line(1)) line(1)->gameObject()->SetActive(true);
        if (line(2)) line(2)->gameObject()->SetActive(false);
    }
    SetLang(line(3), 32, 47, {row.GoldEarningTime});
    SetLang(line(4), 32, 48, {GlobalMethod::Inst()->NumberExtension(engine::BigInteger(row.PrimaryDiamond))});
    // Shows the same book count as the store row, through GiftBooks, and not the amount scaled by
    // the level's rate.
    SetLang(line(5), 32, 49, {GlobalMethod::Inst()->NumberExtension(StoreGoods::GiftBooks(row))});
}

void StorePanel::OnHide() {
    PlayerDataMgr& m = *Mgr();
    // Leaving the store can start the next tutorial step: UnlockWorker has to pass the check,
    // UseWorker must not yet, and the player needs at least one saved worker to use.
    if (m.CheckGuideRate(GuideStep::UnlockWorker) && !m.CheckGuideRate(GuideStep::UseWorker) &&
        m.GetAllWorkerSave().size() > 0)
        Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::UseWorker);
    // Undoes the ShowGoldBrick call in OnShow; the two have to stay paired, or the counter would
    // remain on the top bar after the store is gone.
    Vantor::Served<IStoreHud>::Get().HideGoldBrick();
}
