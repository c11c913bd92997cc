/*
 * Boots the whole game inside the test process and plays it through console command lines. Boot
 * builds a GameApp on a private save folder and a Console on top of it; Run and TryRun pass each
 * line to that console, and the readers (IsShown, MapRow, Gold, WidgetText) pick their values out
 * of the text it answers. Follow closes the loop: it reads the overlay, derives one command, runs
 * it and reads again. The console lives in a file-level pointer beside the fixture's app, and it
 * must be destroyed before the app it refers to.
 */
#include "tests/playthrough/PlayThrough.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "framework/helpers/StringNameMgr.h"
#include "tests/playthrough/Constants.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestPaths.h"

namespace playthrough {

namespace fs = std::filesystem;

namespace {

// The console of the running game; one per game, since its commands hold it.
std::unique_ptr<Console> console;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The text between `from` and the next `to` after it on `line`, or "".
std::string Between(const std::string& line, const std::string& from, const std::string& to) {
    // A missing `to` is no failure: the rest of the line is returned. Follow relies on this for a
    // hand whose note ends after the command, with no "(or press" behind it.
    const size_t a = line.find(from);
    if (a == std::string::npos) return "";
    const size_t b = a + from.size();
    const size_t e = line.find(to, b);
    return line.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

}  // namespace

fs::path FixtureSave(const std::string& name) {
    return fs::path(IDLEMALL_BINARY_DIR) / "playthrough" / "fixtures" / name / "PlayerData.data";
}

void PlayThrough::SetUp() {
    test_support::ResetProcessState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run at the same time out of each
    // other's saves.
    save = fs::temp_directory_path() /
           ("idlemall-play-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(save);
    fs::create_directories(save);
}

// The order matters: the console refers to the app, so it goes first; the app saves as it is
// destroyed, so the folder is removed last.
void PlayThrough::TearDown() {
    console.reset();
    app.reset();
    test_support::ResetProcessState();
    fs::remove_all(save);
}

void PlayThrough::Boot() {
    CommandLine cl;
    cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
    cl.saveDir = save.string();
    cl.seed = 5;
    // A player who keeps touching the screen: long waits for gold do not bring the hang-up screen.
    cl.awake = true;
    cl.noAnalytics = true;
    app = std::make_unique<GameApp>(cl);
    console = std::make_unique<Console>(*app);
    std::string error;
    ASSERT_TRUE(app->Boot(error)) << error;
    // The loading screen, then the mall's set-up and its first moments.
    for (int i = 0; i < 60 && engine::World::Get().ActiveScene()->name().rfind("Chapter_", 0) != 0; ++i) app->RunFor(0.5);
    // The loop above gives up after 60 half-second steps, 30 seconds of game time, so the scene is
    // checked again here. A fatal failure leaves only Boot: the calling test runs on unless it
    // checks for failure itself.
    ASSERT_EQ(engine::World::Get().ActiveScene()->name().rfind("Chapter_", 0), 0u) << Status();
    Wait(3);
}

// Nothing but the empty folder from SetUp makes the game new, so this must be the first start in a
// test.
void PlayThrough::NewGame() { Boot(); }

void PlayThrough::LoadFixture(const std::string& name) {
    const fs::path from = FixtureSave(name);
    ASSERT_TRUE(fs::exists(from)) << from << " is missing: the build writes it from tests/playthrough/fixtures/" << name << ".yaml";
    fs::copy_file(from, save / "PlayerData.data", fs::copy_options::overwrite_existing);
    // Set before Boot, so that the starting game already reads the save's own time and counts no
    // hours away.
    engine::Clock::Set(FixtureClock());
    Boot();
}

void PlayThrough::Restart(double awaySeconds) {
    // Read before the app goes and the process state is reset, then put back with the absence
    // added: 3600 starts the next game one hour after this moment. The save folder is left alone,
    // so Boot finds what the quit wrote.
    const engine::DateTime quit = engine::Clock::Now();
    console.reset();
    app.reset();  // quits as a phone does: focus lost, saved
    test_support::ResetProcessState();
    engine::Clock::Set(quit.AddSeconds(awaySeconds));
    Boot();
}

// A command the console refuses only returns false, but "open" and "build" fail the test even
// here, before the console sees them.
bool PlayThrough::TryRun(const std::string& line, std::string& answer) {
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    // What a player cannot do.
    if (cmd == "open" || cmd == "build") {
        answer = "'" + cmd + "' is not a player's action";
        ADD_FAILURE() << line << ": " << answer;
        return false;
    }
    bool ok = true;
    console->Execute(line, answer, ok);
    return ok;
}

std::string PlayThrough::Run(const std::string& line) {
    std::string answer;
    if (!TryRun(line, answer)) ADD_FAILURE() << line << " failed: " << answer;
    return answer;
}

std::string PlayThrough::Hold(const std::string& panel, const std::string& widget, double seconds) {
    std::ostringstream s;
    s << "hold " << panel << " " << widget << " " << seconds;
    return Run(s.str());
}

void PlayThrough::Wait(double seconds) {
    std::ostringstream s;
    s << "wait " << seconds;
    Run(s.str());
}

void PlayThrough::Background(double seconds) {
    std::ostringstream s;
    s << "background " << seconds;
    Run(s.str());
}

// Compares whole words, so "StorePanel" is not found in a line that only names
// "StorePanel_GetGoods".
bool PlayThrough::IsShown(const std::string& panel) {
    for (const auto& p : Lines(Panels()))
        for (std::istringstream words(p); !words.eof();) {
            std::string w;
            words >> w;
            if (w == panel) return true;
        }
    return false;
}

// The first two words of a row are its place and its kind. Shops count from 1, so shop 1 is the
// row at kConsoleFirstShop and shop 4 the one three places later.
std::string PlayThrough::MapRow(int shop) {
    for (const auto& line : Lines(Map())) {
        std::istringstream words(line);
        std::string place, kind;
        words >> place >> kind;
        if (kind == "ShopRoom" && place == std::to_string(shop - 1 + kConsoleFirstShop)) return line;
    }
    return "";
}

int PlayThrough::ShopLevel(int shop) {
    std::istringstream words(MapRow(shop));
    std::string place, kind, state, level;
    words >> place >> kind >> state >> level;
    // The level is the row's fourth word. A missing row leaves it empty and "-" stands for no
    // level; both give 0.
    return level.empty() || level == "-" ? 0 : std::atoi(level.c_str());
}

engine::BigInteger PlayThrough::Gold() {
    const std::string s = Status();
    const size_t at = s.find(" gold ");
    EXPECT_NE(at, std::string::npos) << s;
    // The function returns a value, so it cannot use a fatal assertion; it records the failure and
    // goes on with zero.
    if (at == std::string::npos) return engine::BigInteger(0);
    return engine::BigInteger::Parse(Between(s + " ", " gold ", " "));
}

std::string PlayThrough::WidgetText(const std::string& shown, const std::string& widget) {
    for (const auto& line : Lines(shown)) {
        const size_t b = line.find_first_not_of(' ');
        // The name must start the line after its indent and be followed by ": ", so "Text" does
        // not match "Level_Text: Lv.2", while "Level_Text" gives "Lv.2". The first matching line
        // wins.
        if (b != std::string::npos && line.compare(b, widget.size() + 2, widget + ": ") == 0)
            return line.substr(b + widget.size() + 2);
    }
    return "";
}

std::string PlayThrough::BareWhitePictures(const std::string& panel) {
    engine::GameObject* root = engine::ui::UiDriver::FindPanel(panel);
    if (!root) return "no " + panel + " is shown";
    std::string out;
    for (engine::ui::Image* img : root->GetComponentsInChildren<engine::ui::Image>()) {
        engine::GameObject* go = img->gameObject();
        if (!go->activeInHierarchy() || !img->enabled() || img->sprite || go->GetComponent<engine::ui::Selectable>()) continue;
        const engine::Color c = img->color;
        // White means each colour channel above 0.94, about 240 of 255, and more than half opaque.
        if (c.a > 0.5f && c.r > 0.94f && c.g > 0.94f && c.b > 0.94f) out += "\n  " + engine::ui::UiDriver::PathOf(root, go);
    }
    return out;
}

double PlayThrough::Amount(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Whatever follows the number must equal a table entry exactly; its index is the power of
    // 1000, so 1.25 with the unit at index 1 is 1250. Text without a number keeps its whole self
    // as the unit and normally ends in the failure below.
    const std::string unit = end ? std::string(end) : "";
    for (size_t i = 0; i < StringNameMgr::NumStrUnit.size(); ++i)
        if (StringNameMgr::NumStrUnit[i] == unit) return v * std::pow(1000.0, static_cast<double>(i));
    ADD_FAILURE() << "not an amount: '" << text << "'";
    return 0;
}

// Cards come last because a card stays unseen while another panel is up. Each close is guarded,
// since pressing on a panel that is not shown would fail the test.
void PlayThrough::FollowLessonIfShown() {
    if (!IsShown("GameGuidePanel")) return;
    FollowTutorial();
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    if (IsShown("StoreRoomPanel")) Press("StoreRoomPanel", "Close_btn");
    TapAwayCards();
}

void PlayThrough::BuyTheOfflineManager() {
    ASSERT_TRUE(IsShown("StorePanel")) << Panels();
    Press("StorePanel", "Store2_obj/Group_rtrans/vip_obj/vip1/Click_btn");
    Wait(1);  // the store settles on the offer
    engine::GameObject* offer = engine::ui::UiDriver::FindWidget("StorePanel", "Store1_obj/offline_obj");
    ASSERT_TRUE(offer && offer->activeInHierarchy()) << "the manager's own offer\n" << Show("StorePanel");
    PayForTheOfflineManagersOffer();
}

void PlayThrough::PayForTheOfflineManagersOffer() {
    // Sent before the purchase, because the goods pop-up is expected within a second of the press.
    Run("billing complete");
    Press("StorePanel", "Store1_obj/Buy2_Nbtn");
    Wait(1);
    ASSERT_TRUE(IsShown("StorePanel_GetGoods")) << Panels();
    Press("StorePanel_GetGoods", "Buy_btn");
    Wait(1);
}

void PlayThrough::TapAwayCards() {
    for (int i = 0; i < 60 && IsShown("UnlockCustomerPanel"); ++i) {  // a busy mall queues many cards
        // A card waits unseen while another panel is up (a reward's flight, say): nothing to tap
        // until it shows.
        if (Show("UnlockCustomerPanel").find("bg_btn") != std::string::npos) Press("UnlockCustomerPanel", "bg_btn");
        // Gives the tapped card time to fly off, or a hidden one time to appear, before the next
        // look; 60 rounds make at most two minutes.
        Wait(2);
    }
    EXPECT_FALSE(IsShown("UnlockCustomerPanel")) << Show("UnlockCustomerPanel");
}

// Expects lines of the form "  NAME  (TAG)": for "  ShopRoom0  (TAG)" the tag part starts at 11,
// and the nine characters from 2 are the name.
std::string PlayThrough::Tappable(const std::string& tag) {
    std::istringstream in(Run("objects"));
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find("  (" + tag + ")"); at != std::string::npos && at > 2) return line.substr(2, at - 2);
    return "";
}

std::string PlayThrough::WaitForTappable(const std::string& tag, double seconds, const std::string& button) {
    auto ready = [&] {
        return !Tappable(tag).empty() && (button.empty() || Show("MainMenuPanel").find(button) != std::string::npos);
    };
    // Looks before each wait, so an object already there costs no time; 30 seconds allow three
    // waits of ten.
    for (double t = 0; !ready() && t < seconds; t += 10) Wait(10);
    return ready() ? Tappable(tag) : "";
}

// With an empty text Follow can only return false, at a normal end as well as on failure, so its
// result says nothing here; failures are already recorded.
void PlayThrough::FollowTutorial(int maxActions) { Follow("", maxActions); }

bool PlayThrough::FollowTutorialUntil(const std::string& says, int maxActions) {
    const bool found = Follow(says, maxActions);
    if (!found) ADD_FAILURE() << "the tutorial never said \"" << says << "\"";
    return found;
}

// Plays one action per turn and reads the overlay afresh before the next, so no decision rests on
// an old screen. True means `until` was seen, with the action it announces not yet done; false
// covers both the tutorial's normal end and a failure.
bool PlayThrough::Follow(const std::string& until, int maxActions) {
    auto fail = [&](const std::string& why) {
        std::string log;
        // Starts at the twelfth action from the end: with 15 recorded, at index 3. The size is
        // tested first because the unsigned subtraction would wrap round on a short list.
        for (size_t i = actions.size() > 12 ? actions.size() - 12 : 0; i < actions.size(); ++i) log += "\n  " + actions[i];
        ADD_FAILURE() << why << "\nlast actions:" << log;
    };
    for (int n = 0; n < maxActions; ++n) {
        // Any failure recorded earlier in the test stops the follower, including one from a
        // console command in the previous turn.
        if (::testing::Test::HasFailure()) return false;
        if (!IsShown("GameGuidePanel")) {
            // The overlay is gone: the HUD is back, or a customer's card stands over it.
            if (IsShown("MainMenuPanel") || IsShown("UnlockCustomerPanel")) return false;
            actions.push_back("wait 1 (no overlay, no HUD yet)");
            Wait(1);
            continue;
        }
        const std::string shown = Show("GameGuidePanel");
        if (!until.empty() && Has(shown, until)) return true;
        // The trigger layer is drawn over the main layer: its lesson comes first.
        std::vector<std::string> notes;
        // The outer loop runs over the prefixes, so notes are sorted by layer and not by their
        // order in the text. The first note that yields an action decides the turn; one that
        // yields none passes it to the next.
        for (const char* layer : {"  lesson ", "  banner: ", "  tutorial "})
            for (const auto& line : Lines(shown))
                if (line.rfind(layer, 0) == 0) notes.push_back(line);
        std::string action;
        for (const auto& line : notes) {
            if (Has(line, " dialog: ")) action = "press GameGuidePanel " + Between(line, "press GameGuidePanel ", " ");
            // "-> tap OBJECT (or press GameGuidePanel Hand_btn)" or "-> press GameGuidePanel Hand_btn"
            else if (Has(line, " hand: points at ")) action = Between(line, " -> ", " (or press");
            else if (Has(line, "banner: ")) action = "press GameGuidePanel UnlockArena_btn";
            else if (Has(line, "copy of the shop's upgrade button")) {
                // "Upgrade" "COST": wait for the gold, then press it.
                const std::string texts = Between(line, "button ", " -> ");
                // Cuts past the first quoted text and takes the second: from "Upgrade" "50" the
                // rest after the first closing quote is "50", which gives the cost 50.
                const std::string cost = Between(texts.substr(texts.find('"', 1) + 1), "\"", "\"");
                // Waiting is an action like any other: it counts towards maxActions, and the
                // button and the gold are read again afterwards.
                if (Gold().ToDouble() < Amount(cost)) action = "wait 10";
                else action = "press GameGuidePanel UpRoom_Nbtn";
            }
            if (!action.empty()) break;
        }
        if (action.empty()) {
            // Only these two answers mean the overlay needs time. Anything else without an action
            // fails at once, with the overlay's text, instead of using up the remaining turns.
            if (!Has(shown, "nothing gets through it") && !Has(shown, "nothing is up")) {
                fail("the overlay asks for something the follower cannot do:\n" + shown);
                return false;
            }
            action = "wait 0.5";
        }
        // Recorded before it runs, so a failing action is the last one in the log.
        actions.push_back(action);
        std::string answer;
        if (!TryRun(action, answer)) {
            fail(action + " failed: " + answer + "\nafter the overlay said:\n" + shown);
            return false;
        }
    }
    fail("the tutorial did not end within " + std::to_string(maxActions) + " actions");
    return false;
}

}  // namespace playthrough
