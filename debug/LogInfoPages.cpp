/*
 * Builds the text rows of the memory page and of the game and machine page; LogPanelBase draws
 * them. The memory page reads malloc's counters and the process's page counts again after each
 * flashSecond of unscaled time. The information page reads its values when it is enabled and has
 * no timer. Both store their rows in panelBtnDic under the first top button's name, then call
 * ShowList.
 */
#include "debug/LogInfoPages.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "debug/LogPanelMgr.h"
#include "engine/Application.h"
#include "engine/core/Time.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/SdkParamLoader.h"

namespace {
std::string Row(const std::string& name, const std::string& value) { return LogPanelMgr::GetSpaceString(name, value); }

struct Statm {
    uint64_t size = 0, resident = 0;
    bool ok = false;
};
Statm ReadStatm() {
    Statm s;
    std::ifstream in("/proc/self/statm");
    uint64_t pages = 0, res = 0;
    // The first two fields of statm are the total and the resident size, counted in pages: 2000
    // resident pages of 4096 bytes give 8192000 bytes. If either can't be read, the sizes stay 0
    // and ok stays false.
    if (in >> pages >> res) {
        const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        s = {pages * page, res * page, true};
    }
    return s;
}
const char* kQualityNames[] = {"Low", "Medium", "High"};
}  // namespace

std::string LogProfilerPanel::FormatSize(uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " Bytes";
    static const char* units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    double v = static_cast<double>(bytes) / 1024.0;
    int u = 0;
    // Stops at EB, the last unit in the table. 1536 bytes become 1.5 and print as "1.50 KB";
    // 1048576 bytes divide once more and print as "1.00 MB".
    while (v >= 1024.0 && u < 5) {
        v /= 1024.0;
        ++u;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %s", v, units[u]);
    return buf;
}

std::vector<std::string> LogProfilerPanel::MemoryRows() {
    const struct mallinfo2 heap = mallinfo2();
    const Statm statm = ReadStatm();
    // uordblks leaves out the blocks that malloc got through mmap; hblkhd adds them.
    const uint64_t inUse = heap.uordblks + heap.hblkhd;
    const uint64_t heapSize = heap.arena + heap.hblkhd;
    // Unsigned subtraction would wrap to a huge number if resident were the larger, so that case
    // gives 0.
    const uint64_t unused = statm.size > statm.resident ? statm.size - statm.resident : 0;
    const char* yes = statm.ok ? "True" : "False";
    return {
        Row("是否支持", yes),
        Row("是否开启", yes),
        Row("Max Used Memory", FormatSize(heap.uordblks)),
        Row("Mono Used Size", FormatSize(heapSize)),
        Row("Used Heap Size", FormatSize(inUse)),
        Row("Total Allocated Memory", FormatSize(statm.resident)),
        Row("Total Reserved Memory", FormatSize(statm.size)),
        Row("Total Unused Reserved Memory", FormatSize(unused)),
        Row("Allocated Memory For Graphics Driver", FormatSize(0)),
        Row("Temp Allocator Size", FormatSize(0)),
    };
}

void LogProfilerPanel::OnEnable() {
    LogPanelBase::OnEnable();
    // Restarts the period, so that time left over from an earlier showing doesn't bring the next
    // refresh early.
    elapsed_ = 0;
    Refresh();
}

void LogProfilerPanel::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ < flashSecond) return;
    elapsed_ = 0;
    Refresh();
}

void LogProfilerPanel::Refresh() {
    if (topBtnsArray.empty()) return;
    // ShowList reads this same map entry, so the rows have to be in place before it runs.
    tempRecotdList = &panelBtnDic[topBtnsArray[0]];
    tempRecotdList->clear();
    if (m_selectIndex == 0) *tempRecotdList = MemoryRows();
    ShowList(m_selectIndex);
}

std::string LogOtherPanel::VSyncName(int count) {
    switch (count) {
        case 0: return "Don't Sync";
        case 1: return "Every V Blank";
        case 2: return "Every Second V Blank";
    }
    return "UnKnow";
}

std::vector<std::string> LogOtherPanel::InfoRows() {
    const SDK_JiaMi_Parm* sdk = SdkParamLoader::GetSdkParam();
    std::error_code ec;
    // With ec given, a failure yields an empty path instead of an exception, and the row's value
    // is left empty.
    const std::string installer = std::filesystem::canonical("/proc/self/exe", ec).string();
    const int q = engine::Application::QualityLevel();
    const unsigned cpus = std::thread::hardware_concurrency();
    // What draws the game: the window's renderer while one is open, nothing while headless.
    const engine::GraphicsDevice& gpu = engine::Application::Graphics();
    const bool drawn = gpu.width > 0 && gpu.height > 0;
    return {
        Row("游戏名", Vantor::GameConfig::GameSetting()->APK_Name),
        Row("BundleID", sdk ? sdk->bundleID : std::string()),
        Row("当前版本", engine::Application::Version()),
        Row("安装名称", ec ? std::string() : installer),
        Row("分辨率", std::to_string(drawn ? gpu.width : engine::Application::ScreenWidth()) + " X " +
                          std::to_string(drawn ? gpu.height : engine::Application::ScreenHeight())),
        Row("显卡", gpu.type),
        Row("显卡版本", gpu.version),
        Row("显存大小", std::to_string(gpu.memoryMB) + " MB"),
        Row("多线程渲染", gpu.multithreaded ? "True" : "False"),
        Row("渲染模式", "Direct"),
        Row("游戏质量", q >= 0 && q < 3 ? kQualityNames[q] : std::to_string(q)),
        Row("垂直同步", VSyncName(gpu.vSyncCount)),
        Row("抗锯齿级别", "0"),
        Row("处理器数量", std::to_string(cpus)),
    };
}

void LogOtherPanel::OnInited() {
    panelBtnDic[topBtnsArray[0]] = InfoRows();
    ShowList(0);
}

void LogOtherPanel::OnEnable() {
    // The first call also runs OnInited through Init; later calls don't, so the rows are filled
    // here as well.
    LogPanelBase::OnEnable();
    if (topBtnsArray.empty()) return;
    panelBtnDic[topBtnsArray[0]] = InfoRows();
    ShowList(0);
}
