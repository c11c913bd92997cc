/*
 * Runs two displays for a shop: the pile of cashier gold and the counter of customers inside. The
 * pile shows cahierGold from the shop's record, and its state is worked out again by SetComBtnBg
 * whenever the gold changes. A full pile makes ShopRoom hold its cashiers; collecting it, by click
 * or by the manager's timer, pays the player and calls Begin_cashier to start them again. The
 * counter reads the shop's path and record in each Update once OnBegin has run.
 */
#include "mall/rooms/shop/ShopDisplays.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SkillBonusMgr.h"
#include "tables/CashierLevel.h"
#include "tables/WorkerLevel.h"

using Vantor::PlayerDataMgr;

void RoomCashierGoldUI::Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<RoomCashierGoldUI>("RoomCashierGoldUI")
        .Field("gold_Text", &RoomCashierGoldUI::gold_Text)
        .Field("max_obj", &RoomCashierGoldUI::max_obj)
        .Field("auto_obj", &RoomCashierGoldUI::auto_obj);
    reg.Register<CustomersNumUI>("CustomersNumUI");
}

// ShopRoom asks this before a cashier starts serving. The answer is the state last set by
// SetComBtnBg or OnClick, not a fresh comparison of gold and cap. A missing manager, an index out
// of range or an empty entry all count as not full.
bool RoomCashierGoldUI::PileIsMax(int shopIndex) {
    Vantor::RoomCashierGoldUIMgr* mgr = Vantor::RoomCashierGoldUIMgr::Existing();
    if (!mgr || shopIndex < 0 || static_cast<size_t>(shopIndex) >= mgr->CashierGoldUI.size()) return false;
    auto* pile = dynamic_cast<RoomCashierGoldUI*>(mgr->CashierGoldUI[static_cast<size_t>(shopIndex)].get());
    return pile && pile->goldCashierUi_state == goldCashierUi::max;
}

// The record has to be fetched before SetComBtnBg, which returns at once without one. SetComBtnBg
// also has the final say on visibility, since it runs after the SetActive call here.
void RoomCashierGoldUI::OnInit(int i) {
    goldCashierUi_state = goldCashierUi::normal;
    autoCashCD = 0;
    index = i;
    roomSave = PlayerDataMgr::Inst()->GetShopRoomData_toIndex(i, -1);
    if (roomSave) gameObject()->SetActive(roomSave->cahierGold > engine::BigInteger(0) || roomSave->shopMgrId > 0);
    if (ShopRoomMgr* m = ShopRoomMgr::Existing()) room = m->At(i);
    SetComBtnBg();
}

// Takes each cashier's limit from the row for their level; entries after the second add nothing.
// Limits of 100 and 150 give a cap of 250, and without a record or cashiers the cap is 0.
engine::BigInteger RoomCashierGoldUI::Cap() const {
    engine::BigInteger cap;
    if (!roomSave) return cap;
    const auto& lv = roomSave->cashierLv;
    if (!lv.empty()) cap = CashierLevel_DataGetter::GetDataBySameID(1, lv[0], -1).saveMaxGoldNum;
    if (lv.size() >= 2) cap = cap + CashierLevel_DataGetter::GetDataBySameID(1, lv[1], -1).saveMaxGoldNum;
    return cap;
}

void RoomCashierGoldUI::SetComBtnBg() {
    if (!roomSave) return;
    const engine::BigInteger& gold = roomSave->cahierGold;
    if (engine::ui::Text* t = gold_Text.get()) t->text = GlobalMethod::Inst()->NumberExtension(gold);
    const engine::BigInteger cap = Cap();
    // The case without cashiers must come first: its cap is 0, so a pile of 0 would otherwise pass
    // the next test and count as full.
    if (roomSave->cashierLv.empty()) {
        goldCashierUi_state = goldCashierUi::normal;
        gameObject()->SetActive(false);
    } else if (gold >= cap) {
        goldCashierUi_state = goldCashierUi::max;
        if (engine::GameObject* m = max_obj.get()) m->SetActive(true);
        if (engine::GameObject* a = auto_obj.get()) a->SetActive(false);
        fillAmount = 1;
    } else if (gold == engine::BigInteger(0)) {
        // An empty pile is hidden. The branch comes after the full test, so it is reached only
        // with a cap above 0.
        goldCashierUi_state = goldCashierUi::normal;
        gameObject()->SetActive(false);
    } else {
        goldCashierUi_state = goldCashierUi::normal;
        if (engine::GameObject* m = max_obj.get()) m->SetActive(false);
        if (engine::GameObject* a = auto_obj.get()) a->SetActive(roomSave->shopMgrId > 0);
        fillAmount = GlobalMethod::DivisionMethod(gold, cap);
    }
}

void RoomCashierGoldUI::AddCashierGold(const engine::BigInteger& gold) {
    if (!roomSave) return;
    if (roomSave->cashierLv.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    const engine::BigInteger cap = Cap();
    // Gold above the cap is lost: with a cap of 200 and 180 in the pile, adding 50 leaves 200.
    roomSave->cahierGold = roomSave->cahierGold + gold;
    if (roomSave->cahierGold > cap) roomSave->cahierGold = cap;
    gameObject()->SetActive(roomSave->cahierGold > engine::BigInteger(0));
    SetComBtnBg();
}

// Empties the pile into the player's gold and sets the cashiers going again. The record is cleared
// only after the payment and the effect, since both take their amount from it.
void RoomCashierGoldUI::OnClick(bool playEff) {
    // A pile that was never set up has no record and does nothing.
    if (!roomSave) return;
    if (roomSave->cahierGold > engine::BigInteger(0)) {
        PlayerDataMgr::Inst()->SetGold(roomSave->cahierGold, playEff, -1);
        if (!playEff) Vantor::Served<IShopEffects>::Get().PlayShoppingGoldEff(index, {}, roomSave->cahierGold);
        roomSave->cahierGold = engine::BigInteger(0);
        gameObject()->SetActive(false);
    }
    // The state returns to normal before the shop restarts, because BeginCd_CheckCash would hold
    // the next customer while PileIsMax still reports a full pile. This happens for an empty pile
    // too.
    goldCashierUi_state = goldCashierUi::normal;
    if (ShopRoomMgr* m = ShopRoomMgr::Existing())
        for (auto& h : m->room)
            if (ShopRoom* s = h.get(); s && s->id == roomSave->id) s->Begin_cashier();
}

// Collects the pile automatically for a shop with a manager, every autoCashCD seconds of that
// manager's row. The clock stands still while no manager is set.
void RoomCashierGoldUI::Update() {
    if (!roomSave || roomSave->shopMgrId <= 0) return;
    autoCashCD += engine::Time::deltaTime();
    const auto manager = Vantor::SkillBonusMgr::ManagerOf(*roomSave);
    if (!manager) return;
    if (autoCashCD >= static_cast<float>(manager.row->autoCashCD)) {
        autoCashCD = 0;
        OnClick(false);
        SetComBtnBg();
    }
}

// ---- customer counter ------------------------------------------------------------------------

ShopRoom* CustomersNumUI::classRoom() const {
    ShopRoomMgr* m = ShopRoomMgr::Existing();
    return m ? m->At(index) : nullptr;
}

std::string CustomersNumUI::Text(int inside, int places) { return std::to_string(inside) + "/" + std::to_string(places); }

// Finds the parts by their place in the layout: the text is the first child of the first child of
// \"wenzi\", the blue effect is child 1, and the red one is child 2 in chapter 1 and child 0
// otherwise. A part that is missing leaves its handle empty, which the code using it tolerates.
void CustomersNumUI::Init() {
    engine::Transform* t = transform();
    engine::Transform* wenzi = nullptr;
    for (size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == "wenzi") wenzi = t->GetChild(i);
    engine::Transform* first = wenzi && wenzi->childCount() ? wenzi->GetChild(0) : nullptr;
    engine::Transform* textT = first && first->childCount() ? first->GetChild(0) : nullptr;
    num_text = textT ? textT->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    const int ch = PlayerSettingsSource::CurChapter();
    buleEff_Obj = t->childCount() > 1 ? t->GetChild(1)->gameObject() : nullptr;
    const size_t red = ch == 1 ? 2 : 0;
    redEff_Obj = t->childCount() > red ? t->GetChild(red)->gameObject() : nullptr;
    if (engine::ui::Text* n = num_text.get()) n->fontSize = 20;
}

// Looks up the parts first, then opens Update through `begin`. The display starts on blue until
// the first Update compares the real numbers.
void CustomersNumUI::OnBegin(int i) {
    Init();
    index = i;
    begin = true;
    if (engine::GameObject* b = buleEff_Obj.get()) b->SetActive(true);
    if (engine::GameObject* r = redEff_Obj.get()) r->SetActive(false);
}

// Shows blue while there is room and red once the shop is full: 7 of 8 is blue, 8 of 8 is red.
// Both numbers are read every frame, so a capacity upgrade shows without a call from outside.
void CustomersNumUI::Update() {
    if (!begin) return;
    ShopRoom* shop = classRoom();
    RoomPathBase* path = shop ? shop->roomPathArr.get() : nullptr;
    if (!shop || !path || !shop->shopRoomSave) return;
    const int inside = path->CurAiCount_UI;
    const int places = shop->shopRoomSave->customersNum;
    if (engine::ui::Text* n = num_text.get()) n->text = Text(inside, places);
    if (engine::GameObject* b = buleEff_Obj.get()) b->SetActive(inside < places);
    if (engine::GameObject* r = redEff_Obj.get()) r->SetActive(inside >= places);
}
