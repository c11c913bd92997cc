/*
 * Hosts the three tab views and decides which one is visible. A toggle's change event leads to
 * Tab, which shows or hides the views; OnShow picks the starting tab and goes through TurnOn to
 * the same place. OnInit has to bind the views before any of this runs. Closing hands over to the
 * build panel if bought rooms are queued.
 */
#include "ui/hud/manage/MallManagtPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "ui/PanelScreens.h"
#include "ui/hud/manage/StepBuildPanel.h"

namespace {
using engine::ui::Text;
using engine::ui::Toggle;
// The toggles, views and captions are parallel arrays indexed by tab number, and Tab's calls use
// the same order, so reordering one means reordering all.
const char* const kToggles[] = {"Toggle1_toggle", "Toggle2_toggle", "Toggle3_toggle"};
const char* const kTabs[] = {"buildingPanel", "schoolDataPanel", "evaluatePanel"};
// Each tab's caption, which the title also reads while the tab is shown.
const std::pair<int, int> kCaptions[] = {{1, 5}, {25, 17}, {28, 1}};
}  // namespace

MallManagtPanel::MallManagtPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> MallManagtPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::Widget<engine::ui::Button>("CloseBtn_Btn"), Vantor::Widget<Text>("Title_Text"),
                                      Vantor::Widget<engine::ui::Image>("bg_img")};
    for (int i = 0; i < 3; ++i) {
        w.push_back(Vantor::Widget<Toggle>(std::string("tabs/") + kToggles[i]));
        w.push_back(Vantor::Widget<Text>(std::string("tabs/") + kToggles[i] + "/Label"));
    }
    // Each view's paths are put under its own name, which keeps the statistics' "tabs" node apart
    // from this screen's "tabs" with the toggles.
    for (auto& d : Vantor::Under(kTabs[0], BuildingPanel::Widgets())) w.push_back(d);
    for (auto& d : Vantor::Under(kTabs[1], MallDataPanel::Widgets())) w.push_back(d);
    for (auto& d : Vantor::Under(kTabs[2], EvaluatePanel::Widgets())) w.push_back(d);
    return w;
}

void MallManagtPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    engine::Handle<MallManagtPanel> self(this);
    for (int i = 0; i < 3; ++i) {
        LanguageMgr::SetTranstionStr(bind.Get<Text>(std::string("tabs/") + kToggles[i] + "/Label"), kCaptions[i].first,
                                     kCaptions[i].second);
        Toggle* t = bind.Get<Toggle>(std::string("tabs/") + kToggles[i]);
        // Stored even when null, so that the position in the list stays equal to the tab number.
        toggles_.emplace_back(t);
        if (t)
            t->onValueChanged.AddListener([self, i](bool on) {
                if (self) self->Tab(i, on);
            });
    }
    title_ = bind.Get<Text>("Title_Text");
    buildingPanel.Bind(*this, kTabs[0]);
    schoolDataPanel.Bind(*this, kTabs[1]);
    evaluatePanel.Bind(*this, kTabs[2]);
    if (auto* b = bind.Get<engine::ui::Button>("CloseBtn_Btn"))
        b->onClick().AddListener([self] {
            if (self) self->Close();
        });
}

// Going from tab 0 to 1 makes two calls: off for 0 shows views 1 and 2, then on for 1 hides 2
// again. index is set by both calls, so it too relies on the on call coming last.
void MallManagtPanel::Tab(int tab, bool on) {
    // Own view follows the switch, the other two the opposite; the one turned on wins last.
    for (int i = 0; i < 3; ++i) {
        const bool show = i == tab ? on : !on;
        if (i == 0) buildingPanel.Show(show);
        if (i == 1) schoolDataPanel.Show(show);
        if (i == 2) evaluatePanel.Show(show);
    }
    index = tab;
    if (on) {
        LanguageMgr::SetTranstionStr(title_.get(), kCaptions[tab].first, kCaptions[tab].second);
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    }
}

// Setting a toggle that is already on changes nothing and raises no event, so Tab is then called
// directly to refresh the view.
void MallManagtPanel::TurnOn(int tab) {
    Toggle* t = toggles_[static_cast<size_t>(tab)].get();
    if (t && !t->isOn()) {
        t->setIsOn(true);
    } else {
        Tab(tab, true);
    }
}

std::shared_ptr<MallManagtPanelData> MallManagtPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<MallManagtPanelData>(text.Int("index", 0));
}

void MallManagtPanel::OnShow(UIDataPtr uiDataBase) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    int tab = 0;
    if (auto d = PanelRecord<MallManagtPanelData>(uiDataBase)) {
        // -1 becomes the remembered tab and is written back, so the record names a real tab: with
        // tab 2 last shown it then reads "index=2".
        tab = d->index == -1 ? index : d->index;
        d->index = tab;
    }
    // toggles_ has three entries, so any other number must stop before TurnOn indexes it.
    if (tab < 0 || tab > 2) return;
    index = tab;
    TurnOn(tab);
}

void MallManagtPanel::OnHide() { buildingPanel.Show(false); }

void MallManagtPanel::Close() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
    // The queue is tested after the screen has closed, through the managers alone and without
    // touching this panel's members.
    if (!Vantor::PlayerDataMgr::Inst()->GetBackupUnlockID().empty()) Vantor::UIMgr::Inst()->ShowUI<StepBuildPanel>();
}

void MallManagtPanel::Update() {
    // The statistics' crowding line, once a second while they are visible.
    auto* r = schoolDataPanel.root.get();
    if (!r || !r->activeInHierarchy()) return;
    // Time adds up only while the statistics are visible. It restarts from 0, so the overshoot is
    // dropped: 0.98 + 0.03 = 1.01 triggers, and the 0.01 is lost.
    curTime += engine::Time::deltaTime();
    if (curTime <= 1) return;
    curTime = 0;
    schoolDataPanel.Crowding();
}
