/*
 * Runs the vending corner: routing customers in, timing and paying each use, and showing or hiding
 * the level display. VendingMgr derives the room's state from the player's records and passes hub
 * requests to the single VendingMachine. A customer is sent to the check point by CheckQueueLine,
 * admitted by EnterDoor, served by BeginCd and then released through the path's ExitDoor. The save
 * record is shared by manager, room and display, and each fetches it again on initialisation, so a
 * purchase has to be followed by another Init.
 */
#include "mall/rooms/vending/VendingMachine.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "mall/rooms/vending/VendingPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"
#include "tables/AppConst.h"
#include "tables/VendingSystem.h"

using Vantor::PlayerDataMgr;

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
// Hands a customer back to the hub without a visit. The room type is set here because such a
// customer has not been through EnterDoor, which sets it otherwise.
void Passed(Ai_Move* ai) {
    Walk().State(ai).inRoomType = RoomType::vending;
    Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(ai, true);
}
}  // namespace

void VendingMgr::Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<VendingMgr>("VendingMgr").Field("goldUI", &VendingMgr::goldUI);
    reg.Register<VendingMachine>("VendingMachine");
    reg.Register<VendingLevelMgr>("VendingLevelMgr");
    reg.Register<VendingLevelCol>("VendingLevelCol");
    reg.Register<VendingQueue>("VendingQueue");
    VendingPath::Register();
}

// ---- the manager -----------------------------------------------------------------------------

void VendingMgr::Init() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    vendingMachineSave = mgr->GetVendingMachineData(-1);
    RoomState state = RoomState::_waitUnlock;
    // The shop count outranks the save: with 4 shop records the corner is locked even if a save
    // exists. With 5 it is open if there is a save and waits for unlocking if there is none.
    if (mgr->GetAllShopRoomData(-1).size() <= 4) state = RoomState::_lock;
    else if (vendingMachineSave) state = RoomState::_open;
    engine::Transform* first = LayoutMiss::ChildAt(transform(), 0);
    room = first ? first->gameObject()->GetComponent<VendingMachine>() : nullptr;
    if (VendingMachine* r = room.get()) r->Init(state, 0);
    // Comes after room is assigned, because VendingLevelCol copies that handle on its first OnInit
    // only.
    VendingLevelMgr::Inst()->OnInit();
}

void VendingMgr::UnlockRoom() {
    if (VendingMachine* r = room.get()) {
        r->SetState(RoomState::_open);
        r->UnlockRoom();
    }
    // Fetches the save again; until the manager holds one, Update does nothing.
    Init();
}

void VendingMgr::UpdateRoomLevel() {
    if (VendingMachine* r = room.get()) r->UpdateRoomLevel();
}

void VendingMgr::UnlockRoomSit() {
    if (VendingMachine* r = room.get()) r->UnlockSit();
}

void VendingMgr::CheckQueueLine(int, Ai_Move* ai) {
    if (VendingMachine* r = room.get()) r->CheckQueueLine(ai);
}

// Returns false when the path is missing or full, leaving the customer unchanged. With a maximum
// of 2 and two customers inside, 2 - 2 = 0 refuses a third.
bool VendingMgr::EnterDoor(int index, Ai_Move* ai) {
    VendingMachine* r = room.get();
    RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
    if (!path || path->maxAiCount - path->CurAiCount <= 0) return false;
    Customer().SetRoomIndex(ai, index);
    Walk().State(ai).inRoomType = RoomType::vending;
    path->EnterDoor(ai);
    return true;
}

void VendingMgr::Update() {
    Vantor::VendingMachineSave* save = vendingMachineSave.get();
    if (!save) return;
    // Time accumulates in the save record itself. At the limit it restarts from 0, so any
    // overshoot of the last frame is dropped.
    save->incomeDownTime += engine::Time::deltaTime();
    // Only the cycle's clock runs here: the machines pay at each use, so nothing is stored for
    // the marker by time alone (a pile from an older save is still collected by its tap).
    if (save->incomeDownTime >= static_cast<float>(Const_DataGetter::Data().vendingIncomeTime)) save->incomeDownTime = 0;
}

// Returns the amount paid, or 0 when there is no save or nothing is stored. The pile is copied and
// emptied before the gold is added, so a repeated tap finds nothing left to pay.
engine::BigInteger VendingMgr::ReceiveGold() {
    Vantor::VendingMachineSave* save = vendingMachineSave.get();
    if (!save || save->ShopSavedIncome <= engine::BigInteger(0)) return engine::BigInteger(0);
    engine::BigInteger paid = save->ShopSavedIncome;
    save->ShopSavedIncome = 0;
    PlayerDataMgr::Inst()->SetGold(paid, true, -1);
    return paid;
}

// ---- the room --------------------------------------------------------------------------------

VendingPath* VendingMachine::roomPath() const { return dynamic_cast<VendingPath*>(roomPathArr.get()); }

void VendingMachine::Init(RoomState _state, int _index) {
    // The save and room type are set before RoomBase::Init so that whatever it calls finds them in
    // place.
    VendingSave = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
    roomType = RoomType::vending;
    RoomBase::Init(_state, _index);
}

void VendingMachine::SetState(RoomState _state) {
    // Setting the same state again returns early, so the build sign is refreshed only on a real
    // change.
    if (_state == roomState) return;
    roomState = _state;
    ShowBuildSign(_state, TagTypeName::vending, true);
}

void VendingMachine::UnlockRoom() {
    // CheckQueueLine admits nobody while VendingSave is null, so the record is fetched again here.
    VendingSave = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
    if (VendingLevelMgr* lv = VendingLevelMgr::Existing())
        if (VendingLevelCol* c = lv->allRoom.get()) c->UnlockRoom();
    if (RoomPathBase* p = roomPathArr.get()) p->Init(index);
}

// Sends the customer to the check point only if the corner is owned and has a vacancy; the place
// is not reserved yet. Otherwise the customer passes on, and one from a shop index above 6 with
// promoteSucc first walks the exit door points.
void VendingMachine::CheckQueueLine(Ai_Move* ai) {
    RoomPathBase* path = roomPathArr.get();
    if (VendingSave && path && path->GetVacancyCount() > 0) {
        if (!queueLineArr.empty())
            if (QueueLineBase* q = queueLineArr[0].get()) q->ToCheckPos(ai);
        return;
    }
    if (Walk().State(ai).classRoomIndex > 6 && Customer().promoteSucc(ai) && path) {
        Walk().WalkPositions(ai, path->ExitDoorPosArr, Passed);
        return;
    }
    Passed(ai);
}

void VendingMachine::BeginCd(Ai_Move* ai) {
    // Slots up to 4 face up and later ones down: index 4 turns up, index 5 turns down.
    Walk().Face(ai, Walk().State(ai).queueIndex <= 4 ? AiDir::Up : AiDir::Down);
    engine::Handle<VendingMachine> self(this);
    Customer().RunPlainCountdown(ai, static_cast<float>(Const_DataGetter::Data().vendingTime), [self](Ai_Move* a) {
        VendingMachine* r = self.get();
        if (!r) return;
        // Income is read when the countdown ends, so a bonus gained during the use counts. It goes
        // straight to the player's gold and does not touch ShopSavedIncome.
        const engine::BigInteger income = Vantor::SkillBonusMgr::Inst()->GetVendingRevenue();
        PlayerDataMgr::Inst()->SetGold(income, false, -1);
        ++r->uses;
        r->takings = r->takings + income;
        Vantor::Served<IShopEffects>::Get().PlayShoppingGoldEff(5, Walk().Position(a), income);
        // Comes last: leaving frees the slot and the place in the customer count.
        if (VendingPath* p = r->roomPath()) p->ExitDoor(a);
    });
}

// ---- the level display -----------------------------------------------------------------------

void VendingLevelMgr::OnInit() {
    engine::Transform* first = LayoutMiss::ChildAt(transform(), 0);
    allRoom = first ? first->gameObject()->GetComponent<VendingLevelCol>() : nullptr;
    if (VendingLevelCol* c = allRoom.get()) c->OnInit(0);
    vendingSave = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
}

void VendingLevelCol::OnInit(int index) {
    _index = index;
    // The machine handle is taken once, while the save below is fetched on each call.
    if (!rowRead) {
        rowRead = true;
        (void)VendingSystem_DataGetter::GetDataByIndex(0, -1);
        if (VendingMgr* mgr = VendingMgr::Existing()) vending = mgr->room;
    }
    vendingSave = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
    // Without a save the display hides and the wall object is left as it is. A later OnInit, once
    // the save exists, shows both.
    if (!vendingSave) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing())
        if (engine::GameObject* g = walls->Vending.get()) g->SetActive(true);
}
