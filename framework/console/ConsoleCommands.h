#pragma once
// The play console's table of commands. The console (app/) owns the built-in commands; each game
// folder adds its own (`map`, `agents`, `ads`, `claw` ...) from its registration function. The
// table drives both the dispatch and `help`.
#include <functional>
#include <string>
#include <vector>

namespace Vantor {

struct ConsoleResult {
    std::string text;
    bool ok = true;   // a failing command advances no frame
    int frames = 0;   // frames the console steps after the command (a press lets its panel react)

    static ConsoleResult Fail(std::string text) { return {std::move(text), false, 0}; }
};

struct ConsoleCommand {
    std::string name;     // "ads"
    std::string usage;    // "ads complete|skip|fail|nofill|late"
    std::string summary;  // one line for `help`
    // `args` are the words after the name; `rest` is the line after the name, spaces kept.
    std::function<ConsoleResult(const std::vector<std::string>& args, const std::string& rest)> run;
    // A touch a player would make (tap, press ...): it counts as activity for the idle watch.
    bool playerAction = false;
    // A usage with several forms checks a script's words itself: "" when they fit, else what is
    // wrong. Without it the words are checked against `usage`.
    std::function<std::string(const std::vector<std::string>& args)> check = nullptr;
};

class ConsoleCommands {
public:
    // Adds a command, or replaces the one of the same name.
    static void Add(ConsoleCommand command);
    static const ConsoleCommand* Find(const std::string& name);
    // In the order they were first added.
    static std::vector<const ConsoleCommand*> All();
    // Checks a line's words against the command's usage without running it: "" when they fit,
    // else a one-line reason. Usage words: UPPER = a value (SECONDS a number; a last OBJECT or TEXT
    // takes the rest of the line), a|b = one of these, [X] = optional.
    static std::string CheckUsage(const ConsoleCommand& command, const std::vector<std::string>& args);
    static void ResetForTests();
};

}  // namespace Vantor
