/*
 * Leads a customer through one side of the toilets: to a free place, back out after the use, past
 * a washbasin if one is free, and to the exit. The legs are chained by walk callbacks; at the
 * place control passes to Toilets, whose countdown hands it back through ExitDoor. isCanComeIn
 * marks the free places and CurAiCount counts the customers holding one, and a wet stall keeps its
 * hold on both until CleanUpOver. Init sizes the lists that the other steps index, so it has to
 * run before customers enter.
 */
#include "mall/rooms/toilets/ToiletsPath.h"

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
std::shared_ptr<Vantor::ToiletSave> Save() { return Vantor::PlayerDataMgr::Inst()->GetWcData(-1); }
// The approach and exit point of a place: one per stall, point 4 shared by the urinals.
size_t WayPoint(int place) { return place > 3 ? 4 : static_cast<size_t>(place < 0 ? 0 : place); }
// Compared with a draw in ExitDoor: draws from 0 to 19 leave the stall wet.
constexpr int kWetChance = 20;
}  // namespace

void ToiletsPath::Register() { engine::ComponentRegistry::Get().Register<ToiletsPath>("ToiletsPath"); }

// Works out one side's places from the block's common stall count n, where men's and women's
// stalls are added in turn. For n = 5 the men have (5 + 1) / 2 = 3 stalls and the women 5 / 2 = 2.
// In chapter 2 each men's stall comes with a urinal, so the men's side then holds 6.
int ToiletsPath::Capacity(int chapter, bool men, int n) {
    if (n <= 0 || n > 8) return 0;
    const int stalls = men ? (n + 1) / 2 : n / 2;
    if (men) return chapter == 2 ? 2 * stalls : stalls;
    // With n = 1 the division gives the women's side 0, which is raised to 1.
    return stalls < 1 ? 1 : stalls;
}

engine::Transform* ToiletsPath::WorkerPosNode() {
    // Looked up on demand, because Toilets::Init places the cleaners before it initialises this
    // path.
    if (!workerPos) workerPos = Group("WorkerPos", false);
    return workerPos.get();
}

// The men's 8 in chapter 2 are four stalls and four urinals.
int ToiletsPath::MaxPlaces(int chapter, bool men) { return men && chapter == 2 ? 8 : 4; }

void ToiletsPath::Init(int index) {
    RoomPathBase::Init(index);
    // A wet stall is known to the cleaners by its index (women's + 4): a side holds no more
    // places than that code leaves room for.
    const size_t most = static_cast<size_t>(MaxPlaces(PlayerSettingsSource::CurChapter(), Men()));
    if (sitPosArr.size() > most) {
        engine::Log::Error("layout: " + LayoutMiss::PathOf(transform()) + "/SitPoints has " + std::to_string(sitPosArr.size()) +
                           " places, the side holds at most " + std::to_string(most));
        // Both lists are cut together, since one index names a place in the first and its free
        // flag in the second.
        sitPosArr.resize(most);
        isCanComeIn.resize(most);
    }
    engine::GameObject* parent = gameObject()->parentObject();
    room = parent ? parent->GetComponent<Toilets>() : nullptr;
    const size_t basins = PlayerSettingsSource::CurChapter() == 2 ? 4 : 3;
    washbasin.assign(basins, false);
    washbasin_ai.assign(basins, nullptr);
    // One slot per stall: ExitDoor indexes this list with stalls 0 to 3 and checks just the list
    // of positions, so it must not be shorter than four.
    WaterGround_Eff.assign(4, nullptr);
    washbasin_Eff.assign(4, nullptr);
    washbasinPos = SetTransArr(Group("washbasinPos", true));
    WaterGround_EffPos = SetTransArr(Group("WaterGround_Eff", true));
    washbasin_EffPos = SetTransArr(Group("washbasinEffPos", true));
    // The unshifted positions are recorded once. Init runs again when the room is unlocked, and
    // recording them then could take in a shift already made by UpHandBasin.
    if (basinBase.empty()) {
        for (engine::Transform* b : washbasinPos) basinBase.push_back(b->localPosition());
        for (engine::Transform* t : washbasin_EffPos) tapBase.push_back(t->localPosition());
    }
    SetMaxSit();
    workerPos = Group("WorkerPos", true);
    sitDownArr.clear();
    for (engine::Transform* p : sitPosArr) {
        SitDown d;
        // A usable place has three children: two points on the way in and the point of use. A
        // place with fewer still gets an entry, left empty, so that sitDownArr keeps the same
        // indices as sitPosArr.
        if (p->childCount() >= 3) {
            d.p0 = p->GetChild(0);
            d.p1 = p->GetChild(1);
            d.p2 = p->GetChild(2);
        }
        sitDownArr.push_back(d);
    }
    // Needs the base positions recorded above.
    UpHandBasin();
}

void ToiletsPath::SetCurMaxSitCount() {
    if (auto save = Save()) maxAiCount = save->CurSitCount;
}

void ToiletsPath::SetMaxSit() {
    auto save = Save();
    if (!save) return;
    const int n = save->CurSitCount;
    // A count outside 1 to 8 keeps the limit as it was, instead of setting it to the 0 that
    // Capacity would return.
    if (n <= 0 || n > 8) return;
    maxAiCount = Capacity(PlayerSettingsSource::CurChapter(), Men(), n);
}

void ToiletsPath::EnterDoorEvent(Ai_Move* ai) {
    const int ch = PlayerSettingsSource::CurChapter();
    // Takes the first free place from `from` up to, but not including, `to`, and sends the
    // customer there. Clearing the flag before the walk keeps the next customer from being given
    // the same place.
    auto takeFrom = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < isCanComeIn.size(); ++i)
            if (isCanComeIn[i]) {
                isCanComeIn[i] = false;
                GoToSit(static_cast<int>(i), ai);
                return true;
            }
        return false;
    };
    // Sides without urinals search all their places from 0 up.
    if (ch == 1 || (ch == 2 && !Men())) {
        if (maxAiCount >= CurAiCount) {
            if (!takeFrom(0, isCanComeIn.size())) engine::Log::Error("没找到空位");
        } else {
            engine::Log::Error("没有空位");
        }
    } else if (ch == 2) {
        bool taken = false;
        // Men in chapter 2 try the stalls first. Half of the limit is stalls: with a limit of 6
        // that means places 0 to 2, and the search then goes on at place 4, the first urinal,
        // passing over stall 3, which is not built yet.
        if (maxAiCount > 1 && maxAiCount >= CurAiCount) taken = takeFrom(0, static_cast<size_t>(maxAiCount / 2));
        if (!taken && maxAiCount >= CurAiCount) {
            if (!takeFrom(4, isCanComeIn.size())) engine::Log::Error("没找到空位");
        } else if (!taken) {
            engine::Log::Error("没有空位");
        }
    }
}

void ToiletsPath::GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) {
    Customer().Shop(aiLogic).sitIndex = sitIndex;
    const size_t approach = WayPoint(sitIndex);
    // Testing p2 is enough for all three points, because Init sets them together.
    if (sitIndex < 0 || static_cast<size_t>(sitIndex) >= sitDownArr.size() || approach >= EnterSitPosArr.size() ||
        !sitDownArr[static_cast<size_t>(sitIndex)].p2) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/SitPoints/" + std::to_string(sitIndex));
        return;
    }
    const SitDown& d = sitDownArr[static_cast<size_t>(sitIndex)];
    std::vector<engine::Vector3> route{EnterSitPosArr[approach], d.p0->position(), d.p1->position()};
    // The point is held by a handle, as it may be gone by the time the first part of the walk
    // ends.
    engine::Handle<engine::Transform> use(d.p2);
    Walk().WalkPositions(aiLogic, route, [use, action](Ai_Move* a) {
        if (engine::Transform* u = use.get()) Walk().WalkPoint(a, u, true, action);
    });
}

void ToiletsPath::ArrivedTarget_Sit(Ai_Move* aiLogic) {
    if (Toilets* r = room.get()) r->BeginCd(aiLogic);
}

// Sends the customer out and gives its place back, unless the stall is left wet; then the place
// stays taken and a cleaner is asked.
void ToiletsPath::ExitDoor(Ai_Move* ai) {
    const int sit = Customer().Shop(ai).sitIndex;
    std::vector<engine::Vector3> route;
    if (sit >= 0 && static_cast<size_t>(sit) < sitDownArr.size() && sitDownArr[static_cast<size_t>(sit)].p1) {
        // The way in is walked backwards: p1, then p0, then the exit point.
        route.push_back(sitDownArr[static_cast<size_t>(sit)].p1->position());
        route.push_back(sitDownArr[static_cast<size_t>(sit)].p0->position());
    }
    if (WayPoint(sit) < ExitSitPosArr.size()) route.push_back(ExitSitPosArr[WayPoint(sit)]);
    engine::Handle<ToiletsPath> self(this);
    Walk().WalkPositions(ai, route, [self](Ai_Move* a) {
        if (ToiletsPath* p = self.get()) p->AtStallExit(a);
    });
    // Done before the wet check, so the customer leaves the list on either way out.
    for (auto it = StudyingList.begin(); it != StudyingList.end(); ++it)
        if (*it == ai) {
            StudyingList.erase(it);
            break;
        }
    Toilets* r = room.get();
    // The stall test comes first, so no draw is made for urinals, and they do not get wet.
    if (sit >= 0 && sit <= 3 && RoomDraw100() < kWetChance) {
        // The stall stays taken until a cleaner has mopped it.
        ++wetStalls;
        // The men's side is asked for women's stalls too, because it holds the cleaners; CleanUp
        // reads the stall and the sex from the customer.
        if (ToiletsMgr* mgr = ToiletsMgr::Existing())
            if (Toilets* men = mgr->Side(0)) men->CleanUp(ai);
        // A slot that still holds an effect is left alone, so a stall does not get two puddles.
        if (static_cast<size_t>(sit) < WaterGround_EffPos.size() && !WaterGround_Eff[static_cast<size_t>(sit)]) {
            if (engine::Transform* fx = Vantor::PoolMgr::Inst()->Spawn("Water_ground", WaterGround_EffPos[static_cast<size_t>(sit)])) {
                fx->setLocalPosition({});
                fx->setLocalEulerAngles({-90, 0, -90});
                fx->setLocalScale({0.7f, 0.7f, 0.7f});
                WaterGround_Eff[static_cast<size_t>(sit)] = fx;
            }
        }
        if (r) r->OpenDoor(ai);
        // Returns before the count and the free flag are touched; CleanUpOver settles both once
        // the stall is mopped.
        return;
    }
    --CurAiCount;
    const int place = Walk().State(ai).queueIndex;
    if (place >= 0 && static_cast<size_t>(place) < isCanComeIn.size()) isCanComeIn[static_cast<size_t>(place)] = true;
    if (r) {
        // The count is already lowered here, so adding 1 gives the count before this exit: with a
        // limit of 4, this is true when it goes from 4 to 3. A side that was not full has no need
        // to call anyone in.
        if (CurAiCount + 1 == maxAiCount) r->Prepare_OutRoom();
        r->OpenDoor(ai);
    }
}

// Picks the way out after the use: to the first free washbasin if basins have been bought,
// otherwise straight to the exit.
void ToiletsPath::AtStallExit(Ai_Move* ai) {
    auto save = Save();
    const bool basinsBought = save && save->Level.size() > 1 && save->Level[1] > 0;
    int basin = -1;
    if (basinsBought)
        for (size_t i = 0; i < washbasin.size() && i < washbasinPos.size(); ++i)
            if (!washbasin[i]) {
                basin = static_cast<int>(i);
                break;
            }
    // The test for a negative basin has to stand first, as it guards the index. A basin without an
    // approach point is treated like no basin.
    if (basin < 0 || washbasinPos[static_cast<size_t>(basin)]->childCount() == 0) {
        ToExit(ai);
        return;
    }
    engine::Transform* approach = washbasinPos[static_cast<size_t>(basin)]->GetChild(0);
    // The basin is not reserved during this walk, so two customers can head for the same one. That
    // is why the callback checks it again and marks it taken on arrival.
    engine::Handle<ToiletsPath> self(this);
    Walk().WalkPosition(ai, approach->position(), [self, basin](Ai_Move* a) {
        ToiletsPath* p = self.get();
        if (!p) return;
        const size_t b = static_cast<size_t>(basin);
        // Another customer reached the basin first.
        if (p->washbasin[b]) {
            p->ToExit(a);
            return;
        }
        p->washbasin[b] = true;
        // Remembered so that UpHandBasin can move the customer along with the basin.
        p->washbasin_ai[b] = a;
        engine::Handle<ToiletsPath> again(p);
        Walk().WalkPoint(a, p->washbasinPos[b], false, [again, basin](Ai_Move* c) {
            if (ToiletsPath* q = again.get()) q->Wash(c, basin);
        });
    });
}

// Runs the wash at a basin that AtStallExit has marked as taken; the end of the countdown frees it
// and sends the customer to the exit.
void ToiletsPath::Wash(Ai_Move* ai, int basin) {
    const size_t b = static_cast<size_t>(basin);
    Walk().Face(ai, AiDir::Left);
    Customer().SetAiAnimator(ai, AiState::wash);
    if (b < washbasin_EffPos.size() && b < washbasin_Eff.size()) {
        // The water effect is loaded on the basin's first use and kept; later washes just switch
        // it on and off.
        if (!washbasin_Eff[b])
            if (engine::Transform* fx = ResMgr::Inst()->LoadGameobj("Tap_Water")) {
                fx->SetParent(washbasin_EffPos[b]);
                fx->setLocalPosition({});
                fx->setLocalEulerAngles(PlayerSettingsSource::CurChapter() == 1 ? engine::Vector3{0, 180, 0}
                                                                                 : engine::Vector3{0, -90, 0});
                fx->setLocalScale({0.5f, 0.5f, 0.5f});
                washbasin_Eff[b] = fx;
            }
        if (engine::Transform* fx = washbasin_Eff[b].get()) fx->gameObject()->SetActive(true);
    }
    auto save = Save();
    engine::Handle<ToiletsPath> self(this);
    // Washing lasts as long as the use itself, since both take curTime from the record; without a
    // record the time is 0.
    Customer().RunPlainCountdown(ai, save ? save->curTime : 0.0f, [self, b](Ai_Move* a) {
        ToiletsPath* p = self.get();
        if (!p) return;
        if (b < p->washbasin.size()) {
            // Freed before the customer walks off, so the next one can choose this basin straight
            // away.
            p->washbasin[b] = false;
            p->washbasin_ai[b] = nullptr;
        }
        if (b < p->washbasin_Eff.size())
            if (engine::Transform* fx = p->washbasin_Eff[b].get()) fx->gameObject()->SetActive(false);
        Walk().Face(a, AiDir::Right);
        p->ToExit(a);
    });
}

// Last leg for those who washed and those who did not; at its end the room controller takes the
// customer over.
void ToiletsPath::ToExit(Ai_Move* ai) {
    Walk().WalkPositions(ai, ExitDoorPosArr, [](Ai_Move* a) {
        Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(a, true);
    });
}

// Finishes what ExitDoor left open for a wet stall: the puddle goes back to the pool, the count
// drops and the place is free again. The index is the place within this side, without the + 4 that
// CleanUpList adds for women.
void ToiletsPath::CleanUpOver(WcPos pos, int index) {
    if (index >= 0 && static_cast<size_t>(index) < WaterGround_Eff.size())
        if (engine::Transform* fx = WaterGround_Eff[static_cast<size_t>(index)].get()) {
            Vantor::PoolMgr::Inst()->Despawn(fx);
            // Emptied so that the next wet use of this stall can spawn a new puddle.
            WaterGround_Eff[static_cast<size_t>(index)] = nullptr;
        }
    --CurAiCount;
    if (index >= 0 && static_cast<size_t>(index) < isCanComeIn.size()) isCanComeIn[static_cast<size_t>(index)] = true;
    if (Toilets* r = room.get()) r->Prepare_OutRoom();
}

void ToiletsPath::UpHandBasin() {
    auto save = Save();
    if (!save || save->Level.size() < 2) return;
    const int style = save->Level[1];
    // Without a style from 1 to 3 the points stay where they are.
    if (style < 1 || style > 3) return;
    // Each basin style stands a little further back along the wall than the one before.
    const engine::Vector3 shift{0, 0, -0.25f * static_cast<float>(style - 1)};
    // Measured from the recorded base and not from the present position, so repeated calls do not
    // add up: style 3 puts a basin at z - 0.5 from its base, whichever style it had before.
    for (size_t i = 0; i < washbasinPos.size() && i < basinBase.size(); ++i) washbasinPos[i]->setLocalPosition(basinBase[i] + shift);
    for (size_t i = 0; i < washbasin_EffPos.size() && i < tapBase.size(); ++i) washbasin_EffPos[i]->setLocalPosition(tapBase[i] + shift);
    // Customers who are washing are moved too, or they would be left standing at the old spot.
    for (size_t i = 0; i < washbasin_ai.size() && i < washbasinPos.size(); ++i)
        if (Ai_Move* a = washbasin_ai[i]) Walk().Place(a, washbasinPos[i]->position());
}
