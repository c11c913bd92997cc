/*
 * Plays the game by text commands: a line comes in, its first word picks an entry of
 * ConsoleCommands, and text with a success flag comes back. RunScript and RunInteractive read the
 * lines and hand them to Execute, which splits the words, notes player activity for touch
 * commands, runs the command and then steps the frames its result asks for. The commands press
 * widgets through UiDriver, inject touches for world objects, or describe what panels show.
 * RegisterBuiltIns has to run before a lookup, the help or CheckScript can find these commands.
 */
#include "app/Console.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/GameApp.h"
#include "app/WindowSession.h"
#include "engine/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Input.h"
#include "framework/console/ConsoleCommands.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/startup/StandIns.h"
#include "framework/taps/ClickRayMgr.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/UIBase.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/GameGuidePanel.h"

namespace {

// Accepts 0 to 1e7 seconds (about 115 days) and nothing after the number, so "5s" fails. NaN fails
// the first comparison and infinity the second. An empty string needs its own test because strtod
// leaves `end` at the terminator there, as if all had been read. `out` is written even when the
// result is false.
bool ParseSeconds(const std::string& arg, double& out) {
    char* end = nullptr;
    out = std::strtod(arg.c_str(), &end);
    return !arg.empty() && *end == 0 && out >= 0 && out <= 1e7;
}

// Returns what is left of the line after the words already read, without its leading spaces; inner
// and trailing spaces stay. With nothing left, the result is empty.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t b = rest.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : rest.substr(b);
}


// One line per visible text, button, toggle and input field, in tree order. A button's or
// toggle's own label is part of its line. Each button, toggle, field and tap target is named by
// the path that names it alone in the panel (its name, unless the panel holds several of that
// name), so that every one can be pressed; a text goes by its own name.
void Describe(engine::GameObject* go, std::ostringstream& os, bool labelled, engine::GameObject* root) {
    namespace ui = engine::ui;
    // A hidden object ends the walk for its whole subtree. `labelled` is true below a widget that
    // has already printed its texts, which keeps them from being listed twice; `root` is the base
    // of the printed paths.
    if (!go->activeInHierarchy()) return;
    // Builds the part in brackets, for example "not interactable, greyed, out of view".
    auto state = [&](engine::GameObject* w) {
        ui::WidgetLook look = ui::UiDriver::Look(w);
        std::string s = look.interactable ? "interactable" : "not interactable";
        if (look.grey) s += ", greyed";
        if (look.outOfView) s += ", out of view";
        if (!look.state.empty()) s += ", " + look.state;
        return s;
    };
    // The visible texts a widget holds, in tree order, short of the widgets nested in it (they
    // get lines of their own).
    auto shownTexts = [](engine::GameObject* w) {
        // These point into the live tree, so the list is to be used at once and not kept across a
        // frame.
        std::vector<ui::Text*> out;
        // A lambda cannot name itself, so it is handed to itself as `self`. `top` exempts the
        // starting widget from the nested-widget test, which would otherwise end the walk at once.
        auto walk = [&](auto&& self, engine::GameObject* g, bool top) -> void {
            if (!g->activeInHierarchy()) return;
            if (!top && (g->GetComponent<ui::Button>() || g->GetComponent<ui::Toggle>() || g->GetComponent<ui::InputField>() ||
                         !ui::HandlersOn<ui::IPointerClickHandler>(g).empty()))
                return;
            if (auto* t = g->GetComponent<ui::Text>(); t && !t->text.empty()) out.push_back(t);
            for (auto& c : g->children()) self(self, c.get(), false);
        };
        walk(walk, w, true);
        return out;
    };
    // The first text is the widget's label, on its line; every further text it holds (a price, a
    // count, a level) follows on a line of its own, by name, as the window shows it.
    auto label = [&](engine::GameObject* w) {
        auto texts = shownTexts(w);
        return texts.empty() ? std::string() : " \"" + texts.front()->text + "\"";
    };
    // For a button holding the texts "Buy" and "500", label() puts "Buy" on the button's line and
    // this adds "500" on an indented line under the name of its own object.
    auto moreTexts = [&](engine::GameObject* w) {
        auto texts = shownTexts(w);
        std::string out;
        for (size_t i = 1; i < texts.size(); ++i) out += "\n    " + texts[i]->gameObject()->name() + ": " + texts[i]->text;
        return out;
    };
    auto name = [&] { return ui::UiDriver::PathOf(root, go); };
    bool ownsLabels = false;
    // The order of these tests decides the kind: an object with both a button and a click handler
    // is listed once, as a button. The plain tap target therefore comes after the three specific
    // widgets.
    if (go->GetComponent<ui::Button>()) {
        os << "\n  [button] " << name() << label(go) << " (" << state(go) << ")" << moreTexts(go);
        ownsLabels = true;
    } else if (auto* tg = go->GetComponent<ui::Toggle>()) {
        os << "\n  [toggle] " << name() << label(go) << " " << (tg->isOn() ? "on" : "off") << " (" << state(go) << ")"
           << moreTexts(go);
        ownsLabels = true;
    } else if (auto* in = go->GetComponent<ui::InputField>()) {
        // Only the field's own content is printed. Setting `ownsLabels` below keeps text objects
        // inside the field from getting lines as well.
        os << "\n  [input] " << name() << ": \"" << in->text() << "\" (" << state(go) << ")";
        ownsLabels = true;
    } else if (!ui::HandlersOn<ui::IPointerClickHandler>(go).empty()) {
        os << "\n  [tap] " << name() << label(go) << moreTexts(go);
        ownsLabels = true;
    } else if (auto* t = go->GetComponent<ui::Text>(); t && !labelled && !t->text.empty()) {
        os << "\n  " << go->name() << ": " << t->text;
    } else if (auto* sk = go->GetComponent<ui::SkeletonGraphic>(); sk && sk->IsValid()) {
        // A skeleton with its data: the skin it wears and the animation it plays.
        os << "\n  [anim] " << name() << ": skin \"" << sk->skeleton().skinName << "\"";
        // Track 0 is the one looked at; when nothing plays on it, the line ends after the skin.
        if (auto track = sk->animationState().GetCurrent(0)) os << ", \"" << track->animationName << "\"";
    }
    // Children are visited even below a widget, so a button nested in another still gets its line;
    // only plain texts are held back by the flag, which stays set for all deeper levels.
    for (auto& child : go->children()) Describe(child.get(), os, labelled || ownsLabels, root);
}

// "PANEL WIDGET" for what a finger landed on (the widget alone when no panel holds it).
std::string LandedOn(engine::GameObject* top) {
    // The climb starts at the parent and stops at the nearest object with a UIBase, so with nested
    // panels the inner one is named. A panel's own root hit directly is not counted as its own
    // holder.
    for (engine::Transform* t = top->transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<UIBase>()) return t->gameObject()->name() + " " + top->name();
    return top->name();
}

}  // namespace

// Gives the heading and then the widget's lines, or "hidden" when it or a parent is inactive.
// `widget` is expected to lie under `root`, as the path is worked out between the two.
std::string Console::DescribeWidget(engine::GameObject* root, engine::GameObject* widget) {
    std::ostringstream os;
    const std::string path = engine::ui::UiDriver::PathOf(root, widget);
    os << root->name() << " " << path << ":";
    if (!widget->activeInHierarchy()) return os.str() + " hidden";
    // The position after the heading is kept so that the comparison below can tell whether
    // Describe wrote anything.
    const auto before = os.tellp();
    // `labelled` starts as false even for a text inside a button, so a text asked for by name does
    // get its line.
    Describe(widget, os, false, root);
    // A picture alone (an icon) has no line of its own in the panel's list: say it is shown.
    if (os.tellp() == before)
        if (auto* g = widget->GetComponent<engine::ui::Image>()) os << "\n  [image] " << path << (g->sprite ? " " + g->sprite.name : std::string());
    return os.str();
}

std::string Console::DescribePanel(engine::GameObject* root) {
    std::ostringstream os;
    os << root->name() << ":";
    Describe(root, os, false, root);
    return os.str();
}

const char* const Console::kGreeting =
    "idlemall play console. Game time stands still between commands (`wait SECONDS` lets it pass);"
    " type `help` for the commands.";

std::string Console::ObjectsText() {
    // What a tap can reach: active objects with a collider whose tag has a tap handler.
    std::vector<std::string> lines;
    for (engine::Collider* c : engine::World::Get().FindObjectsOfType<engine::Collider>()) {
        engine::GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        // A tag may have an entry without a handler; a tap on such an object does nothing, so it
        // is left out.
        const TapHandlers::Entry* e = TapHandlers::Find(go->tag());
        if (!e || !e->handler) continue;
        std::string line = go->name() + "  (" + go->tag() + ")";
        // An object with two colliders would otherwise appear twice. Different objects that share
        // name and tag also merge into one line, as `tap` could not tell them apart by name.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    if (lines.empty()) return "no tappable object in the scene";
    // Sorting makes the list independent of the order in which the world returns its colliders.
    std::sort(lines.begin(), lines.end());
    std::string out = "tappable objects (tap NAME):";
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// Follows a finger from the top down: the tutorial's hand, then the widgets, then the ray into the
// world. The spot is the object's transform position projected through the main camera, so an
// object whose collider lies away from that position can be missed. Only the tutorial's hand and a
// matching world hit count as success.
Vantor::ConsoleResult Console::Tap(const std::string& name) {
    engine::GameObject* go = engine::World::Get().Find(name);
    if (!go) return Vantor::ConsoleResult::Fail("tap: no active object named '" + name + "'");
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return Vantor::ConsoleResult::Fail("tap: the scene has no main camera");
    engine::Vector3 p = cam->WorldToScreenPoint(go->transform()->position());
    engine::Vector2 screen{p.x, p.y};
    // The tutorial's hand drawn over the object is what the finger meets.
    if (GameGuidePanel* guide = GameGuidePanel::Shown())
        for (bool trigger : {true, false})
            if (guide->HandOver(trigger, go)) {
                // The trigger hand is tried before the other one, and the first that lies over the
                // object ends the tap, whether or not its press succeeds.
                engine::ui::PressResult r = guide->PressHand(trigger);
                app_.Frame();
                if (r != engine::ui::PressResult::Pressed)
                    return Vantor::ConsoleResult::Fail("tap " + name + ": the tutorial's hand over it: " +
                                                       engine::ui::PressResultText(r));
                return {"tap " + name + ": landed on the tutorial's hand (GameGuidePanel " +
                        (trigger ? std::string("TriggerHand_btn") : std::string("Hand_btn")) + ")"};
            }
    // Elsewhere a finger on a spot a widget covers presses that widget; only an uncovered spot
    // reaches the mall.
    const bool onScreen = p.z >= 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Application::ScreenWidth()) &&
                          p.y <= static_cast<float>(engine::Application::ScreenHeight());
    // Off the screen no widget is looked for, but the touch is still injected further down, and
    // TapOutcome then reports what came of it.
    auto hits = onScreen ? engine::ui::EventSystem::RaycastAll(screen) : std::vector<engine::GameObject*>{};
    if (!hits.empty()) {
        engine::GameObject* top = hits.front();
        // The name is taken before the press, because the press may close the panel that holds the
        // widget.
        const std::string where = LandedOn(top);
        engine::ui::PressResult r = engine::ui::UiDriver::Press(top);
        // The frame is run here because Execute steps no frames for a failed result, and this
        // branch fails even when the widget was pressed.
        app_.Frame();
        // The finger met a panel, not the object: what it pressed is said, and the tap fails.
        const std::string pressed = r == engine::ui::PressResult::Pressed ? " (pressed)" : std::string(": ") + engine::ui::PressResultText(r);
        return Vantor::ConsoleResult::Fail("tap " + name + ": landed on the panel widget " + where + pressed + ", not on " + name);
    }
    ClickRayMgr* ray = engine::World::Get().FindObjectOfType<ClickRayMgr>();
    // Without this, a touch that never gets as far as a ray would be reported with the outcome of
    // an earlier tap.
    if (ray) ray->ForgetLastShot();
    // Press and release go into separate frames, so that the game sees the touch begin in one and
    // end in the next. One more frame passes before the outcome is read.
    engine::Input::InjectTouch(engine::TouchPhase::Began, screen, 0);
    app_.Frame();
    engine::Input::InjectTouch(engine::TouchPhase::Ended, screen, 0);
    app_.Frame();
    app_.Frame();
    return TapOutcome(name, go, ray);
}

// Looks up a panel that the current command's touch closed, ignoring case, and returns its name as
// the panel itself spells it, or an empty string.
std::string Console::WokenPanel(const std::string& panel) const {
    auto lower = [](std::string s) {
        // The unsigned char parameter matters: tolower is undefined for the negative values a
        // plain char can have.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const std::string& p : wokenPanels_)
        if (lower(p) == lower(panel)) return p;
    return "";
}

// Turns the detector's last shot into the command's result. It must be called after the frames
// that handle the touch, and `ray` may be null when the scene has no detector.
Vantor::ConsoleResult Console::TapOutcome(const std::string& name, engine::GameObject* target, ClickRayMgr* ray) {
    using Outcome = ClickRayMgr::Shot::Outcome;
    if (!ray) return Vantor::ConsoleResult::Fail("tap " + name + ": the scene has no tap detector (ClickRayMgr)");
    const ClickRayMgr::Shot& shot = ray->lastShot();
    const std::string what = shot.object + " (" + (shot.tag.empty() ? "untagged" : shot.tag) + ")";
    // Each outcome but Handled returns here, so the code below can take it that a handler was
    // found for the object hit.
    switch (shot.outcome) {
        case Outcome::None: return Vantor::ConsoleResult::Fail("tap " + name + ": the tap reached no ray (not taken as a tap)");
        case Outcome::Missed: return Vantor::ConsoleResult::Fail("tap " + name + ": nothing there (the ray hit no collider)");
        case Outcome::Guarded: return Vantor::ConsoleResult::Fail("tap " + name + ": hit " + what + ", ignored within 1 s of the last tap");
        case Outcome::NoHandler: return Vantor::ConsoleResult::Fail("tap " + name + ": hit " + what + ", which a tap does nothing to");
        case Outcome::Handled: break;
    }
    // The hit counts as the object's when it is the object, one of its parts or what it belongs to.
    engine::Transform* hit = shot.hit.get();
    // When the transform that was hit no longer exists, for example because the tap removed it,
    // the name stored in the shot is all there is to compare.
    bool same = !hit && shot.object == name;
    // Climbs from the hit object to the target: tapping "Door" succeeds when the ray met a handle
    // below it.
    for (engine::Transform* t = hit; t && !same; t = t->parent()) same = t->gameObject() == target;
    // Climbs the other way: tapping a handle succeeds when the collider sits on the door above it.
    // Siblings match in neither direction.
    for (engine::Transform* t = target ? target->transform() : nullptr; t && !same; t = t->parent()) same = t == hit;
    if (!same) return Vantor::ConsoleResult::Fail("tap " + name + ": hit " + what + " instead");
    return {"tap " + name + ": hit " + what};
}

// Each entry gives name, usage, summary and function; a trailing `true` marks a player's touch,
// for which Execute notes activity first. Several functions capture `this`, so the Console has to
// live as long as its commands can be run.
void Console::RegisterBuiltIns() {
    namespace ui = engine::ui;
    using Vantor::ConsoleCommand;
    using Vantor::ConsoleCommands;
    using Vantor::ConsoleResult;
    using Args = std::vector<std::string>;
    ConsoleCommands::Add({"status", "status", "the status line (game time, scene, gold)",
                          [this](const Args&, const std::string&) { return ConsoleResult{app_.StatusLine()}; }});
    ConsoleCommands::Add({"wait", "wait SECONDS", "let game time pass without touching the screen",
                          [this](const Args& a, const std::string&) {
                              double s = 0;
                              if (a.size() != 1 || !ParseSeconds(a[0], s))
                                  return ConsoleResult::Fail("wait: needs a number of seconds");
                              // This entry is not marked as a touch, so a long wait counts as idle
                              // time and can bring up the hang-up screen.
                              app_.RunFor(s);
                              return ConsoleResult{app_.StatusLine()};
                          }});
    ConsoleCommands::Add({"background", "background SECONDS",
                          "leave the game for SECONDS (focus lost, the clock moved on, focus back)",
                          [this](const Args& a, const std::string&) {
                              double s = 0;
                              if (a.size() != 1 || !ParseSeconds(a[0], s))
                                  return ConsoleResult::Fail("background: needs a number of seconds");
                              app_.Background(s);
                              // A few frames, so what the return opens (after its short delay) is shown.
                              ConsoleResult r{"background: away " + a[0] + " s, back"};
                              // Execute steps these after the function has returned, so they do
                              // not change the text of the result.
                              r.frames = 30;
                              return r;
                          },
                          true});
    ConsoleCommands::Add({"tap", "tap OBJECT", "tap a world object by name (through the main camera)",
                          [this](const Args&, const std::string& rest) {
                              // The whole remainder is used instead of the split words, so that
                              // object names with spaces work.
                              if (rest.empty()) return ConsoleResult::Fail("tap: needs an object name");
                              return Tap(rest);
                          },
                          true});
    ConsoleCommands::Add({"objects", "objects", "the objects a tap can reach",
                          [](const Args&, const std::string&) { return ConsoleResult{ObjectsText()}; }});
    ConsoleCommands::Add({"stand-ins", "stand-ins", "the interfaces still served by a stand-in (not built yet)",
                          [](const Args&, const std::string&) {
                              std::string text = Vantor::StandIns::Describe();
                              if (text.empty()) return ConsoleResult{"stand-ins: none"};
                              // The caller adds its own line end, so a trailing one would show as
                              // a blank line.
                              if (text.back() == '\n') text.pop_back();
                              return ConsoleResult{"stand-ins still in use:\n" + text};
                          }});
    // Wraps a widget command: it makes sure that a[0] and a[1] exist and builds the "press PANEL
    // WIDGET" prefix of the messages. Name and function are captured by value because the returned
    // function outlives this call; commands with more words check those themselves.
    auto widgetCommand = [](const std::string& cmd, auto act) {
        return [cmd, act](const Args& a, const std::string& rest) {
            if (a.size() < 2) return ConsoleResult::Fail(cmd + ": needs a panel and a widget");
            const std::string what = cmd + " " + a[0] + " " + a[1];
            return act(a, rest, what);
        };
    };
    // Success asks for one frame, so that the next command sees what the press caused. The lambdas
    // below copy this helper, as it is gone once registration ends.
    auto pressed = [](ui::PressResult r, const std::string& what) {
        if (r == ui::PressResult::Pressed) return ConsoleResult{what + ": done", true, 1};
        return ConsoleResult::Fail(what + ": " + ui::PressResultText(r));
    };
    // The checks go from what lies on top downwards, and the press itself comes last. A check that
    // finds something in the way ends the command as failed, so a script notices that its widget
    // was not reached.
    ConsoleCommands::Add({"press", "press PANEL WIDGET", "press a widget of a shown panel",
                          widgetCommand("press", [this, pressed](const Args& a, const std::string&, const std::string& what) {
                              // A finger meets the tutorial's blocker before anything under it.
                              if (std::string why = GameGuidePanel::Covering(ui::UiDriver::FindWidget(a[0], a[1]));
                                  !why.empty())
                                  return ConsoleResult::Fail(what + ": " + why);
                              // A pop-up's backdrop over the widget (the new card over the main
                              // menu) takes the finger: it is pressed instead, and the press fails.
                              if (engine::GameObject* over = ui::UiDriver::BackdropOver(ui::UiDriver::FindWidget(a[0], a[1]))) {
                                  const std::string where = LandedOn(over);
                                  const ui::PressResult r = ui::UiDriver::Press(over);
                                  // As in Tap, the result is a failure and gets no frames from
                                  // Execute, so the pressed backdrop gets its frame here.
                                  app_.Frame();
                                  const std::string result = r == ui::PressResult::Pressed ? " (pressed)" : std::string(": ") + ui::PressResultText(r);
                                  return ConsoleResult::Fail(what + ": landed on the panel widget " + where + result + ", not on " + a[1]);
                              }
                              // A pressable widget of another shown panel lying where the finger
                              // touches the widget: the finger meets that, and the press fails
                              // naming it. (A plain picture of another panel over it is let be.)
                              if (engine::GameObject* w = ui::UiDriver::FindWidget(a[0], a[1]); w && w->activeInHierarchy())
                                  if (engine::GameObject* over = ui::UiDriver::PanelOver(w); over && ui::UiDriver::Pressable(over))
                                      return ConsoleResult::Fail(what + ": covered by the panel widget " + LandedOn(over) + ", not " + a[1]);
                              ui::PressResult r = ui::UiDriver::Press(a[0], a[1]);
                              // Execute notes the activity before this function runs, and that can
                              // already have closed the panel the player meant. The touch then did
                              // its work by waking the mall, so this counts as success and not as
                              // an unknown panel.
                              if (r == ui::PressResult::NoPanel)
                                  if (std::string closed = WokenPanel(a[0]); !closed.empty())
                                      return ConsoleResult{what + ": the touch woke the mall (" + closed + " closed)", true, 1};
                              // Adds the name of the covering object when it can be found;
                              // otherwise the plain reason is given by pressed() below.
                              if (r == ui::PressResult::Covered)
                                  if (engine::GameObject* cover = ui::UiDriver::CoveredBy(ui::UiDriver::FindWidget(a[0], a[1])))
                                      return ConsoleResult::Fail(what + ": " + ui::PressResultText(r) + " (" +
                                                                 cover->name() + ")");
                              return pressed(r, what);
                          }),
                          true});
    ConsoleCommands::Add({"hold", "hold PANEL WIDGET SECONDS", "hold a widget down",
                          widgetCommand("hold", [pressed](const Args& a, const std::string&, const std::string& what) {
                              double s = 0;
                              // The wrapper vouches for two words only, so the third is checked
                              // before it is read.
                              if (a.size() < 3 || !ParseSeconds(a[2], s))
                                  return ConsoleResult::Fail("hold: needs a number of seconds");
                              return pressed(ui::UiDriver::Hold(a[0], a[1], static_cast<float>(s)), what);
                          }),
                          true});
    ConsoleCommands::Add({"drag", "drag PANEL FROM TO", "drag a widget of a shown panel onto another widget (or to a screen point X,Y)",
                          widgetCommand("drag", [pressed](const Args& a, const std::string&, const std::string& what) {
                              // A screen point has to be written without a space: "100,200" is one
                              // word, while "100, 200" makes four words in all and is refused.
                              if (a.size() != 3) return ConsoleResult::Fail("drag: needs a panel, a widget and where to");
                              return pressed(ui::UiDriver::Drag(a[0], a[1], a[2]), what + " " + a[2]);
                          }),
                          true});
    ConsoleCommands::Add({"type", "type PANEL WIDGET [TEXT]", "type into an input field",
                          widgetCommand("type", [pressed](const Args& a, const std::string& rest, const std::string& what) {
                              // The text is what follows the widget's name, spaces kept.
                              std::string text = rest;
                              // Each pass drops one word, first the panel and then the widget.
                              // "Shop Field  red  car" becomes "Field  red  car", then " red
                              // car", and the trim below leaves "red  car" with its inner spaces,
                              // which the split words would have lost. With no text given, the
                              // field is set to an empty string.
                              for (int skip = 0; skip < 2; ++skip) {
                                  size_t b = text.find_first_not_of(' ');
                                  text = b == std::string::npos ? "" : text.substr(b);
                                  size_t e = text.find(' ');
                                  text = e == std::string::npos ? "" : text.substr(e + 1);
                              }
                              size_t b = text.find_first_not_of(' ');
                              text = b == std::string::npos ? "" : text.substr(b);
                              return pressed(ui::UiDriver::SetInput(a[0], a[1], text), what);
                          }),
                          true});
    ConsoleCommands::Add({"toggle", "toggle PANEL WIDGET on|off", "switch a toggle",
                          widgetCommand("toggle", [pressed](const Args& a, const std::string&, const std::string& what) {
                              // The state is set, not flipped, so the wanted one has to be named,
                              // in lower case.
                              if (a.size() < 3 || (a[2] != "on" && a[2] != "off"))
                                  return ConsoleResult::Fail("toggle: needs on or off");
                              return pressed(ui::UiDriver::SetToggle(a[0], a[1], a[2] == "on"), what);
                          }),
                          true});
    // Looking is not marked as a touch, so it neither counts as activity nor closes the hang-up
    // screen.
    ConsoleCommands::Add({"show", "show PANEL [WIDGET]", "what a shown panel (or one widget of it) shows: its texts, buttons, toggles and fields",
                          [](const Args& a, const std::string&) {
                              engine::GameObject* root = a.empty() ? nullptr : ui::UiDriver::FindPanel(a[0]);
                              // A missing argument and an unknown panel share this message;
                              // without an argument the quoted name is empty.
                              if (!root)
                                  return ConsoleResult::Fail("show: no shown panel named '" + (a.empty() ? "" : a[0]) + "'");
                              if (a.size() > 1) {
                                  engine::GameObject* w = ui::UiDriver::FindWidget(root, a[1]);
                                  if (!w) return ConsoleResult::Fail("show: " + a[0] + " has no '" + a[1] + "'");
                                  return ConsoleResult{DescribeWidget(root, w)};
                              }
                              std::string text = DescribePanel(root);
                              // The guide's notes join the listing of the whole panel only, not
                              // that of a single widget.
                              if (auto* guide = root->GetComponent<GameGuidePanel>()) text += guide->ConsoleNotes();
                              return ConsoleResult{text};
                          }});
    ConsoleCommands::Add({"panels", "panels", "the shown panels", [](const Args&, const std::string&) {
                              std::ostringstream os;
                              auto shown = ui::UiDriver::ShownPanels();
                              if (shown.empty()) os << "no panel is shown";
                              for (size_t i = 0; i < shown.size(); ++i) os << (i ? " " : "") << shown[i];
                              return ConsoleResult{os.str()};
                          }});
    ConsoleCommands::Add({"save", "save", "save the game now", [](const Args&, const std::string&) {
                              GameApp::SaveResult r = GameApp::SaveNow();
                              return r.ok ? ConsoleResult{r.text} : ConsoleResult::Fail(r.text);
                          }});
    ConsoleCommands::Add({"screenshot", "screenshot FILE", "keep the window's picture as a PNG file (only with a window)",
                          [](const Args&, const std::string& rest) {
                              if (rest.empty()) return ConsoleResult::Fail("screenshot: needs a file name");
                              std::string error;
                              if (!WindowScreenshot(rest, error)) return ConsoleResult::Fail("screenshot: " + error);
                              return ConsoleResult{"screenshot: " + rest};
                          }});
    ConsoleCommands::Add({"help", "help [COMMAND]", "the commands, or one command's usage",
                          [](const Args& a, const std::string&) { return ConsoleResult{HelpText(a.empty() ? "" : a[0])}; }});
    // Execute handles this word before any lookup, so the function does nothing; the entry is
    // there so that the help can list the command.
    ConsoleCommands::Add({"quit", "quit", "save and quit", [](const Args&, const std::string&) {
                              return ConsoleResult{};
                          }});
}

// With a name, gives that command's usage and summary, or a line saying there is none; with an
// empty string, gives the table of all commands.
std::string Console::HelpText(const std::string& command) {
    using Vantor::ConsoleCommands;
    if (!command.empty()) {
        const Vantor::ConsoleCommand* c = ConsoleCommands::Find(command);
        if (!c) return "help: no command '" + command + "'";
        return c->usage + "\n  " + c->summary;
    }
    size_t width = 0;
    // The longest usage sets the column. If it has 26 characters, "save" is followed by 26 - 4 + 2
    // = 24 spaces. As the width is the maximum over the same list, the subtraction below cannot go
    // under zero.
    for (const auto* c : ConsoleCommands::All()) width = std::max(width, c->usage.size());
    std::string out = "commands:";
    for (const auto* c : ConsoleCommands::All())
        out += "\n  " + c->usage + std::string(width - c->usage.size() + 2, ' ') + c->summary;
    return out;
}

// For callers that only need to know whether to go on; a failure then shows in the text alone.
bool Console::Execute(const std::string& line, std::string& output) {
    bool ok = true;
    return Execute(line, output, ok);
}

// The return value says whether to read on, and `ok` whether the command worked. An unknown
// command therefore returns true with `ok` false, and only quit or exit returns false.
bool Console::Execute(const std::string& line, std::string& output, bool& ok) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    output.clear();
    ok = true;
    // Blank lines and comments count as successful and give no output. A '#' later in the line is
    // an ordinary part of the arguments.
    if (cmd.empty() || cmd[0] == '#') return true;
    if (cmd == "quit" || cmd == "exit") return false;
    // Commands get both forms: `rest` with its spacing kept, for names and typed text, and `args`
    // split at white space.
    const std::string rest = Rest(in);
    std::vector<std::string> args;
    {
        std::istringstream words(rest);
        for (std::string w; words >> w;) args.push_back(w);
    }
    const Vantor::ConsoleCommand* c = Vantor::ConsoleCommands::Find(cmd);
    if (!c) {
        output = "unknown command '" + cmd + "' (try help)";
        ok = false;
        return true;
    }
    // A player's touch counts as activity before it acts (it may end the hang-up screen); the
    // panels that touch closed are remembered, so that a press on one of them says so.
    wokenPanels_.clear();
    // The names are found by comparing the shown panels before and after the activity is noted,
    // which has to happen before the command runs. The list was cleared just above, so a name
    // lasts for one command only.
    if (c->playerAction) {
        const std::vector<std::string> before = engine::ui::UiDriver::ShownPanels();
        GlobalMethod::NoteActivity();
        const std::vector<std::string> after = engine::ui::UiDriver::ShownPanels();
        for (const std::string& p : before)
            if (std::find(after.begin(), after.end(), p) == after.end()) wokenPanels_.push_back(p);
    }
    Vantor::ConsoleResult r = c->run(args, rest);
    output = r.text;
    ok = r.ok;
    // Frames follow success only; a failing command that has changed something must step its own
    // frames, as Tap does.
    if (r.ok)
        for (int i = 0; i < r.frames; ++i) app_.Frame();
    return true;
}

// Checks a script without running it and returns one entry per bad line, such as "3: unknown
// command 'tpa' (try help)". An empty result means that no problem was found. The commands must be
// registered first, or each of them is reported as unknown.
std::vector<std::string> Console::CheckScript(std::istream& in) {
    std::vector<std::string> problems;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines and comments are counted too, so the numbers match the lines of the file and
        // those RunScript prints.
        ++number;
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        // Checking goes on after a quit, so mistakes in lines that would not be reached are
        // reported as well.
        if (cmd.empty() || cmd[0] == '#' || cmd == "quit" || cmd == "exit") continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        const Vantor::ConsoleCommand* c = Vantor::ConsoleCommands::Find(cmd);
        if (!c)
            problems.push_back(std::to_string(number) + ": unknown command '" + cmd + "' (try help)");
        else if (std::string bad = Vantor::ConsoleCommands::CheckUsage(*c, args); !bad.empty())
            problems.push_back(std::to_string(number) + ": " + bad);
    }
    return problems;
}

// Returns true when the script could be read and no command that ran has failed. A failure does
// not stop the script; it is remembered and the next line still runs.
bool Console::RunScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "idlemall: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::string line, out;
    int number = 0;
    bool allOk = true;
    while (std::getline(in, line)) {
        // Tested after reading and before running, so an interrupt stops the script ahead of the
        // next command and leaves the result as it stood.
        if (GameApp::interrupted) break;
        ++number;
        bool ok = true;
        bool go = Execute(line, out, ok);
        if (!out.empty()) std::printf("%d: %s\n", number, out.c_str());
        // Written before the next line's log (on stderr) can cut into it.
        std::fflush(stdout);
        if (!ok) allOk = false;
        // The game itself can ask to quit, as well as the script. The test follows the printing,
        // so the last command's output is not lost.
        if (!go || engine::Application::QuitRequested()) break;
    }
    std::fflush(stdout);
    return allOk;
}

// Reads commands until quit, the end of the input or an interrupt. Failures are printed like any
// other text and do not end the session; `prompt` is for input typed by a person.
void Console::RunInteractive(std::istream& in, bool prompt) {
    std::puts(kGreeting);
    std::fflush(stdout);
    std::string line, out;
    while (!GameApp::interrupted) {
        if (prompt) {
            std::fputs("> ", stdout);
            // The prompt has no line end, so without the flush it could stay in the buffer while
            // the console waits for input.
            std::fflush(stdout);
        }
        if (!std::getline(in, line)) break;
        bool go = Execute(line, out);
        if (!out.empty()) std::puts(out.c_str());
        // When the output goes to a pipe it is buffered in blocks, so the flush lets a reading
        // program see each answer before it sends the next command.
        std::fflush(stdout);
        if (!go) break;
    }
}
