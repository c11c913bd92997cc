#pragma once
// Keeps the mall populated: counts down a car and a walker timer from the customers-per-minute
// figures (shortened by the customer-flow boost), fills the mall when the chapter opens, makes
// the tutorial's and the tourist bus's customers, removes customers who leave and returns their
// objects to the pools, lets a thief appear now and then, and holds the clothes catalogue.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "agents/AgentTypes.h"
#include "agents/IAgentScene.h"
#include "engine/core/Object.h"
#include "engine/world/Animation.h"
#include "framework/startup/Singleton.h"

class Ai_Move;
class AiCustomer_Move;
class AiThief;
class BodyPartsColItem;
class CarAi;
namespace Vantor {
class CustomerFlowSave;
}

class AIGenerator : public Vantor::Singleton<AIGenerator>, public IAIGenerator {
public:
    AIGenerator();
    ~AIGenerator() override;

    bool CreateAi = false;
    float m_generaAI_Time_car = 0;
    float m_generaAI_Time_prepol = 0;
    std::shared_ptr<Vantor::CustomerFlowSave> CustomerFlowLv;
    std::vector<engine::Handle<Ai_Move>> allAi;
    using Catalogue = std::map<int, engine::Handle<BodyPartsColItem>>;
    Catalogue womenModel_Up, womenModel_down, womenModel_left, womenModel_right;
    Catalogue menModel_Up, menModel_down, menModel_left, menModel_right;
    float thiefCD = 0;
    engine::Handle<AiThief> aiThief;  // the mall's one thief, or none
    bool testBol = false;
    static constexpr std::array<int, 19> carID{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    engine::Handle<Ai_Move> guide_ai;
    // Scene references of the car park (bound by ParkingLotMgr from its own object): the locked
    // space markers (one per pair of upper spaces), the entry and exit barriers, the four
    // chapter-2 lift doors.
    std::vector<engine::Handle<engine::GameObject>> parkingLotLvTab;
    std::vector<engine::Handle<engine::Animator>> parkingAnimator;
    std::vector<engine::Handle<engine::Animator>> ElevatorAnima_chapter2;

    // IAIGenerator
    void OnInit() override;
    void DestroyAi(Ai_Move* ai) override;
    bool HasThief() override;
    void SpawnThief(engine::Transform* point, RoomBase* room) override;

    void BeginGenerator() { CreateAi = true; }
    // A pooled car "Car_" + carID[index], set up with CarAi.OnInit(index); none without its model.
    CarAi* SpawnCar(int index);
    void GeneratorCar(int state);
    Ai_Move* GeneratorAI(bool parking, CarAi* car);
    Ai_Move* CreateAiModel(CarAi* car);
    Ai_Move* CreateAiModel_guide(CarAi* car);
    void AdditionalCustomers();
    void Guide_CreatAi(int i);
    void UpParkingLot();
    void UpPerMinute();
    void CheckThiefCD();
    void ThiefOver() {}
    void CheckPrjingLot() {}
    void ChangeScene() {}
    Ai_Move* CreateAiModel_TstageStudent(AiCustomer_Move* aiLogic);

    // The interval after a spawn: 60 / n seconds with the boost applied (60 for n <= 1).
    float IntervalFor(int perMinute) const;
    // Customers now in the mall, and the catalogue maps of one sex.
    size_t CustomerCount() const;
    const Catalogue& CatalogueOf(bool men, int view) const;  // view: 0 up, 1 down, 2 left, 3 right

    void Update() override;

    static void Register();

private:
    AiCustomer_Move* NewCustomer(CarAi* car, int forceSex);
    void BuildCatalogue(bool men);
    void FakeData();
    void RunCountdowns();
    int DrawCarIndex() const;
    engine::Handle<engine::Transform> refWomen_, refMen_;
    int serial_ = 0;  // customers are named customer_1, customer_2 ...
};
