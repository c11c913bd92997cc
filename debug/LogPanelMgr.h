#pragma once
// The debug console's shell, on the root of the "ModulesAssets/LogPanel" object: captures every
// engine log message into a store of at most 200 items (repeats folded by MD5), counts warnings
// and errors, shows the frame rate, and switches between the small draggable icon and the full
// console with its four pages (log, developer buttons, profiler, information). Four touches at
// once hide it all or bring the icon back.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debug/LogItem.h"
#include "debug/LogSink.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/startup/FpsCalculate.h"
#include "framework/ui/PanelLayout.h"

namespace Vantor {
class ScreenAdita;
}
class LogUIDrag;

class LogPanelMgr : public engine::Component {
public:
    LogPanelMgr();
    ~LogPanelMgr() override;

    // The live console, if any.
    static LogPanelMgr* Instance();

    std::deque<LogItem> ConsoleLogParmList;
    int MaxLogCount = 200;
    uint64_t increaseID = 0;
    uint64_t WarningCount = 0;
    uint64_t ErrorCount = 0;
    bool m_reciveMessage = true;
    bool m_HideAll = false;
    float inputTime = 0;
    int MaxStringLenth = 0;  // not used
    std::function<void(const LogItem&)> OnLogReceive;
    std::function<void(const LogItem&)> OnLogCollapse;
    std::function<void(const LogItem&)> OnDiSpawn;
    FpsCalculate fpsCalculate{0.5f};

    engine::Handle<engine::ui::Button> ConsoleBtn, DevelopBtn, ProfilerBtn, OherInfoBtn, CloseBtn;
    std::vector<engine::Handle<engine::GameObject>> topWindosList;
    engine::Handle<engine::GameObject> FullPanel, SmallPanel;
    engine::Handle<engine::ui::Text> fpsCountText, warningCountText, errorCountText;
    engine::Handle<Vantor::ScreenAdita> screenAdita;

    static constexpr int kMaxShownCount = 999;
    static constexpr float kToggleGap = 2.0f;

    // The shell's own widgets; AllWidgets adds the four pages' (the panel's declaration).
    static std::vector<Vantor::WidgetDecl> Widgets();
    static std::vector<Vantor::WidgetDecl> AllWidgets();
    static constexpr const char* kLogPage = "FullPanel/Pages/LogConsole";
    static constexpr const char* kButtonsPage = "FullPanel/Pages/Develop";
    static constexpr const char* kProfilerPage = "FullPanel/Pages/Profiler";
    static constexpr const char* kInfoPage = "FullPanel/Pages/Info";

    // Binds the widgets, starts capturing and shows the log page behind the small icon.
    void Init();
    // One message as the engine log hands it over (main thread). Public for tests.
    void ReceiveMessage(const std::string& message, const std::string& stackTrace, engine::LogLevel type);
    // Takes in what the log sink queued (every frame; tests call it directly).
    void Pump();

    // The stored item with that id, or none (logs "找不到ID: {0}").
    const LogItem* GetConsoleLogParm(uint64_t id) const;
    // "name" padded with blanks to 12 characters, then ":      " and the value.
    static std::string GetSpaceString(const std::string& name, const std::string& value);

    void ShowFull();
    void ShowSmall();
    void ShowPage(int index);
    int ShownPage() const { return shownPage_; }
    // The four-touch gesture: hides everything, or brings the small icon back.
    void ToggleHideAll();

    void Update() override;
    void OnApplicationQuit() override { m_reciveMessage = false; }
    void OnDestroy() override;

private:
    LogSink sink_;
    int shownPage_ = 0;
    bool inited_ = false;
};
