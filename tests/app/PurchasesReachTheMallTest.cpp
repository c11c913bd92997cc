// Purchases on the room screens reach the running mall at once, as a player sees them: a toilet
// stall bought on the toilets panel raises that side's capacity, and a shop's level-ups bring
// its next tier's model, without a reload.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "support/BootedGame.h"

namespace {

const char* kRich = "1000000000000000000000000";

// The men's side's "customers/capacity" in the toilets' line of `map`, or -1.
int MenCapacity(const std::string& map) {
    std::smatch m;
    if (!std::regex_search(map, m, std::regex("Wc .* men [0-9]+/([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

// A mall whose toilets are built (two stalls, as a new toilets room has) and a player with gold
// for any purchase.
class ToiletsBuilt : public test_support::PlayingGame {
protected:
    void PrepareSave(Vantor::PlayerDataMgr& mgr) override {
        mgr.UnlockWcSave(1);
        mgr.SetGold(engine::BigInteger::Parse(kRich), false, -1);
    }
};

TEST_F(ToiletsBuilt, AThirdStallBoughtOnThePanelRaisesTheMensCapacityAtOnce) {
    auto wc = Vantor::PlayerDataMgr::Inst()->GetWcData(-1);
    ASSERT_NE(wc, nullptr);
    ASSERT_EQ(wc->CurSitCount, 2);
    ASSERT_EQ(MenCapacity(Run("map")), 1) << Run("map");
    // TODO: `tap Toilets0` once the generated scenes give the toilets a collider.
    ASSERT_NE(Run("open ToiletsPanel").find("opened"), std::string::npos);
    const std::string pressed = Run("press ToiletsPanel UnlockSit_Nbtn");
    ASSERT_NE(pressed.find("done"), std::string::npos) << pressed;
    EXPECT_EQ(wc->CurSitCount, 3);
    const std::string map = Run("map");
    EXPECT_EQ(MenCapacity(map), 2) << "three stalls: two for men (chapter 1)\n" << map;
    EXPECT_NE(map.find("stalls 3"), std::string::npos) << map;
}

// Shop 0 at level 61, one tier below the model that level 70 brings, and the stars its advance
// asks for.
class ShopAtLevel61 : public test_support::PlayingGame {
protected:
    void PrepareSave(Vantor::PlayerDataMgr& mgr) override {
        mgr.GetShopRoomData_toIndex(0, -1)->roomLevel = 61;
        mgr.SetMallStar(1000, -1);
        mgr.SetGold(engine::BigInteger::Parse(kRich), false, -1);
    }
};

// Tier model i of shop 0 (its "stages/LV<i>").
engine::GameObject* Tier(int i) {
    for (RoomModelLvCol* m : engine::World::Get().FindObjectsOfType<RoomModelLvCol>())
        if (m->gameObject()->name() == "room0" && i < static_cast<int>(m->roomLvModel.size())) return m->roomLvModel[static_cast<size_t>(i)].get();
    return nullptr;
}

TEST_F(ShopAtLevel61, NineLevelUpsOnTheShopPanelShowTheNextTiersModel) {
    ASSERT_NE(Tier(7), nullptr);
    ASSERT_FALSE(Tier(7)->activeSelf());
    const std::string opened = Run("tap ShopRoom0");
    const std::string shown = Run("show StoreRoomPanel");
    ASSERT_NE(shown.find("Lv.61"), std::string::npos) << opened << "\n" << shown;
    for (int i = 0; i < 9; ++i) {
        const std::string pressed = Run("press StoreRoomPanel UpRoom_Nbtn");
        ASSERT_NE(pressed.find("done"), std::string::npos) << pressed;
    }
    EXPECT_EQ(Vantor::PlayerDataMgr::Inst()->GetShopRoomData_toIndex(0, -1)->roomLevel, 70);
    EXPECT_NE(Run("show StoreRoomPanel").find("Lv.70"), std::string::npos);
    EXPECT_TRUE(Tier(7)->activeSelf()) << "level 70's model shows without a restart";
    EXPECT_FALSE(Tier(8)->activeSelf());
}

}  // namespace
