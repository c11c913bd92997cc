/*
 * Makes the debug console known to the rest of the program. Register first enters the component
 * types and the touches command, then installs real objects behind IDebugConsole and IInputTestMgr
 * and gives the UI driver a way to find the console's root. After that, control arrives from
 * outside: Init is called with the loaded panel, and the switches and the shown root are looked up
 * anew on each request.
 */
#include "debug/DebugConsole.h"

#include <cstdlib>

#include "debug/IDebugTools.h"
#include "debug/InputTestMgr.h"
#include "debug/LogBtnPanel.h"
#include "debug/LogConsolePanel.h"
#include "debug/LogInfoPages.h"
#include "debug/LogPanelMgr.h"
#include "debug/LogUIDrag.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Input.h"
#include "framework/console/ConsoleCommands.h"
#include "framework/startup/LogMgr.h"

namespace DebugConsole {

// m_HideAll is tested apart from the hierarchy, so a console hidden that way counts as not shown
// even while its object is active.
engine::GameObject* ShownRoot() {
    LogPanelMgr* m = LogPanelMgr::Instance();
    if (!m || !m->gameObject()->activeInHierarchy() || m->m_HideAll) return nullptr;
    return m->gameObject();
}

namespace {

void RegisterTypes() {
    auto& r = engine::ComponentRegistry::Get();
    Vantor::RegisterPanelType<LogPanelMgr>(TessoraFramework::LogMgr::kDebugPanelPath, LogPanelMgr::AllWidgets())
        .Field("MaxLogCount", &LogPanelMgr::MaxLogCount);
    r.Register<LogConsolePanel>("LogConsolePanel");
    r.Register<LogBtnPanel>("LogBtnPanel");
    r.Register<LogProfilerPanel>("LogProfilerPanel").Field("flashSecond", &LogProfilerPanel::flashSecond);
    r.Register<LogOtherPanel>("LogOtherPanel");
    r.Register<LogUIDrag>("LogUIDrag").Field("m_isPrecision", &LogUIDrag::m_isPrecision);
    r.Register<InputTestMgr>("InputTestMgr")
        .Field("isHaveStore", &InputTestMgr::isHaveStore)
        .Field("isCloseGuide", &InputTestMgr::isCloseGuide)
        .Field("closeUnlockSkill", &InputTestMgr::closeUnlockSkill)
        .Field("showAllGift", &InputTestMgr::showAllGift)
        .Field("toNextShopping", &InputTestMgr::toNextShopping)
        .Field("failtoNextShopping", &InputTestMgr::failtoNextShopping)
        .Field("roomUiPlan2", &InputTestMgr::roomUiPlan2)
        .Field("CreatAi", &InputTestMgr::CreatAi)
        .Field("folieCreatAi", &InputTestMgr::folieCreatAi);
}

void RegisterCommands() {
    using Vantor::ConsoleResult;
    using Args = std::vector<std::string>;
    Vantor::ConsoleCommands::Add(
        {"touches", "touches N", "put N fingers on the screen at once for a frame (four: the debug console's gesture)",
         [](const Args& a, const std::string&) {
             char* end = nullptr;
             const long n = a.size() == 1 ? std::strtol(a[0].c_str(), &end, 10) : 0;
             // The count of arguments is tested first, since end is still null when nothing was
             // parsed. "4x" fails because end stops at the x; an empty argument parses as 0 and
             // fails the range.
             if (a.size() != 1 || *end || n < 1 || n > 10) return ConsoleResult::Fail("touches: needs a count from 1 to 10");
             auto all = [n](engine::TouchPhase phase) {
                 // All fingers are injected before the single Step, so they land in the same
                 // frame. Finger i = 3 sits at x = 220 with id 103, and the same id in both phases
                 // ties its end to its beginning.
                 for (int i = 0; i < n; ++i) engine::Input::InjectTouch(phase, {40.0f + 60.0f * i, 40.0f}, 100 + i);
                 engine::World::Get().Step(engine::World::kFrameDelta);
             };
             all(engine::TouchPhase::Began);
             all(engine::TouchPhase::Ended);
             return ConsoleResult{"touches " + a[0] + ": done"};
         }});
}

class RealDebugConsole : public IDebugConsole {
public:
    void Init(engine::GameObject* panel) override {
        if (!panel) return;
        // Called for its effect: the switches' manager exists before the panel is initialised.
        InputTestMgr::Inst();
        if (auto* mgr = panel->GetComponent<LogPanelMgr>()) mgr->Init();
    }
};

class RealInputTestMgr : public IInputTestMgr {
public:
    bool isCloseGuide() override {
        // Instance rather than Inst, so that asking creates nothing; with no manager the tutorial
        // stays on.
        InputTestMgr* m = InputTestMgr::Instance();
        return m && m->isCloseGuide;
    }
};

}  // namespace

void Register() {
    RegisterTypes();
    RegisterCommands();
    // The log switch hands over the loaded console object in debug mode only; the gateway asks
    // the switches whether the tutorial is off.
    static RealDebugConsole console;
    static RealInputTestMgr switches;
    // Install is given addresses, so the two objects are static and outlive this call.
    Vantor::Served<IDebugConsole>::Install(&console);
    Vantor::Served<IInputTestMgr>::Install(&switches);
    engine::ui::UiDriver::SetPanelSource("debug console", [] {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* root = ShownRoot()) out.push_back(root);
        return out;
    });
}

}  // namespace DebugConsole
