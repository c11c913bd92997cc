/*
 * Runs the food court's service: staff, payment, meals and the cleaning that follows. A customer
 * at the counter goes through BeginCd_CheckCash and EndCD_CheckCash, which takes the money, sends
 * it to a seat and calls the next in the queue. At the seat BeginCd shows the food for the length
 * of the meal, then EndofCD_shop orders the cleaning and sends the customer out. The seat number
 * links the customer, the food, the litter and the cleaner's job, and the save record decides how
 * many staff and places there are.
 */
#include "mall/rooms/canteen/CanteenRoom.h"

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenQueues.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"

using Vantor::PlayerDataMgr;

namespace {
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IFacilityStaff& Staff() { return Vantor::Served<IFacilityStaff>::Get(); }
// The fixed place of the first mall's seat-14 food.
constexpr engine::Vector3 kSeat14Food{-51.17889f, 3.264828f, -46.84032f};
}  // namespace

void CanteenRoom::Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<CanteenRoom>("CanteenRoom");
    reg.Register<CanteenQueue>("CanteenQueue");
    reg.Register<CanteenCheckQueue>("CanteenCheckQueue");
    reg.Register<CanteenLvCol>("CanteenLvCol");
    reg.Register<CanteenLvMgr>("CanteenLvMgr");
    CanteenPath::Register();
    CanteenMgr::Register();
}

// Null when the room has no path or the path is of another type.
CanteenPath* CanteenRoom::roomPath() const { return dynamic_cast<CanteenPath*>(roomPathArr.get()); }

CanteenLvCol* CanteenRoom::shopLevelCol() const {
    CanteenLvMgr* lv = CanteenLvMgr::Existing();
    return lv ? lv->roomLv.get() : nullptr;
}

// Each letter stands for one seat: in chapter 1, seat 8 reads 'L' and faces left. The tables cover
// seats 0 to 15, so chapter 2's seats 16 and 17 give None and BeginCd leaves the facing as it was.
AiDir CanteenRoom::SeatFacing(int chapter, int seat) {
    //                          0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15
    static const char kCh1[] = "DDUUUUDDLRUUURLR";
    static const char kCh2[] = "DUDUDUDUDUDULRLR";
    if (seat < 0 || seat > 15 || (chapter != 1 && chapter != 2)) return AiDir::None;
    switch ((chapter == 1 ? kCh1 : kCh2)[seat]) {
        case 'D': return AiDir::Down;
        case 'U': return AiDir::Up;
        case 'L': return AiDir::Left;
        default: return AiDir::Right;
    }
}

void CanteenRoom::Init(RoomState _state, int _index) {
    // Read before the rest because the staff and the seat limit below depend on it; it is null
    // while the food court is not owned.
    roomSave = PlayerDataMgr::Inst()->GetCanteenRoomData(-1);
    MaxQuqueLine_check = 1;
    roomType = RoomType::canteen;
    RoomBase::Init(_state, _index);
    id = 1;
    if (roomSave) UnlockWorker();
    checkoutQueue.clear();
    // The second child holds the cashier queues. A child without a CheckoutQueue still takes an
    // entry, so that the entry number stays equal to the child number.
    if (engine::Transform* box = transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr)
        for (size_t i = 0; i < box->childCount(); ++i) {
            auto* q = box->GetChild(i)->gameObject()->GetComponent<CheckoutQueue>();
            checkoutQueue.emplace_back(q);
            if (q) q->Init();
        }
    if (CanteenPath* p = roomPath()) p->SetCurMaxSitCount();
}

void CanteenRoom::SetState(RoomState _state) {
    // An unchanged state returns early, so the build sign is not shown again for nothing.
    if (_state == roomState) return;
    roomState = _state;
    ShowBuildSign(_state, TagTypeName::Canteen);
}

// The new save record must be in place first, since the path's seat limit and UnlockWorker both
// read it and do nothing without it.
void CanteenRoom::UnlockRoom() {
    roomSave = PlayerDataMgr::Inst()->GetCanteenRoomData(-1);
    if (CanteenLvCol* lv = shopLevelCol()) lv->UnlockRoom();
    if (CanteenPath* p = roomPath()) {
        p->Init(index);
        p->SetCurMaxSitCount();
    }
    UnlockWorker();
}

void CanteenRoom::UnlockSit() {
    if (CanteenLvCol* lv = shopLevelCol()) lv->UnlockSit();
    if (CanteenPath* p = roomPath()) p->UnlockSit();
}

void CanteenRoom::CheckQueueLine(Ai_Move* ai) {
    if (!queueLineArr.empty())
        if (QueueLineBase* q = queueLineArr[0].get()) q->ToCheckPos(ai);
}

void CanteenRoom::UpdateRoomLevel(int i) {
    if (CanteenLvCol* lv = shopLevelCol()) lv->SetProb(i);
}

// May be called repeatedly: it adds staff until their number matches the saved levels and leaves
// those already there alone.
void CanteenRoom::UnlockWorker() {
    if (!roomSave) return;
    CanteenPath* path = roomPath();
    engine::Transform* anchors = path ? path->workerPos.get() : nullptr;
    auto place = [&](std::vector<int>& staff, size_t wanted, WorkerType type, size_t anchorOffset) {
        for (size_t i = staff.size(); i < wanted; ++i) {
            // Cashiers use anchors from 0 and cleaners from 2. With one cleaner present and two
            // levels saved, the loop adds cleaner 1 at anchor 3. Without an anchor the worker is
            // still requested, but no effect is shown.
            const size_t at = i + anchorOffset;
            engine::Transform* anchor = anchors && at < anchors->childCount() ? anchors->GetChild(at) : nullptr;
            const int worker = Staff().AddCanteenWorker(this, type, static_cast<int>(i), anchor);
            // A refusal ends the loop without storing anything, so a later call tries the same
            // number again.
            if (worker < 0) break;
            staff.push_back(worker);
            if (anchor)
                if (engine::Transform* fx = Vantor::PoolMgr::Inst()->Spawn("upEff", nullptr, anchor->position() + engine::Vector3{0, 1.5f, 0}))
                    Vantor::PoolMgr::Inst()->Despawn(fx, 1.0f);
        }
    };
    // A food court always has at least one cashier and one table cleaner.
    if (roomSave->cashierLv.empty()) roomSave->cashierLv.push_back(1);
    place(aiCashier, roomSave->cashierLv.size(), WorkerType::cashier, 0);
    if (roomSave->salesLv.empty()) roomSave->salesLv.push_back(1);
    place(aiSales, roomSave->salesLv.size(), WorkerType::sales, 2);
}

// Starts the meal at the customer's seat. The food display is optional: without a level display or
// a food object, the countdown still runs and the customer still leaves afterwards.
void CanteenRoom::BeginCd(Ai_Move* ai, bool) {
    const int seat = Customer().Shop(ai).sitIndex;
    const int ch = PlayerSettingsSource::CurChapter();
    CanteenLvCol* lv = shopLevelCol();
    // A negative seat becomes 0 just to keep the conversion valid; the seat test below still
    // prevents seat 0's food from being used for it.
    const size_t s = static_cast<size_t>(seat < 0 ? 0 : seat);
    engine::GameObject* food = lv && seat >= 0 && s < lv->coffee.size() ? lv->coffee[s].get() : nullptr;
    if (food && (ch == 1 || ch == 2)) {
        engine::GameObject* litter = s < lv->rubbish.size() ? lv->rubbish[s].get() : nullptr;
        if (ch == 1 && seat == 14) food->transform()->setPosition(kSeat14Food);
        else if (litter) food->transform()->setPosition(litter->transform()->position());
        food->SetActive(true);
        if (ch == 2 && food->transform()->childCount() > 0) {
            // The second chapter's food object holds several dishes; one is picked at random and
            // the others are hidden, including the one left from the last meal.
            const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(food->transform()->childCount())));
            for (size_t i = 0; i < food->transform()->childCount(); ++i) food->transform()->GetChild(i)->gameObject()->SetActive(i == pick);
        }
    }
    if (AiDir dir = SeatFacing(ch, seat); dir != AiDir::None) Walk().Face(ai, dir);
    Customer().SetAiAnimator(ai, AiState::coffee);
    Customer().ShowChild(ai, 1, false);
    engine::Handle<CanteenRoom> self(this);
    // The seat number is captured now, so the food and litter handled at the end belong to the
    // seat where the meal began.
    Customer().RunCountdown(ai, Vantor::SkillBonusMgr::Inst()->GetCanteenTime1(-1), CdFillType::canteen_eat, [self, seat](Ai_Move* a) {
        CanteenRoom* r = self.get();
        if (!r) return;
        if (CanteenLvCol* l = r->shopLevelCol(); l && seat >= 0) {
            const size_t k = static_cast<size_t>(seat);
            if (k < l->coffee.size())
                if (engine::GameObject* f = l->coffee[k].get()) f->SetActive(false);
            if (k < l->rubbish.size())
                if (engine::GameObject* g = l->rubbish[k].get()) g->SetActive(true);
        }
        r->EndofCD_shop(a);
    });
}

void CanteenRoom::EndofCD_shop(Ai_Move* ai) {
    Customer().ShowChild(ai, 1, true);
    Customer().HideCaffe(ai);
    // Cleaning is ordered before the customer leaves, because the cleaner is chosen by its
    // distance to the customer, who is still at the table at this point.
    CleanUp(ai);
    if (CanteenPath* p = roomPath()) p->ExitDoor(ai, true);
    Customer().ShowBubble(ai, static_cast<int>(BubbleType::Succeed_Canteen), id);
}

// Offers the seat to cleaners until one accepts. With two or more, the nearer of the first two is
// asked first: at distances 4 and 2.5 the second one is, and a tie goes to the first.
void CanteenRoom::CleanUp(Ai_Move* ai) {
    IFacilityStaff& staff = Staff();
    const int seat = Customer().Shop(ai).sitIndex;
    if (aiSales.size() > 1) {
        const engine::Vector3 at = Walk().Position(ai);
        const float d0 = engine::Vector3::Distance(staff.Position(aiSales[0]), at);
        const float d1 = engine::Vector3::Distance(staff.Position(aiSales[1]), at);
        if (staff.CleanUp(d1 < d0 ? aiSales[1] : aiSales[0], seat)) return;
    }
    // Reached when there are fewer than two cleaners or the nearer one refused; the list is then
    // asked in order.
    for (int worker : aiSales)
        if (staff.CleanUp(worker, seat)) return;
    // No cleaner was free, so the seat number is kept in the list of open jobs. Until it is
    // cleaned, the seat and its place stay taken.
    CleanUpList.push_back(seat);
}

void CanteenRoom::BeginCd_CheckCash(Ai_Move* ai) {
    const int ch = PlayerSettingsSource::CurChapter();
    if (ch == 2) {
        Walk().Face(ai, AiDir::Left);
    } else {
        if (ch != 1) engine::Log::Error("章节待处理");
        Walk().Face(ai, AiDir::Up);
    }
    const int ci = Customer().Shop(ai).checkIndex;
    // Without a cashier for this point the payment runs at once.
    float t = 0;
    if (ci >= 0 && static_cast<size_t>(ci) < aiCashier.size()) {
        // The time depends on this cashier's entry in the save record, so the checkout index
        // serves both as staff number and as save index.
        t = Vantor::SkillBonusMgr::Inst()->GetCanteenTime2(roomSave.get(), ci, -1);
        // The cashier's answer decides whether the customer also starts its lazy behaviour; the
        // countdown below runs either way.
        if (Staff().BeginCd_CheckCash(aiCashier[static_cast<size_t>(ci)], ai)) Customer().BeginLazy(ai);
    }
    engine::Handle<CanteenRoom> self(this);
    Customer().RunCountdown(ai, t, CdFillType::Cashier, [self](Ai_Move* a) {
        if (CanteenRoom* r = self.get()) r->EndCD_CheckCash(a);
    });
}

// Computes the payment, books it, then moves two customers: the payer to a seat and the next in
// the queue to the counter.
void CanteenRoom::EndCD_CheckCash(Ai_Move* ai) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    engine::BigInteger pay = Vantor::SkillBonusMgr::Inst()->GetCanteenRevenue();
    AiShopState& s = Customer().Shop(ai);
    if (s.superTourist) {
        pay = pay * engine::BigInteger(2);
        // The bonus is a percentage on top of the doubled price: a base of 100 with a bonus of 20
        // becomes 200 and then about 240.
        pay = GlobalMethod::Multiplication(pay, 1.0f + 0.01f * mgr->GetSkillBonusCount(Vantor::TechType::skill4));
    }
    if (s.isMonster) {
        // A factor of 0 or less would wipe out the payment or turn it negative, so it is raised to
        // 1. The change stays in the customer's state.
        if (s.addRevenue <= 0) s.addRevenue = 1;
        pay = GlobalMethod::Multiplication(pay, s.addRevenue);
    }
    mgr->SetGold(pay, false, -1);
    ++uses;
    takings = takings + pay;
    Vantor::Served<IShopEffects>::Get().PlayShoppingGoldEff(10, Customer().UiPos(ai), pay);
    // Must come before the queue moves up, because it clears the counter slot that the next
    // customer needs. It changes the payer's seat but not its checkIndex, so the index read below
    // is still that of the same counter.
    if (CanteenPath* p = roomPath()) p->CheckcashOver(ai);
    const int ci = s.checkIndex;
    if (ci >= 0 && static_cast<size_t>(ci) < checkoutQueue.size())
        if (CheckoutQueue* q = checkoutQueue[static_cast<size_t>(ci)].get()) q->FristAiQueueGoToRoom(index);
}
