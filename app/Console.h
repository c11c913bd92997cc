#pragma once
// The play console: the stand-in for the touch screen. One command per line; the same
// commands make a --script file. Unknown commands and names give a one-line error and the
// game goes on. The commands and their usage are the table of Vantor::ConsoleCommands: the
// console adds the built-in ones (tap, press, hold, type, toggle, show, panels, objects, wait,
// status, stand-ins, save, help, quit); game folders add theirs. Player actions (tap, press,
// hold, type, toggle) count as activity for the idle watch.
#include <istream>
#include <string>
#include <vector>

#include "framework/console/ConsoleCommands.h"

class GameApp;
class ClickRayMgr;
namespace engine {
class GameObject;
}

class Console {
public:
    explicit Console(GameApp& app) : app_(app) { RegisterBuiltIns(); }
    // Runs one command line into `output`; false when the line asks to quit.
    bool Execute(const std::string& line, std::string& output);
    // The same; `ok` tells whether the command succeeded.
    bool Execute(const std::string& line, std::string& output, bool& ok);
    // `help`'s text: every command's usage and summary, or one command's.
    // `show`'s text: the panel's visible texts, and its buttons, toggles and input fields with
    // their state (on/off, interactable, greyed), so that every screen can be played by text.
    static std::string DescribePanel(engine::GameObject* root);
    // The same for one widget of the panel and what lies below it.
    static std::string DescribeWidget(engine::GameObject* root, engine::GameObject* widget);
    static std::string HelpText(const std::string& command);
    // Checks a whole script without running it: one "LINE: reason" per unknown command or line
    // that does not fit its command's usage (empty when every line fits).
    static std::vector<std::string> CheckScript(std::istream& in);
    // Runs a script; a failing line is reported with its number and the script goes on. False
    // when any line failed.
    bool RunScript(const std::string& path);
    // Greets, then reads commands until quit, end of input or an interrupt.
    void RunInteractive(std::istream& in, bool prompt);
    // The `objects` text: what a tap can reach.
    static std::string ObjectsText();
    static const char* const kGreeting;

private:
    void RegisterBuiltIns();
    Vantor::ConsoleResult Tap(const std::string& name);
    // What the tap detector's ray reached, as `tap` answers it.
    static Vantor::ConsoleResult TapOutcome(const std::string& name, engine::GameObject* target, ClickRayMgr* ray);
    // The shown panel of that name (any case) the current command's touch closed, or "".
    std::string WokenPanel(const std::string& panel) const;
    GameApp& app_;
    std::vector<std::string> wokenPanels_;  // closed by the current command's touch (the hang-up screen)
};
