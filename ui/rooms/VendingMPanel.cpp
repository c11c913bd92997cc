/*
 * Runs the vending machine screen and the marker that collects the machine's earnings. Both work
 * on the same save record from PlayerDataMgr: the panel changes goods levels and the expansion
 * flag, while the marker fills and empties the saved income. A tap on an item goes through
 * ChooseItem to ShowPropData and ShowBtn, which redraw the detail area, the main button and the
 * item states. A purchase goes through UnlockGoods or Expand and ends in ShowUI, which reloads the
 * items' level rows before that same redraw. The record must be bound before anything is drawn.
 */
#include "ui/rooms/VendingMPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapHandlers.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "ui/rooms/IRoomScene.h"

using namespace RoomsUi;
namespace ui = engine::ui;

namespace {
std::string Num(const engine::BigInteger& n) { return GlobalMethod::Inst()->NumberExtension(n); }
std::string Item(int i) { return "propLayout_trans/Item" + std::to_string(i); }
// Read from the constants table on each call, so the label, the button look and the charge in
// Expand share one price.
int ExpandPrice() { return Const_DataGetter::Data().MachineExpandJewel; }
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

// ---- goods entry -------------------------------------------------------------------------------

void VendingItem::Bind(Vantor::PanelBinder& b, const std::string& p, VendingMPanel* panel) {
    // Binds one slot to its widgets under path p. OnBegin must follow to give it an index and
    // table rows, since index stays -1 until then.
    VendingPanel = panel;
    index = -1;
    root = ObjectH(b.Object(p));
    icon = ImageH(b.Get<ui::Image>(p + "/icon"));
    icon_bg = ImageH(b.Get<ui::Image>(p + "/icon_bg"));
    up_obj = ObjectH(b.Object(p + "/up_obj"));
    lv_obj = ObjectH(b.Object(p + "/lv_obj"));
    lv_btn = ButtonH(b.Get<ui::Button>(p + "/lv_obj/lv_btn"));
    lv_text = TextH(b.Get<ui::Text>(p + "/lv_obj/lv_text"));
    lockIcon_obj = ObjectH(b.Object(p + "/lockIcon_obj"));
    canUnlock_obj = ObjectH(b.Object(p + "/canUnlock_obj"));
    lock_obj = ObjectH(b.Object(p + "/lock_obj"));
    choose_obj = ObjectH(b.Object(p + "/choose_obj"));
    choose_btn = ButtonH(b.Get<ui::Button>(p + "/choose_btn"));
    // The handler captures this, so the item must stay at the same address for as long as its
    // button can be clicked.
    OnClick(choose_btn, [this] { Tap(); });
}

// Loads slot i from the record and the tables. It must run again after a level change, because
// CheckState reads prices from the rows cached here.
void VendingItem::OnBegin(int i) {
    vendingSave = VendingPanel ? VendingPanel->vendingSave : nullptr;
    index = i;
    const int L = VendingPanel ? VendingPanel->LevelOf(i) : 0;
    // Table ids start at 1 and level rows at 0: slot 0 at level 3 reads id 1, row 2. A locked
    // item, level 0, also reads row 0, so it already shows the first level's icon.
    propdata = VendingPropsLevel_DataGetter::GetDataBySameID(i + 1, L > 0 ? L - 1 : 0);
    if (ui::Image* x = icon.get()) x->sprite = ResMgr::Inst()->LoadTexture("VendingMachine", propdata.ItemIcon);
    if (ui::Image* x = icon_bg.get()) x->sprite = ResMgr::Inst()->LoadTexture("VendingMachine", propdata.ItemIcon + "_bg");
    propdUnlockData = VendingTabUnlock_DataGetter::GetDataByIndex(i);
    // Slots 0 to 4 are shown from the start; slot 5 and up appear only once the expansion has set
    // isUnlock.
    Display(root, i <= 4 || (vendingSave && vendingSave->isUnlock));
}

// Draws the slot in one of three states: owned, owned at the level cap, or locked. The chosen
// frame is set first because the owned states return early.
void VendingItem::CheckState(int chosen) {
    Display(choose_obj, index == chosen);
    Vantor::PlayerDataMgr& m = Mgr();
    const int L = VendingPanel ? VendingPanel->LevelOf(index) : 0;
    if (L > 0) {
        ImageExtension::SetNormal(icon.get());
        Display(canUnlock_obj, false);
        Display(lock_obj, false);
        Display(lockIcon_obj, false);
        // At the cap there is no next price to test, so the upgrade arrow and the level badge are
        // both hidden. With a cap of 10, level 10 stops here and level 9 goes on.
        if (L >= propdUnlockData.LevelCap) {
            Display(up_obj, false);
            Display(lv_obj, false);
            return;
        }
        const bool can = m.CheckGold(propdata.UpgradeGoldCost, false) && m.CheckMallStar(propdata.UpgradeStarRequirement);
        Display(up_obj, can);
        if (ui::Button* b = lv_btn.get()) b->setInteractable(can);
        Display(lv_obj, true);
        SetText(lv_text, std::to_string(L));
        return;
    }
    ImageExtension::SetGray(icon.get());
    Display(up_obj, false);
    Display(lv_obj, false);
    Display(lock_obj, true);
    Display(lockIcon_obj, true);
    // The unlock hint needs both prices met and the panel's consent, so it doesn't appear on an
    // item that Tap would refuse to choose.
    const bool may = VendingPanel && VendingPanel->MayChoose(index);
    Display(canUnlock_obj, may && m.CheckGold(propdUnlockData.UnlockCoinCost, false) &&
                               m.CheckMallStar(propdUnlockData.UnlockStarRequirement));
}

void VendingItem::Tap() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    if (VendingPanel && VendingPanel->MayChoose(index)) VendingPanel->ChooseItem(index);
}

// ---- panel -------------------------------------------------------------------------------------

VendingMPanel::VendingMPanel() { uiLevel = Vantor::UILevel::View; }

// Declares the widget paths that OnInit and VendingItem::Bind look up. A path changed in one place
// must be changed in the other.
std::vector<Vantor::WidgetDecl> VendingMPanel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{Widget<ui::Button>("CloseBtn_Btn"), Widget<ui::Button>("CloseBtn2_Btn"),
                                      Widget<ui::Image>("Icon_img"), Widget<ComButton>("GreenButton_Nbtn"), Node("GreenButton_max"),
                                      Widget<ComButton>("Expand_Nbtn"), Node("star_obj"), Vantor::Nodes("propLayout_trans", kItems)};
    for (const char* t : {"Title_Text", "Hand_Text", "allPrice_Text", "Name_Text", "Desc_Text", "Profit1_Text", "GoldCount_Text",
                          "star_obj/star_Text", "GreenButton_Nbtn/GreenBtn_Text", "GreenButton_Nbtn/GreenBtnCount_Text",
                          "Expand_Nbtn/Expand_Text", "Expand_Nbtn/ExpandGlod_Text"})
        w.push_back(Widget<ui::Text>(t));
    for (int i = 0; i < kItems; ++i) {
        const std::string p = Item(i);
        // The empty suffix declares the item's root node itself, such as propLayout_trans/Item3,
        // which Bind needs for showing or hiding the whole slot.
        for (const char* n : {"", "/up_obj", "/lv_obj", "/lockIcon_obj", "/canUnlock_obj", "/lock_obj", "/choose_obj"})
            w.push_back(Node(p + n));
        w.push_back(Widget<ui::Image>(p + "/icon"));
        w.push_back(Widget<ui::Image>(p + "/icon_bg"));
        w.push_back(Widget<ui::Button>(p + "/lv_obj/lv_btn"));
        w.push_back(Widget<ui::Text>(p + "/lv_obj/lv_text"));
        w.push_back(Widget<ui::Button>(p + "/choose_btn"));
    }
    return w;
}

void VendingMPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    auto text = [&](const std::string& p) { return TextH(b.Get<ui::Text>(p)); };
    allPrice_Text = text("allPrice_Text");
    Name_Text = text("Name_Text");
    Desc_Text = text("Desc_Text");
    GoldCount_Text = text("GoldCount_Text");
    star_Text = text("star_obj/star_Text");
    star_obj = ObjectH(b.Object("star_obj"));
    GreenBtn_Text = text("GreenButton_Nbtn/GreenBtn_Text");
    GreenBtnCount_Text = text("GreenButton_Nbtn/GreenBtnCount_Text");
    Icon_img = ImageH(b.Get<ui::Image>("Icon_img"));
    GreenButton_Nbtn = ComButtonH(b.Get<ComButton>("GreenButton_Nbtn"));
    if (GreenButton_Nbtn) GreenButton_Nbtn->m_MaxLevSprite = ObjectH(b.Object("GreenButton_max"));
    Expand_Nbtn = ComButtonH(b.Get<ComButton>("Expand_Nbtn"));
    for (int i = 0; i < kItems; ++i) itemList[i].Bind(b, Item(i), this);
    SetLang(text("Title_Text"), 2, 4);
    SetLang(text("Hand_Text"), 1, 13);
    SetLang(text("Expand_Nbtn/Expand_Text"), 1, 9);
    // The colon is added inside the callback, so a repeated run rebuilds the label from the
    // translation instead of adding a second colon.
    if (auto* t = text("Profit1_Text").get())
        LanguageMgr::SetTranstionStr(t, [t] { t->text = LanguageMgr::GetTranstionStr(1, 21) + ":"; });
    SetText(text("Expand_Nbtn/ExpandGlod_Text"), std::to_string(ExpandPrice()));
    Bind();
    // The handlers hold a handle instead of a raw this and test it on each click, so a click that
    // arrives after the panel is gone does nothing.
    engine::Handle<VendingMPanel> self(this);
    OnClick(GreenButton_Nbtn, [self] {
        if (self) self->UnlockGoods();
    });
    auto close = [self] {
        if (!self) return;
        Sound(static_cast<int>(MusicEffType::M_Return));
        self->ClosePanel();
    };
    OnClick(ButtonH(b.Get<ui::Button>("CloseBtn_Btn")), close);
    OnClick(ButtonH(b.Get<ui::Button>("CloseBtn2_Btn")), close);
    OnClick(Expand_Nbtn, [self] {
        if (self) self->Expand();
    });
}

void VendingMPanel::Bind() {
    vendingSave = Mgr().GetVendingMachineData(-1);
    VendingPropsUnlock_proper = VendingTabUnlock_DataGetter::GetArray();
}

// Returns 0 for a missing record, a negative index or one past the stored list, so callers treat
// such an item as locked instead of reading out of range.
int VendingMPanel::LevelOf(int i) const {
    if (!vendingSave || i < 0 || i >= static_cast<int>(vendingSave->Level.size())) return 0;
    return vendingSave->Level[static_cast<size_t>(i)];
}

// Opens the extra slots for jewels. The isUnlock test comes before the jewel check, so a repeated
// press after the purchase returns false without reaching the price.
bool VendingMPanel::Expand() {
    Sound(static_cast<int>(MusicEffType::M_Up));
    if (!vendingSave || vendingSave->isUnlock) return false;
    // No separate deduction follows this call, unlike the gold purchases, which check first and
    // then pay through SetGold.
    if (!Mgr().CheckJewel(ExpandPrice(), true)) return false;
    vendingSave->isUnlock = true;
    ShowUI();
    return true;
}

void VendingMPanel::OnShow(UIDataPtr) {
    Sound(static_cast<int>(MusicEffType::M_panelClick));
    curChooseIndex = 0;
    // The record is the one bound at creation, unless the chapter changed it since.
    if (!vendingSave || vendingSave != Mgr().GetVendingMachineData(-1)) Bind();
    if (!vendingSave) {
        engine::Log::Error("没有自动售货机");
        ClosePanel();
        return;
    }
    Vantor::Served<IRoomScene>::Get().MoveCameOnPanel("LookVendingPos", 0, -1);
    ShowUI();
    // Set last, so a show that closed early for want of a record never registers the panel.
    GlobalMethod::GameGoldChangeEvent = this;
}

void VendingMPanel::OnHide() {
    // Clears the hook only while it still points here; another panel may have taken it over in the
    // meantime.
    if (GlobalMethod::GameGoldChangeEvent == this) GlobalMethod::GameGoldChangeEvent = nullptr;
}

// Full redraw. The items reload their rows first, because ShowPropData ends in CheckState calls
// that read them.
void VendingMPanel::ShowUI() {
    if (!vendingSave) return;
    for (int i = 0; i < kItems; ++i) itemList[i].OnBegin(i);
    SetText(allPrice_Text, Num(vendingSave->ShopIncome));
    ShowPropData();
}

// Fills the detail area for the current choice. It reads vendingSave without a test, so a record
// must be bound, and it must load PropsLevelData_proper before ShowBtn prices the button from it.
void VendingMPanel::ShowPropData() {
    Display(Expand_Nbtn, !vendingSave->isUnlock);
    const int L = LevelOf(curChooseIndex);
    PropsLevelData_proper = VendingPropsLevel_DataGetter::GetDataBySameID(curChooseIndex + 1, L > 0 ? L - 1 : 0);
    if (ui::Image* x = Icon_img.get()) x->sprite = ResMgr::Inst()->LoadTexture("VendingMachine", PropsLevelData_proper.ItemIcon);
    SetText(GoldCount_Text, "+" + Num(PropsLevelData_proper.GoldIncomeBonus));
    SetLang(Name_Text, PropsLevelData_proper.ItemName);
    SetLang(Desc_Text, PropsLevelData_proper.ItemDescription);
    ShowBtn();
}

// Sets the main button for the chosen item: unlock at level 0, the max look at the cap, upgrade in
// between. The required star count turns red when it isn't met.
void VendingMPanel::ShowBtn() {
    if (!vendingSave) return;
    Vantor::PlayerDataMgr& m = Mgr();
    if (!vendingSave->isUnlock) SetLook(Expand_Nbtn, m.GetJewel() >= ExpandPrice() ? Look::Normal : Look::Gray);
    const int i = curChooseIndex;
    const int L = LevelOf(i);
    const auto& unlock = VendingTabUnlock_DataGetter::GetDataByIndex(i);
    const auto& row = PropsLevelData_proper;
    auto stars = [&](int need) {
        SetText(star_Text, std::to_string(need));
        SetColor(star_Text, m.CheckMallStar(need) ? engine::Color::White() : kRed);
    };
    if (L == 0) {
        Display(star_obj, true);
        stars(unlock.UnlockStarRequirement);
        SetText(GreenBtnCount_Text, Num(unlock.UnlockCoinCost));
        SetLang(GreenBtn_Text, 1, 9);
        const bool can = m.CheckGold(unlock.UnlockCoinCost, false) && m.CheckMallStar(unlock.UnlockStarRequirement);
        SetLook(GreenButton_Nbtn, can ? Look::Yellow : Look::Gray);
    } else if (L >= unlock.LevelCap) {
        SetLook(GreenButton_Nbtn, Look::Max);
        Display(star_obj, false);
    } else {
        Display(star_obj, true);
        SetText(GreenBtnCount_Text, Num(row.UpgradeGoldCost));
        SetLang(GreenBtn_Text, 1, 4);
        stars(row.UpgradeStarRequirement);
        const bool can = m.CheckGold(row.UpgradeGoldCost, false) && m.CheckMallStar(row.UpgradeStarRequirement);
        SetLook(GreenButton_Nbtn, can ? Look::Normal : Look::Gray);
    }
    // The slots are refreshed here too, so the chosen frame and the affordability marks change
    // together with the button.
    for (auto& item : itemList) item.CheckState(i);
}

void VendingMPanel::ChooseItem(int index) {
    curChooseIndex = index;
    ShowPropData();
}

// Buys the unlock or the next level of the chosen item and returns true only when it went through.
// The limits are tested again here, so the result doesn't depend on how the button was last drawn.
bool VendingMPanel::UnlockGoods() {
    Sound(static_cast<int>(MusicEffType::M_Up));
    if (!vendingSave) return false;
    Vantor::PlayerDataMgr& m = Mgr();
    const int i = curChooseIndex;
    const int L = LevelOf(i);
    const auto& unlock = VendingTabUnlock_DataGetter::GetDataByIndex(i);
    if (!MayChoose(i) || L >= unlock.LevelCap) return false;
    if (L > 0) {
        // The price of the level being left, taken before the upgrade changes the row.
        const auto row = VendingPropsLevel_DataGetter::GetDataBySameID(i + 1, L - 1);
        if (!m.CheckGold(row.UpgradeGoldCost, false) || !m.CheckMallStar(row.UpgradeStarRequirement)) return false;
        const engine::BigInteger price = row.UpgradeGoldCost;
        m.VendingPropUpAndUnlock(i, -1);
        m.SetGold(-price, false, -1);
    } else {
        if (!m.CheckGold(unlock.UnlockCoinCost, false) || !m.CheckMallStar(unlock.UnlockStarRequirement)) return false;
        // The unlock price is looked up by item and not by level, so it stays the same whether
        // payment comes before or after the level change.
        m.SetGold(-unlock.UnlockCoinCost, false, -1);
        m.VendingPropUpAndUnlock(i, -1);
    }
    // The level has changed, so the rows must be reloaded: going from level 1 to 2 moves the item
    // from row 0 to row 1, with a new price.
    ShowUI();
    return true;
}

// ---- marker ------------------------------------------------------------------------------------

void VendingResUI::OnStart() {
    vendingSave = Mgr().GetVendingMachineData(-1);
    if (!vendingSave || vendingSave->ShopSavedIncome <= engine::BigInteger(0)) gameObject()->SetActive(false);
}

// Adds earnings to the uncollected pile and shows the marker once the pile is above zero. Without
// a record the amount is dropped.
void VendingResUI::AddGold(const engine::BigInteger& amount) {
    if (!vendingSave) vendingSave = Mgr().GetVendingMachineData(-1);
    if (!vendingSave) return;
    vendingSave->ShopSavedIncome += amount;
    if (vendingSave->ShopSavedIncome > engine::BigInteger(0) && !gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void VendingResUI::ReceiveGold() {
    // Bound to this chapter's record at the tap when nothing bound it before.
    if (!vendingSave || vendingSave != Mgr().GetVendingMachineData(-1)) vendingSave = Mgr().GetVendingMachineData(-1);
    if (vendingSave && vendingSave->ShopSavedIncome > engine::BigInteger(0)) {
        const engine::BigInteger pile = vendingSave->ShopSavedIncome;
        // The pile is copied and zeroed before the payout, so a second call during SetGold finds
        // nothing left to pay.
        vendingSave->ShopSavedIncome = engine::BigInteger(0);
        Mgr().SetGold(pile, true, -1);
    }
    // Runs even when nothing was paid, so a marker without a pile disappears on the tap.
    gameObject()->SetActive(false);
}

void VendingResUI::Register() {
    engine::ComponentRegistry::Get().Register<VendingResUI>("VendingResUI");
    TapHandlers::Register(TagController::Name(TagTypeName::vendingUI), "ui/rooms", [](engine::Transform* hit) {
        engine::GameObject* go = hit->gameObject();
        VendingResUI* marker = go->GetComponent<VendingResUI>();
        // The tagged object may be a child of the marker, so its parent is tried before a new
        // component is added to the hit object. ReceiveGold binds the record itself, so a marker
        // just added can pay out at once.
        if (!marker && go->parentObject()) marker = go->parentObject()->GetComponent<VendingResUI>();
        if (!marker) marker = go->AddComponent<VendingResUI>();
        marker->ReceiveGold();
    });
}
