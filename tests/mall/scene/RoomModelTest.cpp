/*
 * Checks how a room's model shows its furniture, staff and thief, using the objects of the loaded
 * chapter scenes. A test enters a chapter, takes the display component from the model or adds one,
 * hands it a save record filled by hand and then reads which child objects are active. The display
 * calls draw on the record, so it has to be filled before they run.
 */
#include "MallSceneEnv.h"

#include "agents/IAgentScene.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/RoomPathBase.h"
#include "player/MallRoomRecords.h"

using namespace mall_test;

namespace {

using RoomModel = MallSceneTest;

class PlainShop : public RoomBase {
public:
    void CheckQueueLine(Ai_Move*) override {}
};

// A thief spawner that remembers whether a thief is out.
class RecordingSpawner : public IAIGenerator {
public:
    void OnInit() override {}
    void DestroyAi(Ai_Move*) override {}
    // Stays true once a single point has been recorded, since DestroyAi does not clear the list.
    // That is what makes the later CreatThief call meet a thief already out.
    bool HasThief() override { return !points.empty(); }
    void SpawnThief(engine::Transform* point, RoomBase*) override { points.push_back(point); }
    std::vector<engine::Transform*> points;
};

TEST_F(RoomModel, TheThiefGoesToAThiefPointOfAShopWithARecordAndOnlyOnce) {
    Mgr()->GetAllShopRoomData(-1).clear();
    // Gives records to shops 0 and 1 and to no other, so shop 5 below is one that exists in the
    // scene but not in the save.
    OpenShops(2);
    ASSERT_TRUE(Enter(1));
    RecordingSpawner spawner;
    // Installed after Enter, so a generator set up by the scene load cannot take its place.
    Vantor::Served<IAIGenerator>::Install(&spawner);
    auto shopAt = [](int k) {
        engine::GameObject* go = Find("RoomModel_1/ShopRoomMgr/ShopRoom" + std::to_string(k));
        auto* room = go->AddComponent<PlainShop>();
        // The path goes on the shop object's third child, and the index is set by hand because
        // Init is not run on these shops.
        room->roomPathArr = go->transform()->GetChild(2)->gameObject()->AddComponent<RoomPathBase>();
        room->index = k;
        return room;
    };
    auto* model = Find("RoomModel_1/daditu/fangjian/room0")->GetComponent<RoomModelLvCol>();
    ASSERT_NE(model, nullptr);
    PlainShop* none = shopAt(5);  // no record: nothing
    model->CreatThief(none);
    EXPECT_TRUE(spawner.points.empty());
    PlainShop* first = shopAt(1);
    model->CreatThief(first);
    ASSERT_EQ(spawner.points.size(), 1u);
    EXPECT_EQ(spawner.points[0]->parent()->gameObject()->name(), "thiefPos");
    PlainShop* second = shopAt(0);
    model->CreatThief(second);  // a thief is out: only the shop is remembered
    EXPECT_EQ(spawner.points.size(), 1u);
    EXPECT_EQ(model->room.get(), second);
    // The spawner lives on this test's stack, so the service has to let go of it before the test
    // returns.
    Vantor::Served<IAIGenerator>::Uninstall(&spawner);
}

TEST_F(RoomModel, ToiletPropsShowTheVariantOfTheirLevel) {
    ASSERT_TRUE(Enter(2));
    engine::GameObject* toilets = Find("RoomModel_2/toiletModel");
    ASSERT_NE(toilets, nullptr);
    auto* col = toilets->AddComponent<RoomModelLvCol>();
    auto save = std::make_shared<Vantor::ToiletSave>();
    save->Level.assign(10, 0);
    save->Level[0] = 1;  // urinal style 1
    save->Level[1] = 2;  // a room-wide item: its second variant
    save->Level[2] = 3;  // a per-stall item (prop position 1): variant 3
    save->CurSitCount = 3;
    col->ShowWorkerModel_WC(*save);
    // ShowRoomUpCamera_Wc takes no argument and works from this record, so it is set before that
    // call. The pointer is shared: later changes to save reach the component too.
    col->toiletSave = save;
    ASSERT_EQ(col->prob2.size(), 3u);
    ASSERT_EQ(col->SitList.size(), 8u);
    ASSERT_EQ(col->men_bianChi.size(), 3u);
    col->ShowRoomUpCamera_Wc();
    EXPECT_FALSE(col->prob2[0]->activeSelf());
    // A level counts from 1 and a variant from 0, so level 2 shows entry 1 and hides entries 0 and
    // 2.
    EXPECT_TRUE(col->prob2[1]->activeSelf());
    EXPECT_FALSE(col->prob2[2]->activeSelf());
    // Stall 0: prop position 1 (item 2) shows in variant group 2 only; shadows are no props.
    EXPECT_FALSE(col->sitProbArr[0][0][1]->gameObject()->activeSelf());
    EXPECT_TRUE(col->sitProbArr[0][2][1]->gameObject()->activeSelf());
    // The last entry is present but empty, so code that walks a group has to check an entry before
    // using it.
    EXPECT_FALSE(col->sitProbArr[0][0].back());
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(col->SitList[i]->activeSelf(), i < 3) << i;
    // Style 1's row: urinal 0 always, 1 above 2 stalls; the other rows hidden.
    EXPECT_TRUE(col->men_bianChi[0][0]->activeSelf());
    // With CurSitCount at 3, which is above 2, the second urinal shows; the third stays hidden.
    EXPECT_TRUE(col->men_bianChi[0][1]->activeSelf());
    EXPECT_FALSE(col->men_bianChi[0][2]->activeSelf());
    EXPECT_FALSE(col->men_bianChi[1][0]->activeSelf());
    // Level 0 means the item is not owned yet: SetProb then hides the three variants instead of
    // falling back to the first.
    save->Level[1] = 0;
    col->SetProb(1);
    for (auto& v : col->prob2) EXPECT_FALSE(v->activeSelf());
}

TEST_F(RoomModel, FoodCourtTablesFollowTheSeatCountByChapter) {
    struct Case {
        int chapter, seats, shown;
    };
    // In chapter 2 a shown piece serves several seats: 4 seats show 1 piece and 18 show all 8. In
    // chapter 1 each seat has its own, so 5 seats show 5 of 16.
    for (const Case& c : {Case{2, 4, 1}, Case{2, 18, 8}, Case{1, 5, 5}}) {
        // Run by hand to give each case a fresh world and save. The calls still pair up: the first
        // TearDown ends the framework's SetUp, and the framework's TearDown ends the last SetUp
        // here.
        TearDown();
        SetUp();
        ASSERT_TRUE(Enter(c.chapter));
        engine::GameObject* food = Find("RoomModel_" + std::to_string(c.chapter) + "/canteenModel");
        ASSERT_NE(food, nullptr);
        auto* col = food->AddComponent<RoomModelLvCol>();
        col->canteenSave = std::make_shared<Vantor::CanteenSave>();
        col->canteenSave->CurSitCount = c.seats;
        col->ShowRoomUpCamera_Canteen();
        int shown = 0;
        for (auto& s : col->SitList) shown += s->activeSelf();
        EXPECT_EQ(col->SitList.size(), c.chapter == 1 ? 16u : 8u);
        EXPECT_EQ(shown, c.shown) << "chapter " << c.chapter << ", " << c.seats << " seats";
    }
}

}  // namespace

namespace {

TEST_F(RoomModel, ThePreviewPlacesOneFigurePerStaffLevelOnceWithThePoseOfTheRoom) {
    ASSERT_TRUE(Enter(1));
    auto* model = Find("RoomModel_1/daditu/fangjian/room1")->GetComponent<RoomModelLvCol>();
    Vantor::ClassRoomSave save(2);
    save.cashierLv = {1, 1};
    save.salesLv = {1};
    model->ShowWorkerModel(save);
    // Repeated on purpose: the sizes below must match the two cashier levels and one sales level,
    // not twice that.
    model->ShowWorkerModel(save);
    ASSERT_EQ(model->Cashier_model.size(), 2u);
    ASSERT_EQ(model->Sales_model.size(), 1u);
    // Room id 2 in chapter 1: cashiers in pose (1, 0), the salesperson in (1, 1).
    engine::Transform* cashier = model->Cashier_model[0].get();
    EXPECT_EQ(cashier->parent(), model->Cashier[0].get());
    // A pose (a, b) is child b of the figure's child a, so (1, 0) is GetChild(1)->GetChild(0).
    EXPECT_TRUE(cashier->GetChild(1)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(cashier->GetChild(0)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(model->Sales_model[0]->GetChild(1)->GetChild(1)->gameObject()->activeSelf());
}

}  // namespace
