#include "AgentsEnv.h"
#include "support/RecordingParkingLot.h"

#include <set>

#include "framework/pool/PoolMgr.h"
#include "mall/events/StandInCalls.h"
#include "player/MallEventRecords.h"
#include "tables/AllTables.h"

using namespace agents_test;

namespace {

class Spawner : public AgentsTest {
public:
    AIGenerator* Gen() { return AIGenerator::Existing(); }
};

TEST_F(Spawner, IntervalsAreSixtyOverTheRateWithTheCustomerFlowBoost) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    ASSERT_NE(g, nullptr);
    g->CustomerFlowLv = std::make_shared<Vantor::CustomerFlowSave>();
    for (auto [n, s] : {std::pair{10, 6.0f}, {0, 60.0f}, {1, 60.0f}, {-1, 60.0f}, {-5, 60.0f}, {30, 2.0f}})
        EXPECT_FLOAT_EQ(g->IntervalFor(n), s) << n;
    // A boost row: with Effect e, n grows by truncate(n * e / 100), at least 1.
    int row = -1;
    for (int i = 0; i < CustomerFlowAds_DataGetter::GetArrayLenth(); ++i)
        if (CustomerFlowAds_DataGetter::GetDataByIndex(i).Effect > 0) row = i;
    ASSERT_GE(row, 0);
    const int e = CustomerFlowAds_DataGetter::GetDataByIndex(row).Effect;
    g->CustomerFlowLv->curAddSpeedId = row + 1;
    const int b1 = std::max(1, static_cast<int>(static_cast<float>(e) * 0.01f));
    EXPECT_FLOAT_EQ(g->IntervalFor(1), 60.0f / static_cast<float>(1 + b1));
    const int b10 = std::max(1, static_cast<int>(static_cast<float>(10 * e) * 0.01f));
    EXPECT_FLOAT_EQ(g->IntervalFor(10), 60.0f / static_cast<float>(10 + b10));
}

TEST_F(Spawner, TheFirstWalkerComesAtOnceAndTheNextAfterTheInterval) {
    ASSERT_TRUE(Enter(1));
    test_support::RecordingParkingLot lot;
    AIGenerator* g = Gen();
    const size_t before = g->CustomerCount();
    Step(1.0f / 60 + 0.001f);
    EXPECT_EQ(g->CustomerCount(), before + 1);
    EXPECT_EQ(StandInCalls::Count("ParkingLotMgr.GeneratorCar 2"), 1u) << "and the first car";
    const float next = g->m_generaAI_Time_prepol;
    EXPECT_FLOAT_EQ(next, g->IntervalFor(std::max(1, Mgr()->CalculateStudentsPerMinute(1))));
    Step(next - 0.1f);
    EXPECT_EQ(g->CustomerCount(), before + 1);
    Step(0.2f);
    EXPECT_EQ(g->CustomerCount(), before + 2);
}

TEST_F(Spawner, NothingSpawnsOrCountsDownDuringTheFirstTutorialSteps) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    g->CustomerFlowLv = std::make_shared<Vantor::CustomerFlowSave>();
    g->CustomerFlowLv->curAddSpeedId = 1;
    g->CustomerFlowLv->downTime = 5;
    for (GuideStep s : {GuideStep::FirstSigninGame, GuideStep::FirstSigninGame_2}) {
        Data().CurGameGuide = static_cast<int32_t>(s);
        const size_t before = g->CustomerCount();
        Step(3);
        EXPECT_EQ(g->CustomerCount(), before);
        EXPECT_FLOAT_EQ(g->CustomerFlowLv->downTime, 5);
    }
    Data().CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
    Step(5.1f);
    EXPECT_EQ(g->CustomerFlowLv->curAddSpeedId, -1) << "the boost runs out";
}

TEST_F(Spawner, SkinsAndSexesAreDrawnFromTheSeededSource) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    auto draw = [&] {
        std::vector<std::pair<bool, int>> out;
        for (int i = 0; i < 300; ++i) {
            auto* c = dynamic_cast<AiCustomer_Move*>(g->CreateAiModel(nullptr));
            out.emplace_back(c->isMen, c->skinColor_index);
        }
        return out;
    };
    engine::Random::Seed(11);
    const auto a = draw();
    engine::Random::Seed(11);
    EXPECT_EQ(draw(), a) << "same seed, same customers";
    int women = 0, dark = 0;
    for (auto [men, skin] : a) {
        if (men) {
            EXPECT_EQ(skin, 0);
            continue;
        }
        ++women;
        const bool isDark = skin == 2 || skin == 3;
        dark += isDark;
        EXPECT_TRUE(isDark || skin == 0 || skin == 1 || skin == 4) << skin;
    }
    EXPECT_NEAR(women / 300.0, 0.6, 0.08);
    EXPECT_NEAR(dark / static_cast<double>(women), 0.1, 0.06);
}

TEST_F(Spawner, TheCatalogueHoldsEveryClothesIdOfBothSexesAndEveryView) {
    ASSERT_TRUE(Enter(2));
    for (bool men : {false, true})
        for (int v = 0; v < 4; ++v) {
            const auto& cat = Gen()->CatalogueOf(men, v);
            EXPECT_EQ(cat.size(), 15u);
            for (const auto& [id, item] : cat) {
                ASSERT_TRUE(item);
                EXPECT_EQ(item->index, id);
                EXPECT_TRUE(item->body[1]) << "every id has an outfit";
            }
        }
}

TEST_F(Spawner, DestroyReturnsTheShellTheModelThePiecesAndTheBubble) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    auto* c = dynamic_cast<AiCustomer_Move*>(g->CreateAiModel(nullptr));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->PutOn(1, 3, 0, false, false));
    c->aiBaseCol->SetCDTime(3);
    c->aiBaseCol->BeginRunCD(CdFillType::Cashier, nullptr);
    engine::Transform* bubble = c->aiBaseCol->existingBubble()->transform();
    std::vector<engine::Transform*> pieces;
    for (auto& h : c->bodyPool) pieces.push_back(h.get());
    ASSERT_EQ(pieces.size(), 4u) << "one piece per facing";
    // A piece that lost its place in the list still goes back.
    c->bodyPool.pop_back();
    g->DestroyAi(c);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    for (engine::Transform* p : pieces) EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(c->bodyPool.empty());
    auto* next = dynamic_cast<AiCustomer_Move*>(g->CreateAiModel(nullptr));
    for (auto& item : next->instanNewBody->BodyItem) EXPECT_TRUE(item->AttachedPieces().empty()) << "no piece reappears";
    AiBubble* reused = next->aiBaseCol->aiBubble();
    EXPECT_EQ(reused->transform(), bubble) << "the bubble came back from its pool";
    EXPECT_FALSE(reused->m_CDing) << "without the last customer's timer";
    g->DestroyAi(next);
    errors.clear();
    g->DestroyAi(next);
    EXPECT_TRUE(Logged("尽然没有这个人"));
}

// A served super customer wears a card's figure from that figure's own pool and walks in a
// customer shell with the monster mover: leaving, the figure goes back to its pool, and the shell,
// reused for an ordinary customer, has one mover again, the one its stroll and timers drive.
TEST_F(Spawner, ASuperCustomerLeavingReturnsItsFigureToItsOwnPoolAndItsShellComesBackWithOneMover) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    Vantor::PoolMgr* pool = Vantor::PoolMgr::Inst();
    const std::string figureName = PictorialBook_DataGetter::GetDataByIndex(0, 1).abName + "_1";
    engine::Transform* shell = pool->Spawn("AI_Basic");
    ASSERT_NE(shell, nullptr);
    auto* monster = dynamic_cast<AiMonster_Move*>(AiCustomer_Move::MoverOf(shell->gameObject(), true));
    ASSERT_NE(monster, nullptr);
    engine::Transform* figure = pool->Spawn(figureName);
    ASSERT_NE(figure, nullptr) << figureName;
    figure->SetParent(shell, false);
    monster->Init(WorkerType::monster, figure, nullptr);
    EXPECT_EQ(shell->gameObject()->GetComponents<Ai_Move>().size(), 1u) << "one mover walks the super customer";
    EXPECT_EQ(monster->aiStorll->aiBase_move, monster) << "its stroll drives it";
    errors.clear();
    g->DestroyAi(monster);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(pool->IsHandedOut(figureName, figure)) << "the figure is back in its own pool";
    EXPECT_FALSE(figure->gameObject()->activeSelf());
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    // The shell again, for an ordinary customer.
    AiCustomer_Move* customer = nullptr;
    for (int i = 0; i < 100 && (!customer || customer->transform() != shell); ++i)
        customer = dynamic_cast<AiCustomer_Move*>(g->CreateAiModel(nullptr));
    ASSERT_TRUE(customer && customer->transform() == shell) << "the pool hands the shell out again";
    EXPECT_EQ(shell->gameObject()->GetComponents<Ai_Move>().size(), 1u);
    EXPECT_EQ(dynamic_cast<AiMonster_Move*>(customer), nullptr);
    EXPECT_FALSE(customer->isMonster);
    EXPECT_EQ(customer->aiStorll->aiBase_move, customer);
    EXPECT_EQ(customer->aiBaseCol->aiLogic(), customer);
}

// The customers handed out of the pool and walking or waiting now (they live under the pool,
// which outlives the mall's scene).
std::vector<Ai_Move*> ActiveCustomers() {
    std::vector<Ai_Move*> out;
    engine::Transform* pool = Vantor::PoolMgr::Inst()->transform();
    for (size_t i = 0; i < pool->childCount(); ++i) {
        engine::GameObject* g = pool->GetChild(i)->gameObject();
        if (auto* ai = g->GetComponent<AiCustomer_Move>(); ai && g->activeInHierarchy()) out.push_back(ai);
    }
    return out;
}

// A switch of malls returns every pooled object and the mall's scene ends with that frame; the
// spawner's timers running out in that frame make nobody, so no customer or car walks into the
// next mall on the routes of the one left (its arrival would call that mall's road manager).
TEST_F(Spawner, TheMallBeingLeftMakesNoCustomerInItsLastFrame) {
    engine::World::Get().DontDestroyOnLoad(Vantor::PoolMgr::Inst()->gameObject());
    ASSERT_TRUE(Enter(1));
    Step(3);
    ASSERT_FALSE(ActiveCustomers().empty()) << "the mall has its customers";
    AIGenerator* g = Gen();
    engine::Handle<AIGenerator> left(g);
    g->m_generaAI_Time_prepol = -1;
    g->m_generaAI_Time_car = -1;
    Vantor::PoolMgr::Inst()->DespawnAll();
    MakeCurrent(2);
    engine::World::Get().LoadScene("Chapter_2");
    // Nor does the car park's routine sending a car out, nor an event's customer.
    EXPECT_EQ(g->CreateAiModel(nullptr), nullptr);
    EXPECT_EQ(g->SpawnCar(0), nullptr);
    Step(1.0f / 60);
    ASSERT_EQ(engine::World::Get().ActiveScene()->name(), "Chapter_2");
    // By handle: the new mall's generator may well take the memory of the one that went.
    EXPECT_FALSE(left) << "the generator of the mall left went with its scene";
    AIGenerator* next = Gen();
    ASSERT_NE(next, nullptr);
    next->CreateAi = false;
    std::set<Ai_Move*> ofTheNewMall;
    for (auto& h : next->allAi) ofTheNewMall.insert(h.get());
    for (Ai_Move* ai : ActiveCustomers())
        EXPECT_TRUE(ofTheNewMall.count(ai)) << ai->Describe() << " is not a customer of the mall entered";
}

// A walk handed to a customer already put away (a queue or a room of the scene being left does
// so in its last frame) is not walked when the pool hands the figure out to a new customer.
TEST_F(Spawner, ACustomerTakenFromThePoolForgetsAWalkGivenWhileItWasPutAway) {
    ASSERT_TRUE(Enter(1));
    AIGenerator* g = Gen();
    g->CreateAi = false;
    Ai_Move* c = g->CreateAiModel(nullptr);
    ASSERT_NE(c, nullptr);
    g->DestroyAi(c);
    bool arrived = false;
    c->SetAiTarget(c->transform()->position() + engine::Vector3{1, 0, 0}, [&arrived](Ai_Move*) { arrived = true; });
    Ai_Move* again = g->CreateAiModel(nullptr);
    ASSERT_EQ(again, c) << "the pool hands the same shell out";
    Step(2);
    EXPECT_FALSE(arrived) << "the walk of the put-away figure ran in its new life";
    EXPECT_TRUE(c->targetLineList_vect3.empty());
}

TEST_F(Spawner, TheThiefCheckNeedsAShopWithoutAManager) {
    ASSERT_TRUE(Enter(1));
    // The draw is seen at the hub (its recording form); the thief itself is the thief's tests'.
    Vantor::Served<IRoomMgrController>::Install(&RoomMgrControllerStandIn());
    AIGenerator* g = Gen();
    g->CreateAi = false;
    auto& rooms = Mgr()->GetAllShopRoomData(-1);
    rooms.clear();
    g->thiefCD = 1e6f;
    Step(0.1f);  // no shop rooms: nothing to draw from, no crash
    EXPECT_EQ(StandInCalls::Count("ShopRoomMgr.CreatThief"), 0u);
    OpenShops(2);
    for (auto& r : rooms) r->shopMgrId = 3;
    Step(1);
    EXPECT_EQ(StandInCalls::Count("ShopRoomMgr.CreatThief"), 0u);
    rooms[1]->shopMgrId = 0;
    Step(1);
    EXPECT_EQ(StandInCalls::Count("ShopRoomMgr.CreatThief 1"), 1u);
    EXPECT_LT(g->thiefCD, 1.0f);
}

}  // namespace
