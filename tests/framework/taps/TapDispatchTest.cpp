#include <map>

#include "TapFixture.h"
#include "mall/events/AiLazyUI.h"
#include "mall/events/MonsterEventItem.h"

using namespace engine;

namespace {

// A stub of the kind, or the real component when the kind ends in '*'.
void Place(GameObject* go, const std::string& kind) {
    if (kind == "MonsterEventItem*") {
        // The second super customer, dressed as card 1103: the panel gets both.
        auto* item = go->AddComponent<Vantor::MonsterEventItem>();
        item->monsterID = 2;
        item->id = 1103;
    } else if (kind == "AiLazyUI*") {
        go->AddComponent<AiLazyUI>();
    } else {
        go->AddComponent<TapTargetStub>()->kind = kind;
    }
}

TEST_F(TapTest, DispatchOnEveryTag) {
    struct Case {
        const char* tag;
        const char* name;
        const char* stub;  // component kind placed on the object, if any
        std::vector<std::string> expected;
    } cases[] = {
        {"StartTag", "a", nullptr, {}},
        {"ToiletsRoom", "Toilets", nullptr, {"UIMgr.ShowUI ToiletsPanel"}},
        // The build sign is the mall's real component (its tap is tested with the shops): an
        // object without one does nothing.
        {"WaitOpen", "Sign", "WaitOpen", {}},
        {"WaitOpen", "Bare", nullptr, {}},
        {"vending", "Vend", nullptr, {"UIMgr.ShowUI VendingMPanel"}},
        // The wish house is the mall's real button: with none in the scene a tap does nothing.
        {"WishHouse", "Wish", nullptr, {}},
        {"ParkingLot", "Park", nullptr, {"UIMgr.ShowUI ParkingLotPanel isParkingView=true"}},
        {"Billboard", "Board", nullptr, {"UIMgr.ShowUI ParkingLotPanel isParkingView=false"}},
        {"buildList", "buildList2", nullptr, {"UIMgr.ShowUI MallManagtPanel index=1"}},
        {"buildList", "vipRoom", nullptr, {"UIMgr.ShowUI MallManagtPanel index=0"}},
        {"buildList", "buildList", nullptr, {"UIMgr.ShowUI MallManagtPanel index=2"}},
        // The vending gold marker is the screens' real component (its payout is tested with the
        // vending panel): with no chapter record there is no pile, and nothing is recorded.
        {"vendingUI", "Gold", nullptr, {}},
        {"fountain", "Fountain", nullptr, {}},
        {"office", "Office", nullptr, {}},
        {"Monster", "Monster_1", "MonsterEventItem*", {"UIMgr.ShowUI SuperCustomerPanel monsterID=2 id=1103"}},
        {"Monster", "Monster_2", nullptr, {}},
        {"CashierGoldUI", "Pile", "RoomCashierGoldUI", {"RoomCashierGoldUI.OnClick Pile true"}},
        {"CashierGoldUI", "Pile2", nullptr, {}},
        {"lazyUI", "Lazy", "AiLazyUI*",
         {"CameraExcursion.MoveCamera none 15", "UIMgr.ShowUI AiLazyPanel witer=none"}},
        {"lazyUI", "Lazy2", nullptr, {}},
        // The thief is the agents' real component (its taps are tested with the thief).
        {"Thief", "Thief", "AiThief", {}},
        {"Thief", "NotAThief", "RoomCashierGoldUI", {}},
        {"Canteen", "Food", nullptr, {"UIMgr.ShowUI FoodCourtPanel"}},
        {"InvestorRole", "Investor", nullptr, {"UIMgr.ShowUI AdsEventPanel_Left touchAdType=T_Investor"}},
        {"bus", "Bus", nullptr, {"UIMgr.ShowUI AdsEventPanel_Left touchAdType=T_Bus"}},
        {"EndTag", "z", nullptr, {}},
        {"Untagged", "Plain", nullptr, {}},
        {"shoproom", "WrongCase", nullptr, {}},
    };
    for (auto& c : cases) {
        calls().clear();
        GameObject* go = Target(c.name, c.tag, 0, 0);
        if (c.stub) Place(go, c.stub);
        Tap(ScreenOf(0, 0));
        EXPECT_EQ(calls(), c.expected) << c.tag << " / " << c.name;
        world().DestroyImmediate(go);
        GlobalMethodClock::clickTime = -100;  // the lazy marker consumes its tap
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
    Place(monster, "MonsterEventItem*");
    GameObject* body = Target("Body", "Monster", 0, 0, monster->transform());
    (void)body;
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(calls(), std::vector<std::string>{"UIMgr.ShowUI SuperCustomerPanel monsterID=2 id=1103"});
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

// Each tag is registered by the folder that owns it; the tags nobody owns have no handler.
TEST_F(TapTest, EveryTapTagHasItsOwner) {
    std::map<std::string, std::string> owners;
    for (const TapHandlers::Entry* e : TapHandlers::All()) owners[e->tag] = e->owner;
    EXPECT_EQ(owners.size(), 16u);
    EXPECT_EQ(owners["ShopRoom"], "mall");
    EXPECT_EQ(owners["Monster"], "mall");
    EXPECT_EQ(owners["Thief"], "agents");
    for (const char* none : {"StartTag", "fountain", "office", "EndTag"}) EXPECT_EQ(owners.count(none), 0u) << none;
}

TEST_F(TapTest, ReplacedHandlerIsCalled) {
    GameObject* rooms = GameObject::Create("Rooms");
    Target("Room0", "ShopRoom", 0, 0, rooms->transform());
    int shown = -1;
    TapHandlers::Register("ShopRoom", "test", [&](engine::Transform* hit) { shown = hit->GetSiblingIndex(); });
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
