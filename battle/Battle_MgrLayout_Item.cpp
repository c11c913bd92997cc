/*
 * Runs a manager card in its three roles and the swapping of two team slots by drag.
 * Battle_Mgr_Drag sorts pointer events into a tap or a drop and passes each to callbacks that Init
 * chose by panleType. Choosing or removing a manager writes the team list in battle::Data() first,
 * then tells the team editor and the main panel, which redraw from that list. SwapByDrop keeps
 * three things in step: the cards' rest positions, the team entries and the caller's card list.
 */
#include "battle/Battle_MgrLayout_Item.h"

#include <cmath>

#include "battle/BattleArt.h"
#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Main_Panel.h"
#include "battle/Battle_TeamUp_Panel.h"
#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "battle/IBattleMainPanel.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"
#include "ui/rooms/StoreManagerInfoPanel.h"

using namespace PanelUi;

namespace {
// Null when there is no UI manager or it finds no such panel, so callers test the result and a
// card can work without the main screen.
Battle_Main_Panel* MainPanel() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<Battle_Main_Panel>() : nullptr;
}
Battle_TeamUp_Panel* Editor() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<Battle_TeamUp_Panel>() : nullptr;
}
}  // namespace

// ---- drag handler -----------------------------------------------------------------------------

void Battle_Mgr_Drag::Setup(Battle_MgrLayout_Item* item) {
    // Takes the card's present local position as its rest position, so call it while the card sits
    // in its slot; ResetPos and the swap both build on this value.
    mgrLayoutItem = item;
    const engine::Vector3 p = transform()->localPosition();
    transPos = {p.x, p.y};
}

// Each pointer handler tests this first, so an empty slot (mgrID 0) can be neither tapped nor
// dragged.
bool Battle_Mgr_Drag::Ignored() const { return !mgrLayoutItem || mgrLayoutItem->mgrID == 0; }

std::optional<engine::Vector2> Battle_Mgr_Drag::PointerPoint(const engine::ui::PointerEventData& e) const {
    engine::Transform* parent = transform()->parent();
    auto* rt = parent ? parent->gameObject()->rectTransform() : nullptr;
    // Without a parent rectangle there is no space to convert into; the callers then leave the
    // card where it is.
    if (!rt) return std::nullopt;
    return engine::ui::EventSystem::ScreenPointToLocalPointInRectangle(rt, e.position);
}

void Battle_Mgr_Drag::OnPointerDown(engine::ui::PointerEventData& e) {
    if (Ignored()) return;
    if (auto p = PointerPoint(e)) {
        const engine::Vector3 at = transform()->localPosition();
        // Keeps the grab point under the pointer. A card at (100, 0) pressed at (90, 5) stores
        // (10, -5); when the pointer reaches (150, 5), OnDrag puts the card at (160, 0) and not
        // centred on the pointer.
        offset = {at.x - p->x, at.y - p->y};
    }
    if (m_OnPointDown) m_OnPointDown();
}

void Battle_Mgr_Drag::OnBeginDrag(engine::ui::PointerEventData&) {
    if (Ignored()) return;
    isDrag = true;
    // Puts the dragged card after its siblings so that it draws over the other slots. Child order
    // then no longer tells slot order, which has to be read from the card lists.
    transform()->SetAsLastSibling();
    isMoved = false;
}

void Battle_Mgr_Drag::OnDrag(engine::ui::PointerEventData& e) {
    if (Ignored() || !isDrag) return;
    if (auto p = PointerPoint(e)) {
        const engine::Vector3 at = transform()->localPosition();
        transform()->setLocalPosition({p->x + offset.x, p->y + offset.y, at.z});
    }
    // Set even when no pointer position was found: once a drag event arrived, the release must not
    // count as a tap.
    isMoved = true;
}

void Battle_Mgr_Drag::OnPointerUp(engine::ui::PointerEventData&) {
    if (Ignored()) return;
    // A press is a tap only if no OnDrag came in between; otherwise the release is left to
    // OnEndDrag.
    if (!isMoved && m_OnPointUp) m_OnPointUp();
    isMoved = false;
}

void Battle_Mgr_Drag::OnEndDrag(engine::ui::PointerEventData&) {
    if (Ignored()) return;
    isDrag = false;
    // The callback runs while the card still lies where it was dropped, because FindDropTarget
    // measures from that position.
    if (m_OnEndDrag) m_OnEndDrag();
    offset = {0, 0};
}

void Battle_Mgr_Drag::ResetPos() {
    const engine::Vector3 at = transform()->localPosition();
    // Only x and y go back to the rest position; the card keeps its current z.
    transform()->setLocalPosition({transPos.x, transPos.y, at.z});
}

void Battle_Mgr_Drag::SwitchPos(engine::Vector2 p) {
    transPos = p;
    ResetPos();
}

// ---- the card ---------------------------------------------------------------------------------

std::shared_ptr<WorkerInfoPanelData> Battle_MgrLayout_Item::ManagerInfo(int mgrID) {
    // The report captures no card and looks up the battle screen when it fires, so it does not
    // depend on this card still existing.
    return std::make_shared<WorkerInfoPanelData>(mgrID, [] {
        IBattleMainPanel& b = Vantor::Served<IBattleMainPanel>::Get();
        if (b.Exists()) b.OnMgrLevelUp();
    });
}

void Battle_MgrLayout_Item::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* g = gameObject();
    bg_on = ChildObject(g, "bg_on");
    bg_off = ChildObject(g, "bg_off");
    selectMaskObj = ChildObject(g, "selectMaskObj");
    fightSelectMaskObj = ChildObject(g, "fightSelectMaskObj");
    typeBG = Child<engine::ui::Image>(g, "bg_on/typeBG");
    typeSmallBG = Child<engine::ui::Image>(g, "bg_on/typeSmallBG");
    mgrImg = Child<engine::ui::Image>(g, "bg_on/mgrImg");
    skillImg = Child<engine::ui::Image>(g, "bg_on/skillImg");
    firePowerText = Child<engine::ui::Text>(g, "bg_on/firePowerText");
    mgrNameText = Child<engine::ui::Text>(g, "bg_on/mgrNameText");
    const char* counts[4] = {"bg_on/skillCountText1", "bg_on/skillCountText2", "bg_on/skillCountText3",
                             "bg_on/skillCountText4"};
    for (int k = 0; k < 4; ++k) skillCountText[k] = Child<engine::ui::Text>(g, counts[k]);
    bg_off_btn = Child<engine::ui::Button>(g, "bg_off");
    bg_on_btn = Child<engine::ui::Button>(g, "bg_on");
    // May be null on a card without a drag handler, hence the tests in Init, SwitchPos and
    // ResetPos.
    drag_ = g->GetComponent<Battle_Mgr_Drag>();
}

// panleType must be set before the first call, since that call picks the callbacks for good. Later
// calls only change the manager and zero the power, which stays 0 until SetMgrIcon reads it again.
void Battle_MgrLayout_Item::Init(int id) {
    Bind();
    mgrID = id;
    orgFirePower = 0;
    // A second listener on a type 3 card would run BG_Click_Type3 twice per click, choosing the
    // manager and at once removing it.
    if (wired_) return;  // buttons and drag are wired once per card
    wired_ = true;
    if (panleType == 1) {
        if (auto* b = bg_off_btn.get())
            b->onClick().AddListener([] {
                battle::Sound(MusicEffType::M_Return);
                Vantor::UIMgr::Inst()->ShowUI<Battle_TeamUp_Panel>();
            });
        if (drag_) {
            drag_->Setup(this);
            // The callbacks hold the card, not a manager id, so they stay right when the slot
            // later gets another manager.
            drag_->m_OnEndDrag = [this] {
                if (Battle_Main_Panel* m = MainPanel()) m->OnMgrDrop(this);
            };
            drag_->m_OnPointUp = [this] {
                // The manager's own panel; its change report refreshes the battle screen.
                Vantor::Served<IScreens>::Get().ShowUI("StoreManagerInfoPanel", ManagerInfo(mgrID));
            };
        }
    } else if (panleType == 2) {
        if (drag_) {
            drag_->Setup(this);
            drag_->m_OnEndDrag = [this] {
                if (Battle_TeamUp_Panel* e = Editor()) e->SwitchMgrPos(this);
            };
            drag_->m_OnPointUp = [this] { ClickOff(); };
        }
    } else if (panleType == 3) {
        if (auto* b = bg_on_btn.get()) b->onClick().AddListener([this] { BG_Click_Type3(); });
    }
}

void Battle_MgrLayout_Item::ShowMgr() {
    Bind();
    battle::Active(bg_on.get(), true);
    battle::Active(bg_off.get(), false);
}

void Battle_MgrLayout_Item::HideMgr() {
    Bind();
    battle::Active(bg_on.get(), false);
    battle::Active(bg_off.get(), true);
}

void Battle_MgrLayout_Item::SetMgrIcon(bool editorStyle) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    // Reads the full power afresh, which also undoes whatever FlashMgrPower had subtracted.
    orgFirePower = mgr ? mgr->GetWorkerAllValue(mgrID) : 0;
    battle::SetText(firePowerText.get(), std::to_string(orgFirePower));
    // With no table row for the id, name, portrait and job icon keep their previous content, while
    // power and backgrounds are still updated.
    if (const Worker_PropertyBase* w = battle::FindRow<Worker_DataGetter>(mgrID)) {
        battle::SetText(mgrNameText.get(), LanguageMgr::GetTranstionStr(w->Name));
        if (auto* i = mgrImg.get()) i->sprite = BattleArt::Load(BattleArt::kMgrAtlas, w->battleMgrFull);
        if (auto* i = skillImg.get()) i->sprite = BattleArt::Load(BattleArt::kSkillAtlas, w->jobIcon);
    }
    const int stage = BattleArt::StageOf(mgrID);
    if (auto* i = typeBG.get()) i->sprite = BattleArt::Load(BattleArt::kBgAtlas, BattleArt::CardMainName(editorStyle, stage));
    if (auto* i = typeSmallBG.get())
        i->sprite = BattleArt::Load(BattleArt::kBgAtlas, BattleArt::CardDownName(editorStyle, stage));
}

void Battle_MgrLayout_Item::FlashMgr_Type1() {
    Bind();
    SetMgrIcon(false);
}
void Battle_MgrLayout_Item::FlashMgr_Type2() {
    Bind();
    SetMgrIcon(false);
}

// The mask object itself is the record of the selection; there is no separate flag. Before Bind
// has run the handle is empty and the answer is false.
bool Battle_MgrLayout_Item::Selected() const {
    const engine::GameObject* m = selectMaskObj.get();
    return m && m->activeSelf();
}

void Battle_MgrLayout_Item::FlashMgrDetail_Type3() {
    Bind();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    for (int k = 0; k < 4; ++k) battle::SetText(skillCountText[k].get(), std::to_string(mgr ? mgr->GetWorkerValue(mgrID, k) : 0));
    SetMgrIcon(true);
    // The mask follows the team entry that holds this manager. If no entry holds it, the mask is
    // left as it was.
    if (BattleData* b = battle::Data())
        for (const auto& e : b->mgrList)
            if (e && e->mgrID == mgrID) {
                ShowMaskObj_Type3(e->used);
                break;
            }
}

void Battle_MgrLayout_Item::ShowMaskObj_Type3(bool show) { battle::Active(selectMaskObj.get(), show); }

void Battle_MgrLayout_Item::FlashMgrPower(int usedPower) {
    // Works on the stored value, so calls add up and stop at zero: 300 less 120 gives 180, and a
    // further 200 gives 0.
    orgFirePower = std::max(0, orgFirePower - usedPower);
    battle::SetText(firePowerText.get(), std::to_string(orgFirePower));
}

void Battle_MgrLayout_Item::SwitchPos(engine::Vector2 p) {
    if (drag_) drag_->SwitchPos(p);
}
void Battle_MgrLayout_Item::ResetPos() {
    if (drag_) drag_->ResetPos();
}

engine::Vector2 Battle_MgrLayout_Item::LocalPos() const {
    const engine::Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void Battle_MgrLayout_Item::BG_Click_Type3() {
    battle::Sound(MusicEffType::M_Return);
    BattleData* b = battle::Data();
    if (!b) return;
    // The team list decides between choosing and removing, not the mask on the card.
    for (const auto& e : b->mgrList)
        if (e && e->used && e->mgrID == mgrID) return ClickOff();
    ClickOn();
}

void Battle_MgrLayout_Item::ClickOn() {
    BattleData* b = battle::Data();
    if (!b) return;
    int used = 0;
    for (const auto& e : b->mgrList)
        if (e && e->used) ++used;
    // With five entries in use nothing is changed, neither the data nor the mask.
    if (used >= 5) {
        engine::Log::Info("已满员");
        return;
    }
    for (auto& e : b->mgrList)
        if (e && e->mgrID == 0) {
            e->used = true;
            e->mgrID = mgrID;
            break;
        }
    ShowMaskObj_Type3(true);
    // Must come after the entry is written, as the editor looks the manager up in the team list to
    // find the slot to fill.
    if (Battle_TeamUp_Panel* ed = Editor()) ed->OnMgrGetIn(mgrID);
    if (Battle_Main_Panel* m = MainPanel()) {
        m->OnSlotMgrOn(mgrID);
        m->FlashFirePower();
        m->FlashJoinState();
        m->FlashLevelRequest();
    }
}

void Battle_MgrLayout_Item::ClickOff() {
    BattleData* b = battle::Data();
    if (!b) return;
    // Copied because on a type 2 slot OnMgrGetOff sets this very card's mgrID to 0, and
    // OnSlotMgrOff below still needs the old id.
    const int id = mgrID;
    for (auto& e : b->mgrList)
        if (e && e->mgrID == id) {
            e->used = false;
            e->mgrID = 0;
            break;
        }
    if (Battle_TeamUp_Panel* ed = Editor()) ed->OnMgrGetOff(id);
    if (Battle_Main_Panel* m = MainPanel()) {
        m->OnSlotMgrOff(id);
        m->FlashFirePower();
        m->FlashJoinState();
        m->FlashLevelRequest();
    }
}

// ---- the drop rule ----------------------------------------------------------------------------

namespace battle {

// Takes the first match in list order, not the nearest. Empty slots are passed over, so a manager
// cannot be dropped into one. The limit is inclusive: a distance of (33, 44) is exactly 55 and
// counts, while (40, 40) is about 56.6 and does not.
int FindDropTarget(const std::vector<Battle_MgrLayout_Item*>& cards, const Battle_MgrLayout_Item* dropped) {
    if (!dropped) return -1;
    const engine::Vector2 at = dropped->LocalPos();
    for (size_t i = 0; i < cards.size(); ++i) {
        const Battle_MgrLayout_Item* c = cards[i];
        if (!c || c == dropped || c->mgrID == 0) continue;
        const engine::Vector2 p = c->LocalPos();
        const float dx = p.x - at.x, dy = p.y - at.y;
        if (std::sqrt(dx * dx + dy * dy) <= Battle_MgrLayout_Item::kDropReach) return static_cast<int>(i);
    }
    return -1;
}

bool SwapByDrop(std::vector<Battle_MgrLayout_Item*>& cards, Battle_MgrLayout_Item* dropped) {
    const int target = FindDropTarget(cards, dropped);
    if (target < 0) {
        engine::Log::Info("没找到对应的店长");
        // A null card also ends up here, since FindDropTarget answers -1 for it.
        if (dropped) dropped->ResetPos();
        return false;
    }
    Battle_MgrLayout_Item* other = cards[static_cast<size_t>(target)];
    // Both rest positions are read before either card moves, because SwitchPos overwrites them.
    const engine::Vector2 a = dropped->GetOrginPos(), b = other->GetOrginPos();
    dropped->SwitchPos(b);
    other->SwitchPos(a);
    // Swaps the whole entries, so each used flag travels with its manager. Dropping 7 on 9 in a
    // team of 7, 12, 9 leaves 9, 12, 7.
    if (BattleData* data = battle::Data()) {
        int ia = -1, ib = -1;
        for (size_t i = 0; i < data->mgrList.size(); ++i) {
            if (!data->mgrList[i]) continue;
            if (ia < 0 && data->mgrList[i]->mgrID == dropped->mgrID) ia = static_cast<int>(i);
            else if (ib < 0 && data->mgrList[i]->mgrID == other->mgrID) ib = static_cast<int>(i);
        }
        if (ia < 0 || ib < 0) engine::Log::Error("BUG");
        else std::swap(data->mgrList[static_cast<size_t>(ia)], data->mgrList[static_cast<size_t>(ib)]);
    }
    // The card list is swapped as well so that card i still stands for team entry i, which the
    // team editor relies on when it fills slots by index. The target is already an index, so only
    // the dropped card has to be searched for.
    int ca = -1;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == dropped) ca = static_cast<int>(i);
    if (ca < 0) engine::Log::Error("BUG");
    else std::swap(cards[static_cast<size_t>(ca)], cards[static_cast<size_t>(target)]);
    return true;
}

}  // namespace battle
