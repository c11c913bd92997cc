#pragma once
// One log of what the game asked of screens, mall objects, agents, the tutorial and
// debug tools whose real classes are built later. The stand-ins (ui/StandInScreens.h,
// mall/StandInMall.h, agents/IAgentScene.h, tutorial/IGuideMgr.h,
// debug/IDebugTools.h and the tap handlers of stubs) append "Class.Operation args" here so tests
// can see each request; the real subsystems replace the stand-ins and this log with them.
#include <string>
#include <vector>

struct StandInCalls {
    static inline std::vector<std::string> calls;

    // A long unattended run asks the stand-ins again and again: the log keeps the latest calls.
    static constexpr size_t kMaxCalls = 20000;
    static void Record(const std::string& text) {
        if (calls.size() >= kMaxCalls) calls.erase(calls.begin(), calls.begin() + kMaxCalls / 2);
        calls.push_back(text);
    }
    // How many recorded calls start with `prefix`.
    static size_t Count(const std::string& prefix) {
        size_t n = 0;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    static std::string Last(const std::string& prefix) {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return {};
    }
    static void Reset() { calls.clear(); }
};
