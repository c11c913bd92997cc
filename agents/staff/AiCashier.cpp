/*
 * Sets up one staff member and drives it through its working states. Two Init calls are needed in
 * order: the one with the kind stores aiType and binds the model, and the one with the room
 * branches on aiType to read level rows and place the manager. Later state changes go through
 * SetState, which calls the shared state objects, while Update runs the current state and the
 * walking for sales clerks and the manager. Lookups that need a shop or its record fall back to
 * empty or zero values when there is none.
 */
#include "agents/staff/AiCashier.h"

#include "agents/AiBase_Col.h"
#include "agents/AiBubble.h"
#include "agents/AiStorll.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/StoreAreaBasic.h"

namespace {

// Returns the animation of a view and also writes its object to `obj`. A missing group or view
// makes both null; a view without an animation still sets `obj`.
engine::Handle<engine::Animation> AnimAt(engine::Transform* model, size_t group, size_t view, engine::Handle<engine::GameObject>& obj) {
    engine::Transform* g = model && model->childCount() > group ? model->GetChild(group) : nullptr;
    engine::Transform* v = g && g->childCount() > view ? g->GetChild(view) : nullptr;
    obj = engine::Handle<engine::GameObject>(v ? v->gameObject() : nullptr);
    return engine::Handle<engine::Animation>(v ? v->gameObject()->GetComponent<engine::Animation>() : nullptr);
}

// Callers read levels with a fallback of 1, so that a missing entry selects the first table row
// after their - 1.
template <class T>
T Entry(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

}  // namespace

AiCashier::AiCashier() = default;

ShopRoom* AiCashier::_room() const { return room.get(); }

Vantor::ClassRoomSave* AiCashier::roomSave() const {
    ShopRoom* r = room.get();
    return r ? r->shopRoomSave.get() : nullptr;
}

// Goes through roomBase, not `room`, because `room` is set only for shops and the path is also
// needed by staff of other rooms.
RoomPathBase* AiCashier::Path() const {
    RoomBase* r = roomBase.get();
    return r ? r->roomPathArr.get() : nullptr;
}

std::vector<Ai_Move*> AiCashier::CustomerList() const {
    RoomPathBase* p = Path();
    return p ? p->GetAllCustomer() : std::vector<Ai_Move*>{};
}

std::vector<engine::Transform*> AiCashier::workerPath() const {
    RoomPathBase* p = Path();
    if (!p) return {};
    if (aiType == WorkerType::shopColl) return p->shopMgrWalkPos;
    if (aiType == WorkerType::sales) return index == 0 ? p->waiterWalkPosArr1 : p->waiterWalkPosArr2;
    return {};
}

float AiCashier::MoveSpeed() const {
    if (aiType != WorkerType::sales) return Ai_Move::MoveSpeed();
    const float bonus = salesLevel_Proper.addMoveSpeed.empty() ? 0.0f : salesLevel_Proper.addMoveSpeed[0];
    // The bonus is a percentage on a base speed of 3: a bonus of 20 gives 1.2 * 3 = 3.6, and an
    // empty list gives 3.
    return (bonus * 0.01f + 1.0f) * 3.0f;
}

void AiCashier::Init(WorkerType kind, engine::Transform* model, CarAi* car) {
    upstairs = false;
    aiType = kind;
    lazyCD = Vantor::ConstMgr::Get().lazyMaxTime;
    carAi = car;
    sourceType = SourceType::walk;
    superTourist = false;
    VisitedAllStores = true;
    m_curIndex = 0;
    classRoomIndex = 0;
    promoteSucc = ShoppingisSucc = isMonster = isStorll = beSold = changeClothes = false;
    arrivedCheckPos = true;
    m_modelTrans = engine::Handle<engine::Transform>(model);
    uiPos = engine::Handle<engine::Transform>(transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr);
    aiBaseCol = engine::Handle<AiBase_Col>(gameObject()->GetComponent<AiBase_Col>());
    if (AiBase_Col* col = aiBaseCol.get()) col->Init();
    // Compares the number behind WorkerType, so the order of that enum matters: reordering it
    // changes which kinds get their four views bound here.
    if (static_cast<int>(kind) <= 2) {
        // Staff models are found by position: group 0 holds right and up, group 1 down and left.
        walkUpAnim = AnimAt(model, 0, 1, dirUpObj);
        walkRightAnim = AnimAt(model, 0, 0, dirRightObj);
        walkDownAnim = AnimAt(model, 1, 0, dirDownObj);
        walkLeftAnim = AnimAt(model, 1, 1, dirLeftObj);
        curAni = walkUpAnim;
    }
    aiStorll = engine::Handle<AiStorll>(gameObject()->GetComponent<AiStorll>());
    if (AiStorll* s = aiStorll.get()) s->Init();
}

void AiCashier::Init(int _index, RoomBase* _room) {
    lazyCD = Vantor::ConstMgr::Get().lazyMaxTime;
    _lazy = false;
    goToSalesPath.clear();
    index = _index;
    // For a room that is not a shop the cast gives null, so `room` is empty and roomSave() returns
    // null, while roomBase still refers to the room.
    room = engine::Handle<ShopRoom>(dynamic_cast<ShopRoom*>(_room));
    roomBase = engine::Handle<RoomBase>(_room);
    // Reset directly so that the SetState below is not dropped as a repeat when a member that is
    // already idle is set up again.
    workerState = WorkerState::None;
    // Idle's entry (its facing and the lazy check) runs before the level rows are read.
    SetState(WorkerState::Ws_Idle);
    workerCD = SalesCDOfIndex();
    goldisMax = false;
    if (aiType == WorkerType::cashier || aiType == WorkerType::sales) {
        UpAiLv2();
    } else if (aiType == WorkerType::shopColl) {
        UpAiLv_worker();
        g_curIndex = 0;
        shopMgrCount = 0;
        if (Vantor::ClassRoomSave* save = roomSave(); save && save->shopMgrId > 0)
            workerSave = Vantor::PlayerDataMgr::Inst()->GetWorkerSave(save->shopMgrId);
        const auto points = workerPath();
        // The manager is put on its first walk point at once instead of walking there.
        if (!points.empty() && points[0]) transform()->setPosition(points[0]->position());
        else engine::Log::Error("店长没有巡视点");
    }
    // Called last so that an override finds the index, the room and the level rows already in
    // place.
    SetModel();
}

float AiCashier::SalesCDOfIndex() const {
    Vantor::ClassRoomSave* save = roomSave();
    return save ? Entry(save->salesCD, index, 0.0f) : 0.0f;
}

bool AiCashier::BeginCd_CheckCash(AiBubble*) {
    SetState(WorkerState::Ws_CashierIng);
    return false;
}

void AiCashier::SetState(WorkerState state) {
    // Asking for the current state does nothing: its Enter is not run again and the stuck timer
    // keeps counting.
    if (state == workerState) return;
    errandTime_ = 0;
    errandLogged_ = false;
    AiCashierStateMgr* mgr = AiCashierStateMgr::Inst();
    const RoomType rt = StateRoomType();
    mgr->Exit(this, workerState, rt);
    // Assigned between the two calls, so Exit still sees the old state and Enter the new one. An
    // Enter that itself calls SetState then leaves the right state.
    workerState = state;
    mgr->Enter(this, workerState, rt);
}

void AiCashier::UpAiLv() {
    Vantor::ClassRoomSave* save = roomSave();
    ShopRoom* r = room.get();
    if (!save || !r) return;
    // Cashiers have ids of their own (cashier i of room r is 2r - 1 + i); the room's ClerkID
    // list names its sales clerks.
    cashierLevel_Proper = CashierLevel_DataGetter::GetDataBySameID(2 * r->id - 1 + index, Entry(save->cashierLv, index, 1) - 1, -1);
    Vantor::RoomCashierGoldUIMgr::Inst()->SetComBtnBg(r->id - 1);
}

void AiCashier::UpAiLv2() {
    Vantor::ClassRoomSave* save = roomSave();
    ShopRoom* r = room.get();
    if (!save || !r) return;
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(r->id, -1);
    salesLevel_Proper = SalesLevel_DataGetter::GetDataBySameID(Entry(basic.ClerkID, index, 0),
                                                               Entry(save->salesLv, index, 1) - 1, -1);
}

void AiCashier::UpAiLv_worker() {
    Vantor::ClassRoomSave* save = roomSave();
    if (!save || save->shopMgrId <= 0) return;
    auto w = Vantor::PlayerDataMgr::Inst()->GetWorkerSave(save->shopMgrId);
    // Without a worker record the stage counts as 1, which reads row 0. With no manager assigned
    // the method has already returned, leaving the previous row unchanged.
    workerLevel_Proper = WorkerLevel_DataGetter::GetDataBySameID(save->shopMgrId, (w ? w->stageLv : 1) - 1);
}

// Some requests are dropped on purpose by kind: a cashier ignores `move`, and only cashiers and
// the manager react to `cashier`. In those cases the current animation simply goes on.
void AiCashier::SetAiAnimator(AiState state) {
    switch (state) {
        case AiState::move:
            if (aiType != WorkerType::cashier) PlayOnCurrent("walk");
            break;
        case AiState::stop: PlayOnCurrent("Idle"); break;
        case AiState::sit: PlayOnCurrent("Sit"); break;
        case AiState::cashier:
            if (aiType == WorkerType::cashier || aiType == WorkerType::shopColl) PlayOnCurrent("cashier");
            break;
        case AiState::greet: PlayOnCurrent("greet"); break;
        case AiState::sell: PlayOnCurrent("sell"); break;
        case AiState::tidy: PlayOnCurrent("tidy"); break;
        case AiState::cleartable: {
            RoomBase* r = roomBase.get();
            PlayOnCurrent(r && r->roomType == RoomType::Wc ? "mop_the_floor" : "clear_table");
            break;
        }
        case AiState::nod: PlayOnCurrent("nod"); break;
        default:
            engine::Log::Info(std::string("缺少店员动画") + AiStateName(state));
            PlayOnCurrent("Idle");
            break;
    }
}

// Greets only from Idle, and a draw of 8 or more skips it so that not every arrival is greeted.
// The worker state stays Idle; just the animation state and the idle time change.
void AiCashier::PlayWelcomeAnima() {
    if (workerState != WorkerState::Ws_Idle) return;
    if (engine::Random::Range(0, 10) >= 8) return;
    curIdelTime += 3;
    aiState = AiState::greet;
    SetAiAnimator(AiState::greet);
}

// Each errand is ended through its own closing state, so that state's Enter can do its work. At
// the till the room is told as well. States not listed are left running.
void AiCashier::ChangeShopCol() {
    switch (workerState) {
        case WorkerState::Ws_goToSales:
        case WorkerState::Ws_SalesIng: SetState(WorkerState::Ws_SalesOver); break;
        case WorkerState::Ws_goToCashier:
        case WorkerState::Ws_CashierIng:
            SetState(WorkerState::Ws_CashierOver);
            if (ShopRoom* r = room.get()) r->ChangeShopCol_CashierIng();
            break;
        case WorkerState::Ws_Lazy: LazyOver(); break;
        default: break;
    }
}

void AiCashier::ShopMgrBeginCashier() {
    if (ShopRoom* r = room.get()) r->ShopMgrToCashier();
}

bool AiCashier::ShopMgrCheckCashEnd() {
    // Without a worker record the needed time is 0, so the first check already ends the turn. With
    // a time of 5, a count of 4.9 returns false and 5 returns true.
    const float needed = workerSave ? workerSave->cashierTime : 0.0f;
    if (shopMgrCount < needed) return false;
    // Zeroed so that the manager's next turn at the till starts from nothing.
    shopMgrCount = 0;
    SetState(WorkerState::Ws_CashierOver);
    if (ShopRoom* r = room.get()) r->ShopMgrToCashierOver();
    return true;
}

void AiCashier::ShopMgrCashierOver() {
    if (ShopRoom* r = room.get()) r->ShopMgrToCashierOver();
}

bool AiCashier::RunsState() const { return aiType == WorkerType::sales || aiType == WorkerType::shopColl; }
bool AiCashier::Walks() const { return RunsState(); }

void AiCashier::Update() {
    // The state runs before the movement, so a path or state it sets takes effect in the same
    // frame.
    if (RunsState()) AiCashierStateMgr::Inst()->Execute(this, workerState, StateRoomType());
    if (Walks()) {
        // Leaves the whole method, so during a lazy spell a walking member does not move, is not
        // watched, and its lazyCD does not count down.
        if (_lazy) return;
        if (aiState == AiState::move && !targetLineList_vect3.empty()) MoveToTarget();
        WatchErrand();
    }
    lazyCD -= engine::Time::deltaTime();
}

void AiCashier::WatchErrand() {
    const bool cleaning = workerState == WorkerState::Ws_goToCleanUp || workerState == WorkerState::Ws_CleanUp ||
                          workerState == WorkerState::Ws_CleanUpOver;
    // Idle counts only while cleaning work is waiting. The time restarts at 0 when this no longer
    // holds and also on a state change, so it measures one state and not the errand as a whole.
    if (!cleaning && !(workerState == WorkerState::Ws_Idle && CheckCleanPos())) {
        errandTime_ = 0;
        return;
    }
    errandTime_ += engine::Time::deltaTime();
    // The flag is cleared only by SetState, so one state gives at most one warning even if the
    // timer restarts within it.
    if (errandTime_ >= kStuckSeconds && !errandLogged_) {
        errandLogged_ = true;
        engine::Log::Warning("stuck agent: " + Describe() + " " + WorkerStateName(workerState));
    }
}

void AiCashier::StartCleaning(float salesTime) {
    const float bonus = Vantor::PlayerDataMgr::Inst()->GetSkillBonusCount(Vantor::TechType::skill9);
    // With a salesTime of 10 and a bonus of 20 percent, cleaning takes 8 seconds.
    curIdelTime = salesTime * (1 - 0.01f * bonus);
    SetAiAnimator(AiState::cleartable);
    if (AiBase_Col* col = aiBaseCol.get())
        if (AiBubble* b = col->aiBubble()) b->ShowBubble_Canteen(this);
}

void AiCashier::TickCleaning(float salesTime) {
    curIdelTime -= engine::Time::deltaTime();
    if (AiBase_Col* col = aiBaseCol.get())
        if (AiBubble* b = col->aiBubble()) b->SetBubbleCD(CdFillType::clealUp, salesTime > 0 ? 1 - curIdelTime / salesTime : 1);
    if (curIdelTime < 0) SetState(WorkerState::Ws_CleanUpOver);
}

void AiCashier::EndCleaningBar() {
    if (AiBase_Col* col = aiBaseCol.get())
        if (AiBubble* b = col->aiBubble()) b->HideBubbleCD();
}
