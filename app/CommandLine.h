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
    bool release = false;
    bool debug = false;     // debug mode: the debug console and the developer keys
    bool help = false;
    bool validate = false;  // check the game data and exit
    bool noAnalytics = false;  // no analytics file in the save folder
    std::string scene = "Loading";  // the first scene (--scene opens another one directly)
};

// Parses argv; on a bad argument returns none and sets `error` to a one-line reason.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
