// A toilet stall bought on the toilets panel raises that side's capacity at once, without a
// reload (a shop's level-ups and their tier models: tests/playthrough/RunningMallTest.cpp).
#include <gtest/gtest.h>

#include <regex>
#include <string>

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

}  // namespace
