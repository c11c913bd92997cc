// Battle mode tried as a new user would, through the executable and a script: hire managers and
// build the shops that unlock combat (the debug console's buttons give the gold and stars, the
// console's build presses the signs), open the battle screen, set a team by taps and one drag, fight the
// first level at x2 and win, take the reward twice with an advert, see one chance spent; lose the
// next level; leave the game running for three hours and collect the offline reward at its cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

const char* const kScript = R"(wait 6
press LogPanel SmallPanel
press LogPanel DevelopBtn
press LogPanel 加店长
press LogPanel 加星
press LogPanel 加金币
press LogPanel 加金币
press LogPanel 加金币
press LogPanel 加金币
press LogPanel 加金币
press LogPanel CloseBtn
build 2
wait 5
build 3
wait 5
build 4
wait 5
open Battle_Main_Panel
press Battle_Main_Panel EditTeam_Btn
press Battle_TeamUp_Panel OwnedLayout/Owned_1/bg_on
press Battle_TeamUp_Panel OwnedLayout/Owned_2/bg_on
press Battle_TeamUp_Panel OwnedLayout/Owned_3/bg_on
drag Battle_TeamUp_Panel Slot0 Slot1
press Battle_TeamUp_Panel Confirm_Btn
wait 1
show Battle_Main_Panel
press Battle_Main_Panel Join_Btn
press Battle_Fight_Panel Time2Off_Btn
show Battle_Fight_Panel
wait 15
show Battle_Success_Panel
status
ads complete
press Battle_Success_Panel Double_Btn
wait 2
status
show Battle_Main_Panel
press Battle_Main_Panel EditTeam_Btn
press Battle_TeamUp_Panel OwnedLayout/Owned_1/bg_on
press Battle_TeamUp_Panel OwnedLayout/Owned_2/bg_on
press Battle_TeamUp_Panel Confirm_Btn
wait 1
press Battle_Main_Panel RedJoin_Btn
wait 15
show Battle_Fail_Panel
press Battle_Fail_Panel Back_Btn
wait 10800
press Battle_Main_Panel Offline_Btn
show Battle_Offline_Panel
press Battle_Offline_Panel Sure_btn
wait 1
show Battle_Main_Panel
)";

long long Gold(const std::string& statusLine) {
    const size_t g = statusLine.find("gold ");
    return g == std::string::npos ? -1 : std::stoll(statusLine.substr(g + 5));
}

// The battle's clock (chances regrowing, the offline reward) runs only once combat is unlocked by
// the fourth shop and three managers, as the main menu checks every second.
TEST(BattleScenario, TeamFightWinDoubleRewardLoseAndOfflineReward) {
    const fs::path dir = test_support::FreshTestDir("battle-scenario");
    int status = 0;
    const std::string out = "\n" + test_support::RunScript(dir, kScript, "--debug --awake --seed 3", status);
    ASSERT_EQ(status, 0) << out;
    const int kSetUp = 12;  // the script's lines that build the shops
    // The team of three, the drag swapped the first two slots; enough power for the level's 90.
    const std::string team = test_support::AnswerBlock(out, 14 + kSetUp);
    EXPECT_NE(team.find("FirePower_Text: 120"), std::string::npos) << team;
    EXPECT_NE(team.find("mgrNameText: Ben\n  firePowerText: 40\n  mgrNameText: Amy"), std::string::npos) << team;
    EXPECT_NE(team.find("[button] Join_Btn"), std::string::npos) << team;
    EXPECT_NE(team.find("<color=#29BE52>5</color>/5"), std::string::npos);
    EXPECT_NE(test_support::AnswerBlock(out, 17 + kSetUp).find("[button] Time2On_Btn \"x2\""), std::string::npos) << "the fight runs at x2";
    // Won in 15 s at x2; the reward twice through the advert.
    const std::string won = test_support::AnswerBlock(out, 19 + kSetUp);
    ASSERT_NE(won.find("Battle_Success_Panel:"), std::string::npos) << out;
    const size_t amountAt = won.find("rewardAmountText: ");
    ASSERT_NE(amountAt, std::string::npos);
    // The amount is shown in whole thousands ("266K"); the shops keep earning meanwhile.
    const std::string shown = won.substr(amountAt + 18, won.find('\n', amountAt) - amountAt - 18);
    ASSERT_EQ(shown.back(), 'K') << shown;
    const long long reward = std::stoll(shown) * 1000;
    const long long rose = Gold(test_support::AnswerBlock(out, 24 + kSetUp)) - Gold(test_support::AnswerBlock(out, 20 + kSetUp));
    EXPECT_GE(rose, 2 * reward) << out;
    EXPECT_LT(rose, 2 * (reward + 1000) + 5000) << out;
    EXPECT_NE(out.find("挑战成功"), std::string::npos);
    // One chance spent: 4 of 5, the countdown to the next one runs; the next level's goods.
    const std::string after = test_support::AnswerBlock(out, 25 + kSetUp);
    EXPECT_NE(after.find("<color=#29BE52>4</color>/5"), std::string::npos) << after;
    EXPECT_NE(after.find("DownTime_Text: 00:09:"), std::string::npos) << after;
    EXPECT_NE(after.find("GoodsRequest_Text: 91"), std::string::npos) << after;
    // One manager against level 2: the defeat screen.
    EXPECT_NE(test_support::AnswerBlock(out, 33 + kSetUp).find("Battle_Fail_Panel:\n  Title_Text: Try again"), std::string::npos) << out;
    // Three hours later the offline reward stops at two hours: 120 min x 0.54 = 64.8 -> 65.
    const std::string offline = test_support::AnswerBlock(out, 37 + kSetUp);
    EXPECT_NE(offline.find("OfflineTime_Text: 2h0min"), std::string::npos) << offline;
    EXPECT_NE(offline.find("RewardAmount_Text: 65"), std::string::npos) << offline;
    // Chances regrew to five meanwhile; the won level is in the analytics.
    EXPECT_NE(test_support::AnswerBlock(out, 40 + kSetUp).find("<color=#29BE52>5</color>/5"), std::string::npos);
    std::ifstream analytics(dir / "save" / "analytics.jsonl");
    std::stringstream a;
    a << analytics.rdbuf();
    EXPECT_NE(a.str().find("battle_2"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
