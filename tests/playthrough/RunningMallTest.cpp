// What the player buys reaches the running mall at once, because the code that carries it out
// finds the mall's managers: every manager awake in a loaded mall is the one its type answers, a
// stall bought on the toilets panel raises their capacity, and a shop's level-ups bring its next
// tier's model, without a restart.
#include <regex>
#include <string>
#include <vector>

#include "agents/AIGenerator.h"
#include "agents/camera/CameraExcursion.h"
#include "agents/effects/EffectMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/startup/GameEntry.h"
#include "framework/startup/Singleton.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "mall/events/TaskManager.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/vending/VendingMachine.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "mall/scene/WordUIMgr.h"
#include "player/PlayerDataMgr.h"
#include "services/AdSdkMgr.h"
#include "services/IAPMgr.h"
#include "tests/playthrough/PlayThrough.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideMgr.h"
#include "ui/IScreens.h"

namespace {

using playthrough::PlayThrough;

// The managers the game's code asks for with Existing() while a mall is played, each of which
// silently skips its work when the answer is none.
std::vector<std::string> UnknownManagers() {
    std::vector<std::string> unknown;
    auto check = [&](const char* name, const void* known) {
        if (!known) unknown.emplace_back(name);
    };
    check("PlayerDataMgr", Vantor::PlayerDataMgr::Existing());
    check("UIMgr", Vantor::UIMgr::Existing());
    check("GameEntry", GameEntry::Existing());
    check("GlobalMethod", GlobalMethod::Existing());
    check("AudioMgr", AudioMgr::Existing());
    check("RoomMgrController", RoomMgrController::Existing());
    check("ShopRoomMgr", ShopRoomMgr::Existing());
    check("ShopRoomLvMgr", ShopRoomLvMgr::Existing());
    check("ToiletsMgr", ToiletsMgr::Existing());
    check("ToiletsLevelMgr", ToiletsLevelMgr::Existing());
    check("CanteenMgr", CanteenMgr::Existing());
    check("CanteenLvMgr", CanteenLvMgr::Existing());
    check("VendingMgr", VendingMgr::Existing());
    check("VendingLevelMgr", VendingLevelMgr::Existing());
    check("UnlockRoomWallMgr", UnlockRoomWallMgr::Existing());
    check("RoadPathMgr", RoadPathMgr::Existing());
    check("ElevatorMgr", ElevatorMgr::Existing());
    check("ParkingLotMgr", ParkingLotMgr::Existing());
    check("AIGenerator", AIGenerator::Existing());
    check("EffectMgr", EffectMgr::Existing());
    check("CameraExcursion", CameraExcursion::Existing());
    check("WordUIMgr", WordUIMgr::Existing());
    check("WishHouseOpenBtn", WishHouseOpenBtn::Existing());
    check("TaskManager", Vantor::TaskManager::Existing());
    check("SceneEventMgr", Vantor::SceneEventMgr::Existing());
    check("SpecialEventMgr", Vantor::SpecialEventMgr::Existing());
    check("TouchAdMgr", Vantor::TouchAdMgr::Existing());
    check("RoomCashierGoldUIMgr", Vantor::RoomCashierGoldUIMgr::Existing());
    check("IAPMgr", IAPMgr::Existing());
    check("AdSdkMgr", AdSdkMgr::Existing());
    // Made on demand, and asked for only to finish what the made one started (a lesson's overlay
    // and scripts, an advert to cancel): RewardedAdMgr, GuideMgr, GuideBegin.
    return unknown;
}

// Managers awake in the scene that their type's Existing() does not answer.
std::vector<std::string> AwakeButUnknown(int& managers) {
    std::vector<std::string> unknown;
    managers = 0;
    for (engine::Component* c : engine::World::Get().FindObjectsOfType<engine::Component>()) {
        auto* id = dynamic_cast<Vantor::SingletonIdentity*>(c);
        if (!id) continue;
        ++managers;
        const engine::Component* known = id->KnownInstance();
        if (!known || !known->gameObject()->activeInHierarchy())
            unknown.push_back(c->gameObject()->name() + " (" + engine::TypeNameOf(typeid(*c)) + ")");
    }
    return unknown;
}

TEST_F(PlayThrough, InAFullMallAndAfterARestartEveryManagerTheGameAsksForIsKnown) {
    LoadFixture("ten_shops");
    int managers = 0;
    EXPECT_EQ(AwakeButUnknown(managers), std::vector<std::string>{});
    EXPECT_GT(managers, 25) << "the start-up and a full mall hold many managers";
    EXPECT_EQ(UnknownManagers(), std::vector<std::string>{});
    // A new start builds the mall again: the managers of the first run are gone, the new ones known.
    Restart(5);
    EXPECT_EQ(AwakeButUnknown(managers), std::vector<std::string>{});
    EXPECT_EQ(UnknownManagers(), std::vector<std::string>{});
}

TEST_F(PlayThrough, FromTheFirstStartTheScreensAreServedAndAMinuteOfPlayRecordsNoCall) {
    StandInCalls::Reset();
    NewGame();
    // Served before the quest check or the save's focus handling first ask for them.
    EXPECT_FALSE(Vantor::Served<IQuestPanel>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<IOfflineEarningsPanel>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<IMainMenuPanel>::IsStandIn());
    EXPECT_FALSE(Vantor::Served<ITopmostPanel>::IsStandIn());
    // The tutorial's managers are made as it starts, and known to its overlay and scripts.
    EXPECT_NE(GuideMgr::Existing(), nullptr);
    EXPECT_NE(GuideBegin::Existing(), nullptr);
    FollowTutorial();
    Wait(60);
    Background(600);
    if (IsShown("OfflineEarningsPanel")) Press("OfflineEarningsPanel", "Continue_btn");
    Wait(5);
    EXPECT_EQ(Run("stand-ins"), "stand-ins: none");
    EXPECT_EQ(StandInCalls::calls, std::vector<std::string>{}) << "a call in play went to a stand-in's record";
}

// The men's side's capacity in the toilets' row of `map`, or -1.
int MenCapacity(const std::string& map) {
    std::smatch m;
    if (!std::regex_search(map, m, std::regex("Wc .* men [0-9]+/([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

TEST_F(PlayThrough, AThirdStallBoughtOnTheToiletsPanelRaisesTheMensCapacityWithoutARestart) {
    LoadFixture("ten_shops");
    std::string map = Map();
    ASSERT_NE(map.find("stalls 2"), std::string::npos) << map;
    ASSERT_EQ(MenCapacity(map), 1) << map;
    Tap("Toilets0");
    ASSERT_TRUE(IsShown("ToiletsPanel")) << Panels();
    Press("ToiletsPanel", "UnlockSit_Nbtn");
    map = Map();
    EXPECT_NE(map.find("stalls 3"), std::string::npos) << map;
    EXPECT_EQ(MenCapacity(map), 2) << "three stalls: two for men (the first mall)\n" << map;
    Restart(5);
    EXPECT_EQ(MenCapacity(Map()), 2) << "the restart shows what the running mall showed";
}

// Tier model `tier` of the first shop ("stages/LV<tier>" under its room).
engine::GameObject* FirstShopTier(int tier) {
    for (RoomModelLvCol* m : engine::World::Get().FindObjectsOfType<RoomModelLvCol>())
        if (m->gameObject()->name() == "room0" && tier < static_cast<int>(m->roomLvModel.size()))
            return m->roomLvModel[static_cast<size_t>(tier)].get();
    return nullptr;
}

TEST_F(PlayThrough, NineLevelUpsOfTheFirstShopOnItsPanelShowItsNextTiersModelWithoutARestart) {
    LoadFixture("shop_tier_due");
    ASSERT_EQ(ShopLevel(1), 61) << Map();
    ASSERT_NE(FirstShopTier(7), nullptr);
    ASSERT_TRUE(FirstShopTier(6)->activeSelf());
    ASSERT_FALSE(FirstShopTier(7)->activeSelf());
    Tap("ShopRoom0");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    EXPECT_NE(Show("StoreRoomPanel").find("Level_Text: Lv.61"), std::string::npos);
    for (int i = 0; i < 9; ++i) Press("StoreRoomPanel", "UpRoom_Nbtn");
    EXPECT_EQ(ShopLevel(1), 70) << Map();
    EXPECT_NE(Show("StoreRoomPanel").find("Level_Text: Lv.70"), std::string::npos);
    // Each tier's model adds to the ones below.
    EXPECT_TRUE(FirstShopTier(7)->activeSelf()) << "level 70's model shows at once";
    EXPECT_TRUE(FirstShopTier(6)->activeSelf());
    EXPECT_FALSE(FirstShopTier(8)->activeSelf());
}

}  // namespace
