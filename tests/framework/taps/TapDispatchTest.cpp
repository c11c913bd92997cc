#include "TapFixture.h"

using namespace engine;

namespace {

TEST_F(TapTest, DispatchOnEveryTag) {
    struct Case {
        const char* tag;
        const char* name;
        const char* stub;  // component kind placed on the object, if any
        std::vector<std::string> expected;
    } cases[] = {
        {"StartTag", "a", nullptr, {}},
        {"ToiletsRoom", "Toilets", nullptr, {"UIMgr.ShowUI ToiletsPanel"}},
        {"WaitOpen", "Sign", "WaitOpen", {"WaitOpen.OnClickWaitOpen Sign"}},
        {"WaitOpen", "Bare", nullptr, {}},
        {"vending", "Vend", nullptr, {"UIMgr.ShowUI VendingMPanel"}},
        {"WishHouse", "Wish", nullptr, {"WishHouseOpenBtn.OpenWishHouseUI"}},
        {"ParkingLot", "Park", nullptr, {"UIMgr.ShowUI ParkingLotPanel flag=true"}},
        {"Billboard", "Board", nullptr, {"UIMgr.ShowUI ParkingLotPanel flag=false"}},
        {"buildList", "buildList2", nullptr, {"UIMgr.ShowUI MallManagtPanel index=1"}},
        {"buildList", "vipRoom", nullptr, {"UIMgr.ShowUI MallManagtPanel index=0"}},
        {"buildList", "buildList", nullptr, {"UIMgr.ShowUI MallManagtPanel index=2"}},
        {"vendingUI", "Gold", nullptr, {"VendingMgr.goldUI.ReceiveGold"}},
        {"fountain", "Fountain", nullptr, {}},
        {"office", "Office", nullptr, {}},
        {"Monster", "Monster_1", "MonsterEventItem", {"UIMgr.ShowUI SuperCustomerPanel monsterItem=Monster_1"}},
        {"Monster", "Monster_2", nullptr, {}},
        {"CashierGoldUI", "Pile", "RoomCashierGoldUI", {"RoomCashierGoldUI.OnClick Pile true"}},
        {"CashierGoldUI", "Pile2", nullptr, {}},
        {"lazyUI", "Lazy", "AiLazyUI", {"AiLazyUI.OnClick Lazy"}},
        {"Thief", "Thief", "AiThief", {"AiThief.OnClick Thief"}},
        {"Thief", "NotAThief", "AiLazyUI", {}},
        {"Canteen", "Food", nullptr, {"UIMgr.ShowUI FoodCourtPanel"}},
        {"InvestorRole", "Investor", nullptr, {"UIMgr.ShowUI AdsEventPanel_Left T_Investor"}},
        {"bus", "Bus", nullptr, {"UIMgr.ShowUI AdsEventPanel_Left T_Bus"}},
        {"EndTag", "z", nullptr, {}},
        {"Untagged", "Plain", nullptr, {}},
        {"shoproom", "WrongCase", nullptr, {}},
    };
    for (auto& c : cases) {
        calls().clear();
        GameObject* go = Target(c.name, c.tag, 0, 0);
        if (c.stub) Stub(go, c.stub);
        Tap(ScreenOf(0, 0));
        EXPECT_EQ(calls(), c.expected) << c.tag << " / " << c.name;
        world().DestroyImmediate(go);
    }
}

TEST_F(TapTest, ShopRoomIndexIsSiblingPosition) {
    GameObject* rooms = GameObject::Create("Rooms");
    for (int i = 0; i < 4; ++i) Target("Room" + std::to_string(i), "ShopRoom", 10.0f * i, 0, rooms->transform());
    Tap(ScreenOf(20, 0));
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), (std::vector<std::string>{"UIMgr.ShowUI StoreRoomPanel index=2",
                                                 "UIMgr.ShowUI StoreRoomPanel index=0"}));
}

TEST_F(TapTest, MonsterChildColliderUsesParentItem) {
    GameObject* monster = GameObject::Create("Monster_Boss");
    Stub(monster, "MonsterEventItem");
    GameObject* body = Target("Body", "Monster", 0, 0, monster->transform());
    (void)body;
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI SuperCustomerPanel monsterItem=Monster_Boss"});
}

TEST_F(TapTest, NearestObjectWinsAndRayStopsAt500) {
    // Two targets under the same pixel: the higher one is nearer the camera.
    Target("Low", "Canteen", 0, 0);
    GameObject* high = Target("High", "ToiletsRoom", 0, 0);
    high->transform()->setPosition({0, 50, 0});
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI ToiletsPanel"});

    // Ignore Raycast layer: passes to the one below.
    calls().clear();
    high->setLayer(2);
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI FoodCourtPanel"});

    // Beyond 500 units from the camera's near plane: nothing.
    calls().clear();
    world().DestroyImmediate(high);
    camera->transform()->setPosition({0, 501.5f, 0});
    Tap(ScreenOf(0, 0));
    EXPECT_TRUE(calls().empty());
    camera->transform()->setPosition({0, 499, 0});
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI FoodCourtPanel"});

    // A tap on empty ground.
    calls().clear();
    Tap(ScreenOf(30, 30));
    EXPECT_TRUE(calls().empty());
}

TEST_F(TapTest, ReplacedHandlerIsCalled) {
    GameObject* rooms = GameObject::Create("Rooms");
    Target("Room0", "ShopRoom", 0, 0, rooms->transform());
    int shown = -1;
    TapTargets::Get().ShowStoreRoomPanel = [&](int i) { shown = i; };
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
