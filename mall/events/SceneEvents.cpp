/*
 * Takes the bus and the investor figure through one offer, from arrival through standing tappable
 * to leaving. For the bus, BeginEvent and ComeBack both go through DriveIn and differ in what runs
 * once it has parked, while BeginDispose starts a coroutine that empties the record's passenger
 * count and then calls EventOver. For the investor, OnInit looks up the figure and its marker and
 * hides them, Stand shows them, and EventOver sends the figure away. OnInit has to come first in
 * both, since the later steps use the record and handles it sets.
 */
#include "mall/events/SceneEvents.h"

#include "agents/AIGenerator.h"
#include "agents/AiCustomer_Move.h"
#include "agents/CarAi.h"
#include "agents/IAgentScene.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLot_up.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/MallEventRecords.h"
#include "player/SaveEnums.h"
#include "ui/IScreens.h"

namespace {

// Null both without a parking manager and when the manager holds no upper lot, so callers need a
// single check.
ParkingLot_up* Upper() {
    ParkingLotMgr* mgr = ParkingLotMgr::Existing();
    return mgr ? mgr->parkingLot_up : nullptr;
}

}  // namespace

// ---- SceneEvent_Bus --------------------------------------------------------------------------

void SceneEvent_Bus::OnInit(std::shared_ptr<Vantor::TouchAdSave> save) {
    AdSave = std::move(save);
    // An effect that is already assigned is kept. It is stopped here so that it plays only from
    // the parked callback in DriveIn.
    if (!car_eff) car_eff = engine::Handle<engine::ParticleSystem>(gameObject()->GetComponentInChildren<engine::ParticleSystem>(true));
    if (engine::ParticleSystem* fx = car_eff.get()) fx->Stop();
}

void SceneEvent_Bus::SetBusTappable(bool on) {
    CarAi* b = bus.get();
    if (!b) return;
    if (engine::Collider* c = b->gameObject()->GetComponentInChildren<engine::Collider>(true)) c->setEnabled(on);
}

// After a false return `parked` never runs, so a caller that depends on it has to finish the step
// itself, as ComeBack does.
bool SceneEvent_Bus::DriveIn(std::function<void(CarAi*)> parked) {
    const std::string name = "Car_" + std::to_string(engine::Random::Range(21, 25));
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn(name, transform());
    CarAi* car = t ? t->gameObject()->GetComponent<CarAi>() : nullptr;
    if (!car) return false;
    bus = engine::Handle<CarAi>(car);
    RoadPathMgr* roads = RoadPathMgr::Existing();
    // The bus is put at the start of the entry route before it is told to drive; without a route
    // it keeps the place the pool gave it.
    if (roads && !roads->pathIn_bus.empty()) {
        engine::Transform* p0 = roads->pathIn_bus.front();
        t->setPosition(p0->position());
        t->setRotation(p0->rotation());
    }
    ParkingLot_up* up = Upper();
    // Works through the bus handle, so it has to follow the assignment above. The collider stays
    // off during the drive and the parked callback turns it on again.
    SetBusTappable(false);
    if (!up) return false;
    // The callback outlives this call, so it owns `parked`; it also uses this component, which
    // must still exist when the bus parks.
    up->GoToParkingLot_Bus(car, [this, parked = std::move(parked)](CarAi* at) {
        SetBusTappable(true);
        if (engine::ParticleSystem* fx = car_eff.get()) {
            fx->transform()->setPosition(at->transform()->position());
            fx->Play();
        }
        parked(at);
    });
    return true;
}

void SceneEvent_Bus::BeginEvent() {
    // The offer's state is set only once the bus is parked, not when it sets off.
    DriveIn([](CarAi*) { Vantor::TouchAdMgr::Inst()->StartEvent_SetState(TouchAdType::T_Bus); });
}

void SceneEvent_Bus::ComeBack() {
    // Its time does not run while it drives back in.
    if (AdSave) AdSave->isPause = true;
    // Shared by both outcomes of DriveIn: run by the parked callback, or directly below when no
    // drive takes place. Without the direct call the record would stay paused and the button would
    // not be shown.
    auto stands = [this] {
        if (AdSave) AdSave->isPause = false;
        Vantor::Served<IMainMenuPanel>::Get().StartAdEvent(std::to_string(static_cast<int>(TouchAdType::T_Bus)));
    };
    if (!DriveIn([stands](CarAi*) { stands(); })) stands();
}

void SceneEvent_Bus::BeginDispose() {
    SetBusTappable(false);
    if (CarAi* b = bus.get()) Vantor::Served<ICameraExcursion>::Get().MoveCamera2(b->transform(), 0.3f);
    StartCoroutine(Passengers());
}

engine::Routine SceneEvent_Bus::Passengers() {
    for (;;) {
        if (!AdSave || AdSave->surplusConsumersCount <= 0) {
            EventOver();
            co_return;
        }
        // Counted down before the customer is created, so the record holds those still to come.
        // With 3 left, customers come at 0, 1 and 2 seconds, and the check at 3 seconds finds 0
        // and sends the bus away.
        AdSave->surplusConsumersCount -= 1;
        AIGenerator::Inst()->AdditionalCustomers();
        co_await engine::WaitForSeconds(kPassengerGap);
    }
}

void SceneEvent_Bus::EventOver() {
    if (engine::ParticleSystem* fx = car_eff.get()) fx->Stop();
    CarAi* b = bus.get();
    // Without a bus, stopping the effect is all there is to do.
    if (!b) return;
    if (ParkingLot_up* up = Upper()) up->GoOutParkingLot_Bus(b);
}

void SceneEvent_Bus::Register() { engine::ComponentRegistry::Get().Register<SceneEvent_Bus>("SceneEvent_Bus"); }

// ---- SceneEvent_Investor ---------------------------------------------------------------------

engine::Collider* SceneEvent_Investor::boxCollider() {
    // Looked up on first use and then kept. While there is no figure the handle stays empty, so a
    // later call tries again.
    if (!_boxCollider)
        if (AiCustomer_Move* figure = ai.get())
            _boxCollider = engine::Handle<engine::Collider>(figure->gameObject()->GetComponentInChildren<engine::Collider>(true));
    return _boxCollider.get();
}

void SceneEvent_Investor::OnInit(std::shared_ptr<Vantor::TouchAdSave> save) {
    AdSave = std::move(save);
    move = true;
    engine::Transform* t = transform();
    // The figure stands beside the start of the walk-ins' way off the map, which it takes at the end.
    if (RoadPathMgr* roads = RoadPathMgr::Existing(); roads && !roads->parking_Remove_Path.empty())
        t->setPosition(roads->parking_Remove_Path.front()->position() + engine::Vector3{4, 0, 2});
    // The order of the children matters: the first is the figure, the second its head marker.
    // Handles that are already set are left alone.
    if (!ai && t->childCount() > 0)
        ai = engine::Handle<AiCustomer_Move>(t->GetChild(0)->gameObject()->GetComponent<AiCustomer_Move>());
    if (!headUI && t->childCount() > 1) headUI = engine::Handle<engine::GameObject>(t->GetChild(1)->gameObject());
    if (AiCustomer_Move* figure = ai.get()) {
        // The figure stands in the mall; it is not a customer, so no customer watch applies.
        figure->Init(WorkerType::sales, figure->transform()->childCount() > 1 ? figure->transform()->GetChild(1) : nullptr, nullptr);
        figure->gameObject()->SetActive(false);
    }
    if (engine::GameObject* head = headUI.get()) head->SetActive(false);
}

void SceneEvent_Investor::Stand() {
    // The figure of an earlier occurrence walked off: it comes back to its place.
    if (AiCustomer_Move* figure = ai.get()) {
        figure->gameObject()->SetActive(true);
        // Local zero is the position of this object, which OnInit moved beside the route when
        // there was one.
        figure->transform()->setLocalPosition({});
        if (engine::Collider* c = boxCollider()) c->setEnabled(true);
    }
    if (engine::GameObject* head = headUI.get()) head->SetActive(true);
}

void SceneEvent_Investor::BeginEvent() {
    Stand();
    Vantor::TouchAdMgr::Inst()->StartEvent_SetState(TouchAdType::T_Investor);
}

void SceneEvent_Investor::EventOver() {
    if (engine::GameObject* head = headUI.get()) head->SetActive(false);
    // Tapping ends before the walk begins; Stand enables the collider again for the next
    // occurrence.
    if (engine::Collider* c = boxCollider()) c->setEnabled(false);
    AiCustomer_Move* figure = ai.get();
    // A hidden figure has nowhere to walk from, for example when the offer ends before Stand was
    // called.
    if (!figure || !figure->gameObject()->activeSelf()) return;
    RoadPathMgr* roads = RoadPathMgr::Existing();
    // Without a road manager the walk is still requested, with an empty route.
    const RoadPathMgr::Route away = roads ? roads->parking_Remove_Path : RoadPathMgr::Route{};
    Vantor::Served<IAiWalk>::Get().WalkPoints(figure, away, [](Ai_Move* a) {
        Vantor::PoolMgr* pool = Vantor::PoolMgr::Inst();
        // The model is reached through the agent, so it is handed back before the agent itself.
        if (engine::Transform* model = a->m_modelTrans.get()) pool->Despawn(model);
        pool->Despawn(a->transform());
        // A figure of the scene's own (not pooled) waits hidden for the next occurrence.
        a->gameObject()->SetActive(false);
    });
}

void SceneEvent_Investor::Register() {
    engine::ComponentRegistry::Get().Register<SceneEvent_Investor>("SceneEvent_Investor");
}
