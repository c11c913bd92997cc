#pragma once
// Brings a graph written by an older build up to the running one: every repair step whose
// threshold the saved version falls under runs, in a fixed order; the graph is then stamped
// with the running version. Stateless.
#include <string>

namespace Vantor {

class PlayerData;

class DiffGameVersion {
public:
    // The version's digits without the dots as a number (1.1.3 -> 113); a text that does not
    // parse logs "错误的版本号！请检查！！！" and gives 100, so every step applies.
    static int GetVersionCode(const std::string& gameVersion);
    // Runs the steps on `playerData`, which must be the gateway's current graph.
    static void HandleDiffGameVersion(PlayerData& playerData);

    // The highest saved version code each step repairs (a step runs when the code is at most this).
    static constexpr int kStep1 = 107, kStep2a = 112, kStep2 = 113, kStep3 = 117, kStep4 = 118, kStep5 = 121;
};

}  // namespace Vantor
