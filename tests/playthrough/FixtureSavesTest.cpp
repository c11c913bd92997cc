// The fixture saves themselves: each loads as the save of a real player would. The chapter's
// repairs change nothing in it, no tutorial or lesson starts, and it offers what its description
// promises (read back from the running mall).
#include <sstream>

#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// What the chapter's set-up could repair, as one text per mall (so a difference reads plainly).
std::string Repairable(const Vantor::PlayerData& d, int chapter) {
    // The same text is built from the save on disk and from the running game, so a repair shows up
    // only if the field it changes is written here.
    std::ostringstream os;
    os << "guide " << d.CurGameGuide;
    // Steps read as number and mark: step 3 done and step 4 not done give " 3+ 4-".
    if (d.gameGuideRate)
        for (const auto& [step, done] : *d.gameGuideRate) os << " " << step << (done ? "+" : "-");
    // A missing mall still gives a text, so a save that has it and a game that lacks it differ
    // readably instead of ending in a null dereference.
    auto mall = d.Chapter(chapter);
    if (!mall) return os.str() + "\nno mall " + std::to_string(chapter);
    os << "\nstars " << mall->mallStar;
    for (const auto& r : mall->classRoomSave) {
        if (!r) continue;
        os << "\nshop " << r->id << " lv " << r->roomLevel << " mgr " << r->shopMgrId << " earn " << r->curRoomEarning.ToString()
           << " up " << r->upRoomGold.ToString() << " rate " << r->successRate << " stroll " << r->storllTime << " seats "
           << r->customersNum << "/" << r->customersLv << " time " << r->CurTimeLv << ":" << r->CurTime << " uptime "
           << r->upTimeGold.ToString();
        // The letters keep the two level lists apart: cashiers {2, 1} and sales {3} read " c2 c1
        // s3", so a level moving between the lists changes the text.
        for (int v : r->cashierLv) os << " c" << v;
        for (int v : r->salesLv) os << " s" << v;
    }
    // This room and the three below add their line only when they exist, so one that the set-up
    // creates or drops shows as an extra or missing line.
    if (auto p = mall->parkingSave)
        os << "\nparking " << p->Lv1F << " " << p->parkingSpacNum_1F << " " << p->parkingSpacNum_2F << " " << p->adsLv;
    if (auto w = mall->toiletSave) {
        os << "\nwc " << w->CurSitCount << " time " << w->TimeLevel;
        for (int v : w->Level) os << " " << v;
    }
    if (auto c = mall->canteenSave) {
        os << "\ncanteen " << c->CurSitCount << " time " << c->TimeLevel;
        for (int v : c->Level) os << " " << v;
    }
    if (auto v = mall->VendingMachineSave) {
        os << "\nvending " << v->isUnlock << " income " << v->ShopIncome.ToString();
        for (int l : v->Level) os << " " << l;
    }
    return os.str();
}

struct Expected {
    const char* name;
    int chapter;  // the mall the save is left in
    int shops;
    const char *toilets, *canteen;  // the rooms' states on the map: open, buildable, locked
};

// GoogleTest finds this printer by argument-dependent lookup, so it stays in the namespace of
// Expected. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// PlayThrough already is a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FixtureSaves : public PlayThrough, public ::testing::WithParamInterface<Expected> {};

TEST_P(FixtureSaves, LoadAsARealPlayersSaveWouldRepairsNothingAndStartsNoLesson) {
    const Expected e = GetParam();
    bool ok = false;
    // Read straight from the file, before the game loads it, so the comparison has a copy that no
    // set-up has touched.
    auto written = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>(playthrough::FixtureSave(e.name).string(), ok);
    ASSERT_TRUE(ok && written) << e.name;
    LoadFixture(e.name);
    // A fatal failure inside LoadFixture returns only from that helper, so it is checked here
    // before the manager is dereferenced.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Repairable(*Vantor::PlayerDataMgr::Existing()->data, e.chapter), Repairable(*written, e.chapter))
        << "the chapter's set-up repaired " << e.name;
    EXPECT_EQ(written->curChapter, e.chapter);
    EXPECT_EQ(written->CurGameGuide, e.chapter == 1 ? 5 : 11) << "the mall's tutorial is over";
    Wait(3);  // the tutorial manager polls its queue every second
    EXPECT_FALSE(IsShown("GameGuidePanel")) << e.name << ": " << Show("GameGuidePanel");
    EXPECT_FALSE(IsShown("OfflineEarningsPanel")) << "no time away";
    EXPECT_TRUE(IsShown("MainMenuPanel")) << Panels();

    // Both sides are booleans: with four shops, shops 1 to 4 must have a level above 0 and shops 5
    // to 10 must not.
    for (int shop = 1; shop <= 10; ++shop)
        EXPECT_EQ(ShopLevel(shop) > 0, shop <= e.shops) << "shop " << shop << "\n" << Map();
    const std::string map = Map();
    // Finds the first map line holding the kind between spaces. With no such line the result is
    // empty, so the state is not found in it and the check fails.
    auto row = [&](const std::string& kind) {
        std::istringstream in(map);
        for (std::string l; std::getline(in, l);)
            if (l.find(" " + kind + " ") != std::string::npos) return l;
        return std::string();
    };
    EXPECT_NE(row("Wc").find(std::string(" ") + e.toilets + " "), std::string::npos) << map;
    EXPECT_NE(row("canteen").find(std::string(" ") + e.canteen + " "), std::string::npos) << map;
    if (e.chapter == 1 && e.shops >= 4) {
        EXPECT_NE(row("vending").find(" open "), std::string::npos) << "the corner opens with the fourth shop\n" << map;
    }
}

// Each name is both the fixture to load and the test's suffix, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayThrough, FixtureSaves,
                         ::testing::Values(Expected{"two_shops", 1, 2, "locked", "locked"},
                                           Expected{"four_shops", 1, 4, "buildable", "locked"},
                                           Expected{"seven_shops", 1, 7, "open", "locked"},
                                           Expected{"fifth_shop_affordable", 1, 4, "buildable", "locked"},
                                           Expected{"ten_shops", 1, 10, "open", "open"},
                                           Expected{"chapter2_affordable", 1, 10, "open", "open"},
                                           Expected{"chapter2_six_shops", 2, 6, "buildable", "locked"},
                                           Expected{"chapter2_eight_shops", 2, 8, "open", "buildable"},
                                           Expected{"shop_tier_due", 1, 4, "buildable", "locked"},
                                           Expected{"shop_times_unbought", 1, 3, "locked", "locked"},
                                           Expected{"battle_team", 1, 5, "buildable", "locked"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What each fixture promises to be affordable, against the game's own prices.
TEST_F(PlayThrough, TheSecondMallsSixShopsCanPayForTheToilets) {
    LoadFixture("chapter2_six_shops");
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    // Requirement and price are read from the table, so a price raised beyond the fixture's gold
    // fails here and not only in a test that tries to build.
    const auto& wc = ToiletsBasic_DataGetter::GetDataByID(1);
    EXPECT_GE(mgr->GetMallStar(2), wc.RequireLv);
    EXPECT_GE(Gold(), wc.CostGold);
}

TEST_F(PlayThrough, TheSecondMallsEightShopsCanPayForTheFoodCourt) {
    LoadFixture("chapter2_eight_shops");
    const auto& court = FoodCourt_DataGetter::GetDataByID(1);
    EXPECT_GE(Vantor::PlayerDataMgr::Existing()->GetMallStar(2), court.RequireLv);
    EXPECT_GE(Gold(), court.CostGold);
}

TEST_F(PlayThrough, FourShopsCanPayForTheToilets) {
    LoadFixture("four_shops");
    const auto& wc = ToiletsBasic_DataGetter::GetDataByID(1);
    EXPECT_GE(Vantor::PlayerDataMgr::Existing()->GetMallStar(-1), wc.RequireLv);
    EXPECT_GE(Gold(), wc.CostGold);
}

TEST_F(PlayThrough, ChapterTwoAffordableMeetsTheSecondMallsPrice) {
    LoadFixture("chapter2_affordable");
    const auto& second = ChapterMap_DataGetter::GetDataByID(2);
    // The stars are counted in the first mall, while the requirement and the price belong to the
    // second.
    EXPECT_GE(Vantor::PlayerDataMgr::Existing()->GetMallStar(1), second.ChapterStarRequire);
    // UnlockedVIPCount is compared with gold: despite its name it serves as the price here.
    EXPECT_GE(Gold(), second.UnlockedVIPCount);
}

}  // namespace
