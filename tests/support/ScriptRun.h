#pragma once
// Runs the headless game on a console script, as a player's scripted session: the script and the
// save live in the test's scratch folder; the console numbers each answer with its script line.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Shell.h"

namespace test_support {

// `flags` come before the script (e.g. "--debug --awake --seed 3"); `status` is pclose's.
inline std::string RunScript(const std::filesystem::path& dir, const std::string& script, const std::string& flags,
                             int& status) {
    const std::filesystem::path file = dir / "script.txt";
    std::ofstream(file) << script;
    return Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall " + flags + " --save-dir " + (dir / "save").string() +
                     " --script " + file.string() + " 2>&1",
                 status);
}

// The same, expecting the run to end well.
inline std::string RunScript(const std::filesystem::path& dir, const std::string& script, const std::string& flags) {
    int status = 0;
    std::string out = RunScript(dir, script, flags, status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

inline bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// The first line of what script line `n` printed.
inline std::string AnswerLine(const std::string& out, int n) {
    const std::string key = "\n" + std::to_string(n) + ": ";
    const size_t at = ("\n" + out).find(key);
    if (at == std::string::npos) return "";
    const size_t b = at + key.size() - 1;
    return out.substr(b, out.find('\n', b) - b);
}

// Everything script line `n` printed, up to the next line's answer.
inline std::string AnswerBlock(const std::string& out, int n) {
    const std::string tag = "\n" + std::to_string(n) + ": ";
    size_t at = out.find(tag);
    if (at == std::string::npos) return "";
    at += 1;
    const size_t next = out.find("\n" + std::to_string(n + 1) + ": ", at);
    return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

}  // namespace test_support
