// The second mall as a player meets it: unlocked and entered by presses on the chapter map, its
// introduction followed on its overlay, its shops built and upgraded and its toilets and food
// court built by taps (fixture saves at the sixth and the eighth shop), and round trips between
// the two malls that leave both whole; its investor, tour bus and super customers tapped and paid,
// and a served super customer that shops and leaves in either mall.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/language/LanguageMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tables/AppConst.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// Lines the game writes at error level on purpose (the notch check at every mall start, the
// language loaded, the pool trim's start); every other error-level line is a fault.
bool IsStatusNote(const std::string& line) {
    for (const char* note : {"刘海屏检测：", "加载多语言成功", "开始清理池子"})
        if (line.rfind(note, 0) == 0) return true;
    return false;
}

class SecondMall : public PlayThrough {
protected:
    void SetUp() override {
        PlayThrough::SetUp();
        logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error && !IsStatusNote(text)) errors.push_back(text);
        });
    }
    // A fixture save loaded, and what its start logged set aside: the test counts what the play
    // after it logs.
    void Load(const std::string& fixture) {
        LoadFixture(fixture);
        errors.clear();
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        PlayThrough::TearDown();
    }

    static std::string Scene() { return engine::World::Get().ActiveScene()->name(); }

    // After a press that changes malls: the loading scene, then the mall's set-up.
    void WaitForMall(int chapter) {
        const std::string want = "Chapter_" + std::to_string(chapter);
        for (int i = 0; i < 120 && Scene() != want; ++i) Wait(0.5);
        ASSERT_EQ(Scene(), want) << Status();
        Wait(3);
    }

    // The chapter map from the HUD (a new card in front of it tapped away first); the press on
    // mall N's enter button.
    void EnterByMap(int chapter) {
        TapAwayCards();
        Press("MainMenuPanel", "Map_btn");
        ASSERT_TRUE(IsShown("ChapterMapPanel")) << Panels();
        Press("ChapterMapPanel", "items/mapItem" + std::to_string(chapter - 1) + "/green_Btn");
        WaitForMall(chapter);
    }

    // The welcome-back screen, when the mall brings it, collected.
    void CollectWelcomeBack() {
        if (!IsShown("OfflineEarningsPanel")) return;
        Press("OfflineEarningsPanel", "Continue_btn");
        Wait(1);
    }

    // The rows of `map` that name the mall's rooms (place, kind, state, level), without the live
    // figures after them.
    std::string Rooms() {
        std::istringstream in(Map());
        std::string out;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string place, kind;
            words >> place >> kind;
            if (kind != "ShopRoom" && kind != "Wc" && kind != "canteen" && kind != "vending") continue;
            std::string row = place + " " + kind;
            for (std::string w; words >> w && w != "customers" && w != "men" && w != "build" && w != "uses";) row += " " + w;
            out += row + "\n";
        }
        return out;
    }

    // The `map` row of a facility ("Wc", "canteen", "vending").
    std::string FacilityRow(const std::string& kind) {
        std::istringstream in(Map());
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string place, k;
            words >> place >> k;
            if (k == kind) return l;
        }
        return "";
    }

    // Who works where (`staff`: room, its id, kind, slot; without what each is doing now).
    std::string StaffRecord() {
        std::istringstream in(Staff());
        std::vector<std::string> rows;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::string room, id, kind, slot;
            words >> room >> id >> kind >> slot;
            rows.push_back(room + " " + id + " " + kind + " " + slot);
        }
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (auto& r : rows) out += r + "\n";
        return out;
    }

    void ExpectNoErrors() {
        for (const auto& e : errors) ADD_FAILURE() << "error-level line: " << e;
        errors.clear();
    }

    // The player clears what stands between them and the mall: the quest list, a new card.
    void ClearTheView() {
        for (const char* p : {"QuestPanel", "StorePanel", "AdsEventPanel_Left", "UnlockCustomerPanel"})
            if (IsShown(p) && Has(Show(p), "Close_btn")) Press(p, "Close_btn");
        TapAwayCards();
    }
    // Served super customers walking the mall, as `agents` counts them.
    int SuperCustomersShopping() {
        const std::string shown = Agents();
        const std::string key = "super customers shopping: ";
        const size_t at = shown.find(key);
        return at == std::string::npos ? -1 : std::atoi(shown.c_str() + at + key.size());
    }
    // The mall's super-customer record standing in the mall now, or none.
    static std::shared_ptr<Vantor::SceneMonsterEvent> StandingSuperCustomer() {
        if (auto* events = Vantor::PlayerDataMgr::Existing()->GetScenEventSave(-1))
            for (const auto& e : *events)
                if (e && e->eventState == EventState_Monster::ES_Show) return e;
        return nullptr;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static double Bonus(Vantor::TechType t) { return 1.0 + Vantor::PlayerDataMgr::Existing()->GetSkillBonusCount(t) / 100.0; }

    void ServeASuperCustomerAndSeeItLeave(const std::string& fixture, int chapter);
    // The (reward kind, reward value) of each tier of super customer `type` in mall `chapter`.
    static std::vector<std::pair<int, float>> TiersOf(int type, int chapter) {
        std::vector<std::pair<int, float>> out;
        auto add = [&](const auto& rows) {
            for (const auto& r : rows) out.emplace_back(r.RewardTypeFlag, r.RewardValue);
        };
        switch (type) {
            case 1: add(SuperCustomer1_DataGetter::GetArray(chapter)); break;
            case 2: add(SuperCustomer2_DataGetter::GetArray(chapter)); break;
            case 3: add(SuperCustomer3_DataGetter::GetArray(chapter)); break;
            case 4: add(SuperCustomer4_DataGetter::GetArray(chapter)); break;
            case 5: add(SuperCustomer5_DataGetter::GetArray(chapter)); break;
            case 6: add(SuperCustomer6_DataGetter::GetArray(chapter)); break;
            default: break;
        }
        return out;
    }
    void UnlockAndFollowTheIntroduction();
    // The number after `word` on a `map` row ("served 8"), or -1.
    static long long Figure(const std::string& row, const std::string& word) {
        const size_t at = row.find(" " + word + " ");
        return at == std::string::npos ? -1 : std::atoll(row.c_str() + at + word.size() + 2);
    }

    std::vector<std::string> errors;
    int logId = 0;
};

// From the fixture save just before the unlock: the second mall unlocked on the chapter map and
// entered, its introduction followed on its overlay to the end.
void SecondMall::UnlockAndFollowTheIntroduction() {
    Load("chapter2_affordable");
    ASSERT_FALSE(HasFatalFailure());
    const engine::BigInteger before = Gold();
    const auto& second = ChapterMap_DataGetter::GetDataByID(2);
    Press("MainMenuPanel", "Map_btn");
    ASSERT_TRUE(IsShown("ChapterMapPanel")) << Panels();
    const std::string map = Show("ChapterMapPanel");
    EXPECT_NE(map.find("Unlock_Btn"), std::string::npos) << map;
    Press("ChapterMapPanel", "items/mapItem1/Unlock_Btn");
    WaitForMall(2);
    ASSERT_FALSE(HasFatalFailure());
    // The first mall paid the price.
    EXPECT_EQ(Vantor::PlayerDataMgr::Existing()->GetGold(1), before - second.UnlockedVIPCount);
    ASSERT_TRUE(FollowTutorialUntil("Welcome to your second mall, by the sea!"));
    FollowTutorial();
    Wait(2);
    EXPECT_TRUE(IsShown("MainMenuPanel")) << Panels();
    EXPECT_FALSE(IsShown("GameGuidePanel")) << Show("GameGuidePanel");
}

TEST_F(SecondMall, TheMapsUnlockOpensTheSecondMallAndItsIntroductionLeadsIntoIt) {
    UnlockAndFollowTheIntroduction();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(ShopLevel(1), 1) << Map();
    ExpectNoErrors();
}

// The new owner of the second mall goes on by taps alone: the next shop's sign, once its price
// is earned, builds the shop, and customers are served in it.
TEST_F(SecondMall, AfterTheIntroductionATapOnTheNextShopsSignBuildsItAndItServesCustomers) {
    UnlockAndFollowTheIntroduction();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 90 && !Has(MapRow(2), "build sign: ready"); ++i) Wait(10);
    ASSERT_TRUE(Has(MapRow(2), "build sign: ready")) << Map();
    FollowLessonIfShown();
    ClearTheView();
    if (ShopLevel(2) == 0) Tap("WaitOpen_ShopRoom1");
    Wait(5);
    ASSERT_EQ(ShopLevel(2), 1) << Map() << Panels();
    for (int i = 0; i < 30 && Figure(MapRow(2), "served") <= 0; ++i) Wait(10);
    EXPECT_GT(Figure(MapRow(2), "served"), 0) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, AtTheSixthShopATapUpgradesTheFirstShopAndATapOnTheToiletsSignBuildsThem) {
    Load("chapter2_six_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    EXPECT_NE(FacilityRow("Wc").find("buildable"), std::string::npos) << Map();
    EXPECT_NE(FacilityRow("Wc").find("build sign: ready"), std::string::npos) << Map();
    // The first shop's panel by a tap on it; its upgrade by a press.
    const int before = ShopLevel(1);
    Tap("ShopRoom0");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    const std::string panel = Show("StoreRoomPanel");
    const double price = Amount(WidgetText(panel, "UpRoomGold_text"));
    ASSERT_GT(price, 0) << panel;
    ASSERT_LT(price, Gold().ToDouble()) << panel;
    Press("StoreRoomPanel", "UpRoom_Nbtn");
    EXPECT_EQ(ShopLevel(1), before + 1) << Map();
    Press("StoreRoomPanel", "Close_btn");
    Wait(1);
    // The toilets by a tap on their build sign.
    Tap("WaitOpen_Toilets0");
    Wait(5);
    EXPECT_NE(FacilityRow("Wc").find(" open "), std::string::npos) << Map();
    // Customers use them, and pay.
    for (int i = 0; i < 30 && Figure(FacilityRow("Wc"), "takings") <= 0; ++i) Wait(10);
    EXPECT_GT(Figure(FacilityRow("Wc"), "uses"), 0) << Map();
    EXPECT_GT(Figure(FacilityRow("Wc"), "takings"), 0) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, AtTheEighthShopATapOnTheFoodCourtsSignBuildsIt) {
    Load("chapter2_eight_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    EXPECT_NE(FacilityRow("Wc").find(" open "), std::string::npos) << Map();
    EXPECT_NE(FacilityRow("canteen").find("build sign: ready"), std::string::npos) << Map();
    Tap("WaitOpen_CanteenRoom");
    Wait(5);
    EXPECT_NE(FacilityRow("canteen").find(" open "), std::string::npos) << Map();
    // Customers eat there, and pay.
    for (int i = 0; i < 30 && Figure(FacilityRow("canteen"), "takings") <= 0; ++i) Wait(10);
    EXPECT_GT(Figure(FacilityRow("canteen"), "takings"), 0) << Map();
    ExpectNoErrors();
}

TEST_F(SecondMall, ThreeRoundTripsBetweenTheMallsKeepBothMallsGoldRoomsAndStaff) {
    Load("chapter2_eight_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    std::map<int, std::string> rooms, staff;
    std::map<int, engine::BigInteger> gold;
    rooms[2] = Rooms();
    staff[2] = StaffRecord();
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE("round trip " + std::to_string(trip));
        for (int chapter : {1, 2}) {
            const int from = 3 - chapter;
            gold[from] = mgr->GetGold(from);
            EnterByMap(chapter);
            ASSERT_FALSE(HasFatalFailure());
            CollectWelcomeBack();
            // The mall left behind kept its gold; the one entered has every room and worker it had.
            EXPECT_GE(mgr->GetGold(from), gold[from]) << "mall " << from;
            if (rooms.count(chapter)) {
                EXPECT_EQ(Rooms(), rooms[chapter]) << "mall " << chapter;
                EXPECT_EQ(StaffRecord(), staff[chapter]) << "mall " << chapter;
            } else {
                rooms[chapter] = Rooms();
                staff[chapter] = StaffRecord();
            }
            EXPECT_GE(mgr->GetGold(chapter), gold.count(chapter) ? gold[chapter] : engine::BigInteger(0)) << "mall " << chapter;
            Wait(20);  // customers come, try clothes on and leave
            ExpectNoErrors();
        }
    }
    EXPECT_EQ(Scene(), "Chapter_2");
}

// The investor and the tour bus of the second mall, by a tap on the figure and by the HUD's side
// button: each opens its own offer, not the speed-up's, at the sum the mall's revenue and the
// event's row of this mall make, and pays it.
TEST_F(SecondMall, TheInvestorAndTheBusTappedInTheSecondMallOfferTheirOwnRewardAndPayIt) {
    Load("chapter2_eight_shops");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_2");
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    const std::string speedUp = LanguageMgr::GetTranstionStr(AdsEventRight_DataGetter::GetDataByIndex(0, 2).ActivityName);
    struct Case {
        const char* tag;
        const char* button;
        int row;  // the event's row of this mall: 1 investor, 2 bus
        const char* amount;
    } cases[] = {
        {"InvestorRole", "item2_btn", 1, "RewardDesc_Text"},
        {"bus", "item3_btn", 2, "RewardGoldCount_Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto& row = AdsEventRight_DataGetter::GetDataByIndex(c.row, 2);
        const std::string figure = WaitForTappable(c.tag, 900, c.button);
        ASSERT_FALSE(figure.empty()) << Run("objects") << Show("MainMenuPanel");
        ClearTheView();
        const std::string name = LanguageMgr::GetTranstionStr(row.ActivityName);
        ASSERT_NE(name, speedUp);
        Press("MainMenuPanel", c.button);
        EXPECT_EQ(WidgetText(Show("AdsEventPanel_Left"), "Name_text"), name) << Show("AdsEventPanel_Left");
        Press("AdsEventPanel_Left", "Close_btn");
        Tap(figure);
        const std::string shown = Show("AdsEventPanel_Left");
        ASSERT_EQ(WidgetText(shown, "Name_text"), name) << shown;
        const double offered = Amount(WidgetText(shown, c.amount));
        // The investor: revenue per minute times its factor; the bus: times its bonus; each with
        // the technologies that raise it and the advert-free factor.
        double want = mgr->GetShoppingMallRevenue_NotBuff(2).ToDouble() * Bonus(Vantor::TechType::skill11);
        if (c.row == 1) want *= (row.RewardFactor.empty() ? 0 : row.RewardFactor[0]) * Bonus(Vantor::TechType::skill10);
        else want *= row.BonusGold * Bonus(Vantor::TechType::skill4);
        if (mgr->GetFreeOfAds()) want *= Const_DataGetter::Data().FreeAdReveneCoe;
        ASSERT_GT(want, 0);
        EXPECT_NEAR(offered, want, want * 0.01) << shown;
        if (c.row == 2) {
            // The bus also brings the customers of its seconds of flow, within the set bounds.
            const auto& bounds = Const_DataGetter::Data().touchAdsCustomerCount;
            int n = static_cast<int>(std::trunc(row.RewardFactor[0] / 60.0f * static_cast<float>(mgr->CalculateStudentsPerMinute(2))));
            if (bounds.size() >= 2) n = std::clamp(n, bounds[0], std::max(bounds[0], bounds[1]));
            EXPECT_TRUE(Has(WidgetText(shown, "RewardUpDesc_text"), std::to_string(n))) << n << "\n" << shown;
        }
        const double before = Gold().ToDouble();
        Run("ads complete");
        Press("AdsEventPanel_Left", "Ad_Nbtn");
        Wait(1);
        EXPECT_FALSE(IsShown("AdsEventPanel_Left")) << Panels();
        EXPECT_NEAR(Gold().ToDouble() - before, offered, offered * 0.05) << shown;
        EXPECT_FALSE(Has(Show("MainMenuPanel"), "Time_text")) << "it pays; it does not speed the mall up";
    }
    ExpectNoErrors();
}

// A super customer of mall `chapter` (fixture save `fixture`) tapped and served: its panel names a
// card of that mall and pays the reward it shows; the customer then shops through the mall and
// leaves, its figure going back to the pool it came from (no error-level line on the way).
void SecondMall::ServeASuperCustomerAndSeeItLeave(const std::string& fixture, int chapter) {
    Load(fixture);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene(), "Chapter_" + std::to_string(chapter));
    const std::string monster = WaitForTappable("Monster", 900);
    ASSERT_FALSE(monster.empty()) << Run("objects");
    ClearTheView();
    auto record = StandingSuperCustomer();
    ASSERT_TRUE(record) << "the standing super customer has its record";
    const int served = record->count;
    EXPECT_EQ(SuperCustomersShopping(), 0) << Agents();
    Tap(monster);
    ASSERT_TRUE(IsShown("SuperCustomerPanel")) << Panels();
    const std::string shown = Show("SuperCustomerPanel");
    // A card of this mall's collection.
    const std::string card = WidgetText(shown, "Hand_text");
    bool ofThisMall = false;
    for (const auto& row : PictorialBook_DataGetter::GetArray(chapter))
        ofThisMall = ofThisMall || LanguageMgr::GetTranstionStr(row.Name) == card;
    EXPECT_TRUE(ofThisMall) << card << "\n" << shown;
    ASSERT_EQ(record->RewardType, 1) << "a first super customer pays gold";
    const double reward = Amount(WidgetText(shown, "Item2Prower_Text"));
    EXPECT_NEAR(reward, record->Reward_new.ToDouble(), record->Reward_new.ToDouble() * 0.01) << shown;
    ASSERT_TRUE(Has(shown, "GreenBtn_Nbtn") && Has(shown, "(interactable, green)")) << shown;
    auto* events = Vantor::PlayerDataMgr::Existing()->GetScenEventSave(-1);
    ASSERT_TRUE(events);
    std::vector<std::pair<EventState_Monster, engine::BigInteger>> was;
    for (const auto& e : *events) was.emplace_back(e->eventState, e->Reward_new);
    const double before = Gold().ToDouble();
    Press("SuperCustomerPanel", "GreenBtn_Nbtn");
    EXPECT_FALSE(IsShown("SuperCustomerPanel")) << Panels();
    EXPECT_GE(Gold().ToDouble() - before, reward) << shown;
    EXPECT_EQ(record->count, served + 1) << "the service is counted";
    // The next super customer is armed with a reward of a tier of its kind in this mall's
    // tables: the mall's revenue per minute times the tier's value in gold, or the value in gems.
    int armed = 0;
    const double revenue = Vantor::PlayerDataMgr::Existing()->GetShoppingMallRevenue_NotBuff(chapter).ToDouble();
    for (size_t i = 0; i < events->size(); ++i) {
        const auto& e = (*events)[i];
        if (e->eventState != EventState_Monster::ES_prepare || (was[i].first == e->eventState && was[i].second == e->Reward_new)) continue;
        ++armed;
        bool fromATier = false;
        for (const auto& [flag, value] : TiersOf(static_cast<int>(i) + 1, chapter)) {
            if (flag != e->RewardType) continue;
            const double want = flag == 1 ? revenue * value : std::trunc(value);
            fromATier = fromATier || std::fabs(e->Reward_new.ToDouble() - want) <= want * 0.01;
        }
        EXPECT_TRUE(fromATier) << "monster " << i + 1 << " reward " << e->Reward_new.ToDouble() << " type " << e->RewardType;
    }
    EXPECT_EQ(armed, 1) << "one next super customer";
    Wait(1);
    EXPECT_EQ(SuperCustomersShopping(), 1) << Agents();
    // It shops its way through the mall and goes.
    for (int i = 0; i < 180 && SuperCustomersShopping() > 0; ++i) Wait(10);
    EXPECT_EQ(SuperCustomersShopping(), 0) << "it left the mall\n" << Agents();
    ExpectNoErrors();
}

TEST_F(SecondMall, ASuperCustomerServedInTheFirstMallPaysShopsAndLeavesWithoutAPoolError) {
    ServeASuperCustomerAndSeeItLeave("ten_shops", 1);
}

TEST_F(SecondMall, ASuperCustomerServedInTheSecondMallPaysShopsAndLeavesWithoutAPoolError) {
    ServeASuperCustomerAndSeeItLeave("chapter2_eight_shops", 2);
}

}  // namespace
