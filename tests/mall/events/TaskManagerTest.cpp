/*
 * Drives the quest manager through small quest tables written as JSON sheets and checks the state,
 * progress, sounds and screen calls that come out. Most tests follow one path: UseQuests writes
 * and loads the rows, StartQuest points the mall's quest save at one of them, the test changes the
 * mall's records, and simulated time lets the periodic check move the quest from in progress to
 * claimable. The manager and the test share that save, so progress is read from it directly.
 * Loading the rows has to come before starting a quest. The last test plays the shipped sheets the
 * same way, quest after quest.
 */
#include "tests/support/TestPaths.h"
#include "player/TipsMgr.h"
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/world/Audio.h"
#include "framework/audio/AudioMgr.h"
#include "framework/pool/PoolMgr.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::TaskManager;
using Vantor::TaskState;

namespace {

// Builds one row of the quest sheet as JSON text. The keys are pasted in unquoted, so the caller
// passes a complete JSON array such as "[1, 2]", while the target becomes a one-element array: 5
// turns into [5]. Rewards are fixed at 10 gold and nothing else.
std::string QuestRow(int id, int category, const std::string& keys, long long target) {
    return R"({"MissionID": )" + std::to_string(id) + R"(, "TaskDesc": "q", "GoldReward": 10, "GemReward": 0, "BullionReward": 0, "CategoryID": )" +
           std::to_string(category) + R"(, "ConditionKey": )" + keys + R"(, "ConditionValue": [)" + std::to_string(target) + "]}";
}

// Fixture for a mall with its own quest table. It adds the sound set-up and short ways to load
// quests, start one, and reach the current save and rooms.
class QuestTest : public events_test::EventsTest {
public:
    void SetUp() override {
        events_test::EventsTest::SetUp();
        // The sound a finished quest plays (TipsMgr.Taskfinish), heard by the effects' player.
        AudioMgr* audio = AudioMgr::Inst();
        audio->Init();
        // The key and the clip name are both "task"; FinishSounds counts play records by that clip
        // name, so renaming it here alone would make the count stay at 0.
        audio->allMusicDictionary["task"] = std::make_shared<engine::AudioClip>(engine::AudioClip{"task", 1});
    }
    // How often the quest-finished sound has played.
    static long FinishSounds() {
        engine::AudioSource* fx = AudioMgr::Inst()->defaultEffectAudioSource.get();
        // With no effects player the result is -1, which keeps "nothing to listen to" apart from
        // "played 0 times". Tests compare two readings rather than rely on the absolute number.
        if (!fx) return -1;
        return std::count_if(fx->records.begin(), fx->records.end(), [](const engine::AudioPlayRecord& r) { return r.clip == "task"; });
    }
    // Replaces the whole quest table and gives the mall a blank quest save. The sheet must be
    // written before the reload, and the new save keeps progress on an earlier table from leaking
    // into the new one.
    void UseQuests(const std::vector<std::string>& rows) {
        std::string json = "[";
        // The comma goes before each row but the first, so one row gives [a] and two give [a,b].
        for (size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        WriteSheet("Quest_1", json + "]");
        ReloadTables();
        Mall()->taskSave = std::make_shared<Vantor::TaskDataSave>(1);
    }
    TaskManager* Quests() { return TaskManager::Inst(); }
    std::shared_ptr<Vantor::TaskDataSave> Task() { return Mgr()->GetTaskData(-1); }
    // Puts the save on the given quest first and then lets the manager initialise from it; the id
    // must be one of the rows loaded by UseQuests.
    void StartQuest(int id) {
        Task()->Init(id);
        Quests()->OnInit();
    }
    // Rooms are numbered from 1 while the list starts at 0, so Room(1) is entry 0. There is no
    // range check: the room must already be built.
    Vantor::ClassRoomSave& Room(int n) { return *Mall()->classRoomSave[static_cast<size_t>(n - 1)]; }
};

}  // namespace

// Every category completes from its own condition and writes the progress the panel shows;
// before the condition holds it stays in progress.
TEST_F(QuestTest, EachCategoryCompletesFromItsCondition) {
    // The star target is set relative to what the mall already has, so that quest cannot be
    // fulfilled before its own step raises the stars.
    const int stars = Mgr()->GetMallStar(-1);
    // One category's quest: its keys and target, the change that fulfils it, and the progress
    // expected afterwards.
    struct Case {
        int category;
        std::string keys;
        long long target;
        std::function<void(QuestTest&)> meet;
        long long progress;
    };
    // The order matters, because all cases run in one mall. Category 12 creates the toilet that 13
    // to 15 change, and 16 creates the canteen that 17 to 19 change. Where levels are counted,
    // only the run from the front counts: {2, 0, 3} gives 1 and {1, 1, 0, 4} gives 2, since the
    // first 0 ends it.
    const std::vector<Case> cases = {
        {1, "[2]", 1, [](QuestTest& t) { t.Mall()->classRoomSave.push_back(std::make_shared<Vantor::ClassRoomSave>(2)); }, 1},
        {2, "[1]", 5, [](QuestTest& t) { t.Room(1).roomLevel = 5; }, 5},
        {3, "[0]", 3, [](QuestTest& t) { t.Mgr()->GetCustomerFlowSave(-1)->lv = 3; }, 3},
        {4, "[1, 2]", 2, [](QuestTest& t) { t.Room(1).salesLv = {1, 1}; }, 2},
        {5, "[1, 1, 2]", 3, [](QuestTest& t) { t.Room(1).cashierLv = {1, 3}; }, 3},
        {6, "[0]", stars + 5, [stars](QuestTest& t) { t.Mall()->mallStar = stars + 5; }, stars + 5},
        {8, "[0]", 2, [](QuestTest& t) { t.Mgr()->GetParkingLotSave(-1)->Lv1F = 2; }, 2},
        {12, "[1]", 1,
         [](QuestTest& t) {
             // Having the toilet is enough for this category. The levels {0, 5} prepare the next
             // one: its run from the front is 0 because the first entry is 0, so quest 13 is still
             // in progress when it starts.
             t.Mall()->toiletSave = std::make_shared<Vantor::ToiletSave>(1);
             t.Mall()->toiletSave->Level = {0, 5};
         },
         1},
        {13, "[1]", 1, [](QuestTest& t) { t.Mall()->toiletSave->Level = {2, 0, 3}; }, 1},
        {14, "[1]", 4, [](QuestTest& t) { t.Mall()->toiletSave->CurSitCount = 4; }, 4},
        {15, "[1]", 3, [](QuestTest& t) { t.Mall()->toiletSave->TimeLevel = 3; }, 3},
        {16, "[1]", 1, [](QuestTest& t) { t.Mall()->canteenSave = std::make_shared<Vantor::CanteenSave>(1); }, 1},
        {17, "[1]", 2, [](QuestTest& t) { t.Mall()->canteenSave->Level = {1, 1, 0, 4}; }, 2},
        {18, "[1]", 6, [](QuestTest& t) { t.Mall()->canteenSave->CurSitCount = 6; }, 6},
        {19, "[1]", 2, [](QuestTest& t) { t.Mall()->canteenSave->TimeLevel = 2; }, 2},
        {20, "[1]", 3, [](QuestTest& t) { t.Room(1).customersLv = 3; }, 3},
        {21, "[1]", 4, [](QuestTest& t) { t.Room(1).CurTimeLv = 4; }, 4},
    };
    std::vector<std::string> rows;
    // The category doubles as the quest id, which is why the loop below can start a quest by its
    // category.
    for (const auto& c : cases) rows.push_back(QuestRow(c.category, c.category, c.keys, c.target));
    UseQuests(rows);
    // Puts room 1 below the targets of the cases that use it, for example level 1 against 5, one
    // cashier where the second is asked for, and no sales staff where two are. Without this the
    // first check could complete a quest before its condition is met on purpose.
    Room(1).CurTimeLv = 1;
    Room(1).customersLv = 1;
    Room(1).roomLevel = 1;
    Room(1).cashierLv = {1};
    Room(1).salesLv = {};
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        StartQuest(c.category);
        // One simulated second is longer than the 0.75 s check interval, so a check has run and
        // found the condition unmet.
        Frames(1);
        EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
        c.meet(*this);
        // Clearing the calls and noting the sound count here limits the expectations below to this
        // one completion: exactly one sound and one tip.
        StandInCalls::Reset();
        const long sounds = FinishSounds();
        Frames(1);
        EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
        EXPECT_EQ(Task()->completionNum, engine::BigInteger(static_cast<long>(c.progress)));
        EXPECT_EQ(FinishSounds() - sounds, 1);
        EXPECT_EQ(StandInCalls::Count("MainMenuPanel.ShowTaskTips"), 1u);
    }
}

// A room number beyond the built rooms never passes; category 5 then shows 0, the others keep
// their progress. Live-room categories never complete.
TEST_F(QuestTest, MissingRoomsAndLiveRoomsNeverPass) {
    // Four of these rows have target 0, which any progress would satisfy by number alone. That
    // they still do not complete shows that the missing room or toilet, or the category itself,
    // holds them back.
    UseQuests({QuestRow(1, 2, "[3]", 1), QuestRow(2, 5, "[3, 1, 1]", 0), QuestRow(3, 9, "[1]", 0),
               QuestRow(4, 11, "[1]", 0), QuestRow(5, 13, "[1]", 0)});
    StartQuest(1);
    // The 7 is a marker: if it survives the check, the category left the progress alone; if it
    // turns into 0, the check wrote it.
    Task()->completionNum = 7;
    Frames(1);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(7));
    StartQuest(2);
    // Same marker, other outcome: category 5 overwrites it with 0 when the room is missing.
    Task()->completionNum = 7;
    Frames(1);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(0));
    for (int id : {3, 4}) {
        StartQuest(id);
        Frames(1);
        EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being)) << id;
    }
    // Toilet levels without a toilet: progress 0, never done.
    StartQuest(5);
    Task()->completionNum = 3;
    Frames(1);
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(0));
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
}

// The check runs in the first frame in which the accumulated time exceeds 0.75 s.
TEST_F(QuestTest, PeriodicCheckEveryThreeQuartersOfASecond) {
    // Both quests are fulfilled from the start, so time alone decides when they turn claimable.
    UseQuests({QuestRow(1, 2, "[1]", 1), QuestRow(2, 2, "[1]", 1)});
    StartQuest(1);
    // 0.25 is exact in binary, so three frames add up to exactly 0.75 with no rounding. That tests
    // the strict comparison: equal is not enough, and the fourth frame, at 1.0, triggers the
    // check.
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));  // 0.75 s: not yet
    Frame(0.25f);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
    // The timer goes back to 0 and does not carry over the 0.25 s excess. With a carry-over the
    // second quest would be checked one frame sooner than expected below.
    EXPECT_FLOAT_EQ(Quests()->checkTime, 0);
    // The count starts again from 0.
    StartQuest(2);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    Frame(0.25f);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
}

// Quests from id 1000 on wait for the quest panel, which runs the check once when it opens.
TEST_F(QuestTest, HighQuestIdsAreCheckedOnlyByThePanel) {
    // Apart from its id this is the same fulfilled quest as in the timing test, so only the id of
    // 1000 can keep it in progress.
    UseQuests({QuestRow(1000, 2, "[1]", 1)});
    StartQuest(1000);
    Frames(3);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    // The quest panel is a real screen now: a created panel (here a recording double) hears
    // each check while it counts as open.
    struct CreatedQuestPanel : IScreens, IQuestPanel {
        // Counts the refreshes the manager asks for; one check must cause exactly one.
        int refreshes = 0;
        void ShowUI(const std::string&, UIDataPtr) override {}
        void HideUI(const std::string&) override {}
        bool CheckUIisShow(const std::string& p) override { return p == "QuestPanel"; }
        bool Exists(const std::string& p) override { return p == "QuestPanel"; }
        void InitBtn() override { ++refreshes; }
    } panel;
    // Both roles are needed: the screens answer whether the panel is there and open, and the panel
    // itself receives the refresh.
    Vantor::Served<IScreens>::Install(&panel);
    Vantor::Served<IQuestPanel>::Install(&panel);
    // With this flag set, the check no longer passes over ids from 1000 on.
    Quests()->TaskPanelIsOpen = true;
    Quests()->CheckTask();
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
    EXPECT_EQ(panel.refreshes, 1);
    // The double is a local variable, so both registrations are removed before it goes out of
    // scope; otherwise later calls would reach a destroyed object.
    Vantor::Served<IScreens>::Install(nullptr);
    Vantor::Served<IQuestPanel>::Install(nullptr);
}

// Gold earned while a gold quest is active counts exactly; spending does not lower it; other
// kinds and other categories are ignored.
TEST_F(QuestTest, GoldQuestCountsGoldBookedWhileActive) {
    UseQuests({QuestRow(1, 2, "[1]", 99), QuestRow(2, 7, "[0]", 80)});
    StartQuest(1);
    // The amount is booked while a room quest is active, so these 500 must not show up in the
    // progress of either quest.
    Mgr()->SetGold(engine::BigInteger(500), false, -1);  // before the gold quest
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(0));
    Task()->state = 0;
    StartQuest(2);
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(0));
    Mgr()->SetGold(engine::BigInteger(50), false, -1);
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(50));
    // Neither booking may move the progress from 50: the first is spending, and the second reports
    // 1000 for another category, which would be far beyond the target of 80.
    Mgr()->SetGold(engine::BigInteger(-40), false, -1);
    Quests()->AddCompletionNum(TaskType::parkingLot, engine::BigInteger(1000));
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(50));
    Frames(1);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    // 50 + 30 reaches the target of 80 exactly, so equality completes the quest.
    Mgr()->SetGold(engine::BigInteger(30), false, -1);
    Frames(1);
    EXPECT_EQ(Task()->completionNum, engine::BigInteger(80));
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
}

// Claiming walks the whole chain: an already-fulfilled next quest turns claimable at once, the
// last row is played and completes, and then the chain stays over without more checks.
TEST_F(QuestTest, ChainRunsToItsLastQuestAndEnds) {
    // Quest 2 is already fulfilled when its turn comes, while quest 3 asks for time level 9 and
    // has to be worked for. The chain thus shows both ways a claim can continue.
    UseQuests({QuestRow(1, 2, "[1]", 1), QuestRow(2, 20, "[1]", 1), QuestRow(3, 21, "[1]", 9)});
    StartQuest(1);
    Frames(1);
    ASSERT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
    // What the quest panel's claim does.
    auto claim = [&] {
        Mgr()->GoToNextTask(-1);
        // The explicit check judges the new quest at once. No frame runs between claim() and the
        // expectations after it, so without this call quest 2 would still be in progress there.
        Quests()->CheckTask();
    };
    claim();
    EXPECT_EQ(Task()->id, 2);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));  // customersLv 1 >= 1 already
    claim();
    EXPECT_EQ(Task()->id, 3);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
    Room(1).CurTimeLv = 9;
    Frames(1);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));  // the last quest completes
    // There is no row after quest 3, so this claim ends the chain instead of moving to another id.
    claim();
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_Over));
    engine::LogCapture log;
    StandInCalls::Reset();
    const long sounds = FinishSounds();
    // Five seconds leave room for several periodic checks; none may change the state, play the
    // sound or look up an id that is not in the table.
    Frames(5);
    EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_Over));
    EXPECT_EQ(FinishSounds(), sounds);
    EXPECT_EQ(log.Count("找不到ID"), 0u);
}

// A category outside 1..21 is reported and never completes (no check past the list).
TEST_F(QuestTest, UnknownCategoryIsLoggedNotRun) {
    // One category above the range and one below it. The target of 0 would be met by any progress,
    // so only the range test keeps them from completing.
    UseQuests({QuestRow(1, 99, "[1]", 0), QuestRow(2, 0, "[1]", 0)});
    for (int id : {1, 2}) {
        StartQuest(id);
        engine::LogCapture log;
        Frames(1);
        EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_being));
        // At least one report is asked for, not an exact number, so the test does not depend on
        // how many checks fit into the second.
        EXPECT_GE(log.Count("任务类型超出范围"), 1u);
    }
}

// The go-to marker goes to the quest's place and the camera follows; one marker at a time.
TEST_F(QuestTest, GoToMarkerAndCamera) {
    WriteTemplate("ToComplete");
    UseQuests({QuestRow(1, 2, "[2]", 50), QuestRow(2, 6, "[0]", 9999), QuestRow(3, 10, "[0]", 1)});
    engine::GameObject* anchor = engine::GameObject::Create("waitopen");
    anchor->transform()->setPosition({5, 0, 7});
    struct Scene : StandInMall {
        int askedIndex = -1;
        engine::Transform* anchor = nullptr;
        // Returns the same anchor for whatever index is asked and notes that index for the test.
        engine::Transform* ShopRoomWaitOpen(int index) override {
            askedIndex = index;
            return anchor;
        }
    } scene;
    scene.anchor = anchor->transform();
    Vantor::Served<IMallScene>::Install(&scene);
    int& askedIndex = scene.askedIndex;
    StartQuest(1);
    Quests()->ToComplete();
    engine::Transform* marker = Quests()->toCompleteMarker.get();
    ASSERT_NE(marker, nullptr);
    // The quest names room 2, and the scene is asked for index 1: the manager converts from
    // numbers starting at 1 to indexes starting at 0.
    EXPECT_EQ(askedIndex, 1);
    EXPECT_NEAR(engine::Vector3::Distance(marker->position(), {5, 0, 7}), 0, 1e-4);
    EXPECT_NEAR(marker->eulerAngles().x, 40, 1e-2);
    EXPECT_NEAR(marker->eulerAngles().y, 136, 1e-2);
    EXPECT_EQ(StandInCalls::Last("CameraExcursion"), "CameraExcursion.UpdateChangeCamPos 0 1");

    StartQuest(2);
    StandInCalls::Reset();
    Quests()->ToComplete();
    // A star quest has no spot in the mall to point at. Its marker is put at height -100 and the
    // camera is left where it is.
    EXPECT_NEAR(Quests()->toCompleteMarker->position().y, -100, 1e-4);
    EXPECT_EQ(StandInCalls::Count("CameraExcursion"), 0u);
    // The earlier marker went back to the pool.
    EXPECT_EQ(Vantor::PoolMgr::Inst()->FindPool("ToComplete")->spwanedList.size(), 1u);

    StartQuest(3);
    Quests()->ToComplete();
    // The calls were last cleared before quest 2, so this covers both quests: neither moves the
    // camera.
    EXPECT_EQ(StandInCalls::Count("CameraExcursion"), 0u);
}

// The hint state is what the panel manager reads and clears.
TEST_F(QuestTest, HintStateBehindThePanelManagersHooks) {
    UseQuests({QuestRow(1, 2, "[1]", 50)});
    Quests();
    // The hint is cleared when the player follows another way (the tips facade's hide).
    TaskManager::taskTipsType = TaskType::UpShoopRoom;
    TaskManager::taskTipsByteStr = "StoreRoomPanel";
    // Hiding the tip through the facade must reach the manager's static hint, which is shared
    // state and not tied to one quest.
    Vantor::TipsMgr::Inst()->HideTaskTipsUi();
    EXPECT_EQ(TaskManager::taskTipsType, TaskType::None);

    // The go-to button's hint by category.
    const std::pair<TaskType, const char*> hints[] = {
        {TaskType::upWorker, "StoreRoomPanel"},      {TaskType::addRoomTime, "StoreRoomPanel"},
        {TaskType::UpCustomerFlow, "ParkingLotPanel"}, {TaskType::parkingLot, "ParkingLotPanel"},
        {TaskType::wcTime, "ToiletsPanel"},          {TaskType::canteen_prob, "FoodCourtPanel"},
    };
    // Each call replaces the hint of the one before, so the last entry's panel name is what
    // remains after the loop.
    for (const auto& [category, panel] : hints) {
        TaskManager::SetTaskTipsFor(category);
        EXPECT_EQ(TaskManager::taskTipsType, category);
        EXPECT_EQ(TaskManager::taskTipsByteStr, panel);
    }
    // A category with no hint resets only the type. The name checked below is a leftover of the
    // loop's last entry, so whether a hint is active must be read from the type, and reordering
    // the list changes the expected name.
    TaskManager::SetTaskTipsFor(TaskType::mallStar);
    EXPECT_EQ(TaskManager::taskTipsType, TaskType::None);
    EXPECT_EQ(TaskManager::taskTipsByteStr, "FoodCourtPanel");  // the name is left
}

// The shipped quest chains of both malls can be played to their end: each quest completes once
// the mall reaches exactly its target, and claiming the last one closes the chain.
TEST_F(QuestTest, ShippedChainsArePlayableToTheEnd) {
    for (const std::string sheet : {"Quest_1", "Quest_2"}) {
        SCOPED_TRACE(sheet);
        std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/tables/" + sheet + ".json");
        ASSERT_TRUE(in) << "shipped sheet missing";
        const std::string json((std::istreambuf_iterator<char>(in)), {});
        // Both chains play in the test's mall, each on a fresh save.
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        // Fresh player data removes the rooms, levels and stars gained while playing the previous
        // sheet, which could otherwise fulfil quests in advance.
        Mgr()->data->Init();
        // Either sheet is stored under the name Quest_1, because that is the one the test's mall
        // reads.
        WriteSheet("Quest_1", json);
        ReloadTables();
        Mall()->taskSave = std::make_shared<Vantor::TaskDataSave>(1);
        // The manager still holds the save of the previous round; dropping it before OnInit makes
        // it start from the new one.
        Quests()->taskSave = nullptr;
        Quests()->OnInit();
        const int rows = Quest_DataGetter::GetArrayLenth();
        ASSERT_GT(rows, 0);

        // Raises a level to the target and leaves a higher one alone: 5 with target 3 stays 5.
        // Targets are narrowed to 32 bits and must fit.
        auto raise = [](int32_t& field, int64_t target) { field = std::max<int32_t>(field, static_cast<int32_t>(target)); };
        auto room = [](int number) -> Vantor::ClassRoomSave& {
            // Builds rooms one by one until the wanted number exists, so with one room a request
            // for 3 adds 2 and then 3. Numbers start at 1.
            while (static_cast<int>(Mall()->classRoomSave.size()) < number)
                Mall()->classRoomSave.push_back(
                    std::make_shared<Vantor::ClassRoomSave>(static_cast<int>(Mall()->classRoomSave.size()) + 1));
            return *Mall()->classRoomSave[static_cast<size_t>(number - 1)];
        };
        // Brings the mall to the quest's target, never lowering what earlier quests reached.
        auto meet = [&](const Quest_PropertyBase& q) {
            // A key the row does not have reads as 0, so short key lists are never read past their
            // end.
            const auto key = [&q](size_t i) { return i < q.ConditionKey.size() ? q.ConditionKey[i] : 0; };
            const int64_t target = q.ConditionValue.empty() ? 0 : q.ConditionValue[0];
            auto& mall = *Mall();
            // The second key picks the staff list: 2 means sales staff, anything else the
            // cashiers.
            auto staff = [&](Vantor::ClassRoomSave& r) -> std::vector<int32_t>& { return key(1) == 2 ? r.salesLv : r.cashierLv; };
            auto toilet = [&] {
                if (!mall.toiletSave) mall.toiletSave = std::make_shared<Vantor::ToiletSave>(1);
                return mall.toiletSave;
            };
            auto canteen = [&] {
                if (!mall.canteenSave) mall.canteenSave = std::make_shared<Vantor::CanteenSave>(1);
                return mall.canteenSave;
            };
            // Lifts the first entries to at least 1, as many as the target says: {2, 0} with
            // target 3 becomes {2, 1, 1}. Filling from the front matters because progress stops
            // counting at the first 0.
            auto leading = [&](std::vector<int32_t>& levels) {
                if (static_cast<int64_t>(levels.size()) < target) levels.resize(static_cast<size_t>(target), 0);
                for (int64_t i = 0; i < target; ++i) levels[static_cast<size_t>(i)] = std::max(levels[static_cast<size_t>(i)], 1);
            };
            switch (q.CategoryID) {
                case 1: room(key(0)); break;
                case 2: raise(room(key(0)).roomLevel, target); break;
                case 3: raise(Mgr()->GetCustomerFlowSave(-1)->lv, target); break;
                case 4: {
                    // This category counts staff, so the list only has to be long enough; added
                    // members start at level 1.
                    auto& list = staff(room(key(0)));
                    if (static_cast<int64_t>(list.size()) < target) list.resize(static_cast<size_t>(target), 1);
                    break;
                }
                case 5: {
                    // The third key is a staff position counted from 1. For keys [1, 1, 2] and
                    // target 3, cashiers {1} first grow to {1, 1} and then become {1, 3}.
                    auto& list = staff(room(key(0)));
                    if (static_cast<int>(list.size()) < key(2)) list.resize(static_cast<size_t>(key(2)), 1);
                    raise(list[static_cast<size_t>(key(2) - 1)], target);
                    break;
                }
                case 6: raise(mall.mallStar, target); break;
                // Only gold booked while the quest is active counts, so the full target is earned
                // now, whatever the mall already owns.
                case 7: Mgr()->SetGold(engine::BigInteger(static_cast<long>(target)), false, -1); break;
                case 8: raise(Mgr()->GetParkingLotSave(-1)->Lv1F, target); break;
                case 12: toilet(); break;
                case 13: leading(toilet()->Level); break;
                case 14: raise(toilet()->CurSitCount, target); break;
                case 15: raise(toilet()->TimeLevel, target); break;
                case 16: canteen(); break;
                case 17: leading(canteen()->Level); break;
                case 18: raise(canteen()->CurSitCount, target); break;
                case 19: raise(canteen()->TimeLevel, target); break;
                case 20: raise(room(key(0)).customersLv, target); break;
                case 21: raise(room(key(0)).CurTimeLv, target); break;
                // Categories without a way to be fulfilled, such as the live-room ones, would
                // block a shipped chain for good, so meeting one is reported as a failure.
                default: ADD_FAILURE() << "quest " << q.MissionID << " has category " << q.CategoryID << ", which cannot complete"; break;
            }
        };

        int played = 0;
        // The second condition stops a chain that never ends, for instance one that loops back;
        // the count then exceeds the rows and the comparison after the loop fails.
        while (Task()->state != static_cast<int>(TaskState::E_Over) && played <= rows) {
            const auto& q = Quest_DataGetter::GetDataByID(Task()->id, -1);
            SCOPED_TRACE("quest " + std::to_string(q.MissionID) + " category " + std::to_string(q.CategoryID));
            // Makes sure the lookup returned the row of the current quest before its keys are used
            // to change the mall.
            ASSERT_EQ(q.MissionID, Task()->id);
            // After a claim the next quest may already be claimable thanks to earlier progress;
            // then there is nothing to bring about and no time has to pass.
            if (Task()->state == static_cast<int>(TaskState::E_being)) {
                meet(q);
                Frames(1);
            }
            ASSERT_EQ(Task()->state, static_cast<int>(TaskState::E_UnReceive));
            ++played;
            Mgr()->GoToNextTask(-1);  // the quest panel's claim
            // Checks the quest just moved to, or finds the chain over after the last row, so the
            // loop condition sees an up-to-date state.
            Quests()->CheckTask();
        }
        // Equal counts show that no row was skipped or played twice on the way to the end.
        EXPECT_EQ(played, rows);
        EXPECT_EQ(Task()->state, static_cast<int>(TaskState::E_Over));
    }
}
