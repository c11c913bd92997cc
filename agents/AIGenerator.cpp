/*
 * Makes and retires the mall's customers, cars and thief, all of them pooled objects. OnInit loads
 * the chapter's data, files the clothes, places the opening crowd and then opens the gate. From
 * there Update runs two countdowns that end in SpawnCar and NewCustomer, and also the boost and
 * thief clocks. Each ordinary customer goes on allAi when made, and DestroyAi takes it off again
 * and hands back its shell, figure, clothes and bubble separately. Spawning can fail, so callers
 * have to expect null.
 */
#include "agents/AIGenerator.h"

#include <algorithm>
#include <cmath>

#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/AiThief.h"
#include "agents/CarAi.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "debug/InputTestMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/Input.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/GuideProgress.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

using Vantor::PlayerDataMgr;

namespace {

// Falls back to chapter 1 while no player data manager exists. The number ends up in model names,
// such as "Man_1".
int Chapter() {
    auto* mgr = PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

InputTestMgr* Switches() { return InputTestMgr::Inst(); }

// The mall's scene ends with this frame (a switch of malls has returned every pooled object
// already): a customer, car or thief made now would outlive it under the pool, walking or driving
// that scene's routes into the next mall. The spawner, the car park's routines and the events
// all make them through here, so none is made.
bool SceneEnding() { return !engine::World::Get().PendingScene().empty(); }

// The catalogue entry list of a reference model's half `child` (0 up-and-right, 1 down-and-left).
BodyPartsCol* HalfOf(engine::Transform* model, size_t child) {
    engine::Transform* t = model && model->childCount() > child ? model->GetChild(child) : nullptr;
    BodyPartsCol* col = t ? t->gameObject()->GetComponent<BodyPartsCol>() : nullptr;
    // The part lists are filled by BindParts, so it has to run before a caller reads them. A half
    // that is already bound is left as it is.
    if (col && !col->body_init_front) col->BindParts("Front", "Back");
    return col;
}

}  // namespace

IAIGenerator& AIGeneratorServed() { return *AIGenerator::Inst(); }

AIGenerator::AIGenerator() { SetFrameHooks(true, false, false); }

// Pairs with the Install in OnInit, so the service does not keep pointing at a destroyed
// generator.
AIGenerator::~AIGenerator() { Vantor::Served<IAIGenerator>::Uninstall(this); }

// The order matters: FakeData spawns cars and fills the lot, so the service and saved flow are in
// place first, and CreateAi comes last. Both timers start at 0, so the first counted frame takes
// them below zero and sends a car and a walker at once.
void AIGenerator::OnInit() {
    Vantor::Served<IAIGenerator>::Install(this);
    thiefCD = 0;
    auto* mgr = PlayerDataMgr::Inst();
    CustomerFlowLv = mgr->GetCustomerFlowSave(Chapter());
    BuildCatalogue(false);
    BuildCatalogue(true);
    FakeData();
    CreateAi = true;
}

// Loads one reference model and files its clothes pieces by part index into four maps, one for
// each view. Child 0 gives right (front list) and up (back list); child 1 gives down (front) and
// left (back). Without the model the maps stay empty.
void AIGenerator::BuildCatalogue(bool men) {
    const std::string name = std::string(men ? "Man_" : "Women_") + std::to_string(Chapter());
    engine::Transform* model = Vantor::PoolMgr::Inst()->LoadAi("Student", name);
    if (!model) return;
    model->SetParent(transform(), false);
    model->setLocalPosition({0, -10, 0});
    model->setLocalEulerAngles({0, -45, 0});
    model->setLocalScale({0.28f, 0.33f, 0.28f});
    Catalogue& up = men ? menModel_Up : womenModel_Up;
    Catalogue& down = men ? menModel_down : womenModel_down;
    Catalogue& left = men ? menModel_left : womenModel_left;
    Catalogue& right = men ? menModel_right : womenModel_right;
    auto fill = [](Catalogue& into, const std::vector<BodyPartsCol::Part>& list) {
        // Parts whose object is gone are skipped. If two parts share an index, the later one
        // replaces the earlier.
        for (const auto& p : list)
            if (engine::GameObject* g = p.obj.get()) into[p.index] = engine::Handle<BodyPartsColItem>(g->GetComponent<BodyPartsColItem>());
    };
    if (BodyPartsCol* c0 = HalfOf(model, 0)) {
        fill(right, c0->body_front);
        fill(up, c0->body_break);
    }
    if (BodyPartsCol* c1 = HalfOf(model, 1)) {
        fill(down, c1->body_front);
        fill(left, c1->body_break);
    }
    // The model is hidden but not given back to the pool, because the catalogue's handles point at
    // components inside it.
    model->gameObject()->SetActive(false);
    (men ? refMen_ : refWomen_) = engine::Handle<engine::Transform>(model);
}

// Any view other than 0, 1 or 2 gets the right-hand map, not just 3.
const AIGenerator::Catalogue& AIGenerator::CatalogueOf(bool men, int view) const {
    switch (view) {
        case 0: return men ? menModel_Up : womenModel_Up;
        case 1: return men ? menModel_down : womenModel_down;
        case 2: return men ? menModel_left : womenModel_left;
        default: return men ? menModel_right : womenModel_right;
    }
}

// Returns a position in carID, not a car id. The upper bound is exclusive: with 19 entries the
// draw covers positions 0 to 17, so ids 1 to 19 without 9.
int AIGenerator::DrawCarIndex() const {
    // The last id (20) is never drawn.
    return engine::Random::Range(0, static_cast<int>(carID.size()) - 1);
}

// The index must lie within carID, as it is not checked here. Index 8 gives "Car_10", because the
// list has no 9, so index and id drift apart. OnInit receives the index, not the id.
CarAi* AIGenerator::SpawnCar(int index) {
    if (SceneEnding()) return nullptr;
    const std::string name = "Car_" + std::to_string(carID[static_cast<size_t>(index)]);
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn(name);
    CarAi* car = t ? t->gameObject()->GetComponent<CarAi>() : nullptr;
    if (!car) return nullptr;
    car->OnInit(index);
    return car;
}

// The lot is called even when no car could be made, and then receives null.
void AIGenerator::GeneratorCar(int state) {
    CarAi* car = SpawnCar(DrawCarIndex());
    if (car) car->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    Vantor::Served<IParkingLotMgr>::Get().GeneratorCar(car, state);
}

// With parking set, the new customer is put far below the floor at y = -100 and its creation time
// is stamped. Otherwise it is left where the pool put it.
Ai_Move* AIGenerator::GeneratorAI(bool parking, CarAi* car) {
    Ai_Move* ai = CreateAiModel(car);
    if (ai && parking) {
        ai->transform()->setPosition({0, -100, 0});
        ai->creatTime = engine::Time::time();
    }
    return ai;
}

// Builds a customer from two pooled objects, the "AI_Basic" shell with the logic and a figure hung
// under it. A negative forceSex draws the sex, 0 makes a woman and any other value a man. The car
// is null for those who come on foot.
AiCustomer_Move* AIGenerator::NewCustomer(CarAi* car, int forceSex) {
    if (SceneEnding()) return nullptr;
    engine::Transform* shell = Vantor::PoolMgr::Inst()->LoadAi("Other", "AI_Basic");
    AiCustomer_Move* ai = shell ? AiCustomer_Move::MoverOf(shell->gameObject(), false) : nullptr;
    if (!ai) return nullptr;
    // The shell is reused, so it is renamed each time. The console's FindSerial looks customers up
    // by exactly this name.
    shell->gameObject()->setName("customer_" + std::to_string(++serial_));
    // The draw runs from 0 to 10 and values below 6 are women, so about six customers in ten.
    bool woman = forceSex < 0 ? engine::Random::Range(0.0f, 10.0f) < 6 : forceSex == 0;
    const std::string modelName = std::string(woman ? "studen_women_" : "studen_men_") + std::to_string(Chapter());
    engine::Transform* model = Vantor::PoolMgr::Inst()->LoadAi("Student", modelName);
    ai->isMen = !woman;
    ai->Init(WorkerType::client, model, car);
    // AiBase_Col::ShowBubble writes this id into the evaluation it records.
    ai->m_RoleID = Chapter() == 1 ? 1001 : 2001;
    if (model) {
        model->SetParent(shell, false);
        model->setLocalEulerAngles({0, -45, 0});
        model->setLocalPosition({});
        model->setLocalScale({0.28f, 0.33f, 0.28f});
    }
    // A customer without a figure is listed too. DestroyAi looks for this entry, so a customer
    // made by another route and not listed would log an error there.
    allAi.emplace_back(ai);
    return ai;
}

Ai_Move* AIGenerator::CreateAiModel(CarAi* car) { return NewCustomer(car, -1); }

// The list is measured before the new customer joins it: at sizes 0 and 1 a woman is made, from 2
// on a man.
Ai_Move* AIGenerator::CreateAiModel_guide(CarAi* car) { return NewCustomer(car, allAi.size() < 2 ? 0 : 1); }

void AIGenerator::AdditionalCustomers() {
    Ai_Move* ai = CreateAiModel(nullptr);
    if (!ai) return;
    ai->superTourist = true;
    if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->AdditionalCustomers(ai);
}

// A positive i puts a walker at a fixed spot and sends it to the door. Zero or less sends a car to
// the lot's tutorial routine instead.
void AIGenerator::Guide_CreatAi(int i) {
    if (i > 0) {
        Ai_Move* ai = CreateAiModel(nullptr);
        if (!ai) return;
        ai->transform()->setPosition({10.6f, -2.46f, 79.27f});
        if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->GoToSchoolDoor_Fountion(ai);
        return;
    }
    CarAi* car = SpawnCar(DrawCarIndex());
    Vantor::Served<IParkingLotMgr>::Get().FakeData_Guide(car);
}

// Works out the crowd size from the saved rooms, then hands the lot one entry per customer, with a
// car or with null.
void AIGenerator::FakeData() {
    InputTestMgr* sw = Switches();
    if (!sw->CreatAi) return;
    auto* mgr = PlayerDataMgr::Inst();
    const GuideStep step = mgr->GetCurGuideRate();
    // No opening crowd while this mall's tutorial runs; another mall's later steps do not count.
    if (!sw->isCloseGuide && !Vantor::IsGuideFinished(Chapter(), step)) return;
    int c = 0;
    // Rounds down room by room: two rooms of 7 give 5 each, 10 in all, where rounding the total of
    // 14 would give 11.
    for (const auto& room : mgr->GetAllShopRoomData(-1))
        if (room) c += static_cast<int>(std::trunc(room->customersNum * 0.8f));
    if (auto wc = mgr->GetWcData(-1)) c += wc->CurSitCount;
    if (auto canteen = mgr->GetCanteenRoomData(-1)) c += canteen->CurSitCount;
    // Integer division, so 7 spaces allow 3 cars. With a crowd of 5, the first three entries bring
    // a car and the other two pass null.
    const int withCar = mgr->GetAllParkingSpaceNum_2F(Chapter()) / 2;
    IParkingLotMgr& lot = Vantor::Served<IParkingLotMgr>::Get();
    for (int i = 0; i < c; ++i) {
        CarAi* car = i < withCar ? SpawnCar(DrawCarIndex()) : nullptr;
        if (car) car->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
        lot.FakeData(car);
    }
    // Runs once after the loop, when the lot holds the whole crowd.
    lot.AllotFakeData();
}

// The boost id counts from 1 and the table rows from 0; an id past the table has effect 0. Effect
// is a percentage, and a boost adds at least one customer. With n = 20 and an effect of 50, 10 are
// added and the wait is 60 / 30 = 2 s. With n = 3 and an effect of 10, the 0.3 truncates to 0,
// becomes 1, and the wait is 15 s.
float AIGenerator::IntervalFor(int n) const {
    if (CustomerFlowLv && CustomerFlowLv->curAddSpeedId >= 1) {
        const int row = CustomerFlowLv->curAddSpeedId - 1;
        const int e = row < CustomerFlowAds_DataGetter::GetArrayLenth() ? CustomerFlowAds_DataGetter::GetDataByIndex(row).Effect : 0;
        int b = static_cast<int>(static_cast<float>(n * e) * 0.01f);
        if (b == 0) b = 1;
        n += b;
    }
    // Any rate of one or less (a negative one included) waits the full minute.
    return n <= 1 ? 60.0f : 60.0f / static_cast<float>(n);
}

// The two timers are independent and each spawns at most once a frame. A timer is set afresh from
// the current rate only after it fires, even when the spawn failed, so a failure waits a whole
// interval before the next try.
void AIGenerator::RunCountdowns() {
    if (testBol) return;
    const float dt = engine::Time::deltaTime();
    auto* mgr = PlayerDataMgr::Inst();
    const bool folie = Switches()->folieCreatAi;
    m_generaAI_Time_car -= dt;
    if (m_generaAI_Time_car < 0) {
        GeneratorCar(2);
        m_generaAI_Time_car = folie ? 0.5f : IntervalFor(mgr->CalculateStudentsPerMinute_parkingLot(Chapter()));
    }
    m_generaAI_Time_prepol -= dt;
    if (m_generaAI_Time_prepol < 0) {
        if (Ai_Move* ai = CreateAiModel(nullptr))
            if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->WalkToSchoolDoor(ai);
        // The floor of 1 matters under a boost: a rate of 0 counts as 1, gains at least 1 and
        // waits 30 s or less, not 60.
        m_generaAI_Time_prepol = folie ? 0.5f : IntervalFor(std::max(1, mgr->CalculateStudentsPerMinute(Chapter())));
    }
}

// The early returns hold back everything below them, so the boost and the thief clock stand still
// as well during the first tutorial steps. CreateAi gates just the spawning and the lot check,
// while testBol pauses only the countdowns.
void AIGenerator::Update() {
    if (engine::Input::GetKeyDown("v")) testBol = !testBol;
    auto* mgr = PlayerDataMgr::Existing();
    if (!mgr || !mgr->data) return;
    const GuideStep step = mgr->GetCurGuideRate();
    if (static_cast<int>(step) <= 1 || step == GuideStep::FirstSigninGame_2 || !Switches()->CreatAi) return;
    if (CreateAi) {
        RunCountdowns();
        Vantor::Served<IParkingLotMgr>::Get().CheckParkingLot();
    }
    if (CustomerFlowLv && CustomerFlowLv->curAddSpeedId > 0) {
        CustomerFlowLv->downTime -= engine::Time::deltaTime();
        // IntervalFor and the test above both read -1 as no boost.
        if (CustomerFlowLv->downTime <= 0) CustomerFlowLv->curAddSpeedId = -1;
    }
    CheckThiefCD();
}

void AIGenerator::UpParkingLot() {
    auto* mgr = PlayerDataMgr::Inst();
    const float n = static_cast<float>(mgr->CalculateStudentsPerMinute_parkingLot(Chapter()));
    if (m_generaAI_Time_car > n) m_generaAI_Time_car = n;
}

void AIGenerator::UpPerMinute() {
    auto* mgr = PlayerDataMgr::Inst();
    const float n = static_cast<float>(mgr->CalculateStudentsPerMinute(Chapter()));
    if (m_generaAI_Time_prepol > n) m_generaAI_Time_prepol = n;
}

// The clock runs only while there is neither an administrator nor a thief. Once it is due, a draw
// that hits a missing room or one with a manager returns without resetting it, so another room is
// drawn on the next frame.
void AIGenerator::CheckThiefCD() {
    auto* mgr = PlayerDataMgr::Inst();
    if (mgr->GetAdministrator() || aiThief) return;
    thiefCD += engine::Time::deltaTime();
    if (thiefCD < static_cast<float>(Const_DataGetter::Data().thiefCD)) return;
    auto& rooms = mgr->GetAllShopRoomData(-1);
    if (rooms.empty()) return;  // no shop room to draw from
    const int i = engine::Random::Range(0, static_cast<int>(rooms.size()));
    const auto& room = rooms[static_cast<size_t>(i)];
    if (!room || room->shopMgrId > 0) return;
    // Room ids count from 1, and the controller is passed the id less one.
    Vantor::Served<IRoomMgrController>::Get().CreatThief(room->id - 1);
    thiefCD = 0;
}

bool AIGenerator::HasThief() { return aiThief.get() != nullptr; }

void AIGenerator::SpawnThief(engine::Transform* point, RoomBase* room) {
    if (SceneEnding()) return;
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn("AI_Thief", point);
    AiThief* thief = t ? t->gameObject()->GetComponent<AiThief>() : nullptr;
    if (!thief) return;
    // The pool may hand back a thief with an old offset, so it is placed exactly on its parent
    // point.
    t->setLocalPosition({});
    aiThief = engine::Handle<AiThief>(thief);
    thief->Init(WorkerType::Thief, t->childCount() > 1 ? t->GetChild(1) : nullptr, nullptr);
    // The cast gives null when the room is not a shop room.
    thief->SetRoom(dynamic_cast<ShopRoom*>(room));
}

// Undoes NewCustomer from the inside out: clothes, then bubble and figure, then the shell. Each
// part belongs to a pool of its own, so it has to leave the shell before the shell is stored.
void AIGenerator::DestroyAi(Ai_Move* ai) {
    if (!ai) return;
    ai->SetAiState(AiState::stop);
    Vantor::PoolMgr* pool = Vantor::PoolMgr::Inst();
    engine::Transform* model = ai->m_modelTrans.get();
    if (ai->isMonster) {
        // A super customer wears its card's figure, handed out by that card model's pool, not
        // by an ordinary customer's: it goes back to whichever pool lists it.
        if (model) {
            model->SetParent(pool->transform(), false);
            pool->Despawn(model);
        }
        // The shell is reused, so it must not keep the returned figure or the super customer mark.
        // The console also counts super customers by that mark.
        ai->m_modelTrans.reset();
        ai->isMonster = false;
    } else {
        auto it = std::find_if(allAi.begin(), allAi.end(), [ai](const auto& h) { return h.get() == ai; });
        if (it != allAi.end()) allAi.erase(it);
        else engine::Log::Error("尽然没有这个人");
        if (auto* customer = dynamic_cast<AiCustomer_Move*>(ai)) {
            // Every piece hanging under the model's attachment nodes comes off and goes back
            // (unless it is back already), and any piece still listed elsewhere, so none
            // reappears on the next customer of this model.
            std::vector<engine::Transform*> pieces;
            if (InstanNewBody* body = customer->instanNewBody.get())
                for (auto& item : body->BodyItem)
                    if (InstanNewBodyItem* it2 = item.get())
                        for (engine::Transform* p : it2->AttachedPieces()) pieces.push_back(p);
            // Adds just those listed pieces not already found on the figure, so that no piece is
            // returned twice.
            for (auto& h : customer->bodyPool)
                if (engine::Transform* p = h.get(); p && std::find(pieces.begin(), pieces.end(), p) == pieces.end()) {
                    engine::Log::Error("回收衣服错误");
                    pieces.push_back(p);
                }
            for (engine::Transform* p : pieces) ReturnClothesPiece(p);
            customer->bodyPool.clear();
            if (engine::Transform* held = customer->tempModel.get()) pool->Despawn(held);
            customer->tempModel.reset();
        }
        if (model) model->SetParent(ai->transform()->parent(), false);
        if (AiBase_Col* col = ai->aiBaseCol.get())
            if (engine::Transform* bubble = col->TakeBubble()) {
                bubble->SetParent(ai->transform()->parent(), false);
                pool->Despawn("Bubble", bubble);
            }
        if (model) pool->Despawn(model);
    }
    // The shell lives on in the pool, so this handle would otherwise come to mean the next
    // customer who wears it.
    if (guide_ai.get() == ai) guide_ai.reset();
    pool->Despawn("AI_Basic", ai->transform());
}

// Can be lower than allAi.size(), because handles whose object is gone are skipped.
size_t AIGenerator::CustomerCount() const {
    size_t n = 0;
    for (const auto& h : allAi)
        if (h) ++n;
    return n;
}

Ai_Move* AIGenerator::CreateAiModel_TstageStudent(AiCustomer_Move* aiLogic) {
    // Draws 1 to 5, the same five names that DeclareAgentResources lists.
    const std::string name = "Twoman00" + std::to_string(engine::Random::Range(1, 6));
    engine::Transform* model = Vantor::PoolMgr::Inst()->LoadAi("Student", name);
    if (!model || !aiLogic) return aiLogic;
    model->gameObject()->setName(name);
    aiLogic->CreateAiModel_TstageStudent(model);
    return aiLogic;
}

void AIGenerator::Register() { engine::ComponentRegistry::Get().Register<AIGenerator>("AIGenerator"); }
