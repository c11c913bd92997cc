/*
 * Runs the mall's shops by index and keeps each shop's level display in step with the player's
 * saved records. ShopRoomMgr fills its list from the scene children and derives each shop's state
 * from the number of saved records. Its calls look the shop up through At and pass the work to
 * that shop, its path or its queue line. Unlocking a shop also puts the next one up for unlocking
 * and can open facilities and start guide steps. ShopRoomLvMgr does the same indexing for the
 * displays, where ShopRoomLvCol switches models, shelves and fitting rooms on or off from the
 * record.
 */
#include "mall/rooms/shop/ShopRoomMgr.h"

#include <cmath>
#include <limits>

#include "agents/IAiCustomer.h"
#include "agents/IAiWalk.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animation.h"
#include "mall/rooms/QueueLineBase.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/rooms/IFacilityMgrs.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/ShelfUnlock.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"

using Vantor::PlayerDataMgr;

void ShopRoomMgr::Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<ShopRoomMgr>("ShopRoomMgr");
    reg.Register<ShopRoomLvMgr>("ShopRoomLvMgr");
    reg.Register<ShopRoomLvCol>("ShopRoomLvCol");
}

// Covers both an index out of range and a child without a ShopRoom: either way the caller gets
// null and must test for it. The error is logged only when `what` is given.
ShopRoom* ShopRoomMgr::At(int index, const char* what) const {
    if (index >= 0 && static_cast<size_t>(index) < room.size())
        if (ShopRoom* s = room[static_cast<size_t>(index)].get()) return s;
    if (what) engine::Log::Error(std::string(what) + " " + std::to_string(index));
    return nullptr;
}

void ShopRoomMgr::Init() {
    ShopRoomLvMgr::Inst()->OnInit();
    auto& saves = PlayerDataMgr::Inst()->GetAllShopRoomData(-1);
    const int n = static_cast<int>(saves.size());
    room.clear();
    // A child without the component still takes a slot, as null, so a position in `room` stays
    // equal to the child's position and to the index of the saved record.
    for (size_t i = 0; i < transform()->childCount(); ++i)
        room.emplace_back(transform()->GetChild(i)->gameObject()->GetComponent<ShopRoom>());
    for (size_t i = 0; i < room.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 3 saved records, shops 0 to 2 are open, shop 3 waits for its unlock and shop 4
        // onward stays locked. Shop 0 is open even when there are no records; shop 1 is then still
        // locked.
        RoomState st = RoomState::_lock;
        if (k == 0 || k < n) st = RoomState::_open;
        else if (k - 1 < n) st = RoomState::_waitUnlock;
        if (ShopRoom* s = room[i].get()) s->Init(st, k);
    }
}

void ShopRoomMgr::CreatThief(int index) {
    if (ShopRoom* r = At(index)) r->CreatThief();
}

void ShopRoomMgr::UnlockRoom(int index) {
    ShopRoom* s = At(index);
    if (!s) {
        engine::Log::Error("解锁房间有误");
        return;
    }
    s->SetState(RoomState::_open);
    s->UnlockRoom();
    // After the last shop there is no next one, and the null from At ends the chain here.
    if (ShopRoom* next = At(index + 1)) next->SetState(RoomState::_waitUnlock);
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const int ch = PlayerSettingsSource::CurChapter();
    IFacilityMgrs& fac = Vantor::Served<IFacilityMgrs>::Get();
    IGuideMgr& guide = Vantor::Served<IGuideMgr>::Get();
    if (index == 3) {
        if (ch == 1) {
            fac.SetWaitUnlock(RoomType::Wc);
            UnlockRoomWallMgr::Inst()->WaitOpenWC();
        }
        mgr->UnlocVendingMachineSave(-1);
        fac.UnlockRoom(RoomType::vending, 0);
    } else if (index == 2) {
        Vantor::Served<IMainMenuPanel>::Get().CheckGiftBagBtn();
        if (!mgr->CheckGuideRate(GuideStep::unlockTechnical)) guide.CheckTriggerGuide(GuideStep::unlockTechnical);
    } else if (index == 1) {
        if (!mgr->CheckGuideRate(GuideStep::UnlockWorker)) guide.CheckTriggerGuide(GuideStep::UnlockWorker);
    }
    // The constant counts shops from 1: a value of 3 matches when the shop at index 2 opens. At
    // least three workers must exist at that moment, and a guide step already passed is not
    // triggered again.
    if (Vantor::ConstMgr::Get().combatUnlockRoomIndex == index + 1 && !mgr->CheckGuideRate(GuideStep::unlockCombat) &&
        mgr->GetAllWorkerSave().size() > 2) {
        Vantor::Served<IMainMenuPanel>::Get().CheckCombatUnlock();
        guide.CheckTriggerGuide(GuideStep::unlockCombat);
    }
    // The canteen follows the shop at index 7 in every chapter. The Wc depends on the chapter:
    // index 3 in chapter 1, handled above, and index 5 in chapter 2.
    if (index == 7) {
        fac.SetWaitUnlock(RoomType::canteen);
        UnlockRoomWallMgr::Inst()->WaitOpenCanteenRoom();
    } else if (index == 5 && ch == 2) {
        fac.SetWaitUnlock(RoomType::Wc);
        UnlockRoomWallMgr::Inst()->WaitOpenWC();
    }
    // The test is for equality, so the events start on the unlock that brings the record count
    // exactly to the configured number, not on later ones.
    if (ch == 1 && static_cast<int>(mgr->GetAllShopRoomData(-1).size()) == Const_DataGetter::Data().unlockMonsterEventRoomId)
        Vantor::SceneEventMgr::Inst()->OnStart();
}

void ShopRoomMgr::UpdateRoomLevel(int index) {
    if (ShopRoom* s = At(index)) s->UpdateRoomLevel();
    else engine::Log::Error("房间升级有误");
}

void ShopRoomMgr::UnlockRoomSit(int index) {
    ShopRoom* s = At(index);
    if (!s) {
        engine::Log::Error("解锁房间凳子");
        return;
    }
    s->UnlockSit();
    s->Prepare_OutRoom();
}

void ShopRoomMgr::CheckQueueLine(int index, Ai_Move* ai) {
    if (ShopRoom* s = At(index, "商店不存在")) s->CheckQueueLine(ai);
}

void ShopRoomMgr::FristAiQueueGoToRoom(int roomIndex) {
    if (ShopRoom* s = At(roomIndex)) s->FristAiQueueGoToRoom(roomIndex);
}

bool ShopRoomMgr::EnterDoor(int index, Ai_Move* ai) {
    ShopRoom* s = At(index);
    RoomPathBase* path = s ? s->roomPathArr.get() : nullptr;
    if (!path) return false;
    const int vacancy = path->maxAiCount - path->CurAiCount;
    // A full shop refuses the customer before its route state is touched, so on false the caller
    // still has the customer with its old room and index.
    if (vacancy <= 0) return false;
    AiRouteState& st = Vantor::Served<IAiWalk>::Get().State(ai);
    st.classRoomIndex = index;
    st.inRoomType = RoomType::ShopRoom;
    path->EnterDoor(ai);
    return true;
}

bool ShopRoomMgr::MoveToCheckCash(int index, int checkIndex, Ai_Move* ai) {
    ShopRoom* s = At(index);
    RoomPathBase* path = s ? s->roomPathArr.get() : nullptr;
    // As in EnterDoor, a refusal comes before any change to the route state; here a count of zero
    // or less for that checkout refuses.
    if (!path || path->GetCheckCount(checkIndex) <= 0) return false;
    AiRouteState& st = Vantor::Served<IAiWalk>::Get().State(ai);
    st.classRoomIndex = index;
    st.inRoomType = RoomType::ShopRoom;
    path->EnterToCheckCash(ai, checkIndex);
    return true;
}

std::vector<Ai_Move*>* ShopRoomMgr::GetAllCustomer(int index) {
    ShopRoom* s = At(index);
    RoomPathBase* path = s ? s->roomPathArr.get() : nullptr;
    // Hands out the address of the path's list, not a copy, so changes to the list show through
    // it. Null means that there is no shop or no path.
    return path ? &path->GetAllCustomer() : nullptr;
}

bool ShopRoomMgr::RemoveAi(Ai_Move* ai) {
    for (auto& h : room) {
        ShopRoom* s = h.get();
        // Just the first queue line of each shop is searched; a shop without one is skipped.
        if (!s || s->queueLineArr.empty() || !s->queueLineArr[0]) continue;
        auto& list = s->queueLineArr[0]->GetInQueueLineAiList();
        // The return inside the loop also protects the iteration: once the queue line has been
        // asked to remove the customer, this list is not walked any further.
        for (Ai_Move* a : list)
            if (a == ai) return s->queueLineArr[0]->RemoveAi(ai);
    }
    return false;
}

void ShopRoomMgr::UpSpeedShopRoom() {
    IAiCustomer& cust = Vantor::Served<IAiCustomer>::Get();
    for (auto& h : room) {
        ShopRoom* s = h.get();
        RoomPathBase* path = s ? s->roomPathArr.get() : nullptr;
        if (!path) continue;
        // Customers from the path's general list are sped up with the flag false, those in the
        // checkout list below with true.
        for (Ai_Move* ai : path->GetAllCustomer())
            if (ai) cust.AddSpeed(ai, false);
        for (Ai_Move* ai : path->CheckCashList)
            if (ai) cust.AddSpeed(ai, true);
    }
}

bool ShopRoomMgr::EnterDoor_ToCheckCash(int index, Ai_Move* ai) {
    ShopRoom* s = At(index);
    RoomPathBase* path = s ? s->roomPathArr.get() : nullptr;
    if (!path || index < 0 || static_cast<size_t>(index) >= s->checkoutQueue.size()) return false;
    CheckoutQueue* queue = s->checkoutQueue[static_cast<size_t>(index)].get();
    if (!queue || queue->GetCurCheckCashCount() != 0) return false;
    AiRouteState& st = Vantor::Served<IAiWalk>::Get().State(ai);
    st.classRoomIndex = index;
    st.inRoomType = RoomType::ShopRoom;
    path->EnterDoor(ai);
    return true;
}

// ---- level displays --------------------------------------------------------------------------

void ShopRoomLvMgr::OnInit() {
    allRoom.clear();
    // Null slots are kept here too, so display i belongs to shop i.
    for (size_t i = 0; i < transform()->childCount(); ++i)
        allRoom.emplace_back(transform()->GetChild(i)->gameObject()->GetComponent<ShopRoomLvCol>());
    for (size_t i = 0; i < allRoom.size(); ++i)
        if (ShopRoomLvCol* c = allRoom[i].get()) c->OnInit(static_cast<int>(i));
}

void ShopRoomLvCol::OnInit(int index) {
    _index = index;
    const int ch = PlayerSettingsSource::CurChapter();
    // In any other chapter the display stops here with only its index set: no record is read and
    // no model is switched.
    if (ch != 1 && ch != 2) {
        engine::Log::Error("章节待处理");
        return;
    }
    // The scene lookups are done once, while everything below runs again on each call and picks up
    // the current record and level.
    if (!setUp) {
        setUp = true;
        if (UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing())
            if (static_cast<size_t>(index) < walls->calssRoom.size()) {
                _roomModelLvCol = walls->calssRoom[static_cast<size_t>(index)];
                if (RoomModelLvCol* m = _roomModelLvCol.get()) model = m->transform();
            }
        if (ShopRoomMgr* mgr = ShopRoomMgr::Existing()) shopRoom = mgr->At(index);
    }
    RoomLevelBase::OnInit(index);
    auto& saves = PlayerDataMgr::Inst()->GetAllShopRoomData(-1);
    shopRoomSave = static_cast<size_t>(index) < saves.size() ? saves[static_cast<size_t>(index)] : nullptr;
    // No record at this index means that the shop is not owned yet, so both the display and its
    // wall model are hidden.
    if (!shopRoomSave) {
        gameObject()->SetActive(false);
        if (model) model->gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    level = shopRoomSave->roomLevel;
    RoomModelLvCol* m = _roomModelLvCol.get();
    if (m) {
        if (model) model->gameObject()->SetActive(true);
        // One model stage is added per ten levels and the earlier ones stay on: level 25 gives 25
        // / 10 = 2, so stages 0, 1 and 2 are shown.
        for (size_t i = 0; i < m->roomLvModel.size(); ++i)
            if (engine::GameObject* g = m->roomLvModel[i].get()) g->SetActive(level / 10 >= static_cast<int>(i));
        // Fitting room 0 stands from the start; the others come with the capacity steps.
        for (size_t i = 1; i < m->clothesLvModel.size(); ++i)
            if (engine::Animator* a = m->clothesLvModel[i].get())
                a->gameObject()->SetActive(static_cast<int>(i) < shopRoomSave->customersLv);
        tryClothes_animator = m->clothesLvModel;
    }
    Customers_Proper.clear();
    // StoreID counts from 1, so the shop at index 0 takes the rows with StoreID 1. The list keeps
    // addresses of the table's rows, which must therefore stay in place while this display uses
    // them.
    for (const auto& r : ShelfUnlock_DataGetter::GetArray(-1))
        if (r.StoreID == index + 1) Customers_Proper.push_back(&r);
    if (index == 0 && ch == 1 && m && !m->clothesLvModel.empty())
        if (engine::Animator* first = m->clothesLvModel[0].get())
            if (first->transform()->childCount() > 3) model_Wall_room1 = first->transform()->GetChild(3);
    // Must come last: it reads the shelf rows, the fitting rooms and the wall gathered above.
    UpCustomersNum();
}

// Local x of the movable wall for a capacity step. NaN stands for "no wall" and is returned for
// step 1 and for anything above 4, so callers must test with isnan before using it.
float ShopRoomLvCol::MovableWallX(int customersLv) {
    switch (customersLv) {
        case 2: return -5.02f;
        case 3: return -10.3f;
        case 4: return -15.48f;
        default: return std::numeric_limits<float>::quiet_NaN();
    }
}

void ShopRoomLvCol::UpCustomersNum() {
    RoomModelLvCol* m = _roomModelLvCol.get();
    if (!shopRoomSave || !m) return;
    // Shelf i and fitting room i share table row i and need both conditions. With customersLv 3,
    // positions 0 to 2 can show, each only once roomLevel has reached its row's UnlockZoneLv.
    // Positions past the end of the rows are left as they were.
    auto shown = [&](size_t i) {
        return i < Customers_Proper.size() && shopRoomSave->roomLevel >= Customers_Proper[i]->UnlockZoneLv &&
               static_cast<int>(i) < shopRoomSave->customersLv;
    };
    for (size_t i = 0; i < m->Customers_Lv.size() && i < Customers_Proper.size(); ++i)
        if (engine::Transform* shelf = m->Customers_Lv[i].get()) shelf->gameObject()->SetActive(shown(i));
    for (size_t i = 0; i < tryClothes_animator.size() && i < Customers_Proper.size(); ++i)
        if (engine::Animator* a = tryClothes_animator[i].get()) a->gameObject()->SetActive(shown(i));
    if (PlayerSettingsSource::CurChapter() == 1 && shopRoomSave->id == 1)
        if (engine::Transform* wall = model_Wall_room1.get()) {
            const float x = MovableWallX(shopRoomSave->customersLv);
            wall->gameObject()->SetActive(!std::isnan(x));
            if (!std::isnan(x)) wall->setLocalPosition(engine::Vector3(x, -1.08f, -0.46f));
        }
}

void ShopRoomLvCol::UpdateRoom() {
    if (!shopRoomSave) return;
    RoomModelLvCol* m = _roomModelLvCol.get();
    // Walks each level gained since the last update, so a jump over several tens misses no stage:
    // from 18 to 31 it passes 20 and 30 and switches on stages 2 and 3.
    for (int L = level + 1; L <= shopRoomSave->roomLevel; ++L)
        if (m && L >= 10 && L % 10 == 0 && static_cast<size_t>(L / 10) < m->roomLvModel.size())
            if (engine::GameObject* g = m->roomLvModel[static_cast<size_t>(L / 10)].get()) g->SetActive(true);
    // Set after the loop, which needs the old level as its starting point.
    level = shopRoomSave->roomLevel;
}

void ShopRoomLvCol::UnlockWorker(int workerID) {
    // Writes the manager's id straight into the saved record; nothing on the display changes here.
    if (shopRoomSave) shopRoomSave->shopMgrId = workerID;
}
