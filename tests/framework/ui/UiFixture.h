/*
 * Builds the shared ground for the UI tests: a clean world with a running panel manager, a set of
 * small panels and a journal of their hook calls. UiTest resets the process state, registers the
 * panels, starts the manager and keeps it in mgr. The panels share RecordingPanel, which writes
 * each hook to the journal, and mostly differ in the level, mode or animation set in their
 * constructors. Tests move time by calling Frames, so nothing depends on the real clock.
 */
#pragma once
#include "tests/support/TestPaths.h"
#include "support/ProcessState.h"
// A fresh world with the UI root from the shipped template, a 1080x1920 screen and the small
// test panels registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIMgrLoader.h"

namespace uitest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Counts whole lines that are equal, so "PanelA.OnShow" does not match "PanelA.OnShow(1)".
    size_t Count(const std::string& s) const {
        size_t n = 0;
        for (auto& l : lines)
            if (l == s) ++n;
        return n;
    }
};
// One journal for the whole test program. It outlives the worlds, which is why SetUp empties it.
inline Journal& J() {
    static Journal j;
    return j;
}

struct TestPanelData : UIDataBase {
    explicit TestPanelData(int v) : value(v) {}
    int value;
};

// Records its hooks; shows a close button and a text.
class RecordingPanel : public UIBase {
public:
    // -1 stands for no show yet, and also for a show without usable data.
    int lastValue = -1;
    // OnInit and OnShow look these children up by name and use the result unchecked, so a name
    // changed here has to change there too.
    void BuildTemplate() override {
        auto* close = engine::GameObject::Create("Close_Btn", transform(), true);
        close->AddComponent<engine::ui::Image>();
        close->AddComponent<engine::ui::Button>();
        auto* text = engine::GameObject::Create("Value_Text", transform(), true);
        text->AddComponent<engine::ui::Text>();
    }

protected:
    // Journal lines start with the object's name, as in "PanelA.OnInit", not with the lower-case
    // key.
    std::string N() const { return gameObject()->name(); }
    void OnInit() override {
        J().Add(N() + ".OnInit");
        // The listener holds a handle instead of this, so a click after the panel is destroyed
        // does nothing.
        engine::Handle<RecordingPanel> self(this);
        transform()->Find("Close_Btn")->gameObject()->GetComponent<engine::ui::Button>()->onClick().AddListener([self] {
            if (self) self->ClosePanel();
        });
    }
    void OnShow(UIDataPtr d) override {
        // The cast gives null for missing data and for data of another type. Both are recorded as
        // -1, so ShowUI without data is logged as "OnShow(-1)".
        auto data = std::dynamic_pointer_cast<TestPanelData>(d);
        lastValue = data ? data->value : -1;
        transform()->Find("Value_Text")->gameObject()->GetComponent<engine::ui::Text>()->text = std::to_string(lastValue);
        J().Add(N() + ".OnShow(" + std::to_string(lastValue) + ")");
    }
    void OnHide() override { J().Add(N() + ".OnHide"); }
    void OnPreLoad() override { J().Add(N() + ".OnPreLoad"); }
};

// Empty, but a type of its own: the class name supplies the key, so each class is a separate panel
// to the manager.
class PanelA : public RecordingPanel {};
class PanelB : public RecordingPanel {};
class StoreRoomPanel : public RecordingPanel {};
class BottomPanel : public RecordingPanel {
public:
    BottomPanel() {
        uiLevel = Vantor::UILevel::Bottom;
        // Keeps the panel up under HideAllExceptTop and HideAllUI(false), and out of
        // GetShowUICount_NotUp.
        AlwaysDisplayed = true;
    }
};
class TipsPanel : public RecordingPanel {
public:
    TipsPanel() { uiLevel = Vantor::UILevel::Tips; }
};
class HideAllPanel : public RecordingPanel {
public:
    HideAllPanel() { showMode = Vantor::UIShowMode::HideAll; }
};
class ExceptTopPanel : public RecordingPanel {
public:
    ExceptTopPanel() { showMode = Vantor::UIShowMode::HideAllExceptTop; }
};
// Shows BottomPanel again from its own hide step, as the room panels do with the main menu.
class ReturnsPanel : public RecordingPanel {
protected:
    void OnHide() override {
        // Called first, so this panel's hide is in the journal before anything the bottom panel
        // writes.
        RecordingPanel::OnHide();
        Vantor::UIMgr::Inst()->ShowUI<BottomPanel>();
    }
};
class ScalePanel : public RecordingPanel {
public:
    ScalePanel() { animType = UIAnimType::DoScale; }
};
class HorizPanel : public RecordingPanel {
public:
    HorizPanel() { animType = UIAnimType::DoHoriz; }
};
class VertPanel : public RecordingPanel {
public:
    VertPanel() { animType = UIAnimType::DoVertl; }
};
class FadePanel : public RecordingPanel {
public:
    FadePanel() { animType = UIAnimType::DoFade; }
};

class UiTest : public ::testing::Test {
protected:
    // The order matters: old state is cleared first, the panels are registered before the manager
    // starts, and mgr is read only after Init. ShowModes calls this again in mid-test, so it has
    // to work on a used world as well.
    void SetUp() override {
        test_support::ResetProcessState();
        ImageExtension::m_grayShader = nullptr;
        J().lines.clear();
        engine::Application::SetDataPath((std::string(IDLEMALL_SOURCE_DIR) + "/data"));
        engine::Application::SetScreenSize(1080, 1920);
        Vantor::UIMgr::SetPanelLoader(nullptr);
        RegisterPanel<PanelA>();
        RegisterPanel<PanelB>();
        RegisterPanel<StoreRoomPanel>();
        RegisterPanel<BottomPanel>();
        RegisterPanel<TipsPanel>();
        RegisterPanel<HideAllPanel>();
        RegisterPanel<ExceptTopPanel>();
        RegisterPanel<ReturnsPanel>();
        RegisterPanel<ScalePanel>();
        RegisterPanel<HorizPanel>();
        RegisterPanel<VertPanel>();
        RegisterPanel<FadePanel>();
        UIMgrLoader::Init();
        mgr = Vantor::UIMgr::Inst();
        // The wait list is static, so its entries do not go away with a manager instance.
        mgr->ClearWaitList();
    }
    void TearDown() override {
        test_support::ResetProcessState();
        // The loader is static too. Dropping it keeps one test's loader from serving the next.
        Vantor::UIMgr::SetPanelLoader(nullptr);
    }
    // Each step advances by the same fixed delta, so 60 steps are one second of game time however
    // fast the test runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    Vantor::UIMgr* mgr = nullptr;
};

}  // namespace uitest
