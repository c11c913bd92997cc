#include "framework/console/ConsoleCommands.h"

#include <deque>

namespace Vantor {

namespace {
std::deque<ConsoleCommand>& Table() {
    static std::deque<ConsoleCommand> table;  // a deque keeps pointers handed out valid
    return table;
}
}  // namespace

void ConsoleCommands::Add(ConsoleCommand command) {
    for (ConsoleCommand& c : Table())
        if (c.name == command.name) {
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

void ConsoleCommands::ResetForTests() { Table().clear(); }

}  // namespace Vantor
