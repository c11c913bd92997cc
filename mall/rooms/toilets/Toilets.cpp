/*
 * Runs one side of the toilets from the moment a customer reaches its place until it has paid, and
 * looks after the cleaners. BeginCd shuts the door and starts a countdown whose callback,
 * EndofCD_shop, sends the customer out along the path and adds the income; on that way out the
 * path calls back for the door and, after a wet use, for a cleaner. Both sides share one save
 * record and one level display, while the cleaners are created for index 0. Before the toilets are
 * built there is no record, so the code that needs one checks for null.
 */
#include "mall/rooms/toilets/Toilets.h"

#include <string>

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallManagers.h"
#include "mall/scene/WordUIMgr.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"

using Vantor::PlayerDataMgr;

namespace {
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IFacilityStaff& Staff() { return Vantor::Served<IFacilityStaff>::Get(); }
}  // namespace

Vantor::ToiletSave* Toilets::toiletSave() {
    // A null result is not remembered, so the lookup is repeated until the record exists.
    if (!_toiletSave) _toiletSave = PlayerDataMgr::Inst()->GetWcData(-1);
    return _toiletSave.get();
}

ToiletsLevelCol* Toilets::toiletsLevelCol() const {
    // The display belongs to the whole block, so both sides get the same object; it is null until
    // ToiletsLevelMgr::OnInit has found it.
    ToiletsLevelMgr* lv = ToiletsLevelMgr::Existing();
    return lv ? lv->allRoom.get() : nullptr;
}

ToiletsPath* Toilets::roomPath() const { return dynamic_cast<ToiletsPath*>(roomPathArr.get()); }

void Toilets::Init(RoomState _state, int _index) {
    sweepCarDic.clear();
    index = _index;
    if (auto save = PlayerDataMgr::Inst()->GetWcData(-1)) {
        _toiletSave = save;
        // The cleaners stand at the path's anchors before the path is set up.
        if (!roomPathArr)
            if (engine::Transform* third = transform()->childCount() > 2 ? transform()->GetChild(2) : nullptr)
                roomPathArr = third->gameObject()->GetComponent<RoomPathBase>();
        // Relies on index and roomPathArr being set above; on side 1 the call returns at once.
        UnlockWorker();
    }
    roomType = RoomType::Wc;
    RoomBase::Init(_state, _index);
    // Runs for unbuilt toilets too: the steps in there that need the record return early without
    // it.
    if (ToiletsPath* p = roomPath()) p->Init(index);
}

void Toilets::SetState(RoomState _state) {
    // Side 0 alone reacts, so the block shows one build sign; side 1 gets its open state in
    // UnlockRoom. A repeated state is ignored.
    if (index != 0 || _state == roomState) return;
    roomState = _state;
    ShowBuildSign(_state, TagTypeName::ToiletsRoom);
}

void Toilets::UnlockRoom() {
    roomState = RoomState::_open;
    if (ToiletsLevelCol* lv = toiletsLevelCol()) lv->UnlockRoom();
    // The path is initialised again because its place limit could not be worked out while there
    // was no record.
    if (ToiletsPath* p = roomPath()) p->Init(index);
    UnlockWorker();
}

// ToiletsMgr calls this for the men's side; the display it refreshes shows the stalls of both
// sides.
void Toilets::UnlockSit() {
    if (ToiletsPath* p = roomPath()) p->UnlockSit();
    if (ToiletsLevelCol* lv = toiletsLevelCol()) lv->UnlockSit();
}

void Toilets::CheckQueueLine(Ai_Move* ai) {
    if (!queueLineArr.empty())
        if (QueueLineBase* q = queueLineArr[0].get()) q->ToCheckPos(ai);
}

void Toilets::UpdateRoomLevel(int i) {
    if (ToiletsLevelCol* lv = toiletsLevelCol()) lv->SetProb(i);
}

void Toilets::OpenDoor(Ai_Move* ai) {
    if (ToiletsLevelCol* lv = toiletsLevelCol()) lv->OpenDoor(ai);
}

void Toilets::CloseDoor(Ai_Move* ai) {
    if (ToiletsLevelCol* lv = toiletsLevelCol()) lv->CloseDoor(ai);
}

void Toilets::AiReturnToClass(Ai_Move* ai) { Vantor::Served<IRoomMgrController>::Get().QuqueIsFull(RoomType::Wc, 0, ai); }

// Adds the cleaners that the record lists and the scene still lacks. The loop starts at
// aiSales.size(), so the call can be repeated: with one cleaner present and two entries in
// cashierLv, it adds just u = 1.
void Toilets::UnlockWorker() {
    Vantor::ToiletSave* save = index == 0 ? toiletSave() : nullptr;
    if (!save) return;
    // A record without a cleaner entry gets one at level 1, so newly built toilets have a cleaner.
    if (save->cashierLv.empty()) save->cashierLv.push_back(1);
    ToiletsPath* path = roomPath();
    engine::Transform* anchors = path ? path->WorkerPosNode() : nullptr;
    UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
    for (size_t u = aiSales.size(); u < save->cashierLv.size(); ++u) {
        engine::Transform* anchor = anchors && u < anchors->childCount() ? anchors->GetChild(u) : nullptr;
        const int worker = Staff().AddToiletsCleaner(this, static_cast<int>(u), anchor);
        // A negative number means no cleaner was added. Stopping here leaves no gap, so a position
        // in aiSales stays the same position in cashierLv.
        if (worker < 0) break;
        aiSales.push_back(worker);
        const std::vector<engine::Transform*> carts = Staff().SweepCars(worker);
        for (size_t i = 0; i < carts.size(); ++i) {
            // The scene names count from 1: the first cleaner's second cart (u = 0, i = 1) is
            // paired with sweepCar/sweepCar1_2.
            const std::string at = "sweepCar/sweepCar" + std::to_string(u + 1) + "_" + std::to_string(i + 1);
            engine::Transform* parked = walls ? walls->transform()->Find(at) : nullptr;
            sweepCarDic.push_back({engine::Handle<engine::Transform>(carts[i]), engine::Handle<engine::Transform>(parked)});
        }
    }
    for (auto& [cart, parked] : sweepCarDic)
        if (engine::Transform* t = parked.get()) t->gameObject()->SetActive(false);
}

engine::Transform* Toilets::ParkedCart(engine::Transform* carried) const {
    for (auto& [cart, parked] : sweepCarDic)
        if (cart.get() == carried) return parked.get();
    // Null is also the answer for a known cart whose parked twin was not found in the scene.
    return nullptr;
}

void Toilets::ShowInUse(Ai_Move* ai, bool on) {
    ToiletsLevelCol* lv = toiletsLevelCol();
    if (!lv) return;
    const int place = Walk().State(ai).queueIndex;
    const bool men = ToiletsMgr::SideOf(ai) == 0;
    engine::GameObject* eff = nullptr;
    // An index outside the list leaves eff null, so a place without an effect is passed over.
    auto pick = [&](std::vector<engine::Handle<engine::GameObject>>& v, int k) {
        if (k >= 0 && static_cast<size_t>(k) < v.size()) eff = v[static_cast<size_t>(k)].get();
    };
    // The men's places from 4 up are urinals with a list of their own: men's place 5 uses
    // wcEff_2[1], women's place 2 uses wcEff[1][2].
    if (men && place > 3) pick(lv->wcEff_2, place - 4);
    else pick(lv->wcEff[men ? 0 : 1], place);
    if (eff) eff->SetActive(on);
}

void Toilets::BeginCd(Ai_Move* ai) {
    Walk().State(ai).toWc = true;
    CloseDoor(ai);
    const bool men = ToiletsMgr::SideOf(ai) == 0;
    const int place = Walk().State(ai).queueIndex;
    const int ch = PlayerSettingsSource::CurChapter();
    if (ch == 1) {
        // In chapter 1 the facing depends on the stall: 0 and 1 face left, 2 and 3 face right.
        Walk().Face(ai, Customer().Shop(ai).sitIndex > 1 ? AiDir::Right : AiDir::Left);
        Customer().SetAiAnimator(ai, AiState::sit);
    } else if (ch == 2) {
        // In chapter 2 the facing depends on the side, and a customer at a urinal stands instead
        // of sitting.
        Walk().Face(ai, men ? AiDir::Left : AiDir::Right);
        Customer().SetAiAnimator(ai, place > 3 ? AiState::stop : AiState::sit);
    }
    Customer().ShowChild(ai, 1, false);
    ShowInUse(ai, true);
    Vantor::ToiletSave* save = toiletSave();
    // The room may be gone when the countdown ends, so the callback holds a handle and checks it.
    engine::Handle<Toilets> self(this);
    Customer().RunCountdown(ai, save ? save->curTime : 0.0f, CdFillType::wc, [self](Ai_Move* a) {
        if (Toilets* t = self.get()) t->EndofCD_shop(a);
    });
}

void Toilets::EndofCD_shop(Ai_Move* ai) {
    if (ToiletsPath* p = roomPath()) p->ExitDoor(ai);
    Customer().ShowChild(ai, 1, true);
    // Finds the effect by queueIndex again, so that value must not change during the use, or
    // another place's effect is switched off.
    ShowInUse(ai, false);
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    engine::BigInteger income = Vantor::SkillBonusMgr::Inst()->GetToiletsRevenue(-1);
    AiShopState& s = Customer().Shop(ai);
    if (s.superTourist) {
        // Doubled first, then raised by the skill's percentage: an income of 100 with a skill
        // count of 15 becomes 200 and then about 230.
        income = income * engine::BigInteger(2);
        income = GlobalMethod::Multiplication(income, 1.0f + mgr->GetSkillBonusCount(Vantor::TechType::skill4) * 0.01f);
    }
    if (s.isMonster) {
        // A multiplier of zero or less would wipe out the income, so it is raised to 1, and the
        // customer keeps the raised value.
        if (s.addRevenue <= 0) s.addRevenue = 1;
        income = GlobalMethod::Multiplication(income, s.addRevenue);
    }
    mgr->SetGold(income, false, -1);
    ++uses;
    takings = takings + income;
    // The gold that pops up over the customer; the effect returns to its pool by itself.
    WordUIMgr* words = WordUIMgr::Existing();
    engine::Transform* canvas = words ? words->transform() : nullptr;
    if (engine::Transform* fx = Vantor::PoolMgr::Inst()->Spawn("GoldPool_Eff", canvas)) {
        fx->setPosition(Customer().UiPos(ai));
        fx->setLocalRotation(engine::Quaternion::Identity());
        Vantor::PoolMgr::Inst()->Despawn(fx, 1.0f);
    }
    Customer().ShowBubble(ai, static_cast<int>(BubbleType::Succeed_WC), 0);
}

void Toilets::CleanUp(Ai_Move* ai) {
    IFacilityStaff& staff = Staff();
    const bool isMan = ToiletsMgr::SideOf(ai) == 0;
    const int sit = Customer().Shop(ai).sitIndex;
    bool accepted = false;
    if (aiSales.size() >= 2) {
        const int c0 = aiSales[0], c1 = aiSales[1];
        const bool idle0 = staff.IsIdle(c0), idle1 = staff.IsIdle(c1);
        if (idle0 && idle1) {
            accepted = staff.CleanUp(sit < 5 ? c1 : c0, isMan, sit);
        } else if (idle0 || idle1) {
            accepted = staff.CleanUp(idle0 ? c0 : c1, isMan, sit);
        } else {
            const engine::Vector3 at = Walk().Position(ai);
            const float d0 = engine::Vector3::Distance(staff.Position(c0), at);
            const float d1 = engine::Vector3::Distance(staff.Position(c1), at);
            const int first = d0 < d1 ? c0 : c1;
            // The nearer cleaner is asked first; || stops at the first acceptance, so the stall is
            // not given to both.
            accepted = staff.CleanUp(first, isMan, sit) || staff.CleanUp(first == c0 ? c1 : c0, isMan, sit);
        }
    } else if (aiSales.size() == 1) {
        accepted = staff.CleanUp(aiSales[0], isMan, sit);
    }
    // A stall nobody took waits under one number for both sides: men's stall 2 is stored as 2,
    // women's stall 2 as 6. Wet stalls run from 0 to 3, so the two ranges do not overlap.
    if (!accepted) CleanUpList.push_back(isMan ? sit : sit + 4);
}

void Toilets::Register() { engine::ComponentRegistry::Get().Register<Toilets>("Toilets"); }
