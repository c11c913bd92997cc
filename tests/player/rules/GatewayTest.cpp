// The gateway's currencies (masking, checks, notifications), mall stars and tutorial state.
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/serial/Serializer.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "debug/IDebugTools.h"
#include "mall/events/StandInCalls.h"
#include "services/AnalyticsMgrs.h"
#include "ui/IScreens.h"
#include "tests/player/rules/RulesEnv.h"

using namespace Vantor;
using rules_test::RulesTest;

namespace {
// The top bar and an open screen's gold-change listener, in the order they hear of changes.
struct Journal : ITopmostPanel, GoldChangeListener {
    // One list serves both interfaces, so the order between a HUD call and the gold callback can
    // be compared, not just their counts.
    std::vector<std::string> calls;
    void SetGold() override { calls.push_back("SetGold"); }
    void SetJewel() override { calls.push_back("SetJewel"); }
    void SetgoldBrick() override { calls.push_back("SetgoldBrick"); }
    void SetStar() override { calls.push_back("SetStar"); }
    void ShowGoldBrick() override { calls.push_back("ShowGoldBrick"); }
    void HideGoldBrick() override { calls.push_back("HideGoldBrick"); }
    void OnGameGoldChange() override { calls.push_back("gold changed"); }
    // Hands this object to two global places by raw pointer, so it has to be unhooked before the
    // local object goes out of scope; otherwise later gold changes would call a dead object.
    void Hook() {
        Served<ITopmostPanel>::Install(this);
        GlobalMethod::GameGoldChangeEvent = this;
    }
    ~Journal() {
        GlobalMethod::GameGoldChangeEvent = nullptr;
        Served<ITopmostPanel>::Uninstall(this);
    }
};
}  // namespace

// Starts from the 1000 gold of the ChapterMap sheet: 1000 + 50 - 20 + 0 = 1030. With false as
// second argument the HUD is told and then the callback runs; with true the callback runs alone. A
// change of zero still notifies.
TEST_F(RulesTest, GoldChangesNotifyInOrder) {
    Journal j;
    j.Hook();
    Mgr()->SetGold(engine::BigInteger(50), false, -1);
    Mgr()->SetGold(engine::BigInteger(-20), true, -1);
    Mgr()->SetGold(engine::BigInteger(0), false, 1);
    EXPECT_EQ(j.calls, (std::vector<std::string>{"SetGold", "gold changed", "gold changed", "SetGold", "gold changed"}))
        << "the HUD (not with the effect), then the callback";
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(1030));
}

// A Check call tells whether the balance covers the price and, with true as last argument, also
// takes the price off. Each currency is tried with one more than it holds and with its exact
// balance, so both sides of the limit are covered.
TEST_F(RulesTest, ChecksSpendOnlyWhatIsThere) {
    Journal j;
    j.Hook();
    EXPECT_FALSE(Mgr()->CheckGold(engine::BigInteger(1001), true));
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(1000));
    EXPECT_TRUE(j.calls.empty()) << "a short check changes nothing";
    EXPECT_TRUE(Mgr()->CheckGold(engine::BigInteger(400), false));
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(1000)) << "use false: only a test";
    EXPECT_TRUE(Mgr()->CheckGold(engine::BigInteger(1000), true));
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(0));
    EXPECT_EQ(j.calls, (std::vector<std::string>{"SetGold", "gold changed"})) << "spent without the effect";

    Mgr()->SetJewel(30, false);
    EXPECT_FALSE(Mgr()->CheckJewel(31, true));
    EXPECT_TRUE(Mgr()->CheckJewel(30, true));
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    Mgr()->SetBook(engine::BigInteger(9), false);
    EXPECT_FALSE(Mgr()->CheckBook(engine::BigInteger(10), true));
    EXPECT_TRUE(Mgr()->CheckBook(engine::BigInteger(9), true));
    EXPECT_EQ(Mgr()->GetBook(), engine::BigInteger(0));
    Mgr()->SetAdvExp(7, true);
    EXPECT_FALSE(Mgr()->CheckAdvExp(8, true));
    j.calls.clear();
    EXPECT_TRUE(Mgr()->CheckAdvExp(7, true));
    EXPECT_EQ(Mgr()->GetAdvExp(), 0);
    EXPECT_TRUE(j.calls.empty()) << "experience is spent directly";
}

// Balance minus a price of -5 would be a gain of 5, so a Check must refuse before it subtracts.
// Three currencies start at 10, where a wrong credit would show as 15, and the 4 log lines match
// the 4 refused calls.
TEST_F(RulesTest, ANegativePriceIsRefused) {
    Mgr()->SetJewel(10, false);
    Mgr()->SetBook(engine::BigInteger(10), false);
    Mgr()->SetAdvExp(10, false);
    engine::LogCapture log;
    EXPECT_FALSE(Mgr()->CheckGold(engine::BigInteger(-5), true));
    EXPECT_FALSE(Mgr()->CheckJewel(-5, true));
    EXPECT_FALSE(Mgr()->CheckBook(engine::BigInteger(-5), true));
    EXPECT_FALSE(Mgr()->CheckAdvExp(-5, true));
    EXPECT_EQ(log.Count("花费数量为负"), 4u);
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(1000)) << "spending it would have paid the player";
    EXPECT_EQ(Mgr()->GetJewel(), 10);
    EXPECT_EQ(Mgr()->GetBook(), engine::BigInteger(10));
    EXPECT_EQ(Mgr()->GetAdvExp(), 10);
    EXPECT_TRUE(Mgr()->CheckGold(engine::BigInteger(0), true)) << "a free price is affordable";
}

TEST_F(RulesTest, NegativeAmountsAreGuardedPerCurrency) {
    engine::LogCapture log;
    // 1000 - 1500 = -500: gold logs the shortfall but keeps the negative amount, while jewels and
    // experience below stop at 0.
    Mgr()->SetGold(engine::BigInteger(-1500), false, -1);
    EXPECT_EQ(Mgr()->GetGold(-1), engine::BigInteger(-500)) << "gold may stay negative";
    EXPECT_TRUE(log.Contains("金币少于0"));
    Mgr()->SetJewel(-5, false);
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    EXPECT_TRUE(log.Contains("钻石少于0"));
    Mgr()->SetAdvExp(-5, false);
    EXPECT_EQ(Mgr()->GetAdvExp(), 0);
    EXPECT_TRUE(log.Contains("手册为负"));
    // The balance is 0 here, so the first call reaches INT64_MAX exactly and the second would
    // overflow a signed 64-bit sum.
    Mgr()->SetJewel(INT64_MAX, false);
    Mgr()->SetJewel(INT64_MAX, false);
    EXPECT_EQ(Mgr()->GetJewel(), INT64_MAX) << "saturates instead of wrapping";
}

// Runs the gateway beside a plain model, gold and gems, and compares the two after each step. The
// fixed seed makes a failure repeatable.
TEST_F(RulesTest, MaskedCurrenciesStayConsistentOverRandomChanges) {
    engine::Random::Seed(2024);
    engine::BigInteger gold = Mgr()->GetGold(-1);
    int64_t gems = 0;
    for (int i = 0; i < 2000; ++i) {
        const int op = engine::Random::Range(0, 4);
        const int amount = engine::Random::Range(-5000, 5000);
        switch (op) {
            case 0:
                Mgr()->SetGold(engine::BigInteger(amount), false, -1);
                gold += engine::BigInteger(amount);
                break;
            case 1: {
                const engine::BigInteger price(amount < 0 ? -amount : amount);
                // Worked out before the call, because CheckGold changes the balance. Gold can be
                // below zero after case 0, and then even a price of 0 is too much.
                const bool enough = gold >= price;
                EXPECT_EQ(Mgr()->CheckGold(price, true), enough);
                if (enough) gold -= price;
                break;
            }
            case 2:
                Mgr()->SetJewel(amount, false);
                // Copies the floor of SetJewel: 300 gems and a change of -5000 leave 0, not -4700.
                gems = std::max<int64_t>(0, gems + amount);
                break;
            case 3: {
                const int price = amount < 0 ? -amount : amount;
                const bool enough = gems >= price;
                EXPECT_EQ(Mgr()->CheckJewel(price, true), enough);
                if (enough) gems -= price;
                break;
            }
        }
        ASSERT_EQ(Mgr()->GetGold(-1), gold) << "step " << i;
        ASSERT_EQ(Mgr()->GetJewel(), gems) << "step " << i;
        ASSERT_GE(Mgr()->GetJewel(), 0);
        // Looks at the stored fields directly, past the accessors, so a write that left a plain
        // amount there would fail at that very step.
        ASSERT_NE(Mall().gold, gold) << "the raw field never holds the plain amount";
        ASSERT_NE(P().Jewel, gems);
    }
    // The masked fields survive a save round trip.
    const auto bytes = engine::serial::Serialize(P());
    // The restored record is read through its own Plain methods and not through the gateway, so
    // the live player cannot hide data lost in the bytes.
    auto back = engine::serial::Deserialize<PlayerData>(bytes);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value->PlainJewel(), gems);
    EXPECT_EQ(back.value->Chapter(1)->PlainGold(), gold);
}

// Gold starts at 1000 and gets no top-up, so prices of up to 700 soon exceed what is left and
// refusals are tested as well as spends. Gems are refilled at steps 0, 7, 14 and so on.
TEST_F(RulesTest, CheckGoldNeverGoesNegative) {
    engine::Random::Seed(5);
    for (int i = 0; i < 500; ++i) {
        Mgr()->CheckGold(engine::BigInteger(engine::Random::Range(0, 700)), true);
        Mgr()->CheckJewel(engine::Random::Range(0, 50), true);
        if (i % 7 == 0) Mgr()->SetJewel(engine::Random::Range(0, 60), false);
        ASSERT_GE(Mgr()->GetGold(-1).Sign(), 0);
        ASSERT_GE(Mgr()->GetJewel(), 0);
    }
}

// Stars are reported per completed ten. With 195 stars and 19 tens already reported, a gain of 20
// gives 215, which is 21 tens, so the 20th and 21st go out as "glory_1_200" and "glory_1_210". A
// further 4 gives 219, still 21 tens, so nothing is sent.
TEST_F(RulesTest, StarsReportEachTenOnceAndWakeTheRanking) {
    Journal j;
    j.Hook();
    auto rankingChecks = [] { return static_cast<int>(StandInCalls::Count("MainMenuPanel.CheckRanking")); };
    auto guides = [] { return StandInCalls::Count("GuideMgr.CheckTriggerGuide"); };
    FirebaseAnalyticsMgr::Inst()->Init();
    EventAnalyticsMgr::ClearSent();
    // These two fields must agree: eventRend_Star counts the tens already reported, and a lower
    // number would send more events for the same gain.
    Mall().mallStar = 195;
    Mall().eventRend_Star = 19;
    Mgr()->SetMallStar(0, -1);
    Mgr()->SetMallStar(-3, -1);
    EXPECT_TRUE(j.calls.empty()) << "0 or less: nothing, not even the sound";
    Mgr()->SetMallStar(20, -1);
    EXPECT_EQ(Mgr()->GetMallStar(-1), 215);
    const auto& sent = EventAnalyticsMgr::Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "event_glory");
    EXPECT_EQ(sent[0].key, "glory_lv");
    EXPECT_EQ(sent[0].value, "glory_1_200");
    EXPECT_EQ(sent[1].value, "glory_1_210");
    Mgr()->SetMallStar(4, -1);
    EXPECT_EQ(EventAnalyticsMgr::Sent().size(), 2u) << "219: no new ten";
    EXPECT_EQ(rankingChecks(), 2) << "re-triggered on every gain while the tutorial is open";
    EXPECT_EQ(guides(), 2u);
    EXPECT_EQ(StandInCalls::Last("GuideMgr.CheckTriggerGuide"),
              "GuideMgr.CheckTriggerGuide " + std::to_string(static_cast<int>(GuideStep::unlockRanking)));
    DictSet(*P().gameGuideRate, static_cast<int32_t>(GuideStep::unlockRanking), true);
    Mgr()->SetMallStar(1, -1);
    EXPECT_EQ(rankingChecks(), 2) << "completed: no more";
    EXPECT_EQ(std::count(j.calls.begin(), j.calls.end(), "SetStar"), 3);
}

// The middle number of the event comes from the mall being played, 1, although the stars go to
// mall 2. There 0 + 12 completes one ten, which gives "glory_1_10".
TEST_F(RulesTest, StarsOfAnotherMallNameTheCurrentOne) {
    FirebaseAnalyticsMgr::Inst()->Init();
    EventAnalyticsMgr::ClearSent();
    P().AddChapter(2);
    Mall(2).mallStar = 0;
    Mall(2).eventRend_Star = 0;
    Mgr()->SetMallStar(12, 2);
    ASSERT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].value, "glory_1_10");
    EXPECT_EQ(Mgr()->GetAllMallStar(), Mall(1).mallStar + 12);
    EXPECT_TRUE(Mgr()->CheckAllMallStar(Mall(1).mallStar + 12));
    // The total over both malls would cover this, but CheckMallStar looks at the current mall
    // alone, which is one star short.
    EXPECT_FALSE(Mgr()->CheckMallStar(Mall(1).mallStar + 1));
}

TEST_F(RulesTest, TutorialState) {
    EXPECT_FALSE(Mgr()->CheckGuideRate(GuideStep::theif));
    // Asking has a side effect: the missing step is written to the dictionary, where the check
    // below finds it.
    EXPECT_FALSE(Mgr()->CheckGuideRate(GuideStep::GuideTask)) << "a step never seen is added as open";
    EXPECT_TRUE(DictContains(*P().gameGuideRate, 4));
    EXPECT_TRUE(Mgr()->IsOnGuide());
    Mgr()->SetCurGuideRate(GuideStep::guideOver_2, 7);
    EXPECT_FALSE(Mgr()->IsOnGuide());
    // With the saved progress gone, the true answers below can only come from the isCloseGuide
    // switch, since a step without an entry reads as open.
    P().gameGuideRate.reset();
    struct GuideOff : IInputTestMgr {
        bool isCloseGuide() override { return true; }
    } off;
    Served<IInputTestMgr>::Install(&off);
    for (int step : {108, 100, 103, 104, 101, 102, 105, 106, 107})
        EXPECT_TRUE(Mgr()->CheckGuideRate(static_cast<GuideStep>(step))) << step;
    EXPECT_FALSE(Mgr()->IsOnGuide());
}

TEST_F(RulesTest, PlainAccessors) {
    EXPECT_EQ(Mgr()->GetPlayerName(), "");
    P().MagicSchoolName.reset();
    EXPECT_EQ(Mgr()->GetPlayerName(), "") << "absent name";
    EXPECT_EQ(Mgr()->SetMallName("Star Mall"), "Star Mall");
    EXPECT_EQ(Mgr()->GetPlayerName(), "Star Mall");
    EXPECT_EQ(Mgr()->curPlayerData(), P().Chapter(1));
    P().gameSettingSave = nullptr;
    ASSERT_TRUE(Mgr()->GetGameSetting());
    EXPECT_TRUE(Mgr()->GetGameSetting()->isMusicOn);
    EXPECT_NE(Mgr()->GetRandomKey(), 0);
    EXPECT_EQ(Mgr()->GetCurGold_ToString(-1), "1,000");
    // 1000 + 2458999 = 2459999. Digits past the second decimal are cut off, as rounding would give
    // "2.46M".
    Mgr()->SetGold(engine::BigInteger(2458999), false, -1);
    EXPECT_EQ(Mgr()->GetCurGold_ToString(-1), "2.45M") << "the short amount text";
    EXPECT_EQ(Mgr()->GetCurJewel_ToString(), "0");
}

TEST_F(RulesTest, GettersCreateRecordsMissingFromOlderFiles) {
    P().techSkillSave = nullptr;
    P().storeDataSave = nullptr;
    P().lotterySave = nullptr;
    P().gameSettingSave = nullptr;
    Mall().specialEventSave = nullptr;
    Mall().taskSave = nullptr;
    Mall().touchAdSave.reset();
    Mall().CustomerFlowLv = nullptr;
    P().workerSaveDic.reset();
    EXPECT_TRUE(Mgr()->GetTechSkillSave());
    EXPECT_FALSE(Mgr()->GetFreeOfAds()) << "a missing purchase record reads as nothing bought";
    EXPECT_TRUE(P().storeDataSave);
    EXPECT_EQ(Mgr()->GetLotteryDataSave()->LotteryCount, 5);
    EXPECT_TRUE(Mgr()->GetGameSetting());
    EXPECT_EQ(Mgr()->GetSpecialEventSave(-1)->eventState, EventState::ES_Over);
    EXPECT_EQ(Mgr()->GetTaskData(-1)->id, 1);
    EXPECT_EQ(Mgr()->GetAllTouchAdSaveList(-1)->size(), 3u);
    EXPECT_EQ(Mgr()->GetCustomerFlowSave(-1)->lv, 1);
    EXPECT_EQ(Mgr()->GetDirectorCoe(), 1.0f);
    // The dictionary is created, but staff 1 is not owned, so the result stays null: a lookup must
    // not add a staff member.
    EXPECT_EQ(Mgr()->GetWorkerSave(1), nullptr);
    EXPECT_TRUE(P().workerSaveDic);
    EXPECT_EQ(P().techSkillSave, Mgr()->GetTechSkillSave()) << "kept, not recreated";
}
