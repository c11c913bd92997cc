/*
 * Decides, one step at a time, where a customer walks next, and passes other room operations to
 * the manager of that room kind. A decision enters through CheckQueueLine, QuqueIsFull,
 * ExitDoorOverEvent or TakeElevatorOver, reads the customer's AiRouteState together with the
 * chapter and the number of shop records, then starts a walk or a RoadPathMgr route. Many walk
 * callbacks lead back into CheckQueueLine, so a tour is a chain of short walks and not a stored
 * plan. classRoomIndex and inRoomType carry the customer's place from one step to the next, so
 * they must be right before a decision runs.
 */
#include "mall/rooms/RoomMgrController.h"

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResMgr.h"
#include "debug/InputTestMgr.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/IFacilityMgrs.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"

using Vantor::PlayerDataMgr;

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IFacilityMgrs& Facilities() { return Vantor::Served<IFacilityMgrs>::Get(); }
int Chapter() { return PlayerSettingsSource::CurChapter(); }
AiRouteState& St(Ai_Move* ai) { return Walk().State(ai); }
RoadPathMgr* Roads() { return RoadPathMgr::Inst(); }
// Without an InputTestMgr instance a switch reads as off, so the normal rules apply.
bool DebugSwitch(bool InputTestMgr::*flag) {
    InputTestMgr* t = InputTestMgr::Instance();
    return t && t->*flag;
}
}  // namespace

void RoomMgrController::Register() { engine::ComponentRegistry::Get().Register<RoomMgrController>("RoomMgrController"); }

// Shop records count as shops 0 to N() - 1, so an index equal to N() is the first one past the
// end. The count is read afresh on each call.
int RoomMgrController::N() const { return static_cast<int>(PlayerDataMgr::Inst()->GetAllShopRoomData(-1).size()); }

bool RoomMgrController::HasVending() const { return PlayerDataMgr::Inst()->GetVendingMachineData(-1) != nullptr; }

// Sets up the room managers first, then keeps the toilet and vending records. UnlockRoom reads
// those two again, because a record may appear only when its room is unlocked.
void RoomMgrController::OnInit() {
    UnlockRoomWallMgr::Inst()->OnInit();
    ShopRoomMgr::Inst()->Init();
    Facilities().Init(RoomType::Wc);
    Facilities().Init(RoomType::vending);
    Facilities().Init(RoomType::canteen);
    ElevatorMgr::Inst()->OnInit();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    toiletsSaveList = mgr->GetWcData(-1);
    vendingSave = mgr->GetVendingMachineData(-1);
    ResMgr* res = ResMgr::Inst();
    WishHouseOpenBtn* wish = nullptr;
    if (engine::Transform* t = res->LoadGameobj("event_clown1"))
        if ((wish = t->gameObject()->GetComponent<WishHouseOpenBtn>())) wish->OnInit();
    SpeedUpUI* flow = nullptr;
    if (engine::Transform* t = res->LoadGameobj(StringNameMgr::SpeedUpUI))
        if ((flow = t->gameObject()->GetComponent<SpeedUpUI>())) flow->OnInit();
    // The chapter 2 floor plan needs other places for these two objects. Either pointer is null
    // when its object or component was not found, and that move is then skipped.
    if (Chapter() == 2) {
        if (wish) wish->transform()->setPosition({2.6f, -17.2f, 26.7f});
        if (flow) flow->transform()->setPosition({4.6f, -18.0f, 39.7f});
    }
}

// Index is zero-based while event names count from 1: shop index 0 in chapter 1 sends "shop_1_1".
// Vending and canteen ignore the index and pass 0 on.
void RoomMgrController::UnlockRoom(RoomType _roomType, int index) {
    const std::string ch = std::to_string(Chapter());
    switch (_roomType) {
        case RoomType::ShopRoom:
            ShopRoomMgr::Inst()->UnlockRoom(index);
            UnlockRoomWallMgr::Inst()->UnlockClassRoom(index);
            engine::Log::Info("解锁教室打点" + std::to_string(index + 1));
            GlobalMethod::Inst()->FireBaseSendEvent("event_shop", "shop_num", "shop_" + ch + "_" + std::to_string(index + 1));
            break;
        case RoomType::Wc:
            // Read again before the facility is told, so the kept pointer matches the record at
            // the time of unlocking.
            toiletsSaveList = PlayerDataMgr::Inst()->GetWcData(-1);
            Facilities().UnlockRoom(RoomType::Wc, index);
            UnlockRoomWallMgr::Inst()->UnlockWc();
            engine::Log::Info("解锁厕所打点" + std::to_string(index + 1));
            GlobalMethod::Inst()->FireBaseSendEvent("event_shop", "shop_num", "toilet_" + ch + "_1");
            break;
        case RoomType::vending:
            vendingSave = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
            Facilities().UnlockRoom(RoomType::vending, 0);
            break;
        case RoomType::canteen:
            Facilities().UnlockRoom(RoomType::canteen, 0);
            UnlockRoomWallMgr::Inst()->UnlockCanteenRoom();
            GlobalMethod::Inst()->FireBaseSendEvent("event_shop", "shop_num", "coffee_" + ch + "_1");
            break;
        default: break;
    }
}

void RoomMgrController::UpdateRoomLevel(RoomType t, int index) {
    if (t == RoomType::ShopRoom) ShopRoomMgr::Inst()->UpdateRoomLevel(index);
    else if (t == RoomType::Wc || t == RoomType::vending || t == RoomType::canteen) Facilities().UpdateRoomLevel(t, index);
}

void RoomMgrController::UnlockRoomSit(RoomType t, int index) {
    if (t == RoomType::ShopRoom) ShopRoomMgr::Inst()->UnlockRoomSit(index);
    else if (t == RoomType::Wc || t == RoomType::vending || t == RoomType::canteen) Facilities().UnlockRoomSit(t, index);
}

// Returns the manager's own answer, or false for a kind that has no manager here.
bool RoomMgrController::MoveTo_Room(RoomType t, int roomIndex, Ai_Move* ai) {
    if (t == RoomType::ShopRoom) return ShopRoomMgr::Inst()->GoIntoRoom(roomIndex, ai);
    if (t == RoomType::Wc || t == RoomType::vending || t == RoomType::canteen) return Facilities().GoIntoRoom(t, roomIndex, ai);
    return false;
}

// Only shops and the canteen have a cash desk step here; the other kinds get false.
bool RoomMgrController::MoveTo_CheckCash(RoomType t, int roomIndex, int checkIndex, Ai_Move* ai) {
    if (t == RoomType::ShopRoom) return ShopRoomMgr::Inst()->MoveToCheckCash(roomIndex, checkIndex, ai);
    if (t == RoomType::canteen) return Facilities().MoveToCheckCash(t, roomIndex, checkIndex, ai);
    return false;
}

// Lets the first waiting customer of a shop or toilet move up. Vending and canteen need no such
// step, so nothing happens for them.
void RoomMgrController::Prepare_OutRoom(RoomType t, int roomIndex) {
    if (t == RoomType::ShopRoom) ShopRoomMgr::Inst()->FristAiQueueGoToRoom(roomIndex);
    else if (t == RoomType::Wc) Facilities().FristAiQueueGoToRoom(t, roomIndex);
}

// Takes a customer to a room's queue, or ends the tour when the shop index lies outside 0 to N() -
// 1. Callers can therefore ask for "the next shop" without checking that it is open. The shop
// branch returns true in each case, even when the scene has no such shop.
bool RoomMgrController::CheckQueueLine(RoomType roomType, int roomIndex, Ai_Move* ai) {
    switch (roomType) {
        case RoomType::ShopRoom: {
            ShopRoomMgr* shops = ShopRoomMgr::Inst();
            if (roomIndex >= 0 && roomIndex < N()) {
                // A record past the scene's shops ends the decision with one log.
                if (shops->At(roomIndex, "商店不存在")) shops->CheckQueueLine(roomIndex, ai);
                return true;
            }
            // Past the last shop. With 6 records and index 6, an upstairs customer may still draw
            // a visit to the vending machine; with 7 records and index 7 the walk goes straight to
            // the door. The chance is tested last, so it is drawn only when the other conditions
            // hold.
            if (N() <= 6 && St(ai).upstairs && HasVending() && RoomChance(Const_DataGetter::Data().GoToVendingRito))
                GoToVending(ai);
            else
                Roads()->ShopRoom_To_Door(ai);
            return true;
        }
        case RoomType::Wc:
        case RoomType::vending:
        case RoomType::canteen: return Facilities().CheckQueueLine(roomType, roomIndex, ai);
        default: return true;
    }
}

// Picks the way out by the customer's place: index 4 and up takes ShopRoom_To_Door, index 3 and
// below takes ShopRoom4_To_Door.
void RoomMgrController::Leave(Ai_Move* ai) {
    if (St(ai).classRoomIndex > 3) Roads()->ShopRoom_To_Door(ai);
    else Roads()->ShopRoom4_To_Door(ai);
}

// Finds the room's own transform; callers look up queue lines and exit points below it. Shops come
// from ShopRoomMgr, the other kinds by a fixed path under the wall manager, so toilet index 1 is
// "ToiletsMgr/Toilets1". Index has no effect for canteen and vending. Renaming those scene objects
// breaks the lookup, which is then reported with its full path.
engine::Transform* RoomMgrController::RoomNode(RoomType type, int index) {
    if (type == RoomType::ShopRoom) {
        ShopRoom* s = ShopRoomMgr::Inst()->At(index);
        return s ? s->transform() : nullptr;
    }
    UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
    if (!walls) return nullptr;
    std::string path;
    switch (type) {
        case RoomType::Wc: path = "ToiletsMgr/Toilets" + std::to_string(index); break;
        case RoomType::canteen: path = "CanteenMgr/CanteenRoom"; break;
        case RoomType::vending: path = "VendingMgr/VendingMachine"; break;
        default: return nullptr;
    }
    engine::Transform* t = walls->transform()->Find(path);
    if (!t) LayoutMiss::Report(LayoutMiss::PathOf(walls->transform()) + "/" + path);
    return t;
}

// Goes from the room to queueLine to LineCheck2. A missing level gives null, and callers must test
// for it.
engine::Transform* RoomMgrController::QueueCheckPoint2(RoomType roomType, int roomIndex) {
    engine::Transform* room = RoomNode(roomType, roomIndex);
    engine::Transform* line = room ? LayoutMiss::Child(room, "queueLine") : nullptr;
    return line ? LayoutMiss::Child(line, "LineCheck2") : nullptr;
}

engine::Transform* RoomMgrController::QueueCheckPoint1(RoomType roomType, int roomIndex) {
    engine::Transform* room = RoomNode(roomType, roomIndex);
    engine::Transform* line = room ? LayoutMiss::Child(room, "queueLine") : nullptr;
    return line ? LayoutMiss::Child(line, "LineCheck") : nullptr;
}

// The point sits under the room's third child, in ExitDoorPoints, with k counted from 0. An empty
// result means that one of these levels is missing.
std::optional<engine::Vector3> RoomMgrController::ExitDoorPoint(RoomType roomType, int roomIndex, int k) {
    engine::Transform* room = RoomNode(roomType, roomIndex);
    engine::Transform* path = room ? LayoutMiss::ChildAt(room, 2) : nullptr;
    engine::Transform* exits = path ? LayoutMiss::Child(path, "ExitDoorPoints") : nullptr;
    engine::Transform* p = exits ? LayoutMiss::ChildAt(exits, k) : nullptr;
    if (!p) return std::nullopt;
    return p->position();
}

// Walks past check point 2 and then runs `then`. If the point is missing, no walk starts and
// `then` is not called.
void RoomMgrController::Check2Then(RoomType kind, int room, bool spread, std::function<void(Ai_Move*)> then, Ai_Move* ai) {
    if (engine::Transform* p = QueueCheckPoint2(kind, room)) Walk().WalkPoint(ai, p, spread, std::move(then));
}

void RoomMgrController::Check1Then(RoomType kind, int room, std::function<void(Ai_Move*)> then, Ai_Move* ai) {
    if (engine::Transform* p = QueueCheckPoint1(kind, room)) Walk().WalkPoint(ai, p, true, std::move(then));
}

void RoomMgrController::Check2ChildThen(RoomType kind, int room, bool asPosition, std::function<void(Ai_Move*)> then,
                                        Ai_Move* ai) {
    engine::Transform* p = QueueCheckPoint2(kind, room);
    // The remainder picks one of six children, which spreads customers over the spot: a draw of 47
    // gives 47 % 6 = 5, the sixth child.
    engine::Transform* c = p ? LayoutMiss::ChildAt(p, RoomDraw100() % 6) : nullptr;
    if (!c) return;
    if (asPosition) Walk().WalkPosition(ai, c->position(), std::move(then));
    else Walk().WalkPoints(ai, {c}, std::move(then));
}

// A customer at index 6 first walks to point 1 of classRoom5ToDoor2_Exit; from other places the
// queue check follows at once.
void RoomMgrController::GoToVending(Ai_Move* ai) {
    if (St(ai).classRoomIndex != 6) {
        CheckQueueLine(RoomType::vending, 0, ai);
        return;
    }
    RoadPathMgr* r = Roads();
    engine::Transform* p = r->PointOf(r->classRoom5ToDoor2_Exit, 1, "classRoom5ToDoor2_Exit");
    if (!p) return;
    Walk().WalkPoints(ai, {p}, [this](Ai_Move* a) { CheckQueueLine(RoomType::vending, 0, a); });
}

// Carries on with the shop after the last recorded one: from index 4 to shop 5. If that shop is
// not open, CheckQueueLine ends the tour.
void RoomMgrController::WcExitDoor(Ai_Move* ai) { GoToShop(ai, St(ai).classRoomIndex + 1); }

// Chooses the next step by the kind of room just left. Only the shop branch uses shoppingSucc, so
// the other kinds ignore a failed purchase.
void RoomMgrController::ExitDoorOverEvent(Ai_Move* ai, bool shoppingSucc) {
    AiRouteState& s = St(ai);
    const int ch = Chapter();
    const int n = N();
    const int i = s.classRoomIndex;
    RoadPathMgr* roads = Roads();
    // Captures k by value, because the callback can run after this function has returned and the
    // customer's state has changed.
    auto toShop = [this](int k) { return [this, k](Ai_Move* a) { GoToShop(a, k); }; };
    switch (s.inRoomType) {
        case RoomType::ShopRoom: ShopExit(ai, shoppingSucc); return;
        case RoomType::Wc: WcExitDoor(ai); return;
        case RoomType::vending:
            if (ch == 1) {
                // Shop 6 is the next one after index 5, reached by way of the toilet's check
                // point. In other chapter 1 cases control drops to the elevator walk below.
                if (n > 7 && i == 5) {
                    Check2ChildThen(RoomType::Wc, 0, true, toShop(6), ai);
                    return;
                }
            } else if (ch == 2) {
                if (n > 4) {
                    GoToShop(ai, 4);
                    return;
                }
            } else {
                return;
            }
            {
                // Shared by chapters 1 and 2 when no further shop was chosen: points 3 and 4 in
                // that order, then the elevator. A point that is not found is left out of the
                // walk.
                auto pts = std::vector<engine::Transform*>{};
                for (int k : {3, 4})
                    if (auto* p = roads->PointOf(roads->classRoom5ToDoor2_Exit, k, "classRoom5ToDoor2_Exit")) pts.push_back(p);
                Walk().WalkPoints(ai, pts, [](Ai_Move* a) { Roads()->TakeElevator(1, a); });
            }
            return;
        case RoomType::canteen:
            // Shop 8 follows the canteen. With 9 records it is open and gets the customer; with
            // exactly 8 the customer passes its check point 1 and goes on to the door; with fewer
            // the door route starts directly.
            if (n > 8) GoToShop(ai, 8);
            else if (n == 8) Check1Then(RoomType::ShopRoom, 8, [](Ai_Move* a) { Roads()->ShopRoom_To_Door(a); }, ai);
            else roads->ShopRoom_To_Door(ai);
            return;
        default: return;
    }
}

// Tries the numbered rules from top to bottom, and the first match ends the call. Later rules lean
// on this: at rule 7, index 5 can no longer mean chapter 2, because rule 4 has taken that case.
// Moving a rule changes which customers reach those below it.
void RoomMgrController::ShopExit(Ai_Move* ai, bool shoppingSucc) {
    AiRouteState& s = St(ai);
    const int ch = Chapter();
    const int n = N();
    const int i = s.classRoomIndex;
    RoadPathMgr* roads = Roads();
    auto toShop = [this](int k) { return [this, k](Ai_Move* a) { GoToShop(a, k); }; };
    const int vendingRito = Const_DataGetter::Data().GoToVendingRito;
    // 1
    if (!shoppingSucc && !DebugSwitch(&InputTestMgr::failtoNextShopping)) {
        // A failed purchase ends the tour, unless the debug switch lets the customer go on to the
        // rules below.
        Leave(ai);
        return;
    }
    // 2
    if (ch == 1 && i >= 4 && !s.toWc && ((n == 5 && i == 4) || (n == 6 && i == 5))) {
        // Reached from the last open shop, index 4 of 5 or index 5 of 6, by a customer whose toWc
        // flag is not set.
        roads->ClassRoomToWc(ai);
        return;
    }
    // 3
    if (ch == 1 && i >= 3 && i <= 6 && s.upstairs && (n < 8 ? i + 1 == n : i == 5) && HasVending() &&
        RoomChance(vendingRito)) {
        // Below 8 shops this applies at the last open one, such as index 6 of 7; from 8 shops on
        // it applies at index 5. The chance stands last in the condition, so no draw is spent on
        // customers who do not qualify.
        GoToVending(ai);
        return;
    }
    // 4
    if (ch == 2 && i == 5) {
        // A draw decides on the toilet first. Otherwise shop 6 follows when at least 7 shops are
        // open, and the door when not.
        if (RoomChance(Const_DataGetter::Data().liveGoToWcRito)) roads->ClassRoomToWc(ai);
        else if (i + 1 < n) Check2Then(RoomType::Wc, 0, true, toShop(i + 1), ai);
        else roads->ShopRoom_To_Door(ai);
        return;
    }
    // 5
    if (i == 3 && (ch == 1 || (ch == 2 && s.firstToRoomIndex == 0))) {
        // In chapter 2 this holds only for tours that began at shop 0. Those that began at shop 1
        // still have shop 2 ahead and are handled by rule 10.
        roads->Promote_To_CashCheck2(ai);
        return;
    }
    // 6
    if (i == 7 && PlayerDataMgr::Inst()->GetCanteenRoomData(-1)) {
        // The canteen comes between shops 7 and 8 once it has a record. Without one, index 7 falls
        // through to rules 12 and 13.
        if (ch == 2)
            Check2Then(RoomType::canteen, 0, true, [this](Ai_Move* a) { CheckQueueLine(RoomType::canteen, 0, a); }, ai);
        else if (ch == 1)
            CheckQueueLine(RoomType::canteen, 0, ai);
        return;
    }
    // 7
    if (i == 5) {
        if (n < 7) roads->ShopRoom_To_Door(ai);
        else Check2ChildThen(RoomType::Wc, 0, true, toShop(i + 1), ai);
        return;
    }
    // 8
    if (s.firstToRoomIndex == 1 && i == 0) {
        // Rules 8 to 11 serve tours that begin at shop 1. In chapter 2 with 5 shops the downstairs
        // order is 1, 0, 3, 2: rule 9 sends 1 to 0, this rule 0 to 3, rule 10 sends 3 to 2, and
        // rule 11 goes on from there. In chapter 1 shop 0 leads to shop 2.
        if (ch == 2) {
            if (n > 3) GoToShop(ai, 3);
            else if (n == 3) Check2Then(RoomType::ShopRoom, 2, true, toShop(2), ai);
            else roads->ShopRoom4_To_Door(ai);
        } else if (ch == 1) {
            if (n > 2) GoToShop(ai, 2);
            else roads->ShopRoom4_To_Door(ai);
        }
        return;
    }
    // 9
    if (s.firstToRoomIndex == 1 && i == 1) {
        GoToShop(ai, 0);
        return;
    }
    // 10
    if (ch == 2 && s.firstToRoomIndex == 1 && i == 3 && !s.upstairs) {
        GoToShop(ai, 2);
        return;
    }
    // 11
    if (ch == 2 && s.firstToRoomIndex == 1 && i == 2 && !s.upstairs) {
        // Shop 2 is the last downstairs stop of this order. Fewer than 4 shops means nothing is
        // open further on, so the customer leaves.
        if (n < 4) roads->ShopRoom4_To_Door(ai);
        else roads->Promote_To_CashCheck2(ai);
        return;
    }
    // 12
    if (i + 1 >= n) {
        // No shop follows: with 5 records, index 4 gives 4 + 1 >= 5. The rules below may therefore
        // count on shop i + 1 being open.
        Leave(ai);
        return;
    }
    // 13
    if (i == 7) {
        // Reached at index 7 only when the canteen has no record, since rule 6 takes the other
        // case. The walk still passes the canteen's check point.
        Check2ChildThen(RoomType::canteen, 0, false, toShop(8), ai);
        return;
    }
    // 14
    if (i == 1 && ch == 1) {
        // Draws 0 or 1 to pass by shop 2 or shop 3, but both ways end at the queue of shop 2.
        // Tours that began at shop 1 never get here, because rule 9 has caught them.
        const int draw = engine::Random::Range(0, 2);
        Check2ChildThen(RoomType::ShopRoom, draw == 0 ? 2 : 3, false, toShop(2), ai);
        return;
    }
    // 15
    GoToShop(ai, i + 1);
}

// Finds another goal for a customer who meets a full queue. The shop and canteen branches first
// record that room as the current place, so that the exit rules count on from it.
void RoomMgrController::QuqueIsFull(RoomType roomType, int roomIndex, Ai_Move* ai) {
    AiRouteState& s = St(ai);
    const int ch = Chapter();
    RoadPathMgr* roads = Roads();
    const int vendingRito = Const_DataGetter::Data().GoToVendingRito;
    switch (roomType) {
        case RoomType::ShopRoom: {
            s.inRoomType = RoomType::ShopRoom;
            s.classRoomIndex = roomIndex;
            const int i = s.classRoomIndex;
            if (DebugSwitch(&InputTestMgr::toNextShopping)) {
                // With the debug switch on, a full shop is treated like a successful visit, and
                // ShopExit picks the next stop.
                ExitDoorOverEvent(ai, true);
            } else if (i >= 3 && i <= 6 && s.upstairs && HasVending() && RoomChance(vendingRito)) {
                // With the index at 3 and no longer possibly 6, GoToVending skips its extra walk
                // and checks the queue directly.
                s.classRoomIndex = 3;
                GoToVending(ai);
            } else {
                Leave(ai);
            }
            return;
        }
        case RoomType::Wc:
            if (ch == 1) {
                if (HasVending() && RoomChance(vendingRito)) {
                    GoToVending(ai);
                } else {
                    std::vector<engine::Transform*> pts;
                    for (int k : {3, 4})
                        if (auto* p = roads->PointOf(roads->classRoom5ToDoor2_Exit, k, "classRoom5ToDoor2_Exit")) pts.push_back(p);
                    Walk().WalkPoints(ai, pts, [](Ai_Move* a) { Roads()->TakeElevator(1, a); });
                }
            } else if (ch == 2) {
                // Chapter 2 leaves by exit point 4 of toilet index 1, whichever toilet was full,
                // then follows the whole exit path to the elevator.
                auto exit = ExitDoorPoint(RoomType::Wc, 1, 4);
                if (!exit) return;
                Walk().WalkPosition(ai, *exit, [](Ai_Move* a) {
                    RoadPathMgr* r = Roads();
                    Walk().WalkPoints(a, r->classRoom5ToDoor_Exit, [](Ai_Move* b) { Roads()->TakeElevator(1, b); });
                });
            }
            return;
        case RoomType::vending: ExitDoorOverEvent(ai, true); return;
        case RoomType::canteen: {
            s.inRoomType = RoomType::canteen;
            // The canteen counts as place 7, so the next shop to try is index 8.
            s.classRoomIndex = 7;
            // Reads N() when it runs, so in chapter 2 a shop opened during the walk to the exit
            // point already counts. Index 8 is open from 9 records on.
            auto decide = [this](Ai_Move* a) {
                if (8 < N()) ShopRoomMgr::Inst()->CheckQueueLine(8, a);
                else Roads()->ShopRoom_To_Door(a);
            };
            if (ch == 2) {
                auto exit = ExitDoorPoint(RoomType::canteen, 0, 2);
                if (exit) Walk().WalkPosition(ai, *exit, decide);
            } else if (ch == 1) {
                decide(ai);
            }
            return;
        }
        default: return;
    }
}

void RoomMgrController::CreatThief(int roomIndex) {
    if (ShopRoomMgr* shops = ShopRoomMgr::Existing()) shops->CreatThief(roomIndex);
}

// Continues a tour after an elevator ride. Index 2 leads out along in_cashCheck3_path, index 1 to
// the door, and index 0 into the upper part of the tour; other values do nothing.
void RoomMgrController::TakeElevatorOver(int index, Ai_Move* ai) {
    RoadPathMgr* roads = Roads();
    const int ch = Chapter();
    const int n = N();
    const int vendingRito = Const_DataGetter::Data().GoToVendingRito;
    if (index == 2) {
        Walk().WalkRoute(ai, roads->in_cashCheck3_path, [](Ai_Move* a) { Roads()->AiGoOut(a); });
        return;
    }
    if (index == 1) {
        roads->CashCheck2_To_Door(ai);
        return;
    }
    if (index != 0) return;
    if (ch == 2) {
        // The shop count n is the one from the end of the ride, while HasVending is asked after
        // the walk. With n = 4, shop 4 is not open yet: the customer passes its check point 1, and
        // CheckQueueLine then ends the tour, because 4 is outside 0 to 3.
        Walk().WalkRoute(ai, roads->classRoomToWc_in, [this, n, vendingRito](Ai_Move* a) {
            if (HasVending() && RoomChance(vendingRito)) GoToVending(a);
            else if (n != 4) GoToShop(a, 4);
            else Check1Then(RoomType::ShopRoom, 4, [this](Ai_Move* b) { GoToShop(b, 4); }, a);
        });
        return;
    }
    if (ch != 1) return;
    if (RoomChance(Const_DataGetter::Data().liveGoToWcRito)) {
        Walk().WalkRoute(ai, roads->classRoomToWc_in, [](Ai_Move* a) { Roads()->ClassRoomToWc(a); });
        return;
    }
    // Builds one walk from single points of two paths, starting at the first point of
    // classRoomToWc_in.
    std::vector<engine::Transform*> pts;
    if (auto* p = roads->PointOf(roads->classRoomToWc_in, 0, "classRoomToWc_in")) pts.push_back(p);
    if (n > 4) {
        for (int k : {2, 0})
            if (auto* p = roads->PointOf(roads->classRoom5ToDoor_Exit, k, "classRoom5ToDoor_Exit")) pts.push_back(p);
        Walk().WalkPoints(ai, pts, [this](Ai_Move* a) { GoToShop(a, 4); });
        return;
    }
    // With no shop 4 to visit, the exit path is walked from point 3 back to point 0, and then
    // vending or the door is chosen.
    for (int k : {3, 2, 1, 0})
        if (auto* p = roads->PointOf(roads->classRoom5ToDoor_Exit, k, "classRoom5ToDoor_Exit")) pts.push_back(p);
    Walk().WalkPoints(ai, pts, [this, vendingRito](Ai_Move* a) {
        if (HasVending() && RoomChance(vendingRito)) {
            GoToVending(a);
        } else {
            St(a).classRoomIndex = 4;
            Roads()->ShopRoom_To_Door(a);
        }
    });
}
