#include "framework/startup/StandIns.h"

#include <map>

#include "engine/Log.h"

namespace Vantor {

namespace {
std::map<std::string, bool>& Table() {
    static std::map<std::string, bool> table;  // name -> served by a stand-in
    return table;
}
bool& Logged() {
    static bool logged = false;
    return logged;
}
}  // namespace

void StandIns::Note(const std::string& interfaceName, bool real) {
    // An existing entry is left alone by emplace, so its flag is overwritten below: the latest
    // note for a name wins.
    auto [it, added] = Table().emplace(interfaceName, !real);
    if (!added) it->second = !real;
}

std::vector<StandIns::Entry> StandIns::List() {
    std::vector<Entry> out;
    for (const auto& [name, standIn] : Table()) out.push_back({name, standIn});
    return out;
}

std::string StandIns::Describe() {
    std::string text;
    for (const auto& [name, standIn] : Table())
        if (standIn) text += name + "\n";
    return text;
}

void StandIns::LogOnce() {
    if (Logged()) return;
    // Names noted after this point are not logged until ResetForTests clears the flag.
    Logged() = true;
    std::string text = Describe();
    if (text.empty()) {
        engine::Log::Info("stand-ins: none");
        return;
    }
    // Dropping the last line break avoids a trailing comma: "A\nB\n" is logged as "A,B".
    if (text.back() == '\n') text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ',';
    engine::Log::Info("stand-ins still in use: " + text);
}

void StandIns::ResetForTests() {
    Table().clear();
    Logged() = false;
}

}  // namespace Vantor
