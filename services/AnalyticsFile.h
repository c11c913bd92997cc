#pragma once
// What the analytics back end would have sent, one JSON object a line in a file of the save
// folder: {"name": ..., "params": {key: value}, "time": game seconds}. The game process turns it
// on (off with --no-analytics); tests that want it turn it on themselves. A path that is no
// regular file (a FIFO, a link, a directory) or a failed write is logged once and the run goes
// on without analytics; SetEnabled tries again.
#include <string>

class AnalyticsFile {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // The file: the persistent data folder + the setting's file name.
    static std::string Path();
    static void Append(const std::string& name, const std::string& key, const std::string& value);
    static void Append(const std::string& name, const std::string& key, double value);
};
