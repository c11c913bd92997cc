#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string saveDir;   // empty: the default persistent folder
    std::string dataDir;   // empty: "data" beside the executable
    std::optional<uint64_t> seed;
    std::optional<double> minutes;
    std::string script;
    bool release = false;   // logging off
    bool debug = false;     // the settings' debug mode
    bool noAnalytics = false;  // no analytics file in the save folder
    std::string scene = "Loading";  // the first scene (--scene opens another one directly)
    bool awake = false;     // a player who keeps touching the screen: the idle watch never fires
    double clockOffset = 0;  // seconds added to the game's wall clock (a player who moved the device clock)
    bool headless = false;  // the console even where a window could open
    bool window = false;    // a window even when the console's input is not a terminal
    bool help = false;
    bool validate = false;  // check the game data and exit
};

// Parses argv; on a bad argument returns none and sets `error` to a one-line reason.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
