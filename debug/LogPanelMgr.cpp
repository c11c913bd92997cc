/*
 * Collects log messages, stores them as coloured items with repeats merged, and runs the console
 * window around them. Update drains the sink through Pump into ReceiveMessage, which either raises
 * the count of an equal item or appends a new one, then calls one of three callbacks if a page has
 * set it. The same Update shows the frame rate and watches for the touch gesture that hides or
 * brings back the console. Init binds the widgets and starts the sink; until it has run, Update
 * does nothing.
 */
#include "debug/LogPanelMgr.h"

#include <algorithm>

#include "debug/LogBtnPanel.h"
#include "debug/LogConsolePanel.h"
#include "debug/LogInfoPages.h"
#include "debug/LogUIDrag.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Input.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/ui/ScreenAdita.h"

namespace {
engine::Handle<LogPanelMgr>& Live() {
    static engine::Handle<LogPanelMgr> h;
    return h;
}
const char* TypeName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return "Warning";
        case engine::LogLevel::Error: return "Error";
        case engine::LogLevel::Info: break;
    }
    return "Log";
}
}  // namespace

LogPanelMgr::LogPanelMgr() { SetFrameHooks(true, false, false); }
// The sink is stopped here as well as in OnDestroy, so it also stops when OnDestroy was not
// called.
LogPanelMgr::~LogPanelMgr() { sink_.Stop(); }

LogPanelMgr* LogPanelMgr::Instance() { return Live().get(); }

std::vector<Vantor::WidgetDecl> LogPanelMgr::Widgets() {
    using engine::ui::Button;
    using engine::ui::Text;
    return {
        Vantor::Widget<Vantor::ScreenAdita>(""),
        Vantor::Widget<LogUIDrag>("SmallPanel"),
        Vantor::Widget<Text>("SmallPanel/fpsCountText"),
        Vantor::Widget<Text>("SmallPanel/warningCountText"),
        Vantor::Widget<Text>("SmallPanel/errorCountText"),
        Vantor::Node("FullPanel"),
        Vantor::Widget<Button>("FullPanel/TopBar/ConsoleBtn"),
        Vantor::Widget<Button>("FullPanel/TopBar/DevelopBtn"),
        Vantor::Widget<Button>("FullPanel/TopBar/ProfilerBtn"),
        Vantor::Widget<Button>("FullPanel/TopBar/OherInfoBtn"),
        Vantor::Widget<Button>("FullPanel/TopBar/CloseBtn"),
        Vantor::Nodes("FullPanel/Pages", 4),
    };
}

std::vector<Vantor::WidgetDecl> LogPanelMgr::AllWidgets() {
    std::vector<Vantor::WidgetDecl> all = Widgets();
    // Each page's root is declared with an empty path and gets its real one here; the page's own
    // paths, written relative to that root, are put under it.
    auto page = [&all](const std::string& path, Vantor::WidgetDecl self, std::vector<Vantor::WidgetDecl> own) {
        self.path = path;
        all.push_back(self);
        for (auto& w : Vantor::Under(path, std::move(own))) all.push_back(std::move(w));
    };
    page(kLogPage, Vantor::Widget<LogConsolePanel>(""), LogConsolePanel::Widgets());
    page(kButtonsPage, Vantor::Widget<LogBtnPanel>(""), LogBtnPanel::Widgets());
    page(kProfilerPage, Vantor::Widget<LogProfilerPanel>(""), LogPanelBase::Widgets());
    page(kInfoPage, Vantor::Widget<LogOtherPanel>(""), LogPanelBase::Widgets());
    return all;
}

void LogPanelMgr::Init() {
    Live() = engine::Handle<LogPanelMgr>(this);
    Vantor::PanelBinder bind(*this, Widgets());
    screenAdita = bind.Get<Vantor::ScreenAdita>("");
    LogUIDrag* drag = bind.Get<LogUIDrag>("SmallPanel");
    SmallPanel = bind.Object("SmallPanel");
    FullPanel = bind.Object("FullPanel");
    fpsCountText = bind.Get<engine::ui::Text>("SmallPanel/fpsCountText");
    warningCountText = bind.Get<engine::ui::Text>("SmallPanel/warningCountText");
    errorCountText = bind.Get<engine::ui::Text>("SmallPanel/errorCountText");
    ConsoleBtn = bind.Get<engine::ui::Button>("FullPanel/TopBar/ConsoleBtn");
    DevelopBtn = bind.Get<engine::ui::Button>("FullPanel/TopBar/DevelopBtn");
    ProfilerBtn = bind.Get<engine::ui::Button>("FullPanel/TopBar/ProfilerBtn");
    OherInfoBtn = bind.Get<engine::ui::Button>("FullPanel/TopBar/OherInfoBtn");
    CloseBtn = bind.Get<engine::ui::Button>("FullPanel/TopBar/CloseBtn");
    topWindosList.clear();
    // The child order under FullPanel/Pages sets the page index, which has to match the numbers 0
    // to 3 given to the top buttons below.
    for (engine::GameObject* page : bind.ChildObjects("FullPanel/Pages")) topWindosList.emplace_back(page);

    m_reciveMessage = true;
    sink_.Start();
    if (Vantor::ScreenAdita* s = screenAdita.get()) s->Init(0);
    if (auto* t = warningCountText.get()) t->text = "0";
    if (auto* t = errorCountText.get()) t->text = "0";
    engine::Handle<LogPanelMgr> self(this);
    if (drag)
        drag->ClickAction = [self] {
            if (self) self->ShowFull();
        };
    auto page = [self](int i) {
        return [self, i] {
            if (self) self->ShowPage(i);
        };
    };
    if (auto* b = ConsoleBtn.get()) b->onClick().AddListener(page(0));
    if (auto* b = DevelopBtn.get()) b->onClick().AddListener(page(1));
    if (auto* b = ProfilerBtn.get()) b->onClick().AddListener(page(2));
    if (auto* b = OherInfoBtn.get()) b->onClick().AddListener(page(3));
    if (auto* b = CloseBtn.get())
        b->onClick().AddListener([self] {
            if (self) self->ShowSmall();
        });
    inited_ = true;
    // Picks the page before the window is hidden, because ShowFull doesn't choose one; the first
    // opening therefore shows page 0.
    ShowPage(0);
    ShowSmall();
}

void LogPanelMgr::OnDestroy() {
    sink_.Stop();
    if (Live().get() == this) Live().reset();
}

void LogPanelMgr::Pump() {
    for (auto& m : sink_.Take()) ReceiveMessage(m.text, m.stackTrace, m.level);
}

void LogPanelMgr::ReceiveMessage(const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
    if (!m_reciveMessage) return;
    // The key covers the type too, so the same text logged as a warning and as an error gives two
    // items. It is made from the plain text, before the colour tags are added.
    const std::string key =
        Vantor::EncryptHelpTools::GetMD5HashFromString(std::string(TypeName(type)) + message + stackTrace);
    for (auto& item : ConsoleLogParmList)
        if (item.md5 == key) {
            // A repeat raises only this item's count and leaves the warning and error totals as
            // they are. Once an item has been dropped from the list, the same message counts as
            // new.
            ++item.count;
            if (OnLogCollapse) OnLogCollapse(item);
            return;
        }
    LogItem item;
    item.md5 = key;
    std::string colour = "white";
    if (type == engine::LogLevel::Warning) {
        item.logType = ConsoleLogType::Warning;
        colour = "yellow";
        WarningCount = std::min<uint64_t>(WarningCount + 1, kMaxShownCount);
        if (auto* t = warningCountText.get()) t->text = std::to_string(WarningCount);
    } else if (type == engine::LogLevel::Error) {
        item.logType = ConsoleLogType::Error;
        colour = "red";
        ErrorCount = std::min<uint64_t>(ErrorCount + 1, kMaxShownCount);
        if (auto* t = errorCountText.get()) t->text = std::to_string(ErrorCount);
    }
    item.message = "<color=" + colour + ">" + message + "</color>";
    item.stackTrace = "<color=white>" + stackTrace + "</color>";
    item.id = increaseID++;
    ConsoleLogParmList.push_back(item);
    // The list settles at MaxLogCount - 1 items. With a limit of 100, the 99th item is still
    // received normally; the 100th makes the size reach the limit, so the oldest is dropped and
    // the page is told to reuse a row.
    if (static_cast<int>(ConsoleLogParmList.size()) < MaxLogCount) {
        if (OnLogReceive) OnLogReceive(ConsoleLogParmList.back());
    } else {
        ConsoleLogParmList.pop_front();
        if (OnDiSpawn) OnDiSpawn(ConsoleLogParmList.back());
    }
}

const LogItem* LogPanelMgr::GetConsoleLogParm(uint64_t id) const {
    // The pointer refers to an element of the list and is good only until that item is dropped.
    for (const auto& item : ConsoleLogParmList)
        if (item.id == id) return &item;
    engine::Log::Error("找不到ID: " + std::to_string(id));
    return nullptr;
}

std::string LogPanelMgr::GetSpaceString(const std::string& name, const std::string& value) {
    // Counted in characters, not bytes: the names are Chinese as often as not.
    size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "是否支持" is 12 bytes but 4
    // characters, so 8 spaces follow. Names of 12 characters or more get no padding.
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) ++chars;
    std::string padded = name;
    if (chars < 12) padded.append(12 - chars, ' ');
    return padded + ":      " + value;
}

void LogPanelMgr::ShowFull() {
    if (auto* s = SmallPanel.get()) s->SetActive(false);
    if (auto* f = FullPanel.get()) f->SetActive(true);
}

void LogPanelMgr::ShowSmall() {
    if (auto* f = FullPanel.get()) f->SetActive(false);
    if (auto* s = SmallPanel.get()) s->SetActive(true);
}

void LogPanelMgr::ShowPage(int index) {
    shownPage_ = index;
    // An index with no matching page hides all of them.
    for (size_t i = 0; i < topWindosList.size(); ++i)
        if (auto* p = topWindosList[i].get()) p->SetActive(static_cast<int>(i) == index);
}

void LogPanelMgr::ToggleHideAll() {
    if (!m_HideAll) {
        m_HideAll = true;
        if (auto* f = FullPanel.get()) f->SetActive(false);
        if (auto* s = SmallPanel.get()) s->SetActive(false);
    } else {
        m_HideAll = false;
        // The console comes back as the small panel, even if the full one was open when it was
        // hidden.
        ShowSmall();
    }
}

void LogPanelMgr::Update() {
    if (!inited_) return;
    Pump();
    // Unscaled time keeps the frame rate independent of the game's time scale.
    fpsCalculate.Update(engine::Time::unscaledDeltaTime());
    if (fpsCalculate.frameCount == 0)  // a period just ended
        if (auto* t = fpsCountText.get()) t->text = std::to_string(static_cast<int>(fpsCalculate.GetFps()));
    const float now = engine::Time::unscaledTime();
    // Fingers held down are seen frame after frame, so without the gap the console would flip each
    // time. Holding them for longer than kToggleGap toggles it once more.
    if (engine::Input::touchCount() >= 4 && now - inputTime > kToggleGap) {
        inputTime = now;
        ToggleHideAll();
    }
}
