#pragma once
// What other folders ask of the battle main screen until battle mode is built: whether it is
// loaded or shown, and its refreshes. Served meanwhile by a stand-in that records each call.
#include <string>
#include <vector>

#include "framework/startup/StandIns.h"

struct IBattleMainScreen {
    virtual ~IBattleMainScreen() = default;
    virtual bool IsLoaded() = 0;
    virtual bool IsShown() = 0;
    // The chance countdown and the join button's state.
    virtual void RefreshJoinCountdown() = 0;
    virtual void RefreshJoinState() = 0;
    // The level, map and reward texts.
    virtual void RefreshLevelInfo() = 0;
};

// STAND-IN until battle mode lands: records the calls; `loaded` and `shown` drive callers.
class StandInBattleMainScreen : public IBattleMainScreen {
public:
    bool loaded = false;
    bool shown = false;
    std::vector<std::string> calls;

    bool IsLoaded() override { return loaded; }
    bool IsShown() override { return shown; }
    void RefreshJoinCountdown() override { calls.push_back("RefreshJoinCountdown"); }
    void RefreshJoinState() override { calls.push_back("RefreshJoinState"); }
    void RefreshLevelInfo() override { calls.push_back("RefreshLevelInfo"); }
    void Reset() { *this = StandInBattleMainScreen(); }
};

template <>
inline IBattleMainScreen& Vantor::Served<IBattleMainScreen>::StandIn() {
    static StandInBattleMainScreen s;
    return s;
}
template <>
inline const char* Vantor::Served<IBattleMainScreen>::Name() {
    return "IBattleMainScreen";
}
