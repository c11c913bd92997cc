#include "AgentsEnv.h"

#include <set>

#include "agents/AgentConsole.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/IShopRoomVisit.h"

using namespace agents_test;

namespace {

// Just enough of a shop for the try-on tables: its id.
struct IdShop : IShopRoomVisit {
    explicit IdShop(int id) : id(id) {}
    int id;
    std::vector<std::vector<engine::Transform*>> none;
    int RoomId() const override { return id; }
    int RoomIndex() const override { return id - 1; }
    const std::vector<std::vector<engine::Transform*>>& StrollPaths() override { return none; }
    Ai_Move* SpotHolder(engine::Transform*) override { return nullptr; }
    void SetCustomerIndex(engine::Transform*, Ai_Move*) override {}
    void ResetCustomerIndex(engine::Transform*, Ai_Move*) override {}
    const std::vector<std::vector<engine::Transform*>>& ClothesRoomPaths() override { return none; }
    engine::Transform* TryClothesPoint(int, int) override { return nullptr; }
    bool CheckClothe(Ai_Move*) override { return false; }
    bool CheckClothesing(Ai_Move*) override { return false; }
    void TryClothesOver(Ai_Move*) override {}
    engine::Animator* TryClothesAnimator(int) override { return nullptr; }
    void EndCashier_new(Ai_Move*) override {}
    float BrowsingTime() override { return 10; }
};

class Body : public AgentsTest {
public:
    void SetUp() override {
        AgentsTest::SetUp();
        ASSERT_TRUE(Enter(1));
        AIGenerator::Existing()->CreateAi = false;
    }
    AiCustomer_Move* Customer(bool men) {
        for (int i = 0; i < 50; ++i) {
            auto* c = dynamic_cast<AiCustomer_Move*>(AIGenerator::Existing()->CreateAiModel(nullptr));
            if (c->isMen == men) return c;
        }
        return nullptr;
    }
    static bool Shown(AiCustomer_Move* c, const std::string& path) {
        return c->m_modelTrans->Find(path)->gameObject()->activeSelf();
    }
    void TryOn(AiCustomer_Move* c, int room) {
        IdShop shop(room);
        c->aiStorll->room = &shop;
        c->aiStorll->tryClothes = false;
        c->SetBody_chapter1(c->aiStorll.get());
        c->aiStorll->room = nullptr;
    }
};

TEST_F(Body, ATryOnHidesTheDefaultPartAndARecoverShowsItAndAllowsAnotherTryOn) {
    AiCustomer_Move* c = Customer(false);
    ASSERT_NE(c, nullptr);
    TryOn(c, 3);  // shoes: slot 2 hides body part 2
    EXPECT_FALSE(Shown(c, "UpAndRight/Front/body/b2"));
    EXPECT_GE(c->bodyPartsCol_up->bodyIndexArr[2], 0);
    EXPECT_EQ(c->bodyPool.size(), 4u);
    c->RecoverBody(2);
    EXPECT_TRUE(Shown(c, "UpAndRight/Front/body/b2"));
    EXPECT_EQ(c->bodyPartsCol_up->bodyIndexArr[2], -1) << "back to default, not 0";
    EXPECT_TRUE(c->bodyPool.empty());
    // Room 1's outfit is refused only while the slot is worn: after a recover it fits again.
    TryOn(c, 1);
    const int worn = c->bodyPartsCol_up->bodyIndexArr[1];
    EXPECT_GE(worn, 0);
    EXPECT_FALSE(Shown(c, "DownAndLeft/Back/body/b0"));
    c->RecoverBody(1);
    TryOn(c, 1);
    EXPECT_GE(c->bodyPartsCol_up->bodyIndexArr[1], 0);
}

TEST_F(Body, RecoveringASlotThatHeldAPiecePutsThatPieceBack) {
    AiCustomer_Move* c = Customer(true);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->PutOn(1, 7, 4, false, false));
    ASSERT_TRUE(c->PutOn(1, 2, 4, false, false));  // room 4 replaces the worn outfit
    EXPECT_EQ(c->bodyIndexArr_Temp[1], 7);
    EXPECT_EQ(c->bodyPool.size(), 4u) << "the old pieces went back";
    c->RecoverBody(1);
    EXPECT_EQ(c->bodyPartsCol_up->bodyIndexArr[1], 7);
    EXPECT_EQ(c->bodyIndexArr_Temp[1], -1);
    ASSERT_EQ(c->bodyPool.size(), 4u);
    EXPECT_EQ(c->bodyPool[0]->gameObject()->name().rfind("1_men_7_1_", 0), 0u) << c->bodyPool[0]->gameObject()->name();
}

TEST_F(Body, EveryPieceGoesBackToItsPoolOnceThroughChangesRecoversAndTheCustomersEnd) {
    AiCustomer_Move* c = Customer(true);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->PutOn(1, 7, 4, false, false));
    ASSERT_TRUE(c->PutOn(1, 2, 4, false, false));
    c->RecoverBody(1);
    TryOn(c, 3);
    c->RecoverBody(2);
    errors.clear();
    AIGenerator::Existing()->DestroyAi(c);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    // The returned pieces hang under the pool, not under a body.
    engine::Transform* pool = Vantor::PoolMgr::Inst()->transform();
    for (size_t i = 0; i < pool->childCount(); ++i)
        if (engine::GameObject* o = pool->GetChild(i)->gameObject(); o->name().rfind("1_men_", 0) == 0) {
            EXPECT_FALSE(o->activeSelf()) << o->name();
        }
}

// A man who wears a top from shop 1 or 4 tries shop 10's on over it (the clothes-change error
// was logged for every such try-on in a busy mall), and the top comes back when he leaves it.
TEST_F(Body, ShopTensMenTryItsTopOnOverTheOneTheyWear) {
    AiCustomer_Move* c = Customer(true);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->PutOn(1, 7, 4, false, false));
    errors.clear();
    TryOn(c, 10);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    const int worn = c->bodyPartsCol_up->bodyIndexArr[1];
    EXPECT_GE(worn, 10) << "shop 10's tops are 10 to 14";
    EXPECT_LE(worn, 14);
    ASSERT_EQ(c->bodyPool.size(), 4u) << "the old top's pieces went back";
    EXPECT_EQ(c->bodyPool[0]->gameObject()->name().rfind("1_men_" + std::to_string(worn) + "_1_", 0), 0u);
    c->RecoverBody(1);
    EXPECT_EQ(c->bodyPartsCol_up->bodyIndexArr[1], 7) << "not bought: the old top again";
}

// A scene change hands every pooled object back at once and leaves the pieces hanging on the
// models, which live on; the mall entered again reuses those models without a pool error.
TEST_F(Body, ModelsReusedAfterTheMallIsEnteredAgainHandEachPieceBackOnce) {
    // The pool outlives scene loads, as after the start-up.
    engine::World::Get().DontDestroyOnLoad(Vantor::PoolMgr::Inst()->gameObject());
    std::set<engine::Transform*> dressedModels;
    for (int i = 0; i < 12; ++i) {
        AiCustomer_Move* c = Customer(i % 2 == 0);
        ASSERT_NE(c, nullptr);
        TryOn(c, 3);
        ASSERT_TRUE(c->PutOn(1, 7, 4, false, false));
        dressedModels.insert(c->m_modelTrans.get());
    }
    Vantor::PoolMgr::Inst()->DespawnAll();
    ASSERT_TRUE(Enter(1));
    AIGenerator::Existing()->CreateAi = false;
    errors.clear();
    int reused = 0;
    for (int i = 0; i < 24; ++i) {
        AiCustomer_Move* c = Customer(i % 2 == 0);
        ASSERT_NE(c, nullptr);
        reused += dressedModels.count(c->m_modelTrans.get()) ? 1 : 0;
        // A figure of the last visit wears nothing of its last customer.
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(c->bodyPartsCol_up->bodyIndexArr[static_cast<size_t>(slot)], -1) << slot;
        for (auto& item : c->instanNewBody->BodyItem) EXPECT_TRUE(item->AttachedPieces().empty());
        TryOn(c, 3);
        ASSERT_TRUE(c->PutOn(1, 7, 4, false, false));
        c->RecoverBody(2);
        if (i % 3 == 0) AIGenerator::Existing()->DestroyAi(c);
    }
    EXPECT_GT(reused, 0) << "no model of the first visit was used again";
    for (const std::string& e : errors) ADD_FAILURE() << e;
}

// A customer dressed by the fifth shop who is dressed by it again (the second mall's fifth shop
// dresses by the first mall's rule, and its vending machine sends customers turned away upstairs
// back there: the routing's tests) keeps the piece it wears; the refusal is a warning only.
TEST_F(Body, DressingASlotStillWornKeepsItsPieceAndLogsNoError) {
    AiCustomer_Move* c = Customer(true);
    ASSERT_NE(c, nullptr);
    TryOn(c, 5);
    ASSERT_GE(c->bodyPartsCol_up->bodyIndexArr[3], 0);
    const auto pieces = c->bodyPool.size();
    ASSERT_GT(pieces, 0u);
    errors.clear();
    TryOn(c, 5);
    EXPECT_EQ(c->bodyPool.size(), pieces) << "no second piece on the slot";
    for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST_F(Body, RoomSixDressesOnlyTheSlotsStillDefault) {
    AiCustomer_Move* c = Customer(false);
    ASSERT_TRUE(c->PutOn(2, 4, 3, false, false));
    TryOn(c, 6);
    EXPECT_EQ(c->bodyPartsCol_up->bodyIndexArr[2], 4) << "the worn slot is kept";
    for (int s : {0, 1, 3}) EXPECT_GE(c->bodyPartsCol_up->bodyIndexArr[static_cast<size_t>(s)], 0) << s;
}

TEST_F(Body, TheClothesDrawsFollowTheSeed) {
    auto dress = [&] {
        engine::Random::Seed(5);
        std::vector<int> ids;
        for (int i = 0; i < 20; ++i) {
            AiCustomer_Move* c = dynamic_cast<AiCustomer_Move*>(AIGenerator::Existing()->CreateAiModel(nullptr));
            TryOn(c, 2);
            TryOn(c, 9);
            ids.push_back(c->bodyPartsCol_up->bodyIndexArr[0]);
            ids.push_back(c->bodyPartsCol_up->bodyIndexArr[4]);
            if (!c->isMen && !c->isHeiRen) {
                const int h = ids[ids.size() - 2];
                EXPECT_TRUE(h == 0 || h == 2 || h == 3) << "a light-skinned woman's head from her list";
            }
        }
        return ids;
    };
    EXPECT_EQ(dress(), dress());
}

TEST_F(Body, ARunwayWomanWearsTheRunwayModelUntilSheLeaves) {
    AiCustomer_Move* c = Customer(false);
    TryOn(c, 10);
    EXPECT_EQ(c->m_modelTrans->gameObject()->name().rfind("Twoman00", 0), 0u);
    EXPECT_FALSE(c->tempModel);
    c->ChangeOldModel_TstageStudent();  // nothing held: nothing changes
    EXPECT_EQ(c->m_modelTrans->gameObject()->name().rfind("Twoman00", 0), 0u);
    AIGenerator::Existing()->DestroyAi(c);
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

class Walk : public AgentsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Walk, AWalkerFromTheStreetReachesTheDoorRidesUpstairsAndBackAndLeaves) {
    const int ch = GetParam();
    // Six shops built: four downstairs and two up the escalator.
    MakeCurrent(ch);
    OpenShops(6);
    ASSERT_TRUE(Enter(ch));
    AIGenerator* g = AIGenerator::Existing();
    g->CreateAi = false;
    engine::Random::Seed(1);
    Ai_Move* ai = g->CreateAiModel(nullptr);
    ASSERT_NE(ai, nullptr);
    RoadPathMgr* roads = RoadPathMgr::Existing();
    roads->WalkToSchoolDoor(ai);
    const engine::Vector3 door = roads->in_ShopRoom_Path.front()->position();
    bool atDoor = false, wentUp = false;
    std::set<int> rides, shops;
    const bool left = StepUntil(1800, [&] {
        atDoor = atDoor || engine::Vector3::Distance(ai->transform()->position(), door) < 2;
        wentUp = wentUp || ai->upstairs;
        if (ai->elevator) rides.insert(ai->elevatorIndex);
        if (ai->inRoomType == RoomType::ShopRoom) shops.insert(ai->classRoomIndex);
        return !ai->gameObject()->activeSelf();
    });
    EXPECT_TRUE(atDoor);
    EXPECT_TRUE(left) << ai->Describe();
    EXPECT_FALSE(shops.empty()) << "it shopped";
    // Whether its tour goes upstairs is the routing's draw; when it does, it rides up.
    if (ch == 1) { EXPECT_TRUE(wentUp) << "the upstairs shops are on its tour"; }
    if (wentUp) { EXPECT_TRUE(rides.count(0)) << "up by the up escalator"; }
    EXPECT_EQ(g->CustomerCount(), 0u);
    EXPECT_FALSE(Logged("stuck agent"));
}

INSTANTIATE_TEST_SUITE_P(Malls, Walk, ::testing::Values(1, 2));

TEST_F(Body, TheConsoleCountsCustomersAndDescribesOne) {
    AIGenerator* g = AIGenerator::Existing();
    Ai_Move* a = g->CreateAiModel(nullptr);
    Ai_Move* b = g->CreateAiModel(nullptr);
    b->SetAiTarget(engine::Vector3{5, 0, 5}, nullptr);
    const std::string all = Vantor::AgentsText();
    // The two, beside the opening population the car park placed in the shops.
    EXPECT_NE(all.find("customers: " + std::to_string(g->CustomerCount())), std::string::npos) << all;
    EXPECT_GE(g->CustomerCount(), 2u);
    EXPECT_NE(all.find("move 1"), std::string::npos) << all;
    EXPECT_NE(all.find("stop 1"), std::string::npos) << all;
    EXPECT_NE(all.find("path 2"), std::string::npos) << all;
    const int serial = std::stoi(b->name().substr(9));
    const std::string one = Vantor::AgentText(serial);
    EXPECT_NE(one.find("state: move"), std::string::npos) << one;
    EXPECT_NE(one.find("route: 1 points"), std::string::npos) << one;
    EXPECT_NE(one.find("timer: none"), std::string::npos) << one;
    EXPECT_TRUE(Vantor::AgentText(99999).empty());
    (void)a;
}

}  // namespace
