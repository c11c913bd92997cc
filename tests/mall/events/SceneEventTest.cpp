#include "agents/AiCustomer_Move.h"
#include "engine/world/Collider.h"
#include "agents/StandInAgents.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerRecords.h"
#include "mall/events/SceneEventMgr.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::MonsterEventItem;
using Vantor::SceneEventMgr;
using Vantor::SceneMonsterEvent;

namespace {

class MonsterTest : public events_test::EventsTest {
public:
    void SetUp() override {
        EventsTest::SetUp();
        WriteTemplate("Monster_Basic", R"({"name": "head"})");
        const std::string sub = R"({"name": "s", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})";
        const std::string variant = R"({"name": "v", "children": [)" + sub + "," + sub + "]}";
        WriteTemplate("Card_Women_1", variant + "," + variant);
        WriteTemplate("Card_Man_1", variant + "," + variant);
        WriteTemplate("AI_Basic");
        mgrObj = engine::GameObject::Create("SceneEventMgr");
        for (int i = 0; i < 3; ++i) {
            auto* p = engine::GameObject::Create("pos" + std::to_string(i), mgrObj->transform());
            p->transform()->setPosition({10.0f * static_cast<float>(i + 1), 0, 1});
        }
        mgrObj->AddComponent<SceneEventMgr>();
        // Chapter 1 starts its monsters from the second shop room on.
        Mall()->classRoomSave.push_back(std::make_shared<Vantor::ClassRoomSave>(2));
    }
    SceneEventMgr* Monsters() { return SceneEventMgr::Inst(); }
    std::vector<std::shared_ptr<SceneMonsterEvent>>& Records() { return *Mgr()->GetScenEventSave(-1); }
    void SetPower(int power) {
        auto w = std::make_shared<Vantor::WorkerSave>();
        w->id = 1;
        w->valueNum = {power, 0, 0, 0};
        w->valueFac = {1, 1, 1, 1};
        auto& staff = Mgr()->GetAllWorkerSave(-1);
        staff.clear();
        staff.emplace_back(1, w);
    }
    void Collect(int card) { Mgr()->AddPictorialBookCar(card, -1); }
    int Standing() {
        int n = 0;
        for (auto& r : Records())
            if (r->eventState == EventState_Monster::ES_Show) ++n;
        return n;
    }
    engine::GameObject* mgrObj = nullptr;
};

}  // namespace

// A new mall has monster 2 armed; in chapter 1 it waits for card 1001 (retrying every 30 s),
// then stands at a spawn point with the required power; served, the next event is armed and
// shows up about EventTriggerCD seconds later (records visited round-robin every sixth frame).
TEST_F(MonsterTest, ArmingRetryAppearanceAndRearming) {
    SetPower(50);
    Monsters()->Init();
    ASSERT_TRUE(Monsters()->begin);
    ASSERT_EQ(Records().size(), 6u);
    auto second = Records()[1];
    ASSERT_EQ(second->eventState, EventState_Monster::ES_prepare);
    // One record per frame, in turn.
    for (int f = 1; f <= 7; ++f) {
        Frame();
        EXPECT_EQ(Monsters()->index, f % 6);
    }
    Frames(1);
    EXPECT_EQ(second->eventState, EventState_Monster::ES_prepare);
    EXPECT_NEAR(second->startDownTime, 29, 1.5f);  // no card yet: 30 s more
    Collect(1001);
    Frames(28);
    EXPECT_EQ(second->eventState, EventState_Monster::ES_prepare);
    Frames(3);
    ASSERT_EQ(second->eventState, EventState_Monster::ES_Show);
    MonsterEventItem* item = Monsters()->MonsterIDList[1].get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    ASSERT_GE(second->posIndex, 0);
    EXPECT_NEAR(item->transform()->position().x, 10.0f * static_cast<float>(second->posIndex + 1), 1e-4);
    EXPECT_EQ(item->cambatPower, second->cambatCapacity);
    EXPECT_EQ(item->id, 1001);
    ASSERT_TRUE(item->m_model);
    // Dressed as the card: one of the two variants shows its first part; the second parts and
    // the third children of all four parts are hidden.
    engine::Transform* model = item->m_model.get();
    EXPECT_EQ(model->parent(), item->transform());
    EXPECT_NEAR(model->localScale().y, 0.33f, 1e-5);
    int shown = 0;
    for (size_t v = 0; v < 2; ++v) {
        engine::Transform* variant = model->GetChild(v);
        shown += variant->GetChild(0)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_FALSE(variant->GetChild(1)->gameObject()->activeSelf());
        EXPECT_FALSE(variant->GetChild(0)->GetChild(2)->gameObject()->activeSelf());
        EXPECT_FALSE(variant->GetChild(1)->GetChild(2)->gameObject()->activeSelf());
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(item->headUI->activeSelf(), 50 >= second->cambatCapacity);

    // Served: a customer goes shopping and another event is armed for 60 s.
    Monsters()->EventOver(2);
    EXPECT_EQ(second->count, 1);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    int armed = -1;
    for (size_t i = 0; i < Records().size(); ++i)
        if (Records()[i]->eventState == EventState_Monster::ES_prepare) armed = static_cast<int>(i);
    ASSERT_GE(armed, 0);
    EXPECT_FLOAT_EQ(Records()[static_cast<size_t>(armed)]->startDownTime, 60);
    Frames(59);
    EXPECT_EQ(Records()[static_cast<size_t>(armed)]->eventState, EventState_Monster::ES_prepare);
    Frames(1.5f);
    EXPECT_EQ(Records()[static_cast<size_t>(armed)]->eventState, EventState_Monster::ES_Show);
}

// Types 1-5 take the first tier at or above the power, type 6 the first at or below.
TEST_F(MonsterTest, TierChoiceByType) {
    SetPower(150);
    Monsters()->Init();
    auto any = Records()[3];
    Monsters()->randMonsterProperIndex = {1};
    EXPECT_EQ(Monsters()->ComputeEventID(any), 0);
    auto first = Records()[0];
    EXPECT_EQ(first->eventState, EventState_Monster::ES_prepare);
    EXPECT_EQ(first->RewardType, 1);                          // the 200 tier pays gold
    EXPECT_EQ(first->Reward_new, engine::BigInteger(250));    // 100 per minute x 2.5
    EXPECT_GE(first->cambatCapacity, 150);
    EXPECT_LT(first->cambatCapacity, 160);
    EXPECT_TRUE(first->isShow);
    Monsters()->randMonsterProperIndex = {6};
    EXPECT_EQ(Monsters()->ComputeEventID(any), 5);
    EXPECT_EQ(Records()[5]->RewardType, 2);                   // the first tier: gems
    EXPECT_EQ(Records()[5]->Reward_new, engine::BigInteger(5));  // 5.9 truncated
}

// A type whose tiers all lie below the power is dropped for the scene; with every type dropped
// the sixth is the fallback; when even that has no tier, arming stops with an error.
TEST_F(MonsterTest, TypesWithoutTiersAreDroppedAndArmingIsBounded) {
    SetPower(1000);
    Monsters()->Init();
    Monsters()->randMonsterProperIndex = {1, 2, 3, 4, 5};
    EXPECT_EQ(Monsters()->ComputeEventID(Records()[0]), 5);
    EXPECT_TRUE(Monsters()->randMonsterProperIndex.empty());

    WriteSheet("SuperCustomer6_1", R"([{"ChallengeID": 1, "MinCombatReq": 5000, "FloatUpperBound": 1, "FloatLowerBound": 0, "RewardTypeFlag": 2, "RewardValue": 1, "RevenueMultiplier": 1}])");
    ReloadTables();
    Monsters()->randMonsterProperIndex = {1, 2, 3, 4, 5, 6};
    engine::LogCapture log;
    EXPECT_EQ(Monsters()->ComputeEventID(Records()[0]), -1);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 1u);
    // The record that could not arm another waits to try again in 30 s.
    EXPECT_EQ(Records()[0]->eventState, EventState_Monster::ES_prepare);
    EXPECT_FLOAT_EQ(Records()[0]->startDownTime, 30);
    // A waiting record that cannot be armed retries every 30 s, not every visit.
    Collect(1001);
    log.Clear();
    auto waiting = Records()[1];
    waiting->eventState = EventState_Monster::ES_prepare;
    waiting->RewardType = 0;
    waiting->startDownTime = 0;
    Frames(10);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 1u);
    EXPECT_EQ(waiting->eventState, EventState_Monster::ES_prepare);
    Frames(25);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 3u);  // both waiting records, once each
}

// When nothing can be armed after a monster is served, its record keeps waiting and retries
// every 30 s, so the events resume once the staff's power fits a tier.
TEST_F(MonsterTest, ServedMonsterWithoutAFittingTierRetriesLater) {
    WriteSheet("SuperCustomer6_1", R"([{"ChallengeID": 1, "MinCombatReq": 5000, "FloatUpperBound": 1, "FloatLowerBound": 0, "RewardTypeFlag": 2, "RewardValue": 1, "RevenueMultiplier": 1}])");
    ReloadTables();
    Collect(1001);
    SetPower(1000);  // above every tier of types 1-5, below type 6's only tier
    Monsters()->Init();
    auto served = Records()[1];
    served->eventState = EventState_Monster::ES_Show;
    served->RewardType = 2;
    engine::LogCapture log;
    Monsters()->EventOver(2);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 1u);
    EXPECT_EQ(served->count, 1);
    EXPECT_EQ(served->eventState, EventState_Monster::ES_prepare);
    EXPECT_FLOAT_EQ(served->startDownTime, 30);
    Frames(25);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 1u);
    SetPower(6000);
    Frames(6);
    EXPECT_EQ(log.Count("怪物事件无法布置"), 1u);
    EXPECT_EQ(Records()[5]->eventState, EventState_Monster::ES_prepare);
    EXPECT_GT(Records()[5]->RewardType, 0);
    EXPECT_GE(Records()[5]->cambatCapacity, 6000);
    // The waiting record is idle again, so the armed one's countdown is not restarted.
    EXPECT_EQ(served->eventState, EventState_Monster::ES_Start);
    const float left = Records()[5]->startDownTime;
    Frames(2);
    EXPECT_LT(Records()[5]->startDownTime, left);
}

// The tier bounds may come in either order.
TEST_F(MonsterTest, PowerRangeAcceptsEitherOrder) {
    WriteSheet("SuperCustomer1_1", R"([{"ChallengeID": 1, "MinCombatReq": 100, "FloatUpperBound": 3, "FloatLowerBound": 8, "RewardTypeFlag": 2, "RewardValue": 1, "RevenueMultiplier": 1}])");
    ReloadTables();
    SetPower(10);
    Monsters()->Init();
    for (int i = 0; i < 20; ++i) {
        Monsters()->randMonsterProperIndex = {1};
        Monsters()->ComputeEventID(Records()[0]);
        EXPECT_GE(Records()[0]->cambatCapacity, 13);
        EXPECT_LT(Records()[0]->cambatCapacity, 18);
    }
}

// Only one monster stands at a time: another whose countdown ends waits 30 s more.
TEST_F(MonsterTest, OneMonsterStandsAtATime) {
    Collect(1001);
    Monsters()->Init();
    for (int i : {2, 4}) {
        auto r = Records()[static_cast<size_t>(i)];
        r->eventState = EventState_Monster::ES_prepare;
        r->RewardType = 2;
        r->startDownTime = 0;
    }
    Records()[1]->eventState = EventState_Monster::ES_Start;
    Frames(0.2f);
    EXPECT_EQ(Standing(), 1);
    Frames(100);
    EXPECT_EQ(Standing(), 1);
}

// A served monster shops with the multiplier of the highest tier its power reached, walking
// the route that starts at its spawn point; at the door the mall takes it in.
TEST_F(MonsterTest, ServedMonsterShopsWithItsTierMultiplier) {
    Collect(1001);
    Monsters()->Init();
    struct Routes : StandInMall {
        std::vector<std::pair<std::string, int>> asked;
        int atDoor = 0;
        std::optional<engine::Vector3> RoadPathPoint(const std::string& path, int i) override {
            asked.emplace_back(path, i);
            return engine::Vector3{static_cast<float>(i), 0, 0};
        }
        void Door_To_ShopRoom1(Ai_Move*) override { ++atDoor; }
    } routes;
    Vantor::Served<IMallScene>::Install(&routes);
    auto& asked = routes.asked;
    int& atDoor = routes.atDoor;
    auto r = Records()[1];
    r->cambatCapacity = 250;
    r->posIndex = 0;
    Monsters()->CreateMonster(r);
    AiCustomer_Move* customer = Monsters()->MonsterIDList[1]->BeginShoping();
    ASSERT_NE(customer, nullptr);
    EXPECT_FLOAT_EQ(customer->addRevenue, 2.5f);
    EXPECT_TRUE(customer->isMonster);
    EXPECT_EQ(customer->m_RoleID, 1001);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"parking_Remove_Path", 0}, {"in_fountTODoor_Path", 3}}));
    EXPECT_EQ(customer->targetLineList_vect3.size(), 2u);
    // The monster walks the two legs (about 3 units) and is handed to the door.
    for (int f = 0; f < 60 * 5 && atDoor == 0; ++f) engine::World::Get().Step(1.0f / 60);
    EXPECT_EQ(atDoor, 1);
    EXPECT_FLOAT_EQ(MonsterEventItem::RevenueMultiplierFor(2, 50), 1.5f);
    EXPECT_FLOAT_EQ(MonsterEventItem::RevenueMultiplierFor(2, 300), 3.0f);
}

// A monster customer's event ends from the customer: in the first mall it is hidden, its record
// is marked dead, the next event is armed and it takes no more taps.
TEST_F(MonsterTest, AMonsterCustomersEventOverMarksItsRecordAndArmsTheNext) {
    Collect(1001);
    Monsters()->Init();
    auto r = Records()[1];
    r->cambatCapacity = 250;
    Monsters()->CreateMonster(r);
    auto* monster = dynamic_cast<AiMonster_Move*>(Monsters()->MonsterIDList[1]->BeginShoping());
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(monster->monsterEvent, r);
    auto* box = monster->gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = monster->gameObject()->AddComponent<engine::BoxCollider>();
    const int before = r->count;
    monster->EventOver();
    EXPECT_FALSE(monster->gameObject()->activeSelf());
    EXPECT_EQ(r->count, before + 1) << "marked dead once";
    EXPECT_FALSE(box->enabled());
    int armed = 0;
    for (auto& rec : Records())
        if (rec->eventState == EventState_Monster::ES_prepare) ++armed;
    EXPECT_EQ(armed, 1) << "the next event is armed";
}

// The head marker follows the staff's power when staff changes are reported.
TEST_F(MonsterTest, HeadMarkerFollowsStaffPower) {
    Collect(1001);
    SetPower(0);
    Monsters()->Init();
    auto r = Records()[1];
    r->cambatCapacity = 120;
    Monsters()->CreateMonster(r);
    MonsterEventItem* item = Monsters()->MonsterIDList[1].get();
    EXPECT_FALSE(item->headUI->activeSelf());
    SetPower(120);
    // What the gateway calls after every staff change.
    ASSERT_NE(SceneEventMgr::Existing(), nullptr);
    SceneEventMgr::Existing()->RecMonsterCambatPower();
    EXPECT_TRUE(item->headUI->activeSelf());
}

// Events run only in the newest mall; chapter 1 waits for enough shop rooms.
TEST_F(MonsterTest, OnlyTheNewestMallAndEnoughRooms) {
    Data().AddChapter(2);
    Monsters()->Init();
    for (auto& e : Records()) {
        EXPECT_EQ(e->eventState, EventState_Monster::ES_Over);
        EXPECT_FALSE(e->isShow);
    }
    EXPECT_EQ(Monsters()->ComputeEventID(Records()[0]), 0);
    EXPECT_EQ(Records()[0]->RewardType, 0);

    DictRemove(*Data().chapterData, 2);
    Mall()->classRoomSave.resize(1);
    Mall()->monsterEventList.clear();
    SceneEventMgr* fresh = mgrObj->GetComponent<SceneEventMgr>();
    fresh->begin = false;
    fresh->Init();
    EXPECT_FALSE(fresh->begin);
}

// The card model is dressed by its body variant: a "Women" card with variant 1 shows skin 1,
// hides the base bodies and shows exactly the body parts of variant 1.
TEST_F(MonsterTest, CardModelIsDressedByItsBodyVariant) {
    Collect(1001);
    Monsters()->Init();
    engine::Transform* pre = Vantor::PoolMgr::Inst()->Spawn("Card_Women_1");
    ASSERT_NE(pre, nullptr);
    auto make = [](engine::Transform* parent, const char* n) { return engine::GameObject::Create(n, parent); };
    for (size_t v = 0; v < 2; ++v) {
        engine::Transform* view = pre->GetChild(v);
        auto* parts = view->gameObject()->AddComponent<BodyPartsCol>();
        parts->skin_front = {make(view, "sf0"), make(view, "sf1")};
        parts->skin_break = {make(view, "sb0"), make(view, "sb1")};
        parts->body_init_front = make(view, "bif");
        parts->body_init_break = make(view, "bib");
        parts->body_front = {{0, make(view, "f0")}, {1, make(view, "f1")}};
        parts->body_break = {{1, make(view, "b1")}, {2, make(view, "b2")}};
    }
    Vantor::PoolMgr::Inst()->Despawn(pre);  // the next card model of this name is this one
    auto r = Records()[1];
    r->posIndex = 0;
    Monsters()->CreateMonster(r);
    ASSERT_EQ(Monsters()->MonsterIDList[1]->m_model.get(), pre);
    for (size_t v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        auto* parts = pre->GetChild(v)->gameObject()->GetComponent<BodyPartsCol>();
        EXPECT_FALSE(parts->skin_front[0]->activeSelf());
        EXPECT_TRUE(parts->skin_front[1]->activeSelf());
        EXPECT_FALSE(parts->skin_break[0]->activeSelf());
        EXPECT_TRUE(parts->skin_break[1]->activeSelf());
        EXPECT_FALSE(parts->body_init_front->activeSelf());
        EXPECT_FALSE(parts->body_init_break->activeSelf());
        EXPECT_FALSE(parts->body_front[0].obj->activeSelf());
        EXPECT_TRUE(parts->body_front[1].obj->activeSelf());
        EXPECT_TRUE(parts->body_break[0].obj->activeSelf());
        EXPECT_FALSE(parts->body_break[1].obj->activeSelf());
    }
}
