/*
 * Turns a typed `claw` line into play on the running scene: the handler set up by Register finds
 * the controller and passes the words to the function for the chosen action. These functions press
 * simulated keys or on-screen buttons and step the world themselves, so game time passes inside
 * the command and its effect can be read as soon as they return. What happened is judged from the
 * controller's own fields and counters, read before and after. Steering, waiting and the plain
 * status answer with the same StatusLine text.
 */
#include "claw/ClawConsole.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "claw/ClawMachineScreen.h"
#include "claw/ClawTriggers.h"
#include "claw/Manager_ClawMovement.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Keyboard.h"
#include "framework/console/ConsoleCommands.h"

using Vantor::ConsoleResult;

namespace {

using Args = std::vector<std::string>;
constexpr double kMaxSeconds = 120;  // the longest hold or wait one command makes

Manager_ClawMovement* Machine() { return engine::World::Get().FindObjectOfType<Manager_ClawMovement>(); }
ClawMachineScreen* Screen() { return engine::World::Get().FindObjectOfType<ClawMachineScreen>(); }

// Steps the world on the spot. Objects can be destroyed during the call, which is why loops around
// it test their handles again.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
}

std::string Num(float v) {
    char buf[32];
    // A value that would round to zero is printed as plain zero: -0.003 gives "0.00", not "-0.00".
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
    return buf;
}

std::string At(engine::Vector3 p) { return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")"; }

bool ParseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be a number, so "2s" fails on the leftover "s". The empty test is needed
    // because strtod reads nothing from "" and leaves end on the terminator, which would pass as
    // 0. `out` is written even on failure, so callers must look at the result first.
    return !s.empty() && *end == 0 && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

// Holds keys down for `seconds` of game time: the controller polls them each fixed step.
void HoldKeys(const Args& keys, double seconds) {
    for (auto& k : keys) engine::Keyboard::Press(k);
    // Rounded to the nearest whole frame: a hold shorter than half a frame, 0 included, steps
    // nothing.
    Frames(static_cast<int>(std::lround(seconds / engine::World::kFrameDelta)));
    for (auto& k : keys) engine::Keyboard::Release(k);
}

// Holds keys for exactly one fixed step.
void TapKeys(const Args& keys) {
    for (auto& k : keys) engine::Keyboard::Press(k);
    const float before = engine::Time::fixedTime();
    // A frame may pass without a fixed step, so frames are run until the fixed clock moves. The
    // limit of 10 keeps a clock that stands still from hanging the console.
    for (int i = 0; i < 10 && engine::Time::fixedTime() == before; ++i) Frames(1);
    for (auto& k : keys) engine::Keyboard::Release(k);
}

Args SplitKeys(const std::string& s) {
    Args out;
    std::string k;
    std::istringstream in(s);
    // "p+space" gives p and space; empty pieces are dropped, so "+p" gives just p.
    while (std::getline(in, k, '+'))
        if (!k.empty()) out.push_back(k);
    return out;
}

// Without a detector the answer is false. The flag itself is kept up to date by the detector's
// trigger callbacks.
bool OverChute(const Manager_ClawMovement& m) {
    return m.prizeCatcherDetector && m.prizeCatcherDetector->isClawAbovePrizeCatcher;
}

int PrizeCount() {
    int n = 0;
    for (auto* item : engine::World::Get().FindObjectsOfType<Item_ClawMachine>()) n += item ? 1 : 0;
    return n;
}

ConsoleResult Steer(Manager_ClawMovement& m, const std::string& dir, const Args& a) {
    // Maps the command's words to arrow keys: "back" is the up key, which Over presses to raise z.
    static const std::pair<const char*, const char*> keys[] = {
        {"left", "left"}, {"right", "right"}, {"back", "up"}, {"forward", "down"}};
    // Stays null for a word outside the table, so callers must pass one of the four directions.
    const char* key = nullptr;
    for (auto& [word, k] : keys)
        if (dir == word) key = k;
    double seconds = 0.5;
    // a[0] is the direction itself, so two words mean that a time was given; with one word the
    // half second above stands.
    if (a.size() > 2 || (a.size() == 2 && !ParseSeconds(a[1], seconds)))
        return ConsoleResult::Fail("claw " + dir + ": needs a number of seconds up to 120");
    // Tested before a key goes down, so a refused command uses up no game time.
    if (!m.canMove) return ConsoleResult::Fail("claw " + dir + ": the claw cannot move while it drops");
    HoldKeys({key}, seconds);
    return {"claw " + dir + ": " + ClawConsole::StatusLine(m)};
}

// Steers over an object (a prize by name, "chute") or a point, holding the arrows as a player would.
ConsoleResult Over(Manager_ClawMovement& m, const Args& a) {
    engine::Vector3 target;
    std::string what;
    // Two numbers give x and z; the height is left alone because the steering below compares only
    // those two axes.
    if (a.size() == 3) {
        char* e1 = nullptr;
        char* e2 = nullptr;
        target.x = std::strtof(a[1].c_str(), &e1);
        target.z = std::strtof(a[2].c_str(), &e2);
        if (*e1 || *e2 || !std::isfinite(target.x) || !std::isfinite(target.z))
            return ConsoleResult::Fail("claw over: needs an object name or X Z");
        what = Num(target.x) + " " + Num(target.z);
    } else if (a.size() == 2) {
        engine::GameObject* go = nullptr;
        // "chute" means the detector's object. In a scene without a detector it is looked up like
        // any other object name.
        if (a[1] == "chute" && m.prizeCatcherDetector) go = m.prizeCatcherDetector->gameObject();
        else go = engine::World::Get().Find(a[1]);
        if (!go) return ConsoleResult::Fail("claw over: no object named '" + a[1] + "'");
        // Read once, before the claw sets off: a prize that rolls away meanwhile is not followed.
        target = go->transform()->position();
        what = a[1];
    } else {
        return ConsoleResult::Fail("claw over: needs an object name or X Z");
    }
    if (!m.canMove || !m.clawHolder) return ConsoleResult::Fail("claw over: the claw cannot move while it drops");
    // Half of what the claw covers in one fixed step, plus a little for rounding. With a speed of
    // 2 and a step of 0.02 the claw moves 0.04 at a time and the tolerance is 0.0201, so some step
    // lands inside it. A much smaller value could leave the claw hopping back and forth across the
    // target.
    const float tolerance = m.movementSpeed * engine::Time::fixedDeltaTime() * 0.5f + 1e-4f;
    const int maxFrames = static_cast<int>(kMaxSeconds * 60);
    engine::Vector3 last = m.clawHolder->transform()->position();
    int still = 0;
    // Runs at most 120 * 60 = 7200 frames. canMove and the holder are tested each round because a
    // step can change both.
    for (int f = 0; f < maxFrames && m.canMove && m.clawHolder; ++f) {
        engine::Vector3 p = m.clawHolder->transform()->position();
        const float dx = target.x - p.x, dz = target.z - p.z;
        // Releases as well as presses, so an axis that has arrived stops while the other one goes
        // on, and opposite keys are not held together.
        auto set = [](const char* k, bool down) { down ? engine::Keyboard::Press(k) : engine::Keyboard::Release(k); };
        set("right", dx > tolerance);
        set("left", dx < -tolerance);
        set("up", dz > tolerance);
        set("down", dz < -tolerance);
        // Comes after the keys are set: on arrival all four have just been released, and no
        // further step is run.
        if (std::fabs(dx) <= tolerance && std::fabs(dz) <= tolerance) break;
        Frames(1);
        engine::Vector3 now = m.clawHolder ? m.clawHolder->transform()->position() : p;
        // Counts frames in a row without movement. One still frame proves nothing, since it may
        // have held no fixed step; the seventh ends the loop.
        still = (now == last) ? still + 1 : 0;
        last = now;
        if (still > 6) break;  // at a travel limit
    }
    // Leaving at a travel limit, at the frame limit or when canMove drops can leave arrows held,
    // and they would go on steering in later frames.
    for (const char* k : {"right", "left", "up", "down"}) engine::Keyboard::Release(k);
    return {"claw over " + what + ": " + ClawConsole::StatusLine(m)};
}

// Presses through the UI driver, so a button that cannot be pressed is reported with the driver's
// reason. On success one frame is run before the caller reads the outcome, and the empty result
// counts as ok.
ConsoleResult PressButton(const engine::Handle<engine::ui::Button>& button, const std::string& what) {
    if (!button) return ConsoleResult::Fail(what + ": the scene has no such button");
    engine::ui::PressResult r = engine::ui::UiDriver::Press(button->gameObject());
    if (r != engine::ui::PressResult::Pressed)
        return ConsoleResult::Fail(what + ": " + engine::ui::PressResultText(r));
    Frames(1);
    return {};
}

ConsoleResult Drop(Manager_ClawMovement& m, const Args& a) {
    const std::string how = a.size() > 1 ? a[1] : "button";
    // Taken before the press: the outcome is worked out below by comparing the controller's
    // counters with these values.
    const int coins = m.playerCoins, started = m.dropsStarted(), refused = m.dropsRefused();
    const bool overChute = OverChute(m);
    if (how == "button") {
        ClawMachineScreen* s = Screen();
        if (s) {
            ConsoleResult r = PressButton(s->dropButton, "claw drop");
            if (!r.ok) return r;
        } else {
            m.UI_DropClawButton();
            Frames(1);
        }
    } else {
        Args keys = SplitKeys(how);
        for (auto& k : keys)
            if (k != "p" && k != "space" && k != "o")
                return ConsoleResult::Fail("claw drop: use button, p, space or a sum like p+space");
        // Answered as a normal result, not a failure, and without running a frame.
        if (!m.canMove) {
            return {"claw drop: the keys are not read while a drop runs (coins " + std::to_string(m.playerCoins) + ")"};
        }
        TapKeys(keys);
    }
    std::string text;
    // The order of the tests matters. If started goes from 3 to 4 and refused from 0 to 1, one
    // press began a drop and another was turned away, so the second text is chosen. The chute and
    // coin reasons count only when neither counter explains the press, and both use values from
    // before it.
    if (m.dropsRefused() > refused && m.dropsStarted() == started) text = "refused, a drop is already running";
    else if (m.dropsStarted() > started)
        text = m.dropsRefused() > refused ? "the claw drops; the second drop was refused" : "the claw drops";
    else if (overChute) text = "over the chute, the claw opens";
    else if (coins < 1) text = "no coins";
    else text = "nothing happened";
    return {"claw drop: " + text + " (coins " + std::to_string(m.playerCoins) + ")"};
}

ConsoleResult Open(Manager_ClawMovement& m, const Args& a) {
    const std::string how = a.size() > 1 ? a[1] : "button";
    // Must be read before the press, which may itself start a release and so make the flag true.
    const bool was = m.isDroppingBall;
    if (how == "button") {
        ClawMachineScreen* s = Screen();
        if (s) {
            ConsoleResult r = PressButton(s->openButton, "claw open");
            if (!r.ok) return r;
        } else {
            m.UI_OpenClawButton();
            Frames(1);
        }
    } else if (how == "o") {
        if (!m.canMove) return {"claw open: the keys are not read while a drop runs"};
        TapKeys({"o"});
    } else {
        return ConsoleResult::Fail("claw open: use button or o");
    }
    return {std::string("claw open: ") + (was ? "a release is already running" : "the claw opens")};
}

ConsoleResult Idle(Manager_ClawMovement& m) {
    const int maxFrames = static_cast<int>(kMaxSeconds * 60);
    int f = 0;
    // The frames run below may destroy the controller, so from here on it is reached through this
    // handle and not through `m`.
    engine::Handle<Manager_ClawMovement> h(&m);
    // Gives up after 7200 frames; the status line then still says "dropping" or "releasing".
    for (; f < maxFrames && h && (h->IsDropRunning() || h->isDroppingBall); ++f) Frames(1);
    if (!h) return ConsoleResult::Fail("claw idle: the claw machine is gone");
    // A prize let go of is given a moment to land.
    Frames(30);
    return {"claw idle: " + ClawConsole::StatusLine(*h)};
}

ConsoleResult Prizes() {
    std::ostringstream os;
    auto items = engine::World::Get().FindObjectsOfType<Item_ClawMachine>();
    os << "claw prizes: " << items.size() << " left";
    for (auto* item : items)
        os << "\n  " << item->gameObject()->name() << " value " << item->value << " at "
           << At(item->transform()->position());
    return {os.str()};
}

ConsoleResult Buy() {
    ClawMachineScreen* s = Screen();
    if (!s) return ConsoleResult::Fail("claw buy: the scene has no out-of-coins pop-up");
    // activeInHierarchy also demands that the parents are active, so a pop-up under a hidden
    // parent counts as not shown.
    if (!s->outOfCoinsPopup || !s->outOfCoinsPopup->activeInHierarchy())
        return ConsoleResult::Fail("claw buy: the out-of-coins pop-up is not shown");
    ConsoleResult r = PressButton(s->purchaseMoreButton, "claw buy");
    if (!r.ok) return r;
    // The coins are added by the listener that ClawMachineScreen::Awake bound to the button, so
    // the count is read only after the press.
    Manager_ClawMovement* m = s->machine.get();
    return {"claw buy: coins " + std::to_string(m ? m->playerCoins : 0) + " (no payment)"};
}

}  // namespace

namespace ClawConsole {

std::string StatusLine(const Manager_ClawMovement& m) {
    // A running drop hides a release in the text: with both flags set the state reads "dropping".
    std::string state = m.IsDropRunning() ? "dropping" : (m.isDroppingBall ? "releasing" : "ready");
    return "coins " + std::to_string(m.playerCoins) + ", claw at " + At(m.clawHolder ? m.clawHolder->transform()->position()
                                                                                       : engine::Vector3{}) +
           ", " + state + (OverChute(m) ? ", over the chute" : "") + ", prizes " + std::to_string(PrizeCount());
}

void Register() {
    Vantor::ConsoleCommands::Add(
        {"claw",
         "claw status|left|right|forward|back [SECONDS]|over NAME|X Z|drop [button|p|space|p+space]|open [button|o]|idle|prizes|buy",
         "the claw machine: steer (back is away from the player), drop, release, wait for the claw, list the "
         "prizes, buy coins from the out-of-coins pop-up",
         [](const Args& a, const std::string&) {
             // Looked up on each run, so a scene change between commands leaves no old pointer
             // behind.
             Manager_ClawMovement* m = Machine();
             if (!m) return ConsoleResult::Fail("claw: the scene has no claw machine (try idlemall --scene Claw)");
             const std::string sub = a.empty() ? "status" : a[0];
             // The type is spelled out because the lambda's return type is deduced, and a bare
             // brace list cannot be deduced.
             if (sub == "status") return ConsoleResult{"claw: " + StatusLine(*m)};
             if (sub == "left" || sub == "right" || sub == "back" || sub == "forward") return Steer(*m, sub, a);
             if (sub == "over") return Over(*m, a);
             if (sub == "drop") return Drop(*m, a);
             if (sub == "open") return Open(*m, a);
             if (sub == "idle") return Idle(*m);
             if (sub == "prizes") return Prizes();
             if (sub == "buy") return Buy();
             return ConsoleResult::Fail("claw: unknown action '" + sub + "' (see help claw)");
         },
         false,
         // A script names one of the actions; each checks its own words when it runs.
         [](const Args& a) -> std::string {
             // Must name the same actions as the handler above: one added only there would work
             // when typed but be turned down in a script.
             static const std::vector<std::string> kActions = {"status", "left",   "right", "forward", "back",
                                                                "over",   "drop",   "open",  "idle",    "prizes", "buy"};
             if (a.empty()) return "";
             for (const auto& k : kActions)
                 if (a[0] == k) return "";
             return "claw: unknown action '" + a[0] + "' (see help claw)";
         }});
}

}  // namespace ClawConsole
