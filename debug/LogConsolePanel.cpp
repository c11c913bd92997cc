/*
 * Shows the log items held by LogPanelMgr as rows copied from a hidden template. While the page is
 * enabled, three callbacks set on the manager bring new, repeated and recycled items; on enabling,
 * ShowAll first catches up with whatever was stored meanwhile. Rows are looked up by item id and
 * kept in m_momoItemIDList, with new and reused rows put at its end. The type switches and the
 * text filter work on the rows, while the manager's items stay untouched.
 */
#include "debug/LogConsolePanel.h"

#include "debug/DebugWidgets.h"
#include "debug/LogPanelMgr.h"
#include "engine/KeyValueStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace {
engine::Handle<LogConsolePanel>& Live() {
    static engine::Handle<LogConsolePanel> h;
    return h;
}
bool ReadSwitch(const char* key, bool whenAbsent) {
    if (!engine::KeyValueStore::HasKey(key)) return whenAbsent;
    // Any stored value other than 1 reads as off; the fallback applies only when the key is
    // absent.
    return engine::KeyValueStore::GetInt(key) == 1;
}
void StoreSwitch(const char* key, bool on) {
    engine::KeyValueStore::SetInt(key, on ? 1 : 0);
    engine::KeyValueStore::Save();
}
}  // namespace

LogConsolePanel* LogConsolePanel::Instance() { return Live().get(); }

std::vector<Vantor::WidgetDecl> LogConsolePanel::Widgets() {
    using namespace engine::ui;
    return {
        Vantor::Widget<Button>("Tools/m_clearLogBtn"),
        Vantor::Widget<Toggle>("Tools/m_lockToggle"),
        Vantor::Widget<Toggle>("Tools/m_normalLogToggle"),
        Vantor::Widget<Toggle>("Tools/m_warningLogToggle"),
        Vantor::Widget<Toggle>("Tools/m_errorLogToggle"),
        Vantor::Widget<InputField>("Tools/m_filterInput"),
        Vantor::Widget<ScrollRect>("m_scrollRect"),
        Vantor::Widget<Button>("m_scrollRect/Viewport/Content/LogRow"),
        Vantor::Widget<Text>("m_scrollRect/Viewport/Content/LogRow/Text"),
        Vantor::Widget<Text>("Detail/m_detailText"),
    };
}

void LogConsolePanel::Init() {
    if (inited_) return;
    inited_ = true;
    Live() = engine::Handle<LogConsolePanel>(this);
    using namespace engine::ui;
    Vantor::PanelBinder bind(*this, Widgets());
    m_clearLogBtn = bind.Get<Button>("Tools/m_clearLogBtn");
    m_lockToggle = bind.Get<Toggle>("Tools/m_lockToggle");
    m_normalLogToggle = bind.Get<Toggle>("Tools/m_normalLogToggle");
    m_warningLogToggle = bind.Get<Toggle>("Tools/m_warningLogToggle");
    m_errorLogToggle = bind.Get<Toggle>("Tools/m_errorLogToggle");
    m_filterInput = bind.Get<InputField>("Tools/m_filterInput");
    m_scrollRect = bind.Get<ScrollRect>("m_scrollRect");
    m_rowTemplate = bind.Object("m_scrollRect/Viewport/Content/LogRow");
    bind.Get<Text>("m_scrollRect/Viewport/Content/LogRow/Text");
    m_detailText = bind.Get<Text>("Detail/m_detailText");
    if (auto* row = m_rowTemplate.get()) row->SetActive(false);

    // On a first run with no stored keys, the page starts unlocked with all three types shown.
    m_lock = ReadSwitch(kLockKey, false);
    m_normalLog = ReadSwitch(kNormalKey, true);
    m_warningLog = ReadSwitch(kWarningKey, true);
    m_errorLog = ReadSwitch(kErrorKey, true);
    if (auto* t = m_detailText.get()) t->text.clear();
    // The toggles are set without notifying, so loading the stored values does not count as a
    // user's change.
    if (auto* t = m_lockToggle.get()) t->SetIsOnWithoutNotify(m_lock);
    if (auto* t = m_normalLogToggle.get()) t->SetIsOnWithoutNotify(m_normalLog);
    if (auto* t = m_warningLogToggle.get()) t->SetIsOnWithoutNotify(m_warningLog);
    if (auto* t = m_errorLogToggle.get()) t->SetIsOnWithoutNotify(m_errorLog);

    engine::Handle<LogConsolePanel> self(this);
    if (auto* b = m_clearLogBtn.get())
        b->onClick().AddListener([self] {
            if (self) self->ClearLog();
        });
    // Wraps a handler so that it checks the page's handle at each call; a toggle event that
    // arrives after the page is gone does nothing.
    auto onToggle = [self](auto fn) {
        return [self, fn](bool on) {
            if (self) fn(*self, on);
        };
    };
    if (auto* t = m_lockToggle.get()) t->onValueChanged.AddListener(onToggle([](LogConsolePanel& p, bool on) { p.SetLock(on); }));
    if (auto* t = m_normalLogToggle.get())
        t->onValueChanged.AddListener(onToggle([](LogConsolePanel& p, bool on) { p.SetTypeSwitch(ConsoleLogType::Normal, on); }));
    if (auto* t = m_warningLogToggle.get())
        t->onValueChanged.AddListener(onToggle([](LogConsolePanel& p, bool on) { p.SetTypeSwitch(ConsoleLogType::Warning, on); }));
    if (auto* t = m_errorLogToggle.get())
        t->onValueChanged.AddListener(onToggle([](LogConsolePanel& p, bool on) { p.SetTypeSwitch(ConsoleLogType::Error, on); }));
    if (auto* in = m_filterInput.get())
        in->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->SetFilter(text);
        });
}

void LogConsolePanel::OnEnable() {
    Init();
    LogPanelMgr* mgr = LogPanelMgr::Instance();
    if (!mgr) return;
    // Items that already have a row are found by id and shown again, so enabling the page a second
    // time makes no duplicates.
    ShowAll();
    engine::Handle<LogConsolePanel> self(this);
    mgr->OnLogReceive = [self](const LogItem& i) {
        if (self) self->OnLogReceive(i);
    };
    mgr->OnLogCollapse = [self](const LogItem& i) {
        if (self) self->OnLogCollapse(i);
    };
    mgr->OnDiSpawn = [self](const LogItem& i) {
        if (self) self->OnDiSpawn(i);
    };
}

void LogConsolePanel::OnDisable() {
    // Without the callbacks the manager goes on storing items; the next OnEnable lists them.
    if (LogPanelMgr* mgr = LogPanelMgr::Instance()) {
        mgr->OnLogReceive = nullptr;
        mgr->OnLogCollapse = nullptr;
        mgr->OnDiSpawn = nullptr;
    }
}

void LogConsolePanel::OnDestroy() {
    // The rows live under the page's content, so they go with the page.
    m_momoItemIDList.clear();
    // A newer page may have taken the slot in its own Init, so it is cleared only when it still
    // points here.
    if (Live().get() == this) Live().reset();
}

bool LogConsolePanel::TypeOn(ConsoleLogType t) const {
    switch (t) {
        case ConsoleLogType::Normal: return m_normalLog;
        case ConsoleLogType::Warning: return m_warningLog;
        case ConsoleLogType::Error: return m_errorLog;
    }
    return false;
}

void LogConsolePanel::HideAllRows() {
    for (auto& r : m_momoItemIDList)
        if (LogID* row = r.get()) row->gameObject()->SetActive(false);
}

// Hides the rows and leaves the manager's list alone, so a hidden message appears again when it
// repeats or when ShowAll next lists it.
void LogConsolePanel::ClearLog() { HideAllRows(); }

void LogConsolePanel::SetLock(bool on) {
    m_lock = on;
    StoreSwitch(kLockKey, on);
}

void LogConsolePanel::SetTypeSwitch(ConsoleLogType type, bool on) {
    bool* flag = type == ConsoleLogType::Normal ? &m_normalLog : type == ConsoleLogType::Warning ? &m_warningLog : &m_errorLog;
    const char* key = type == ConsoleLogType::Normal ? kNormalKey : type == ConsoleLogType::Warning ? kWarningKey : kErrorKey;
    // The store is written only on a real change, but the rows are brought in line with the
    // switches on each call.
    if (*flag != on) {
        *flag = on;
        StoreSwitch(key, on);
    }
    for (auto& r : m_momoItemIDList)
        if (LogID* row = r.get()) row->gameObject()->SetActive(TypeOn(row->logType));
}

void LogConsolePanel::SetFilter(const std::string& text) {
    m_filterStr = text;
    // ShowAll can only reveal rows, so those that no longer match have to be hidden first.
    HideAllRows();
    ShowAll();
}

void LogConsolePanel::ShowAll() {
    if (LogPanelMgr* mgr = LogPanelMgr::Instance())
        for (const LogItem& item : mgr->ConsoleLogParmList) ShowLog(item);
}

LogID* LogConsolePanel::RowOf(uint64_t id) const {
    for (auto& r : m_momoItemIDList)
        if (LogID* row = r.get(); row && row->id == id) return row;
    return nullptr;
}

void LogConsolePanel::SetRow(LogID* row, const LogItem& item, const std::string& text) {
    row->id = item.id;
    row->logType = item.logType;
    row->logStr = text;
    if (auto* t = row->logText.get()) t->text = text;
}

LogID* LogConsolePanel::NewRow(const LogItem& item) {
    engine::GameObject* tmpl = m_rowTemplate.get();
    if (!tmpl || !tmpl->transform()->parent()) return nullptr;
    engine::GameObject* go = DebugWidgets::CopyRow(tmpl, tmpl->transform()->parent(), "LogRow_" + std::to_string(item.id));
    auto* row = go->AddComponent<LogID>();
    row->logText = engine::Handle<engine::ui::Text>(go->GetComponentInChildren<engine::ui::Text>(true));
    engine::Handle<LogConsolePanel> self(this);
    engine::Handle<LogID> rowHandle(row);
    // The listener reads the id from the row at click time, because OnDiSpawn may hand the row to
    // another item later; a captured item.id would then open the wrong stack trace.
    if (auto* b = go->GetComponent<engine::ui::Button>())
        b->onClick().AddListener([self, rowHandle] {
            if (self && rowHandle) self->ShowDetail(rowHandle->id);
        });
    m_momoItemIDList.emplace_back(row);
    return row;
}

void LogConsolePanel::ShowLog(const LogItem& item) {
    if (!TypeOn(item.logType)) return;
    // An empty filter lets everything through; otherwise this is a case-sensitive substring
    // search.
    if (!m_filterStr.empty() && item.message.find(m_filterStr) == std::string::npos) return;
    if (LogID* row = RowOf(item.id)) {
        row->gameObject()->SetActive(true);
        return;
    }
    if (LogID* row = NewRow(item)) SetRow(row, item, item.message);
}

void LogConsolePanel::ShowDetail(uint64_t id) {
    LogPanelMgr* mgr = LogPanelMgr::Instance();
    const LogItem* item = mgr ? mgr->GetConsoleLogParm(id) : nullptr;
    // An id the manager no longer stores leaves the previous detail text in place.
    if (auto* t = m_detailText.get(); t && item) t->text = item->stackTrace;
}

void LogConsolePanel::ScrollToBottom() {
    auto* sr = m_scrollRect.get();
    if (!sr) return;
    if (auto* content = sr->content.get()) {
        // The content grows with its rows, as a size fitter would keep it.
        float height = 0, spacing = 0;
        if (auto* v = content->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) spacing = v->spacing;
        int shown = 0;
        // Hidden children, the row template among them, add nothing. Three shown rows of height 30
        // with spacing 4 give 90 + 4 * 2 = 98.
        for (auto& child : content->gameObject()->children())
            if (child->activeSelf())
                if (auto* rt = child->rectTransform()) {
                    height += rt->sizeDelta.y;
                    ++shown;
                }
        if (shown > 1) height += spacing * static_cast<float>(shown - 1);
        content->sizeDelta.y = height;
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // A normalized position of 0 is the bottom; it is set after the rebuild so that it applies to
    // the new height.
    sr->setVerticalNormalizedPosition(0);
}

void LogConsolePanel::OnLogReceive(const LogItem& item) {
    if (!m_lock) ScrollToBottom();
    ShowLog(item);
    // The height is summed from the active children, so the new row counts only once it exists.
    if (!m_lock) ScrollToBottom();
}

void LogConsolePanel::OnLogCollapse(const LogItem& item) {
    LogID* row = RowOf(item.id);
    if (!row) return;
    row->gameObject()->SetActive(true);
    // A second arrival shows as "text (2)". The suffix is built from item.message each time, so
    // counts don't pile up; from 1000 on the row's text is left as it was.
    if (item.count < kMaxCountShown) SetRow(row, item, item.message + " (" + std::to_string(item.count) + ")");
}

void LogConsolePanel::OnDiSpawn(const LogItem& item) {
    // Moves the front row to the back for the new item: with rows for ids 5, 6, 7 and a new id 20,
    // the list becomes 6, 7, 20. The last-sibling step below makes the same move on screen. The
    // row's object keeps the name it was created with.
    LogID* row = m_momoItemIDList.empty() ? nullptr : m_momoItemIDList.front().get();
    if (!row) {
        // No row to reuse (every row was filtered out so far): the new item gets its own.
        if (LogID* fresh = NewRow(item)) SetRow(fresh, item, item.message);
        return;
    }
    m_momoItemIDList.erase(m_momoItemIDList.begin());
    m_momoItemIDList.emplace_back(row);
    SetRow(row, item, item.message);
    row->transform()->SetAsLastSibling();
    row->gameObject()->SetActive(true);
}

std::vector<std::string> LogConsolePanel::ShownRows() const {
    std::vector<std::string> out;
    engine::GameObject* tmpl = m_rowTemplate.get();
    if (!tmpl || !tmpl->transform()->parent()) return out;
    // Walks the children in sibling order; the template is inactive and so left out. A repeated
    // item's text includes its count.
    for (auto& child : tmpl->transform()->parent()->gameObject()->children())
        if (auto* row = child->GetComponent<LogID>(); row && child->activeSelf()) out.push_back(row->logStr);
    return out;
}
