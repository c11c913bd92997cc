#pragma once
// Pages 2 and 3 of the console: the memory figures of this process (refreshed every second
// while shown) and the game's and machine's information.
#include <cstdint>
#include <string>
#include <vector>

#include "debug/LogPanelBase.h"

class LogProfilerPanel : public LogPanelBase {
public:
    LogProfilerPanel() { SetFrameHooks(true, false, false); }
    float flashSecond = 1.0f;

    void Update() override;
    void OnEnable() override;
    // Clears the list, refills it when the first button is selected, and shows it.
    void Refresh();
    // "{0} Bytes" below 1024, else two decimals with KB, MB, GB, TB, PB or EB.
    static std::string FormatSize(uint64_t bytes);
    // The rows of "内存概况", read now.
    static std::vector<std::string> MemoryRows();

protected:
    std::vector<std::string> TopButtons() const override { return {"内存概况"}; }

private:
    float elapsed_ = 0;
};

class LogOtherPanel : public LogPanelBase {
protected:
    std::vector<std::string> TopButtons() const override { return {"游戏信息"}; }
    void OnInited() override;

public:
    // Read again at each showing: a window may have opened since.
    void OnEnable() override;
    static std::vector<std::string> InfoRows();
    static std::string VSyncName(int count);
};
