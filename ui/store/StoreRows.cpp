/*
 * Fills and drives the rows of the store list. A row's store type, and a box's index, must be set
 * before Bind, which looks up the widgets; FlashItem then repaints the row from the player's data
 * and the tables. Clicks take different paths: gold and book rows spend gems on the spot, gem rows
 * and gift packs go through StorePanel to billing, boxes open their own panel, and the daily gift
 * pays after an advert. Rows with a countdown tick in Update only while the flag that FlashItem
 * sets is on.
 */
#include "ui/store/StoreRows.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/RankingSave.h"
#include "services/AnalyticsMgrs.h"
#include "services/RewardedAdMgr.h"
#include "services/StoreSDkMgr.h"
#include "tables/AppConst.h"
#include "tables/Box.h"
#include "tables/GiftPack.h"
#include "tables/StoreGem.h"
#include "tables/StoreGold.h"
#include "ui/IScreens.h"
#include "ui/store/box/OpenBoxPanel.h"
#include "ui/store/StoreGoods.h"
#include "ui/store/StorePanel.h"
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

std::string Big(const engine::BigInteger& v) { return GlobalMethod::Inst()->NumberExtension(v); }
// Wraps a price in an explicit white tag. StoreItem uses it for a price the player can't afford;
// an affordable one is plain text in the label's own colour.
std::string White(int price) { return engine::Format("<color=#FFFFFF>{0}</color>", price); }
double SecondsSince(const engine::DateTime& t) { return StoreTime::SecondsSince(t); }

}  // namespace

// ---- StoreItem -------------------------------------------------------------------------------

std::vector<WidgetDecl> StoreItem::Widgets() {
    using namespace Vantor;
    return {Widget<Text>("boxName_text"),         Widget<Text>("dec_text"),
            Widget<Button>("Click_btn"),          Widget<Text>("Click_btn/Click_text"),
            Node("shouchong"),                    Widget<Text>("shouchong/shouchong_text"),
            Widget<Text>("shouchong/shoutongNum_text"), Widget<Text>("shouchong/first_text")};
}

// Only looks up widgets. The click listener is added later by SetUp, on the first FlashItem, so
// Bind has to come first: SetUp runs once, and with no button found by then the row would stay
// without a listener.
void StoreItem::Bind(StorePanel* panel) {
    storePanel = panel;
    Vantor::PanelBinder bind(*this, Widgets());
    boxName_text = bind.Get<Text>("boxName_text");
    dec_text = bind.Get<Text>("dec_text");
    Click_btn = bind.Get<Button>("Click_btn");
    // A second name for the same button: FlashItem disables the row through open_btn, while SetUp
    // listens through Click_btn.
    open_btn = Click_btn;
    Click_text = bind.Get<Text>("Click_btn/Click_text");
    shouchong_text = bind.Get<Text>("shouchong/shouchong_text");
    shoutongNum_text = bind.Get<Text>("shouchong/shoutongNum_text");
    first_text = bind.Get<Text>("shouchong/first_text");
}

// Sorts the row by the number of its store type: 0 for gem packs (5 to 9), 1 for books (10 to 12),
// 2 for gold (14 to 16). Any other number, 13 included, gives -1, and such a row shows a billing
// price but does nothing on a click. The offsets used in the other methods depend on these ranges,
// so renumbering StoreType means changing them together.
int StoreItem::Kind() const {
    const int v = static_cast<int>(storeType);
    if (v >= 5 && v <= 9) return 0;
    if (v >= 10 && v <= 12) return 1;
    if (v >= 14 && v <= 16) return 2;
    return -1;
}

// One-time part of the row: texts that don't depend on the player's state, and the click listener.
// The init flag keeps later FlashItem calls from adding the listener again, which would make one
// tap buy twice.
void StoreItem::SetUp() {
    init = true;
    const int v = static_cast<int>(storeType);
    switch (Kind()) {
        case 0: {
            // Gem rows are looked up by ID and start at 1, so type 5 reads ID 1 and type 9 reads
            // ID 5. The gold table below is read by index from 0 instead.
            const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByID(v - 4);
            SetText(dec_text, std::to_string(row.DiamondAmount));
            SetText(shoutongNum_text, std::to_string(row.BonusDiamond));
            SetLang(first_text, 32, 40);
            break;
        }
        case 1: {
            const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(v - 10);
            SetText(dec_text, std::to_string(row.UpgradeItem) + "Min");
            break;
        }
        case 2: {
            // Gold and book rows share one table: types 10 and 14 both read index 0, one using
            // UpgradeItem and the other GoldDuration, at the same GemPrice.
            const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(v - 14);
            SetText(dec_text, std::to_string(row.GoldDuration) + "Min");
            break;
        }
        default: break;
    }
    if (Click_btn) Click_btn->onClick().AddListener([this] { OnClick(); });
}

// Repaints what can change between visits: the first-purchase tag, the price, the amount and
// whether the button can be pressed. It is called again after each click, since a purchase may
// leave too few gems for another.
void StoreItem::FlashItem() {
    if (!init) SetUp();
    const int v = static_cast<int>(storeType);
    switch (Kind()) {
        case 0: {
            const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByID(v - 4);
            auto store = Mgr()->GetStoreData();
            const size_t pack = static_cast<size_t>(v - 5);
            // Flags are stored by pack from 0, so type 7 reads entry 2. With no store data, or a
            // list too short for this pack, the pack counts as not yet bought and its
            // first-purchase tag can still show.
            const bool bought = store && pack < store->jewel_Frist.size() && store->jewel_Frist[pack];
            if (shouchong_text && shouchong_text->transform()->parent())
                shouchong_text->transform()->parent()->gameObject()->SetActive(row.BonusDiamond >= 0 && !bought);
            SetText(Click_text, StoreSDkMgr::GetPriceString(storeType));
            break;
        }
        case 1:
        case 2: {
            const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(v - (Kind() == 1 ? 10 : 14));
            if (Kind() == 1) SetText(boxName_text, Big(engine::BigInteger(row.UpgradeItem)));
            else SetText(boxName_text, Big(engine::BigInteger(row.GoldDuration) * Mgr()->GetShoppingMallRevenue(-1)));
            // Passing false only tests the balance; OnClick passes true, which spends the gems. A
            // true here would charge the player for a repaint.
            const bool enough = Mgr()->CheckJewel(row.GemPrice, false);
            if (open_btn) open_btn->setInteractable(enough);
            SetText(Click_text, enough ? std::to_string(row.GemPrice) : White(row.GemPrice));
            break;
        }
        default: SetText(Click_text, StoreSDkMgr::GetPriceString(storeType)); break;
    }
}

// Gem packs are handed to the panel, because real money is involved and the result comes back
// later through its callbacks. Books and gold are paid for in gems and granted before this
// returns.
void StoreItem::OnClick() {
    Click();
    const int v = static_cast<int>(storeType);
    switch (Kind()) {
        case 0:
            if (storePanel) storePanel->ClickJewel(storeType);
            break;
        case 1: {
            const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(v - 10);
            // The purchase is reported only when the gems were actually spent.
            if (Mgr()->CheckJewel(row.GemPrice, true)) {
                Mgr()->SetBook(engine::BigInteger(row.UpgradeItem), true);
                // Reported numbers count from 1: type 10 is sent as purchase_bullion_1 and type 12
                // as purchase_bullion_3. The gold rows do the same with v - 13, so type 14 is
                // money_1.
                EventAnalyticsMgr::SendEvent("event_purchase", "purchase_id", engine::Format("purchase_bullion_{0}", v - 9));
            }
            break;
        }
        case 2: {
            const StoreGold_PropertyBase& row = StoreGold_DataGetter::GetDataByIndex(v - 14);
            // The spend comes before the grant, and a failed spend leaves the switch with nothing
            // granted or reported.
            if (!Mgr()->CheckJewel(row.GemPrice, true)) break;
            // The same product as the amount FlashItem shows, worked out again at the click.
            // Change both together, or the row will promise one amount and pay another.
            Mgr()->SetGold(engine::BigInteger(row.GoldDuration) * Mgr()->GetShoppingMallRevenue(-1), true, -1);
            const std::string id = engine::Format("money_{0}", v - 13);
            engine::Log::Info("购买金币打点-" + id);
            EventAnalyticsMgr::SendEvent("event_money", "money_id", id);
            break;
        }
        default: break;
    }
    FlashItem();
}

// ---- StoreVIPItem ----------------------------------------------------------------------------

std::vector<WidgetDecl> StoreVIPItem::Widgets() {
    using namespace Vantor;
    return {Widget<Text>("name_text"), Widget<Text>("dec2_text"), WidgetSetting<ComButton>("Click_btn", "m_MaxLevSprite"),
            Widget<Text>("Click_btn/price_text"), Widget<Text>("ClickMax_obj/ClickMax_Text"), Node("weekTime_obj"),
            Widget<Text>("weekTime_obj/weekTime_text")};
}

// Sets the texts that depend on storeType and adds the click listener without a guard, so call it
// once per row, after storeType is set.
void StoreVIPItem::Bind(StorePanel* panel) {
    storePanel = panel;
    Vantor::PanelBinder bind(*this, Widgets());
    name_text = bind.Get<Text>("name_text");
    dec2_text = bind.Get<Text>("dec2_text");
    Click_btn = bind.Get<ComButton>("Click_btn");
    price_text = bind.Get<Text>("Click_btn/price_text");
    weekTime_obj = bind.Object("weekTime_obj");
    weekTime_text = bind.Get<Text>("weekTime_obj/weekTime_text");
    // The bought look in the button's place.
    SetLang(bind.Get<Text>("ClickMax_obj/ClickMax_Text"), 32, 43);
    if (storeType == StoreType::S_Offline) {
        SetLang(name_text, 32, 5);
        SetLang(dec2_text, 32, 7, {std::string("<color=#18FC4D>10</color>")});
    } else {
        SetLang(name_text, 32, 1);
        SetLang(dec2_text, 32, 8);
    }
    // The click starts no purchase; it switches the panel to the single-offer page for this item.
    if (Click_btn) Click_btn->onClick().AddListener([this] {
            Click();
            if (storePanel && (storeType == StoreType::S_FreeAds || storeType == StoreType::S_Offline))
                storePanel->ShowStoreUI(storeType);
        });
}

void StoreVIPItem::FlashItem() {
    // Only the permanent advert-free item counts as bought. A player with just the weekly one
    // still sees the normal button, with the countdown beside it.
    const bool owned = storeType == StoreType::S_Offline ? Mgr()->GetAdministrator() : Mgr()->GetFreeOfAds_perpetual();
    if (Click_btn) {
        if (owned) Click_btn->SetMaxLevSprite();
        else Click_btn->SetNormal();
    }
    // The countdown belongs to the advert-free row alone, and owning the permanent item hides it
    // even while weekly time is left.
    beginDownTime = storeType == StoreType::S_FreeAds && Mgr()->GetFreeOfAds_week() && !Mgr()->GetFreeOfAds_perpetual();
    Active(weekTime_obj, beginDownTime);
    if (beginDownTime) SetText(weekTime_text, StorePanel::WeekTimeText(StorePanel::WeekSecondsLeft()));
    SetText(price_text, StoreSDkMgr::GetPriceString(storeType));
}

// Rewrites the remaining time on each call. Zero seconds is still shown; the first negative value
// hides the timer and clears the flag, after which only FlashItem can start it again.
void StoreVIPItem::Update() {
    if (!beginDownTime) return;
    const int r = StorePanel::WeekSecondsLeft();
    if (r < 0) {
        beginDownTime = false;
        Active(weekTime_obj, false);
        return;
    }
    SetText(weekTime_text, StorePanel::WeekTimeText(r));
}

// ---- HolidayGiftPack -------------------------------------------------------------------------

std::vector<WidgetDecl> HolidayGiftPack::Widgets() {
    using namespace Vantor;
    std::vector<WidgetDecl> w = {Widget<Button>("openBtn"),          Widget<Text>("openBtn/price1_text"),
                                 Widget<Text>("price2_text"),        Widget<Text>("starterKit_text"),
                                 Widget<Text>("Promotion_text"),     Widget<Image>("giftWorkerIcon_img")};
    for (int i = 0; i < kAwardLines; ++i) w.push_back(Widget<Text>(engine::Format("awards/award{0}/award_text", i)));
    return w;
}

// Call once per pack, with storeType already set: award_text is appended to, not replaced, and the
// listener has no guard. Both prices are written here and not in FlashItem, so a repaint leaves
// them as they are.
void HolidayGiftPack::Bind(StorePanel* panel) {
    storePanel = panel;
    Vantor::PanelBinder bind(*this, Widgets());
    openBtn = bind.Get<Button>("openBtn");
    price1_text = bind.Get<Text>("openBtn/price1_text");
    price2_text = bind.Get<Text>("price2_text");
    starterKit_text = bind.Get<Text>("starterKit_text");
    Promotion_text = bind.Get<Text>("Promotion_text");
    giftWorkerIcon_img = bind.Get<Image>("giftWorkerIcon_img");
    for (int i = 0; i < kAwardLines; ++i) award_text.push_back(bind.Get<Text>(engine::Format("awards/award{0}/award_text", i)));
    // The discount tag, re-applied when the language changes.
    const char* tag = "\n<color=#FAFF65>80%</color>";
    // The factor and the tag must agree, since the factor produces the second price and the tag is
    // what the player reads: 0.8 with 80%, 0.7 with 70%, 0.5 with 50%. Types other than S_Gift2
    // and S_Gift3 keep 0.8.
    discount = 0.8f;
    if (storeType == StoreType::S_Gift2) {
        discount = 0.7f;
        tag = "\n<color=#FAFF65>70%</color>";
    } else if (storeType == StoreType::S_Gift3) {
        discount = 0.5f;
        tag = "\n<color=#FAFF65>50%</color>";
    }
    if (Promotion_text) {
        Text* t = Promotion_text;
        const std::string suffix = tag;
        LanguageMgr::SetTranstionStr(t, [t, suffix] { t->text = LanguageMgr::GetTranstionStr(32, 39) + suffix; });
    }
    SetText(price2_text, StoreSDkMgr::GetDiscountPrice(storeType, discount));
    SetText(price1_text, StoreSDkMgr::GetPriceString(storeType));
    if (openBtn) openBtn->onClick().AddListener([this] { OnClick(); });
}

// Fills the award lines from the pack's table row, where type 2 reads ID 1. Each pack has its own
// line order, and GetGoldString relies on it, so moving a line here means changing that method
// too.
void HolidayGiftPack::FlashItem() {
    const int v = static_cast<int>(storeType);
    const GiftPack_PropertyBase& row = GiftPack_DataGetter::GetDataByID(v - 1);
    // Gives null for a line number past the end of the list instead of reading outside it.
    auto line = [this](int i) { return i < static_cast<int>(award_text.size()) ? award_text[static_cast<size_t>(i)] : nullptr; };
    const std::string gold = Big(StoreGoods::GiftGold(row));
    const std::string books = Big(StoreGoods::GiftBooks(row));
    const bool adsFree = Mgr()->GetFreeOfAds_perpetual();
    if (v == 2) {
        SetLang(starterKit_text, 32, 22);
        SetText(line(1), gold);
        SetText(line(0), std::to_string(row.PrimaryDiamond));
        SetText(line(2), books);
    } else if (v == 3) {
        SetLang(starterKit_text, 32, 30);
        SetText(line(1), gold);
        SetText(line(3), books);
        SetText(line(0), std::to_string(row.PrimaryDiamond));
    } else {
        SetLang(starterKit_text, 32, 26);
        SetText(line(0), gold);
        SetText(line(4), books);
        SetLang(line(3), 40, 1);
        SetLang(line(2), 32, 27);
        // The whole line is hidden, through its parent, for a player who already owns permanent
        // advert-free. The same flag goes into GiftGems below, so the gem figure is worked out for
        // that case as well.
        if (Text* t = line(2); t && t->transform()->parent()) t->transform()->parent()->gameObject()->SetActive(!adsFree);
        SetText(line(1), Big(engine::BigInteger(StoreGoods::GiftGems(row, true, adsFree))));
    }
}

// Copies the award texts already on screen instead of computing them again, so FlashItem must have
// run first. What comes first depends on the pack: gems then gold for types 2 and 3, gold then
// gems for the last. The third text is the books line: 2, 3 or 4.
void HolidayGiftPack::GetGoldString(Text* first, Text* second, Text* third) const {
    auto text = [this](int i) {
        return i < static_cast<int>(award_text.size()) && award_text[static_cast<size_t>(i)] ? award_text[static_cast<size_t>(i)]->text
                                                                                              : std::string();
    };
    SetText(first, text(0));
    SetText(second, text(1));
    if (third) SetText(third, text(storeType == StoreType::S_Gift2 ? 3 : storeType == StoreType::S_Gift3 ? 4 : 2));
}

void HolidayGiftPack::OnClick() {
    Click();
    // Bought flags count from 0, so type 2 checks entry 0. A flag outside the list counts as not
    // bought, and the purchase goes ahead.
    const size_t flag = static_cast<size_t>(static_cast<int>(storeType) - 2);
    std::vector<bool>& gifts = Mgr()->GetBuyGift();
    if (flag < gifts.size() && gifts[flag]) return;
    if (!storePanel) return;
    // The panel's current type is set to this pack before the purchase starts, because the
    // callbacks passed on the next line belong to the panel, not to this row.
    storePanel->storeType = storeType;
    StoreSDkMgr::BuyGoods(storeType, storePanel->SuccessCallback(), storePanel->FailCallback());
}

// ---- BoxItem ---------------------------------------------------------------------------------

std::vector<WidgetDecl> BoxItem::Widgets() {
    using namespace Vantor;
    return {Widget<Text>("headText"),       Widget<Text>("decText"),       Widget<Button>("openBtn"),
            Widget<Image>("openBtn"),       Widget<Text>("openBtn/btnText"), Node("openBtn/ads_obj"),
            Node("openBtn/jewel_obj"),      Widget<Button>("openBtn2"),    Widget<Text>("openBtn2/openBtn2_text")};
}

// Needs index beforehand, since the title comes from that box's table row. FlashItem can change
// index later but does not rewrite the title. Both buttons share one handler, which decides by
// itself whether a ticket applies.
void BoxItem::Bind(StorePanel* panel) {
    storePanel = panel;
    Vantor::PanelBinder bind(*this, Widgets());
    headText = bind.Get<Text>("headText");
    decText = bind.Get<Text>("decText");
    openBtn_click = bind.Get<Button>("openBtn");
    openBtn_render = bind.Get<Image>("openBtn");
    btnText = bind.Get<Text>("openBtn/btnText");
    ads_obj = bind.Object("openBtn/ads_obj");
    jewel_obj = bind.Object("openBtn/jewel_obj");
    openBtn2_click = bind.Get<Button>("openBtn2");
    openBtn2_text = bind.Get<Text>("openBtn2/openBtn2_text");
    const Box_PropertyBase& box = Box_DataGetter::GetDataByIndex(index);
    SetLang(headText, box.name[0], box.name.size() > 1 ? box.name[1] : 0);
    if (openBtn_click) openBtn_click->onClick().AddListener([this] { OnClick(); });
    if (openBtn2_click) openBtn2_click->onClick().AddListener([this] { OnClick(); });
}

// Length of the free box's cycle: two hours (7200 seconds) for an advert-free player, otherwise
// freeBoxTime hours from the constants table.
int BoxItem::FreeCycleSeconds() {
    const int hours = Mgr()->GetFreeOfAds() ? 2 : Const_DataGetter::Data().freeBoxTime;
    return hours * 3600;
}

// Ranking boxes the player holds for this row. The fields run backwards: box 0 reads boxAward_6,
// box 1 boxAward_5 and box 2 boxAward_4. Any other index, or no ranking data, gives 0.
int BoxItem::RankingTickets() const {
    auto r = Mgr()->GetRankingSave();
    if (!r) return 0;
    return index == 0 ? r->boxAward_6 : index == 1 ? r->boxAward_5 : index == 2 ? r->boxAward_4 : 0;
}

// Brings the free box's state up to date, paints its button and returns true when a countdown
// should run. It is more than a query, as it writes to the player's data. State 0 offers a free
// opening, 1 an opening for an advert, and 2 is the wait before the next advert. An advert-free
// player skips the advert offer, so every state above 0 counts down.
bool BoxItem::FreeReset() {
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d) return false;
    // Guarantees three entries, so reading and writing entry 0 below stays in range.
    if (d->openBoxNum.size() < 3) d->openBoxNum.resize(3, 0);
    Active(ads_obj, false);
    Active(jewel_obj, false);
    if (openBtn_click) openBtn_click->setInteractable(true);
    SetLang(decText, 72, 9, {Const_DataGetter::Data().freeBoxTime});
    // Once the cycle has run out, the box is free again and a new cycle starts from now, the
    // moment of this check, not from the moment the old one ended.
    if (SecondsSince(d->openBox1FeeTime) > FreeCycleSeconds()) {
        d->openBox1FeeTime = DataTimeHelp::Now();
        d->openBoxNum[0] = 0;
    }
    const int state = d->openBoxNum[0];
    if (state == 0) {
        SetLang(btnText, 1, 19);
        return false;
    }
    if (!Mgr()->GetFreeOfAds()) {
        if (state == 1 || (state == 2 && SecondsSince(d->openBox1NextTime) >= 7201)) {
            Active(ads_obj, true);
            SetLang(btnText, 72, 4);
            d->openBoxNum[0] = 1;
            return false;
        }
        return true;
    }
    return state > 0;
}

// Repaints the row for box i. Only box 0 has a free cycle and a timer; the others show their table
// price. The ticket button appears only while at least one ticket is held.
void BoxItem::FlashItem(int i) {
    index = i;
    const int tickets = RankingTickets();
    if (openBtn2_click) openBtn2_click->gameObject()->SetActive(tickets > 0);
    SetText(openBtn2_text, "x" + std::to_string(tickets));
    beginDown = false;
    if (index == 0) {
        beginDown = FreeReset();
        // Writes the remaining time at once, so the button doesn't keep its old text until the
        // next tick.
        if (beginDown) Update();
    } else {
        SetText(btnText, std::to_string(Box_DataGetter::GetDataByIndex(index).price));
    }
}

void BoxItem::Update() {
    if (!beginDown) return;
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d || d->openBoxNum.empty()) return;
    // State 2 counts down two hours from openBox1NextTime: 6000 seconds in, 1200 are shown. Other
    // waiting states count down what is left of the free cycle, measured from openBox1FeeTime.
    if (d->openBoxNum[0] == 2) {
        const double since = SecondsSince(d->openBox1NextTime);
        SetText(btnText, GlobalMethod::TimeToString(StoreTime::ToInt(7200 - since)));
        if (since > 7200) FlashItem(index);
        return;
    }
    const double left = FreeCycleSeconds() - SecondsSince(d->openBox1FeeTime);
    SetText(btnText, GlobalMethod::TimeToString(StoreTime::ToInt(left)));
    if (left <= 0) FlashItem(index);
}

void BoxItem::OpenBox() {
    Vantor::Served<IScreens>::Get().ShowUI("OpenBoxPanel", std::make_shared<OpenBoxPanelData>(index));
}

void BoxItem::OnClick() {
    // Tickets come first: a box with one opens at once, without touching the free box's state or
    // times, whichever of the two buttons was pressed.
    if (index >= 0 && index <= 2 && RankingTickets() > 0) {
        OpenBox();
        return;
    }
    if (index != 0) {
        OpenBox();
        return;
    }
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d) return;
    // Runs before the state is read, so that a cycle that ended since the last repaint counts as
    // free for this click.
    FreeReset();
    d->openBox1NextTime = DataTimeHelp::Now();
    const int state = d->openBoxNum.empty() ? 0 : d->openBoxNum[0];
    const bool adsFree = Mgr()->GetFreeOfAds();
    if (state == 0 || (adsFree && state <= 0) ||
        (!adsFree && (state == 1 || (state == 2 && SecondsSince(d->openBox1FeeTime) > 7200))))
        OpenBox();
}

// ---- DailyGiftPack ---------------------------------------------------------------------------

std::vector<WidgetDecl> DailyGiftPack::Widgets() {
    using namespace Vantor;
    return {Widget<Button>("shopbtn"), Widget<ComButton>("shopbtn"), Widget<Text>("shopbtn/btn_text"),
            Widget<Text>("name_text"), Node("shopbtn/ad_obj")};
}

void DailyGiftPack::Bind(StorePanel*) {
    Vantor::PanelBinder bind(*this, Widgets());
    shopbtn = bind.Get<Button>("shopbtn");
    openBtn = bind.Get<ComButton>("shopbtn");
    btn_text = bind.Get<Text>("shopbtn/btn_text");
    name_text = bind.Get<Text>("name_text");
    ad_obj = bind.Object("shopbtn/ad_obj");
}

// True when no gift has been claimed on today's date. FlashItem, the click and the advert's reward
// all ask here, so the button and the payout follow the same rule.
bool DailyGiftPack::IsAvailable() {
    // Whole dates: a claim on the 5th of one month does not block the 5th of the next.
    return Mgr()->GetDailyGiftPack().Date() != DataTimeHelp::Now().Date();
}

void DailyGiftPack::FlashItem() {
    // The first value is the gem count, the second the factor for the gold. With 20 and 1.5, the
    // label shows 20, and a claim pays 20 gems plus 1.5 times the calculated income. Missing
    // values count as 0.
    const std::vector<float>& gift = Const_DataGetter::Data().DailyGiftPack;
    if (!init) {
        init = true;
        SetText(name_text, std::to_string(gift.empty() ? 0 : StoreTime::ToInt(gift[0])));
        if (shopbtn) shopbtn->onClick().AddListener([this] { OnClick(); });
    }
    Active(ad_obj, false);
    // Switches on the object two levels up, which holds this row, on every repaint, whether or not
    // the gift can still be claimed.
    if (transform()->parent() && transform()->parent()->parent())
        transform()->parent()->parent()->gameObject()->SetActive(true);
    if (IsAvailable()) {
        Active(ad_obj, !Mgr()->GetFreeOfAds());
        if (openBtn) openBtn->SetNormal();
        SetLang(btn_text, 33, 3);
    } else {
        Active(ad_obj, false);
        SetLang(btn_text, 32, 20);
        if (openBtn) openBtn->SetGray();
    }
}

void DailyGiftPack::OnClick() {
    if (!IsAvailable()) return;
    // The advert ends later, when this row may be gone. The reward goes through the player data
    // and needs no row; only the final repaint uses the handle, and only if it still holds one.
    engine::Handle<DailyGiftPack> self(this);
    RewardedAdMgr::Inst()->ShowRewardedAd(
        [self] {
            // Two adverts asked for on one day pay once.
            if (!IsAvailable()) return;
            const std::vector<float>& gift = Const_DataGetter::Data().DailyGiftPack;
            const float gems = gift.empty() ? 0.f : gift[0];
            const float factor = gift.size() > 1 ? gift[1] : 0.f;
            // The claim is recorded before the rewards are paid, so from here on IsAvailable
            // answers for a gift already taken, and the repaint at the end shows the claimed look.
            Mgr()->SetDailyGiftPack();
            Mgr()->SetDailyGiftPack_adsNum(1);
            Mgr()->SetGold(GlobalMethod::Multiplication(Mgr()->CalculatingTuitionBenefits(-1), factor), true, -1);
            Mgr()->SetJewel(StoreTime::ToInt(gems), true);
            if (self) self->FlashItem();
        },
        nullptr, AdPlacement::ad_dailyGift, this);
}
