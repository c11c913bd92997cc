/*
 * Collects a shop's scene points and keeps track of who is inside and who holds a browsing spot, a
 * fitting room or a cashier point. Entering runs EnterDoorEvent, GoToSit and ArrivedTarget_Sit in
 * one go and ends in the shop's BeginCd; the exits end in ExitDoor_, which lowers the counts and
 * starts the walk out. Walks finish in callbacks, so these hold a Handle or copied values instead
 * of a raw this. Init must run first, because it fills the lists the other methods search.
 */
#include "mall/rooms/shop/ShopRoomPath.h"

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/world/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "player/MallRoomRecords.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
// Direct children only. A null transform gives an empty list, so a group absent from the scene
// simply yields no points.
std::vector<engine::Transform*> Kids(engine::Transform* t) {
    std::vector<engine::Transform*> out;
    if (t)
        for (size_t i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}
}  // namespace

void ShopRoomPath::Register() { engine::ComponentRegistry::Get().Register<ShopRoomPath>("ShopRoomPath"); }

void ShopRoomPath::Init(int index) {
    RoomPathBase::Init(index);
    engine::GameObject* parent = gameObject()->parentObject();
    room = parent ? parent->GetComponent<ShopRoom>() : nullptr;
    workerPos = Group("WorkerPos", false);
    sitDownArr.clear();
    for (engine::Transform* p : CheckCashPoints) sitDownArr.push_back(SitDownOf(p));
    // The stroll group is read once. The loop below moves the spots directly under it, so a second
    // read would take those spots for paths.
    if (!allStorllPathArr) {
        if (engine::Transform* st = Group("storllPath", false)) {
            storllRoot = st;
            allStorllPathArr.emplace();
            for (engine::Transform* path : Kids(st)) {
                allStorllPathArr->push_back(Kids(path));
                for (engine::Transform* point : Kids(path))
                    if (point->childCount() > 0) sitPosDic[point] = Kids(point);
            }
            IsCustomer.clear();
            IsCustomer_arr.clear();
            // No spot is offered until the shop opens its group.
            for (auto& [point, spots] : sitPosDic)
                for (engine::Transform* s : spots) s->SetParent(st);
            if (engine::Transform* tc = Group("tryClothesPath", false)) {
                for (engine::Transform* r : Kids(tc)) tryClothesPath.push_back(Kids(r));
                // One slot per fitting room, all free at the start; the slot index is also the
                // index into tryClothesPath.
                clothesing.assign(tryClothesPath.size(), nullptr);
            }
            if (engine::Transform* cr = Group("clothesRoomPath", false))
                for (engine::Transform* r : Kids(cr)) clothesRoomPath.push_back(Kids(r));
        }
    }
    if (ShopRoom* r = room.get(); r && r->shopRoomSave) SetCurStorllPath();
    aiThief_Pos = Kids(Group("thiefPos", false));
    sitDownArr2.clear();
    for (engine::Transform* p : sitPosArr) sitDownArr2.push_back(SitDownOf(p));
}

// Searches the keys of sitPosDic, so a stroll point that had no children when Init read it is not
// found.
engine::Transform* ShopRoomPath::StorllPoint(const std::string& name) const {
    for (const auto& [point, spots] : sitPosDic)
        if (point->gameObject()->name() == name) return point;
    return nullptr;
}

// The parent tells whether a spot is offered: Init parks the spots under the group root, which
// makes the count 0 until some are attached to their point again.
int ShopRoomPath::OpenSpotCount() const {
    int n = 0;
    for (const auto& [point, spots] : sitPosDic)
        for (engine::Transform* s : spots)
            if (s->parent() == point) ++n;
    return n;
}

void ShopRoomPath::SetCurMaxSitCount() {
    if (ShopRoom* r = room.get(); r && r->shopRoomSave) maxAiCount = r->curMaxSit();
}

void ShopRoomPath::UpCustomersNum() {
    SetCurStorllPath();
    if (ShopRoom* r = room.get()) {
        // The new cap is set before Prepare_OutRoom runs, so the shop already sees the larger
        // maxAiCount there.
        maxAiCount = r->curMaxSit();
        r->Prepare_OutRoom();
    }
}

void ShopRoomPath::SetCurStorllPath() {
    const int ch = PlayerSettingsSource::CurChapter();
    if (ch != 1 && ch != 2) engine::Log::Error("章节待处理");
}

// Raises only the UI count; ExitDoor_ lowers both this one and CurAiCount. There is no walk in
// between: the customer gets queue index 0 and its countdown begins within this call.
void ShopRoomPath::EnterDoorEvent(Ai_Move* ai) {
    ++CurAiCount_UI;
    GoToSit(0, ai);
    if (ShopRoom* r = room.get()) r->CheckWorkerPlayServingAnimation();
}

void ShopRoomPath::GoToSit(int sitIndex, Ai_Move* aiLogic) {
    Walk().SetQueueIndex(aiLogic, sitIndex);
    ArrivedTarget_Sit(aiLogic);
}

void ShopRoomPath::ArrivedTarget_Sit(Ai_Move* aiLogic) {
    Vantor::Served<IAiCustomer>::Get().Shop(aiLogic).repeatPurchases = false;
    if (ShopRoom* r = room.get()) r->BeginCd(aiLogic, false);
}

void ShopRoomPath::ArrivedTarget_CheckCash(Ai_Move* aiLogic) {
    if (ShopRoom* r = room.get()) r->BeginCd_CheckCash(aiLogic);
}

void ShopRoomPath::ExitDoor(Ai_Move* ai, bool shoppingSucc) {
    ExitDoor_(ai, shoppingSucc);
    ExitStroll(ai);
}

// Leaves from a cashier point. With checkIndex 1 and this customer in CheckCashList[1], a
// CurCheckCount[1] of 3 becomes 2 and the point is free; a count of 0 stays 0.
void ShopRoomPath::ExitDoor_2(Ai_Move* ai, bool shoppingSucc) {
    const int ci = Vantor::Served<IAiCustomer>::Get().Shop(ai).checkIndex;
    // Only a customer who stood at this cashier point frees it.
    if (ci >= 0 && static_cast<size_t>(ci) < CheckCashList.size() && CheckCashList[static_cast<size_t>(ci)] == ai) {
        CheckCashList[static_cast<size_t>(ci)] = nullptr;
        if (static_cast<size_t>(ci) < CurCheckCount.size() && CurCheckCount[static_cast<size_t>(ci)] > 0)
            --CurCheckCount[static_cast<size_t>(ci)];
    }
    ExitDoor_(ai, shoppingSucc);
}

// The counts drop before the walk, so the place is free while the customer is still on the way
// out, and Prepare_OutRoom sees the lowered numbers. ExitDoorOverEvent follows once the walk is
// done.
void ShopRoomPath::ExitDoor_(Ai_Move* ai, bool shoppingSucc) {
    --CurAiCount;
    --CurAiCount_UI;
    if (ShopRoom* r = room.get()) r->Prepare_OutRoom();
    Walk().WalkPositions(ai, ExitDoorPosArr, [shoppingSucc](Ai_Move* a) {
        Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(a, shoppingSucc);
    });
}

// Serves cashier point 1 alone. The point is freed at once, but the customer still counts as
// inside until it has passed p0, p1 and p2 and ExitDoor_ runs.
void ShopRoomPath::ExitDoor2_CheckCash(Ai_Move* ai) {
    if (CheckCashList.size() > 1) CheckCashList[1] = nullptr;
    if (CurCheckCount.size() > 1) CurCheckCount[1] = 0;
    std::vector<engine::Transform*> pts;
    if (CheckCashPoints.size() > 1) {
        const SitDown d = SitDownOf(CheckCashPoints[1]);
        for (auto* p : {d.p0.get(), d.p1.get(), d.p2.get()})
            if (p) pts.push_back(p);
    }
    engine::Handle<ShopRoomPath> self(this);
    Walk().WalkPoints(ai, pts, [self](Ai_Move* a) {
        if (ShopRoomPath* p = self.get()) p->ExitDoor_(a, true);
    });
}

void ShopRoomPath::ExitStroll(Ai_Move* ai) {
    for (auto it = StudyingList.begin(); it != StudyingList.end(); ++it)
        if (*it == ai) {
            // Erasing invalidates the iterator, so the loop must end here.
            StudyingList.erase(it);
            return;
        }
}

// With a spot and a customer the spot is claimed, even if the log reports it as taken. With a spot
// and null the spot is cleared, and one that was never claimed gets no entry. With no spot,
// whatever the customer holds is released.
void ShopRoomPath::SetCustomerIndex(engine::Transform* pos, Ai_Move* coming) {
    if (pos) {
        auto it = IsCustomer.find(pos);
        if (it != IsCustomer.end() && it->second) engine::Log::Info("当前位置有人");
        if (!coming) {
            if (it != IsCustomer.end()) it->second = nullptr;
            return;
        }
        IsCustomer[pos] = coming;
        IsCustomer_arr.push_back(coming);
        return;
    }
    if (coming) ReleaseHeld(coming);
}

// The spot only decides whether anything happens; the one released is looked up by its holder.
void ShopRoomPath::ResetCustomerIndex(engine::Transform* pos, Ai_Move* coming) {
    if (pos) ReleaseHeld(coming);
}

void ShopRoomPath::ReleaseHeld(Ai_Move* coming) {
    for (auto& [spot, who] : IsCustomer) {
        if (who != coming) continue;
        // The map entry stays with a null holder, which SpotHolder reports as free.
        who = nullptr;
        for (auto it = IsCustomer_arr.begin(); it != IsCustomer_arr.end(); ++it)
            if (*it == coming) {
                IsCustomer_arr.erase(it);
                break;
            }
        return;
    }
}

// Reserves the first free fitting room below customersLv: at level 2 only rooms 0 and 1 are tried,
// however many the scene has. Without a save the level counts as 0 and the answer is false.
// CheckClothesing later finds the room through this reservation.
bool ShopRoomPath::CheckClothe(Ai_Move* ai) {
    ShopRoom* r = room.get();
    const int lv = r && r->shopRoomSave ? r->shopRoomSave->customersLv : 0;
    for (size_t i = 0; i < clothesing.size() && static_cast<int>(i) < lv; ++i)
        if (!clothesing[i]) {
            clothesing[i] = ai;
            return true;
        }
    return false;
}

bool ShopRoomPath::CheckClothesing(Ai_Move* ai) {
    for (size_t i = 0; i < clothesing.size(); ++i) {
        if (clothesing[i] != ai) continue;
        // Hides the member of the same name, which is why the callback reaches the shop through
        // p->room.
        const int room = static_cast<int>(i);
        Vantor::Served<IAiCustomer>::Get().SetClothesingIndex(ai, room);
        std::vector<engine::Vector3> pts;
        // The points are walked from index 2 down to 0; an index the path lacks is skipped.
        if (i < tryClothesPath.size())
            for (int k : {2, 1, 0})
                if (static_cast<size_t>(k) < tryClothesPath[i].size()) pts.push_back(tryClothesPath[i][static_cast<size_t>(k)]->position());
        engine::Handle<ShopRoomPath> self(this);
        Walk().WalkPositions(ai, pts, [self, room](Ai_Move* a) {
            ShopRoomPath* p = self.get();
            ShopRoom* r = p ? p->room.get() : nullptr;
            if (r)
                if (engine::Animator* anim = r->TryClothesAnimator(room)) anim->Play("TryClothes_open");
            Vantor::Served<IAiCustomer>::Get().BeginTryClothes(a, room);
        });
        return true;
    }
    return false;
}

// Frees the slot for the next CheckClothe; an index out of range is ignored.
void ShopRoomPath::TryClothesOver(int clothesingIndex) {
    if (clothesingIndex >= 0 && static_cast<size_t>(clothesingIndex) < clothesing.size())
        clothesing[static_cast<size_t>(clothesingIndex)] = nullptr;
}
