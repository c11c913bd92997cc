/*
 * Plays the game for a given time without a person and reports on standard output. Run hands
 * GameApp two callbacks, one printing the progress line each game minute and one, EachFrame,
 * comparing the present scene, loading progress and waiting reason with the last ones seen. Lines
 * from EachFrame therefore appear on a change and not on every frame. A scene must be active
 * before Run, since its name is read at once.
 */
#include "app/UnattendedRun.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "agents/AIGenerator.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/GameGuidePanel.h"

namespace {

// Flushed line by line, so that a reader on a pipe sees each message when it happens.
void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// The first thing the tutorial's overlay asks for ("tutorial dialog: ...", "lesson hand: ...").
std::string OverlayAsks(GameGuidePanel& guide) {
    std::istringstream in(guide.ConsoleNotes());
    for (std::string l; std::getline(in, l);) {
        const size_t b = l.find_first_not_of(' ');
        if (b == std::string::npos) continue;
        l = l.substr(b);
        if (l.find(" blocker: ") != std::string::npos) continue;
        // A dialog still typing asks for the same press as a typed one: one line for both.
        for (const char* tail : {" (still typing: ", " (press "})
            if (size_t at = l.find(tail); at != std::string::npos) {
                // Cuts the hint down to the press itself: "dialog: Hi (still typing: press Next to
                // finish)" becomes "dialog: Hi (press Next)", and "dialog: Hi (press Next to go
                // on)" ends up the same. Without this, EachFrame would report a new wait when the
                // typing ends.
                const size_t press = l.find("press ", at);
                const size_t end = l.find(" to ", press);
                l = l.substr(0, at) + " (" + l.substr(press, end == std::string::npos ? std::string::npos : end - press) + ")";
                break;
            }
        return l;
    }
    return "";
}

}  // namespace

std::string UnattendedRun::ProgressLine(const GameApp& app) {
    std::string line = app.StatusLine();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    // While loading, or without player data, the status line stands alone, as there is no revenue
    // to ask for.
    if (!mgr || !mgr->data || GameApp::LoadingValue()) return line;
    int customers = 0;
    if (AIGenerator* gen = AIGenerator::Existing())
        for (const auto& h : gen->allAi)
            if (h) ++customers;
    return line + "  revenue/min " + mgr->GetShoppingMallRevenue(-1).ToString() + "  customers " + std::to_string(customers);
}

// The order is the priority: the tutorial's request hides the other reasons, and if its overlay
// asks for nothing the checks go on below.
std::string UnattendedRun::WaitingFor() {
    if (GameApp::LoadingValue()) return "";
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    if (!ui) return "";
    if (GameGuidePanel* guide = GameGuidePanel::Shown()) {
        const std::string asks = OverlayAsks(*guide);
        if (!asks.empty()) return "the tutorial (" + asks + ")";
    }
    if (ui->CheckUIisShowByName("OfflineEarningsPanel"))
        return "the welcome-back screen (the mall runs at x0.01 behind it: press OfflineEarningsPanel Continue_btn; "
               "--awake collects it)";
    if (GlobalMethod::isOpenHangPanel)
        return "the hang-up screen (the mall runs at x0.01 until a touch; --awake keeps touching)";
    // Any other panel that is not part of the HUD is a dialog the player has to close.
    std::vector<std::string> dialogs;
    for (engine::GameObject* go : ui->ShownPanelObjects()) {
        UIBase* panel = go ? go->GetComponent<UIBase>() : nullptr;
        // (The blank cover of a short effect closes by itself.)
        if (panel && !panel->AlwaysDisplayed && go->activeInHierarchy() && go->name() != "GameGuidePanel" &&
            go->name() != "OverlayPanel")
            dialogs.push_back(go->name());
    }
    if (dialogs.empty()) return "";
    std::string list;
    for (const auto& d : dialogs) list += (list.empty() ? "" : ", ") + d;
    return "a dialog (" + list + ": see `show PANEL` in the console)";
}

void UnattendedRun::EachFrame() {
    // The loading screen's progress in steps of ten percent and the frame each scene arrives.
    const std::string& scene = engine::World::Get().ActiveScene()->name();
    auto progress = GameApp::LoadingValue();
    // Whole tens: 47.3 percent gives 4. With no loading screen it is -1, so the start and end of
    // loading count as changes too.
    const int tenth = progress ? static_cast<int>(*progress) / 10 : -1;
    if (scene != lastScene_ || tenth != lastTenth_) {
        lastScene_ = scene;
        lastTenth_ = tenth;
        Say(app_.StatusLine());
    }
    if (awake_ && engine::ui::UiDriver::FindPanel("OfflineEarningsPanel")) {
        const std::string shown = Console::DescribePanel(engine::ui::UiDriver::FindPanel("OfflineEarningsPanel"));
        std::string amount;
        // 14 is the length of "Revenue_Text: ". On the last line find returns npos, and substr
        // then simply takes the rest.
        if (size_t at = shown.find("Revenue_Text: "); at != std::string::npos)
            amount = shown.substr(at + 14, shown.find('\n', at) - at - 14);
        if (engine::ui::UiDriver::Press("OfflineEarningsPanel", "Continue_btn") == engine::ui::PressResult::Pressed)
            Say("the player collects the offline earnings" + (amount.empty() ? std::string() : " (" + amount + ")"));
    }
    const std::string wait = WaitingFor();
    // The all-clear is said only after an earlier wait, not at the start of a run.
    if (wait != lastWait_) {
        if (!wait.empty()) Say("waiting for the player: " + wait);
        else if (!lastWait_.empty()) Say("the mall plays on by itself");
        lastWait_ = wait;
    }
}

void UnattendedRun::Run(double minutes) {
    lastScene_ = engine::World::Get().ActiveScene()->name();
    app_.RunFor(
        minutes * 60.0, [this](double) { Say(ProgressLine(app_)); }, [this] { EachFrame(); });
}
