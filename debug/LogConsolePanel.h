#pragma once
// Page 0 of the debug console: the captured log as text rows, filtered by type and text,
// repeats shown with their count, kept at the newest row unless locked; a tapped row shows its
// stack trace. The four switches live in the key-value store.
#include <cstdint>
#include <string>
#include <vector>

#include "debug/LogItem.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"

class LogPanelMgr;

// One row of the log page.
class LogID : public engine::Component {
public:
    LogID() { SetFrameHooks(false, false, false); }
    uint64_t id = 0;
    ConsoleLogType logType = ConsoleLogType::Normal;
    engine::Handle<engine::ui::Text> logText;
    std::string logStr;
};

class LogConsolePanel : public engine::Component {
public:
    LogConsolePanel() { SetFrameHooks(false, false, false); }

    static constexpr const char* kLockKey = "LogConsole_m_lock";
    static constexpr const char* kNormalKey = "LogConsole_m_normalLog";
    static constexpr const char* kWarningKey = "LogConsole_m_warningLog";
    static constexpr const char* kErrorKey = "LogConsole_m_errorLog";
    static constexpr int kMaxCountShown = 1000;

    static LogConsolePanel* Instance();
    static std::vector<Vantor::WidgetDecl> Widgets();

    std::vector<engine::Handle<LogID>> m_momoItemIDList;
    std::string m_filterStr;
    bool m_lock = false, m_normalLog = true, m_warningLog = true, m_errorLog = true;

    engine::Handle<engine::ui::Button> m_clearLogBtn;
    engine::Handle<engine::ui::Toggle> m_lockToggle, m_normalLogToggle, m_warningLogToggle, m_errorLogToggle;
    engine::Handle<engine::ui::InputField> m_filterInput;
    engine::Handle<engine::ui::ScrollRect> m_scrollRect;
    engine::Handle<engine::GameObject> m_rowTemplate;
    engine::Handle<engine::ui::Text> m_detailText;

    // Binds the widgets and reads the switches (once).
    void Init();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ClearLog();
    void SetLock(bool on);
    void SetTypeSwitch(ConsoleLogType type, bool on);
    void SetFilter(const std::string& text);
    // Lists every stored item again (rows hidden first by the callers that need it).
    void ShowAll();
    void ShowLog(const LogItem& item);
    void ShowDetail(uint64_t id);

    void OnLogReceive(const LogItem& item);
    void OnLogCollapse(const LogItem& item);
    void OnDiSpawn(const LogItem& item);

    // The shown rows' texts, top to bottom (tests and the console read them).
    std::vector<std::string> ShownRows() const;

private:
    bool TypeOn(ConsoleLogType t) const;
    void HideAllRows();
    void ScrollToBottom();
    LogID* RowOf(uint64_t id) const;
    LogID* NewRow(const LogItem& item);
    void SetRow(LogID* row, const LogItem& item, const std::string& text);
    bool inited_ = false;
};
