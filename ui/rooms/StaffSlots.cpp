/*
 * Draws the staff slots of the food court and the toilets as buttons over the room, a popup for
 * one slot and a side list, and handles hiring and upgrading from them. Each widget group lists
 * its paths in Widgets, finds them in Bind and is then filled from a FacilityRules record by
 * OnInit or OnShow. A tap on an upgrade button goes to FacilityRules::TapSlot; the widget then
 * plays its effect, has the owner refresh and redraws itself from the record it kept. The side
 * list also serves shops, with worker tabs in place of slot entries.
 */
#include "ui/rooms/StaffSlots.h"

#include "agents/AgentTypes.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "ui/rooms/IRoomScene.h"
#include "ui/rooms/StoreRoomPanel.h"
#include "tables/StoreAreaBasic.h"
#include "tables/Worker.h"
#include "player/PlayerRecords.h"

using namespace RoomsUi;
using FacilityRules::SlotState;
namespace ui = engine::ui;

namespace {
std::string Num(const engine::BigInteger& n) { return GlobalMethod::Inst()->NumberExtension(n); }
IRoomScene& Scene() { return Vantor::Served<IRoomScene>::Get(); }
bool Canteen(RoomType k) { return k == RoomType::canteen; }
void CurrencyIcon(const ButtonH& b, int currency) {
    // The icon is interactable for gold (1) and not for any other currency, so its state tells the
    // two prices apart.
    if (ui::Button* x = b.get()) x->setInteractable(currency == 1);
}
void SpawnHireEffect(RoomType kind, int slot, bool post) {
    // The position is asked for first, so nothing is taken from the pool when there is no place to
    // put it.
    if (auto at = Scene().StaffPosition(kind, slot, post))
        if (engine::Transform* eff = Vantor::PoolMgr::Inst()->Spawn("upRoomEff2")) eff->setPosition(*at);
}
void MoveOnto(const ParticleH& eff, const ComButtonH& target) {
    // The effect jumps to the button's world position before it plays. Without a button it plays
    // where it last stood.
    if (ui::UIParticleSystem* e = eff.get())
        if (ComButton* t = target.get()) e->transform()->setPosition(t->transform()->position());
    Play(eff);
}
}  // namespace

// ---- scene button ------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> workerSceneBtn::Widgets(const std::string& p) {
    // These paths must stay the same as the ones Bind looks up below.
    return {Vantor::Widget<ComButton>(p), Vantor::Node(p + "/waitUnlock_obj"), Vantor::Widget<ui::Text>(p + "/lv_text")};
}

void workerSceneBtn::Bind(Vantor::PanelBinder& b, const std::string& p, IStaffOwner* owner) {
    owner_ = owner;
    root = ObjectH(b.Object(p));
    Com_Btn = ComButtonH(b.Get<ComButton>(p));
    waitUnlock_obj = ObjectH(b.Object(p + "/waitUnlock_obj"));
    lv_text = TextH(b.Get<ui::Text>(p + "/lv_text"));
    // The listener keeps this pointer, so the object must not move or be destroyed while the
    // button can still be clicked.
    OnClick(Com_Btn, [this] {
        Sound(static_cast<int>(MusicEffType::M_Click));
        // Slot and type are read at the moment of the click, so Bind may run before OnInit, and
        // one listener serves whatever slot is set later.
        if (owner_) owner_->ShowWorkerPanel(workerType, index);
    });
}

void workerSceneBtn::OnInit(const FacilityRules::Record& record, WorkerType kind, int slot) {
    workerType = kind;
    index = slot;
    const bool canteen = record.kind == RoomType::canteen;
    // The order matters: the food court's button is shown before the switch so that the Locked
    // case can hide it, while the toilets' button is shown after the switch and is thus visible in
    // each state.
    if (canteen) Display(root, true);
    roomType = record.kind;
    // Cleared on each call, so that a button given another record does not go on following the
    // post of the earlier one.
    follows = false;
    moveGroup = false;
    if (record && record.staffLv && kind == WorkerType::sales) {
        // Food court buttons follow their posts in any chapter, the toilets' buttons in chapter 1
        // only and then as one group. In chapter 2 a toilets button has both flags false and keeps
        // its place in the layout.
        follows = canteen || Mgr().GetGameChaperId() == 1;
        moveGroup = !canteen && follows;
        switch (FacilityRules::StateOf(*record.staffLv, slot)) {
            case SlotState::Hired:
                SetText(lv_text, "Lv." + std::to_string((*record.staffLv)[static_cast<size_t>(slot)]));
                SetLook(Com_Btn, Look::Yellow);
                Display(waitUnlock_obj, false);
                break;
            case SlotState::NextToHire:
                SetLook(Com_Btn, Look::Normal);
                SetText(lv_text, "");
                Display(waitUnlock_obj, true);
                break;
            case SlotState::Locked: Display(root, false); break;
        }
    }
    if (!canteen) Display(root, true);
}

// Places the button over its post once per call, so it keeps up with a moving camera only as long
// as it is called again and again.
void workerSceneBtn::Follow() {
    if (!follows || workerType != WorkerType::sales || !root) return;
    engine::Transform* target = root->transform();
    if (moveGroup) {
        // One button moves the group for all; if the others did so too, they would repeat the same
        // move on the same ancestor.
        if (index != 0) return;
        // The whole group of buttons follows the toilets' post.
        if (target->parent() && target->parent()->parent()) target = target->parent()->parent();
    }
    // Slot -1 asks for the common parent of the toilets' posts. The post is asked for, not the
    // agent, so a slot still to be hired has a position as well.
    auto at = Scene().StaffPosition(roomType, moveGroup ? -1 : index, true);
    if (!at) return;
    // Screen placement needs a RectTransform; any other transform is left where it is.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(target)) GlobalMethod::Inst()->SetScreenPos(*at, rt);
}

// ---- popup -------------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> StoreRoomPanel_Worker::Widgets(const std::string& p) {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{Node(p), Widget<ComButton>(p + "/iconBg_nbtn"), Widget<ComButton>(p + "/up_Nbtn"),
                                      Widget<ui::Button>(p + "/up_Nbtn/upGoldIcon"), Widget<ui::Button>(p + "/skill2Icon_btn"),
                                      Widget<ui::Image>(p + "/iconBg_nbtn/icon_img"), Widget<ui::Button>(p + "/closeBG_btn"),
                                      Widget<ui::Button>(p + "/close_btn"), Node(p + "/skill1Arrow_obj"),
                                      Node(p + "/skill2Arrow_obj"), Node(p + "/up_max")};
    for (const char* t : {"Title_Text", "lv_Text", "dec_Text", "dec2_Text", "skilHead1_Text", "Skill1Dec_Text", "skill1CurNum_Text",
                          "skill1NewNum_Text", "skilHead2_Text", "Skill2Dec_Text", "skill2CurNum_Text", "skill2NewNum_Text",
                          "up_Nbtn/upBtn_text", "up_Nbtn/upBtnNum_text"})
        w.push_back(Widget<ui::Text>(p + "/" + t));
    return w;
}

void StoreRoomPanel_Worker::Bind(Vantor::PanelBinder& b, const std::string& p, IStaffOwner* owner) {
    owner_ = owner;
    auto text = [&](const char* n) { return TextH(b.Get<ui::Text>(p + "/" + n)); };
    root = ObjectH(b.Object(p));
    Title_Text = text("Title_Text");
    lv_Text = text("lv_Text");
    dec_Text = text("dec_Text");
    skill1CurNum_Text = text("skill1CurNum_Text");
    skill1NewNum_Text = text("skill1NewNum_Text");
    skill2CurNum_Text = text("skill2CurNum_Text");
    skill2NewNum_Text = text("skill2NewNum_Text");
    upBtn_text = text("up_Nbtn/upBtn_text");
    upBtnNum_text = text("up_Nbtn/upBtnNum_text");
    skill1Arrow_obj = ObjectH(b.Object(p + "/skill1Arrow_obj"));
    skill2Arrow_obj = ObjectH(b.Object(p + "/skill2Arrow_obj"));
    iconBg_nbtn = ComButtonH(b.Get<ComButton>(p + "/iconBg_nbtn"));
    up_Nbtn = ComButtonH(b.Get<ComButton>(p + "/up_Nbtn"));
    // The maximum-level picture lies beside the button, not beneath it, so it is handed over here
    // for the Max look that OnShow sets.
    if (up_Nbtn) up_Nbtn->m_MaxLevSprite = ObjectH(b.Object(p + "/up_max"));
    upGoldIcon = ButtonH(b.Get<ui::Button>(p + "/up_Nbtn/upGoldIcon"));
    skill2Icon_btn = ButtonH(b.Get<ui::Button>(p + "/skill2Icon_btn"));
    icon_img = ImageH(b.Get<ui::Image>(p + "/iconBg_nbtn/icon_img"));
    // Labels that are the same for every slot are written once here; OnShow writes those that
    // depend on the slot.
    SetLang(text("dec2_Text"), 25, 64);
    SetLang(text("Skill1Dec_Text"), 25, 42);
    SetLang(text("Skill2Dec_Text"), 25, 43);
    auto close = [this] {
        Sound(static_cast<int>(MusicEffType::M_Return));
        Display(root, false);
    };
    OnClick(ButtonH(b.Get<ui::Button>(p + "/closeBG_btn")), close);
    OnClick(ButtonH(b.Get<ui::Button>(p + "/close_btn")), close);
    OnClick(up_Nbtn, [this] { UpOrUnlockWorker(); });
}

void StoreRoomPanel_Worker::Show(bool on) {
    // The click sounds only when the popup goes from hidden to shown; showing it while open is
    // silent.
    if (on && !IsShown()) Sound(static_cast<int>(MusicEffType::M_Click));
    Display(root, on);
}

void StoreRoomPanel_Worker::OnShow(const FacilityRules::Record& r, WorkerType kind, int slot) {
    // Kept before any check, because UpOrUnlockWorker acts on these three values and must see the
    // slot last asked for, even if its record turns out to be empty.
    record = r;
    workerType = kind;
    index = slot;
    // Worker types above sales and empty records are remembered but not drawn; the widgets keep
    // what they showed before.
    if (static_cast<int>(kind) > static_cast<int>(WorkerType::sales) || !r) return;
    const bool canteen = Canteen(r.kind);
    if (ui::Image* i = icon_img.get()) i->sprite = ResMgr::Inst()->LoadTexture("WorkerIcon", canteen ? "staff_1" : "staff_3");
    SetLook(iconBg_nbtn, Look::Yellow);
    if (ui::Button* s = skill2Icon_btn.get()) s->setInteractable(true);
    // UpOrUnlockWorker gives TapSlot the same flag. Change both together, or the popup could show
    // one row and act on another.
    const FacilityRules::StaffRow staff = FacilityRules::Staff(r.kind, slot, !canteen);
    SetLang(Title_Text, staff.Name);
    SetLang(dec_Text, staff.Desc);
    const std::vector<int32_t>& levels = *r.staffLv;
    FacilityRules::StaffLevelRow cur;
    switch (FacilityRules::StateOf(levels, slot)) {
        case SlotState::Hired: {
            const int L = levels[static_cast<size_t>(slot)];
            SetText(lv_Text, "Lv." + std::to_string(L));
            cur = FacilityRules::StaffLevel(r.kind, slot, L);
            // The arrows and next values compare this level with the one after it, so they
            // disappear at the top. With maxLevel 5, level 4 shows row 5 as the next one, and
            // level 5 asks for no further row.
            const bool max = L >= staff.maxLevel;
            Display(skill1Arrow_obj, !max);
            Display(skill2Arrow_obj, !max);
            Display(skill1NewNum_Text, !max);
            Display(skill2NewNum_Text, !max);
            if (max) {
                SetLook(up_Nbtn, Look::Max);
            } else {
                const auto next = FacilityRules::StaffLevel(r.kind, slot, L + 1);
                SetText(skill1NewNum_Text, engine::Format("{0}S", FloatText(next.SalesTime)));
                SetText(skill2NewNum_Text, engine::Format("+{0}%", FloatText(next.speed)));
                CurrencyIcon(upGoldIcon, cur.RecruitType);
                // The price of a step is in the row of the level being left: going from level 3 to
                // 4 shows upBaseCount of row 3.
                SetLook(up_Nbtn, Affordable(cur.RecruitType, cur.upBaseCount) ? Look::Normal : Look::Gray);
            }
            SetLang(upBtn_text, 1, 4);
            SetText(upBtnNum_text, Num(cur.upBaseCount));
            break;
        }
        case SlotState::NextToHire:
            SetLang(lv_Text, 25, 44);
            // The figures are those of level 1, while the price below comes from the staff row,
            // since hiring has its own price and currency.
            cur = FacilityRules::StaffLevel(r.kind, slot, 1);
            Display(skill1Arrow_obj, false);
            Display(skill2Arrow_obj, false);
            Display(skill1NewNum_Text, false);
            Display(skill2NewNum_Text, false);
            CurrencyIcon(upGoldIcon, staff.RecruitType);
            // Yellow marks an affordable hire, the normal look an affordable upgrade, and grey a
            // price out of reach in both cases.
            SetLook(up_Nbtn, Affordable(staff.RecruitType, staff.RecruitCount) ? Look::Yellow : Look::Gray);
            SetLang(upBtn_text, 1, 9);
            SetText(upBtnNum_text, Num(staff.RecruitCount));
            SetLook(iconBg_nbtn, Look::Gray);
            break;
        case SlotState::Locked: cur = FacilityRules::StaffLevel(r.kind, slot, 1); break;
    }
    // Shared by all three slot states, so each case must have filled cur. A SalesTime of 2.5 and a
    // speed of 10 read as 2.5S and +10%.
    SetText(skill1CurNum_Text, FloatText(cur.SalesTime) + "S");
    SetText(skill2CurNum_Text, "+" + FloatText(cur.speed) + "%");
}

void StoreRoomPanel_Worker::UpOrUnlockWorker() {
    // Played before any check, so a tap that changes nothing is heard too.
    Sound(static_cast<int>(MusicEffType::M_upSit));
    if (!record) return;
    if (static_cast<int>(workerType) <= static_cast<int>(WorkerType::sales)) {
        const FacilityRules::SlotTap t = FacilityRules::TapSlot(record, index, !Canteen(record.kind));
        // Nothing changed at the top level, so the refresh of owner and popup is skipped.
        if (t == FacilityRules::SlotTap::AtMax) return;
        if (t == FacilityRules::SlotTap::Hired) {
            // A new member is taken to be the last entry of staffLv as it stands after the tap:
            // with levels {3, 1} the effect goes to the agent of slot 1.
            const int last = static_cast<int>(record.staffLv->size()) - 1;
            SpawnHireEffect(record.kind, last, false);
            Display(root, false);
        }
    }
    // Runs for refused taps as well as for hires and upgrades, so the owner must be able to
    // refresh when nothing has changed.
    if (owner_) owner_->ShowUI();
    // Here the parameter r refers to the member record itself, so OnShow must not clear record
    // before reading r. OnShow does not show the root, so after a hire this redraw alone does not
    // reopen the popup.
    OnShow(record, workerType, index);
}

// ---- side list entry ---------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> RightWorkerItem::Widgets(const std::string& p) {
    using Vantor::Node;
    using Vantor::Widget;
    // The lists here and in Bind must name the same paths, given relative to the entry's own root.
    std::vector<Vantor::WidgetDecl> w{Node(p), Node(p + "/levelGroup"), Node(p + "/lock_obj"), Node(p + "/skill1Arrow_obj"),
                                      Node(p + "/skill2Arrow_obj"), Widget<ComButton>(p + "/iconBg_btn"),
                                      Widget<ui::Image>(p + "/iconBg_btn/icon_img"), Widget<ComButton>(p + "/up_Nbtn"),
                                      Widget<ui::Button>(p + "/up_Nbtn/upGoldIcon_btn"), Widget<ui::Button>(p + "/skill2Icon_btn"),
                                      Node(p + "/up_max")};
    for (const char* t : {"levelGroup/lv_Text", "name_Text", "skilHead1_Text", "skill1CurNum_Text", "skill1NewNum_Text",
                          "skilHead2_Text", "skill2CurNum_Text", "skill2NewNum_Text", "up_Nbtn/upBtn_text", "up_Nbtn/upBtnNum_text",
                          "lock_obj/lockText"})
        w.push_back(Widget<ui::Text>(p + "/" + t));
    return w;
}

void RightWorkerItem::Bind(Vantor::PanelBinder& b, const std::string& p, StoreRoomPanel_Right* list) {
    // A plain back pointer, used for the effects and the owner that the entries share. The list
    // must outlive the entry's click listener.
    list_ = list;
    auto text = [&](const char* n) { return TextH(b.Get<ui::Text>(p + "/" + n)); };
    root = ObjectH(b.Object(p));
    levelGroup = ObjectH(b.Object(p + "/levelGroup"));
    lock_obj = ObjectH(b.Object(p + "/lock_obj"));
    skill1Arrow_obj = ObjectH(b.Object(p + "/skill1Arrow_obj"));
    skill2Arrow_obj = ObjectH(b.Object(p + "/skill2Arrow_obj"));
    lv_Text = text("levelGroup/lv_Text");
    name_Text = text("name_Text");
    skill1CurNum_Text = text("skill1CurNum_Text");
    skill1NewNum_Text = text("skill1NewNum_Text");
    skill2CurNum_Text = text("skill2CurNum_Text");
    skill2NewNum_Text = text("skill2NewNum_Text");
    upBtn_text = text("up_Nbtn/upBtn_text");
    upBtnNum_text = text("up_Nbtn/upBtnNum_text");
    lockText = text("lock_obj/lockText");
    SetLang(text("skilHead1_Text"), 25, 60);
    SetLang(text("skilHead2_Text"), 25, 48);
    iconBg_btn = ComButtonH(b.Get<ComButton>(p + "/iconBg_btn"));
    icon_img = ImageH(b.Get<ui::Image>(p + "/iconBg_btn/icon_img"));
    up_Nbtn = ComButtonH(b.Get<ComButton>(p + "/up_Nbtn"));
    if (up_Nbtn) up_Nbtn->m_MaxLevSprite = ObjectH(b.Object(p + "/up_max"));
    upGoldIcon_btn = ButtonH(b.Get<ui::Button>(p + "/up_Nbtn/upGoldIcon_btn"));
    skill2Icon_btn = ButtonH(b.Get<ui::Button>(p + "/skill2Icon_btn"));
    OnClick(up_Nbtn, [this] { UpOrUnlockWorker(); });
}

void RightWorkerItem::OnShow(const FacilityRules::Record& r, WorkerType kind, int slot) {
    record = r;
    workerType = kind;
    index = slot;
    if (static_cast<int>(kind) > static_cast<int>(WorkerType::sales) || !r) return;
    const bool canteen = Canteen(r.kind);
    if (ui::Button* s = skill2Icon_btn.get()) s->setInteractable(true);
    // The flag is false for both rooms in the side list, unlike in the popup, and matches what
    // this entry's UpOrUnlockWorker gives TapSlot.
    const FacilityRules::StaffRow staff = FacilityRules::Staff(r.kind, slot, false);
    SetLang(name_Text, staff.Name);
    // An entry is redrawn as its slot changes state, so whatever one state hides another must show
    // again. The Locked case hides this button, hence the reset here; levelGroup and lock_obj are
    // set in all three cases.
    Display(up_Nbtn, true);
    ResMgr* res = ResMgr::Inst();
    const std::vector<int32_t>& levels = *r.staffLv;
    FacilityRules::StaffLevelRow cur;
    switch (FacilityRules::StateOf(levels, slot)) {
        case SlotState::Hired: {
            const int L = levels[static_cast<size_t>(slot)];
            SetLook(iconBg_btn, Look::Normal);
            // Puts back the colour that the hiring state may have turned red.
            SetColor(upBtnNum_text, engine::Color::White());
            Display(lock_obj, false);
            Display(levelGroup, true);
            if (ui::Image* i = icon_img.get()) i->sprite = res->LoadTexture("WorkerIcon", "staff_1");
            SetText(lv_Text, std::to_string(L));
            cur = FacilityRules::StaffLevel(r.kind, slot, L);
            CurrencyIcon(upGoldIcon_btn, cur.RecruitType);
            const bool max = L >= staff.maxLevel;
            Display(skill1Arrow_obj, !max);
            Display(skill2Arrow_obj, !max);
            Display(skill1NewNum_Text, !max);
            Display(skill2NewNum_Text, !max);
            if (max) {
                SetLook(up_Nbtn, Look::Max);
            } else {
                // Row L + 1 is read only below maxLevel, where a next level exists.
                const auto next = FacilityRules::StaffLevel(r.kind, slot, L + 1);
                // The rooms write the same numbers differently: 2.5 and 10 read as 2.5s and 10% in
                // the food court, and as 2.5S and +10% in the toilets.
                SetText(skill1NewNum_Text, engine::Format(canteen ? "{0}s" : "{0}S", FloatText(next.SalesTime)));
                SetText(skill2NewNum_Text, engine::Format(canteen ? "{0}%" : "+{0}%", FloatText(next.speed)));
                SetLook(up_Nbtn, Affordable(cur.RecruitType, cur.upBaseCount) ? Look::Normal : Look::Gray);
            }
            SetLang(upBtn_text, 1, 4);
            SetText(upBtnNum_text, Num(cur.upBaseCount));
            break;
        }
        case SlotState::NextToHire: {
            Display(levelGroup, false);
            cur = FacilityRules::StaffLevel(r.kind, slot, 1);
            SetLang(lockText, 25, canteen ? 75 : 74);
            if (ui::Image* i = icon_img.get()) i->sprite = res->LoadTexture("WorkerIcon", "staff_3");
            SetLook(iconBg_btn, Look::Gray);
            Display(lock_obj, true);
            CurrencyIcon(upGoldIcon_btn, staff.RecruitType);
            // A hire out of reach is shown by a red price while the button stays yellow; the popup
            // greys the button instead.
            const bool can = Affordable(staff.RecruitType, staff.RecruitCount);
            SetColor(upBtnNum_text, can ? engine::Color::White() : engine::Color{1, 0, 0, 1});
            SetLook(up_Nbtn, Look::Yellow);
            SetLang(upBtn_text, 1, 9);
            SetText(upBtnNum_text, Num(staff.RecruitCount));
            break;
        }
        case SlotState::Locked:
            SetLook(up_Nbtn, Look::Gray);
            Display(up_Nbtn, false);
            Display(levelGroup, false);
            Display(lock_obj, true);
            if (ui::Image* i = icon_img.get()) i->sprite = res->LoadTexture("WorkerIcon", "staff_3");
            SetLang(lockText, 25, 75);
            SetLook(iconBg_btn, Look::Gray);
            // Leaves before the figures below, because cur was not filled for a locked slot and
            // would overwrite them with an empty row's values.
            return;
    }
    SetText(skill1CurNum_Text, FloatText(cur.SalesTime) + (canteen ? "s" : "S"));
    SetText(skill2CurNum_Text, "+" + FloatText(cur.speed) + "%");
}

void RightWorkerItem::UpOrUnlockWorker() {
    Sound(static_cast<int>(MusicEffType::M_upSit));
    if (!record) return;
    if (static_cast<int>(workerType) <= static_cast<int>(WorkerType::sales)) {
        const FacilityRules::SlotTap t = FacilityRules::TapSlot(record, index, false);
        if (t == FacilityRules::SlotTap::AtMax) return;
        // The list has one upgrade effect and one hire effect for all its entries, so the effect
        // is first moved onto the icon of the entry that was tapped.
        if (t == FacilityRules::SlotTap::Upgraded && list_) MoveOnto(list_->waiterUp_eff, iconBg_btn);
        if (t == FacilityRules::SlotTap::Hired) {
            // Goes to the post, not the agent, so it needs no staff member to be standing in the
            // scene yet. The popup's hire uses the agent instead.
            SpawnHireEffect(record.kind, index, true);
            if (list_) MoveOnto(list_->waiterUnlock_eff, iconBg_btn);
        }
    }
    if (list_ && list_->owner) {
        // The food court's owner redraws through ShowUI, the toilets' owner through ShowBtn. This
        // also happens after a tap that was refused for another reason than the top level.
        if (Canteen(record.kind)) list_->owner->ShowUI();
        else list_->owner->ShowBtn();
    }
    OnShow(record, workerType, index);
}

// ---- side list ---------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> StoreRoomPanel_Right::HeaderWidgets(const std::string& p) {
    using Vantor::Node;
    using Vantor::Widget;
    // Both header layouts are declared whichever one is in use, because BindHeader looks up both
    // and then hides one.
    return {Node(p),
            Node(p + "/plan1_obj"),
            Node(p + "/plan2_obj"),
            Widget<ui::Button>(p + "/plan1_obj/shopName_btn"),
            Widget<ui::Text>(p + "/plan1_obj/shopName_btn/shopName_Text"),
            Widget<ui::Image>(p + "/plan1_obj/roomIconRight_img"),
            Widget<ui::Text>(p + "/plan1_obj/workerName_Text"),
            Widget<ui::Button>(p + "/plan2_obj/shopName3_btn"),
            Widget<ui::Text>(p + "/plan2_obj/shopName3_btn/shopName3_Text"),
            Widget<ui::Image>(p + "/plan2_obj/roomIconRight3_img"),
            Widget<ui::Text>(p + "/plan2_obj/workerName3_Text")};
}

std::vector<Vantor::WidgetDecl> StoreRoomPanel_Right::Widgets(const std::string& p) {
    std::vector<Vantor::WidgetDecl> w = HeaderWidgets(p);
    w.push_back(Vantor::Widget<ui::UIParticleSystem>(p + "/waiterUp_eff"));
    w.push_back(Vantor::Widget<ui::UIParticleSystem>(p + "/waiterUnlock_eff"));
    // Entries are named by number from 0, so the layout needs rightWorkerItem0 up to kItems - 1,
    // the same names that Bind builds.
    for (int i = 0; i < kItems; ++i) {
        auto item = RightWorkerItem::Widgets(p + "/rightWorkerItem" + std::to_string(i));
        w.insert(w.end(), item.begin(), item.end());
    }
    return w;
}

// Goes with BindShop as Widgets goes with Bind. The shop form has worker tabs but neither slot
// entries nor the two effects, so the pairs must not be mixed.
std::vector<Vantor::WidgetDecl> StoreRoomPanel_Right::ShopWidgets(const std::string& p) {
    std::vector<Vantor::WidgetDecl> w = HeaderWidgets(p);
    for (int i = 0; i < kTabs; ++i) {
        auto tab = WorkerTab::Widgets(p + "/workerTab" + std::to_string(i));
        w.insert(w.end(), tab.begin(), tab.end());
    }
    return w;
}

void StoreRoomPanel_Right::BindHeader(Vantor::PanelBinder& b, const std::string& p) {
    root = ObjectH(b.Object(p));
    plan1_obj = ObjectH(b.Object(p + "/plan1_obj"));
    plan2_obj = ObjectH(b.Object(p + "/plan2_obj"));
    shopName_Text = TextH(b.Get<ui::Text>(p + "/plan1_obj/shopName_btn/shopName_Text"));
    shopName3_Text = TextH(b.Get<ui::Text>(p + "/plan2_obj/shopName3_btn/shopName3_Text"));
    roomIconRight_img = ImageH(b.Get<ui::Image>(p + "/plan1_obj/roomIconRight_img"));
    roomIconRight3_img = ImageH(b.Get<ui::Image>(p + "/plan2_obj/roomIconRight3_img"));
    SetLang(TextH(b.Get<ui::Text>(p + "/plan1_obj/workerName_Text")), 25, 9);
    SetLang(TextH(b.Get<ui::Text>(p + "/plan2_obj/workerName3_Text")), 25, 9);
    // The layout is chosen once, when the list is bound; a later change of the switch shows only
    // after binding again.
    const bool plan2 = RoomsUi::RoomUiPlan2();
    Display(plan1_obj, !plan2);
    Display(plan2_obj, plan2);
    OnClick(ButtonH(b.Get<ui::Button>(p + "/plan1_obj/shopName_btn")), [this] { Close(); });
    OnClick(ButtonH(b.Get<ui::Button>(p + "/plan2_obj/shopName3_btn")), [this] {
        Sound(static_cast<int>(MusicEffType::M_Click));
        Close();
    });
}

void StoreRoomPanel_Right::Bind(Vantor::PanelBinder& b, const std::string& p, IStaffOwner* o) {
    owner = o;
    BindHeader(b, p);
    waiterUp_eff = ParticleH(b.Get<ui::UIParticleSystem>(p + "/waiterUp_eff"));
    waiterUnlock_eff = ParticleH(b.Get<ui::UIParticleSystem>(p + "/waiterUnlock_eff"));
    // Each entry is given the address of this list, so the list must stay in place once it is
    // bound.
    for (int i = 0; i < kItems; ++i) rightWorkerItem[i].Bind(b, p + "/rightWorkerItem" + std::to_string(i), this);
}

void StoreRoomPanel_Right::BindShop(Vantor::PanelBinder& b, const std::string& p, StoreRoomPanel* panel) {
    classRoomPanel = panel;
    BindHeader(b, p);
    for (int i = 0; i < kTabs; ++i) workerTab[i].Bind(b, p + "/workerTab" + std::to_string(i));
}

void StoreRoomPanel_Right::Close() {
    // Hidden before the refresh, so that an owner which looks at the list while redrawing finds it
    // closed. Bind sets owner and BindShop sets classRoomPanel; testing both lets one Close serve
    // either form.
    Display(root, false);
    if (classRoomPanel) classRoomPanel->ShowUI();
    if (owner) owner->ShowUI();
}

void StoreRoomPanel_Right::ShowUI(const FacilityRules::Record& r) {
    if (r.kind == RoomType::Wc) {
        // Both layouts get the name, since this method does not ask which of them is visible.
        SetLang(shopName_Text, 24, 1);
        SetLang(shopName3_Text, 24, 1);
    } else {
        const int ch = Mgr().GetGameChaperId();
        // For the food court only the second header's picture is loaded here, as number 12 of the
        // chapter's icons: roomIcon2_12 from RoomIcon2 in chapter 2.
        if (ui::Image* i = roomIconRight3_img.get())
            i->sprite = ResMgr::Inst()->LoadTexture("RoomIcon" + std::to_string(ch), engine::Format("roomIcon{0}_12", ch));
        SetLang(shopName_Text, 2, ch == 1 ? 6 : 9);
        SetLang(shopName3_Text, 2, ch == 1 ? 6 : 9);
    }
    for (int i = 0; i < kItems; ++i) rightWorkerItem[i].OnShow(r, WorkerType::sales, i);
}

void StoreRoomPanel_Right::ShowUI(const Vantor::ClassRoomSave& room, StoreRoomPanel* panel) {
    // Close refreshes this panel, so it is kept anew with each room shown.
    classRoomPanel = panel;
    const int ch = Mgr().GetGameChaperId();
    // The first header shows the room's own icon; the second takes the same picture.
    if (ui::Image* first = roomIconRight_img.get()) {
        first->sprite = ResMgr::Inst()->LoadTexture("RoomIcon" + std::to_string(ch), engine::Format("roomIcon{0}_{1}", ch, room.id));
        // Takes the sprite already loaded for the first header, so it changes only if that first
        // image exists.
        if (ui::Image* second = roomIconRight3_img.get()) second->sprite = first->sprite;
    }
    const std::vector<int32_t>& name = StoreAreaBasic_DataGetter::GetDataByID(room.id).OutletNameID;
    SetLang(shopName_Text, name);
    SetLang(shopName3_Text, name);
    // Counts filled tabs, not table rows, so the tabs fill from the left without gaps.
    int shown = 0;
    for (const auto& w : Worker_DataGetter::GetArray()) {
        if (shown >= kTabs) break;
        // A worker's room depends on the chapter: roomId1 in chapter 1, roomId2 in any other.
        if ((ch == 1 ? w.roomId1 : w.roomId2) != room.id) continue;
        // A worker without a save entry takes no tab. If a room has three workers and the second
        // has no save, tabs 0 and 1 show the first and third.
        if (auto save = Mgr().GetWorkerSave(w.ID)) workerTab[shown++].OnInit(save);
    }
    // Clears the tabs left over from a room with more workers; with two shown, hiding starts at
    // tab 2.
    for (int i = shown; i < kTabs; ++i) workerTab[i].Hide();
}
