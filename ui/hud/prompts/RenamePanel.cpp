/*
 * Runs the name prompt in its free or its paid form, chosen on each show by whether the ranking
 * list is open. Edits pass through OnInputChanged, which cleans the text and restyles the paid
 * button; a press on a rename button then saves the name and closes the panel. beginGuide is
 * shared by the handlers: while it is set, Close only places the guide object, and a free rename
 * also resumes the tutorial.
 */
#include "ui/hud/prompts/RenamePanel.h"

#include "framework/ui/UIMgr.h"
#include "tutorial/GuideBegin.h"

#include "engine/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/IScreens.h"
#include "ui/hud/prompts/RenameRules.h"
#include "ui/rewards/ranking/RankingListPanel.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Text;
// Read from the table at each use, so the price shown, the button's look and the amount checked on
// a press agree.
int Price() { return Const_DataGetter::Data().changeNameJewel; }
}  // namespace

// OnInit looks these paths up again as strings, odd spellings included, so a renamed node has to
// change in both places.
std::vector<Vantor::WidgetDecl> RenamePanel::Widgets() {
    return {Vantor::Widget<engine::ui::InputField>("ReanmeInput_inputField"),
            Vantor::Widget<Text>("ReanmeInput_inputField/Placeholder"),
            Vantor::Widget<Text>("RenameTitle_Text"),
            Vantor::Widget<Text>("Renamedec1_Text"),
            Vantor::Widget<Text>("Renamedec2_Text"),
            Vantor::Widget<Text>("Rename_Btn/RenameName_Text"),
            Vantor::Widget<Text>("Rename_NBtn/free_Text"),
            Vantor::Widget<Text>("Rename_NBtn/RenameCost_Text"),
            Vantor::Widget<engine::ui::Button>("Rename_Btn"),
            Vantor::Widget<ComButton>("Rename_NBtn"),
            Vantor::Widget<engine::ui::Button>("randomName_btn"),
            Vantor::Widget<engine::ui::Button>("Close_Btn"),
            Vantor::Node("guide_obj")};
}

void RenamePanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    ReanmeInput_inputField = H(b.Get<engine::ui::InputField>("ReanmeInput_inputField"));
    placeholder = H(b.Get<Text>("ReanmeInput_inputField/Placeholder"));
    RenameTitle_Text = H(b.Get<Text>("RenameTitle_Text"));
    Renamedec1_Text = H(b.Get<Text>("Renamedec1_Text"));
    RenameCost_Text = H(b.Get<Text>("Rename_NBtn/RenameCost_Text"));
    Rename_Btn = H(b.Object("Rename_Btn"));
    Rename_NBtn = H(b.Get<ComButton>("Rename_NBtn"));
    guide_obj = H(b.Object("guide_obj"));
    LanguageMgr::SetTranstionStr(b.Get<Text>("Rename_Btn/RenameName_Text"), 1, 11);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Rename_NBtn/free_Text"), 1, 11);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Renamedec2_Text"), 76, 3);
    // Listeners hold a handle instead of a bare this, and test it on each call, so a click or edit
    // that arrives after the panel is gone does nothing.
    engine::Handle<RenamePanel> self(this);
    if (auto* in = ReanmeInput_inputField.get())
        in->onValueChanged.AddListener([self](const std::string&) {
            if (self) self->OnInputChanged();
        });
    // Takes a plain function pointer, so the lambdas passed in cannot capture and get the panel as
    // their argument. The reference to b is used only while OnInit runs; the listener itself
    // copies just self and f.
    auto wire = [&](const char* name, void (*f)(RenamePanel&)) {
        if (auto* btn = b.Get<engine::ui::Button>(name))
            btn->onClick().AddListener([self, f] {
                if (self) f(*self);
            });
    };
    wire("randomName_btn", [](RenamePanel& p) { p.RandomName(); });
    wire("Rename_Btn", [](RenamePanel& p) { p.FreeRename(); });
    wire("Close_Btn", [](RenamePanel& p) { p.Close(); });
    // Wired apart from the others because this button is a ComButton, while wire looks up
    // engine::ui::Button.
    if (ComButton* c = Rename_NBtn.get())
        c->onClick().AddListener([self] {
            if (self) self->PaidRename();
        });
}

void RenamePanel::OnShow(UIDataPtr) {
    if (auto* g = guide_obj.get()) g->SetActive(false);
    // Each show starts unguided, so BeginGuide has to be called after the panel is shown; a call
    // before it would be undone here.
    beginGuide = false;
    engine::ui::InputField* in = ReanmeInput_inputField.get();
    // The mode is settled once, at show time: opening or closing the ranking list later does not
    // swap the buttons.
    paid_ = Vantor::Served<IScreens>::Get().CheckUIisShow("RankingListPanel");
    if (in) in->setText("");
    if (paid_) {
        LanguageMgr::SetTranstionStr(RenameTitle_Text.get(), 76, 5);
        LanguageMgr::SetTranstionStr(Renamedec1_Text.get(), 76, 6);
        if (Text* t = RenameCost_Text.get()) t->text = GlobalMethod::Inst()->NumberExtension(Price());
        // The field itself is empty, so the current name appears only as a hint and cannot be
        // bought again by pressing the button straight away.
        if (Text* t = placeholder.get()) t->text = Mgr()->GetPlayerName();
        if (ComButton* c = Rename_NBtn.get()) c->gameObject()->SetActive(true);
        if (auto* r = Rename_Btn.get()) r->SetActive(false);
        // Must come after the paid button is activated, since PaidLook returns early on an
        // inactive one.
        PaidLook();
    } else {
        LanguageMgr::SetTranstionStr(RenameTitle_Text.get(), 76, 1);
        if (ComButton* c = Rename_NBtn.get()) c->gameObject()->SetActive(false);
        if (auto* r = Rename_Btn.get()) r->SetActive(true);
        LanguageMgr::SetTranstionStr(placeholder.get(), 76, 6);
        LanguageMgr::SetTranstionStr(Renamedec1_Text.get(), 76, 2);
    }
    transform()->SetAsLastSibling();
}

void RenamePanel::PaidLook() {
    ComButton* c = Rename_NBtn.get();
    engine::ui::InputField* in = ReanmeInput_inputField.get();
    // Styling shows a common button again: the hidden paid button of a first naming stays hidden
    // (it would lie over the free one).
    if (!c || !c->gameObject()->activeSelf()) return;
    // This runs on every edit, with false as CheckJewel's second argument; PaidRename passes true,
    // and nothing else there takes the price.
    if (in && !in->text().empty() && Mgr()->CheckJewel(Price(), false))
        c->SetNormal();
    else
        c->SetGray();
}

void RenamePanel::OnInputChanged() {
    // Typing hides the guide object; in guided mode Close brings it back, beside the free button
    // once there is a name.
    if (beginGuide)
        if (auto* g = guide_obj.get()) g->SetActive(false);
    engine::ui::InputField* in = ReanmeInput_inputField.get();
    if (!in) return;
    const std::string clean = RenameRules::Strip(in->text());
    // SetTextWithoutNotify keeps the cleaned text from calling this listener again. A name typed
    // as "Mall" plus an emoji is written back as "Mall"; text that needs no cleaning is left
    // untouched.
    if (clean != in->text()) in->SetTextWithoutNotify(clean);
    // Judged after cleaning: input made only of removed characters is empty by now, and the paid
    // button turns gray.
    PaidLook();
}

void RenamePanel::RandomName() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    const int n = RankList_DataGetter::GetArrayLenth();
    // An empty table has no row to draw, and the field keeps its text.
    if (n <= 0) return;
    const auto& row = RankList_DataGetter::GetDataByIndex(engine::Random::Range(0, n));
    // Uses setText, not the silent setter, so OnInputChanged treats a drawn name like a typed one.
    if (auto* in = ReanmeInput_inputField.get()) in->setText(row.PlayerRandNameEN);
}

// Returns false on an empty name, with nothing saved, opened or closed. Otherwise the name is
// saved before the ranking list opens, so the list can already read it, and the tutorial goes on
// last, when the list is up and this panel is closed.
bool RenamePanel::FreeRename() {
    engine::ui::InputField* in = ReanmeInput_inputField.get();
    if (!in || in->text().empty()) return false;
    Mgr()->SetMallName(in->text());
    Vantor::Served<IScreens>::Get().ShowUI("RankingListPanel");
    ClosePanel();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    if (beginGuide) {
        // The ranking lesson hid the overlay while the name is chosen: it comes back and goes on.
        if (UIBase* overlay = Vantor::UIMgr::Inst()->dicAllUI.Get(Vantor::UIMgr::PanelKey("GameGuidePanel")))
            overlay->gameObject()->SetActive(true);
        GuideBegin::Inst()->RunTrigger();
    }
    return true;
}

bool RenamePanel::PaidRename() {
    engine::ui::InputField* in = ReanmeInput_inputField.get();
    // The order of the tests matters: an empty name stops here and never reaches CheckJewel with
    // true.
    if (in && !in->text().empty() && Mgr()->CheckJewel(Price(), true)) {
        Mgr()->SetMallName(in->text());
        // The ranking list this rename was opened from shows the new name at once.
        if (auto* list = Vantor::UIMgr::Inst()->GetUIByAllUIDic<RankingListPanel>()) list->RushSchoolName();
        ClosePanel();
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        return true;
    }
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    return false;
}

// Serves both as the tutorial's entry and as Close's answer to an empty field, so it must stay
// harmless when repeated.
void RenamePanel::BeginGuide() {
    beginGuide = true;
    if (auto* g = guide_obj.get()) g->SetActive(true);
}

// In guided mode the panel stays open whatever the field holds. With no name the guide object is
// just shown again; with one it moves onto the free rename button, the step that leads on. Outside
// the tutorial this is a plain close.
void RenamePanel::Close() {
    if (beginGuide) {
        engine::ui::InputField* in = ReanmeInput_inputField.get();
        if (!in || in->text().empty()) {
            BeginGuide();
        } else if (auto* g = guide_obj.get()) {
            g->SetActive(true);
            if (auto* r = Rename_Btn.get()) g->transform()->setPosition(r->transform()->position());
        }
        return;
    }
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
}
