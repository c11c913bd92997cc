/*
 * Keeps one process-wide table of console commands, searched linearly by name. Add fills it, and
 * Find and All hand out pointers into it. CheckUsage tests a line's words and never calls the
 * command's run function.
 */
#include "framework/console/ConsoleCommands.h"

#include <cstdlib>
#include <deque>
#include <sstream>

namespace Vantor {

namespace {
std::deque<ConsoleCommand>& Table() {
    // Built on the first call, so commands can be added during static initialisation in any order.
    static std::deque<ConsoleCommand> table;  // a deque keeps pointers handed out valid
    return table;
}
}  // namespace

void ConsoleCommands::Add(ConsoleCommand command) {
    for (ConsoleCommand& c : Table())
        if (c.name == command.name) {
            // Overwriting in place keeps the command's position, and pointers handed out earlier
            // now show the new command.
            c = std::move(command);
            return;
        }
    Table().push_back(std::move(command));
}

const ConsoleCommand* ConsoleCommands::Find(const std::string& name) {
    for (const ConsoleCommand& c : Table())
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<const ConsoleCommand*> ConsoleCommands::All() {
    std::vector<const ConsoleCommand*> out;
    for (const ConsoleCommand& c : Table()) out.push_back(&c);
    return out;
}

std::string ConsoleCommands::CheckUsage(const ConsoleCommand& command, const std::vector<std::string>& args) {
    if (command.check) return command.check(args);
    std::vector<std::string> words;
    {
        std::istringstream in(command.usage);
        for (std::string w; in >> w;) words.push_back(w);
    }
    if (!words.empty()) words.erase(words.begin());  // the command's own name
    // For the usage "wait SECONDS [TEXT]", required is 1 and restTaker is true, so "wait 2 a b"
    // passes although it has more words than the usage.
    size_t required = 0;
    bool restTaker = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool optional = words[i].front() == '[';
        if (!optional) ++required;
        const std::string bare = optional ? words[i].substr(1, words[i].size() - 2) : words[i];
        if (i + 1 == words.size() && (bare == "OBJECT" || bare == "TEXT")) restTaker = true;
    }
    const std::string usage = "usage: " + command.usage;
    if (args.size() < required) return usage;
    if (!restTaker && args.size() > words.size()) return usage;
    for (size_t i = 0; i < words.size() && i < args.size(); ++i) {
        std::string w = words[i];
        if (w.front() == '[') w = w.substr(1, w.size() - 2);
        if (w == "SECONDS") {
            char* end = nullptr;
            const double v = std::strtod(args[i].c_str(), &end);
            // Text left after the number, as in "1.5s", is refused; !(v >= 0) turns away NaN as
            // well as negatives.
            if (*end != 0 || !(v >= 0)) return command.name + ": '" + args[i] + "' is not a number of seconds; " + usage;
        } else if (w.find('|') != std::string::npos) {
            // The added bars make only whole choices match: for "a|bc", the word "b" is sought as
            // "|b|" and not found.
            const std::string choices = "|" + w + "|";
            if (choices.find("|" + args[i] + "|") == std::string::npos) return usage;
        }
    }
    return "";
}

void ConsoleCommands::ResetForTests() { Table().clear(); }

}  // namespace Vantor
