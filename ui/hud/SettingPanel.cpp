/*
 * Runs the settings screen: it binds the widgets from path tables, wires the buttons and keeps the
 * music, sound and language choices in step with the player's data. OnInit does the binding, files
 * the nodes by the last part of their path and hides the language rows. OnShow then reads the
 * audio flags again from the game setting. The language window is filled at its first opening, and
 * a tap on a row comes back through OnSelectClick, which stores the choice, switches the texts and
 * repaints the rows. Later lookups go through O, so the names given to it must match the tables.
 */
#include "ui/hud/SettingPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/language/TextExtension.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/AutoSetFont.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "services/DeviceMgrs.h"
#include "services/StoreSDkMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Widgets declares these paths and OnInit stores them for O; a button missing from this table is
// not found by wire and gets no listener.
const char* const kButtons[] = {"SettingClose_Btn", "BgCloseBtn", "feedBackBtn", "restoreBtn", "ManSaveBtn", "ManLoadBtn",
                                "AccountOnBtn", "AccountOffBtn", "MusicIsOn_Btn", "SoundIsOn_Btn", "currentLanguageBtn"};
// The On and Off nodes of a switch are set together from one flag, so one of the two shows at a
// time.
const char* const kNodes[] = {"MusicIsOn_Btn/MusicOn_Obj", "MusicIsOn_Btn/MusicOff_Obj", "SoundIsOn_Btn/SoundOn_Obj",
                              "SoundIsOn_Btn/SoundOff_Obj", "allLanguageWindow"};
// (widget, group, line) of the fixed captions.
struct Caption {
    const char* path;
    // Handed to LanguageMgr::SetTranstionStr in this order.
    int group, line;
};
// Widgets and OnInit both loop over this table, so a new fixed text needs just a row here.
// Captions are not kept in objs_, and O cannot find them.
const Caption kCaptions[] = {{"SettingTitle_Text", 13, 1},  {"MusicTitle_Text", 13, 2},   {"SoundTitle_Text", 13, 3},
                             {"LanguageTitle_Text", 13, 4}, {"privaceDesc", 13, 5},       {"SaveTitleText", 13, 7},
                             {"SaveDesc", 13, 8},           {"ManSaveText", 13, 9},       {"ManSaveBtn/ManSaveBtnText", 13, 10},
                             {"ManLoadBtn/ManLoadBtnText", 13, 18}, {"shareDesc", 13, 11}, {"feedBackDesc", 13, 22},
                             {"restoreDesc", 1, 14},        {"restoreBtn/restoreBtnTxt", 1, 11}};
constexpr const char* kRows = "allLanguageWindow/m_LanguageItemParent";

// Text after the last slash, or the whole string when there is none: "MusicIsOn_Btn/MusicOn_Obj"
// gives "MusicOn_Obj".
std::string Leaf(const std::string& p) {
    auto s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}
}  // namespace

// Makes the row stand for one language. Old click listeners are removed first, so a second call on
// the same row leaves one listener with the new id instead of two that both fire.
void LanguageItem::Init(SettingPanel* panel, int id, const std::string& countryName) {
    languageID = id;
    engine::Handle<SettingPanel> owner(panel);
    if (auto* b = gameObject()->GetComponent<Button>()) {
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([owner, id] {
            if (owner) owner->OnSelectClick(id);
        });
    }
    if (auto* t = gameObject()->GetComponentInChildren<Text>(true)) t->text = countryName;
    FlashItem();
}

// Marks the row of the player's current language with a white image and white text; other rows get
// a fully transparent image and blue-grey text. Without player data no row is marked.
void LanguageItem::FlashItem() {
    const bool mine = Mgr()->data && Mgr()->data->playerGameLanguageID == languageID;
    if (auto* img = gameObject()->GetComponent<Image>()) img->color = mine ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    if (auto* t = gameObject()->GetComponentInChildren<Text>(true))
        t->color = mine ? engine::Color{1, 1, 1, 1} : engine::Color{0.3254f, 0.4509804f, 0.5647059f, 1};
    // Comes last so that, after OnSelectClick has switched the texts' language, the row's font is
    // chosen by its own language ID again.
    LaterSetFont();
}

void LanguageItem::LaterSetFont() {
    // Each language's name in its own script.
    if (auto* f = gameObject()->GetComponentInChildren<AutoSetFont>(true)) f->SetFontByID(languageID);
}

SettingPanel::SettingPanel() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> SettingPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w;
    for (const char* b : kButtons) w.push_back(Vantor::Widget<Button>(b));
    for (const char* n : kNodes) w.push_back(Vantor::Node(n));
    for (const auto& c : kCaptions) w.push_back(Vantor::Widget<Text>(c.path));
    w.push_back(Vantor::Widget<Text>("currentLanguageBtn/currentLanguageText"));
    // Fixes the number of row slots at kLanguageRows; ShowAllLanguageItem cannot show more
    // languages than that.
    w.push_back(Vantor::List<LanguageItem>(kRows, kLanguageRows));
    return w;
}

// Finds a stored node by the last part of the path, so a full path and its bare last part reach
// the same object. Those last parts must be unique among the stored nodes, because the first match
// wins. Gives null for an unknown name, which callers have to check.
engine::GameObject* SettingPanel::O(const char* path) const {
    const std::string leaf = Leaf(path);
    for (const auto& [n, h] : objs_)
        if (n == leaf) return h.get();
    return nullptr;
}
void SettingPanel::SetActive(const char* path, bool on) {
    if (auto* o = O(path)) o->SetActive(on);
}

void SettingPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    // A path that did not bind is left out, and O later answers null for it.
    auto keep = [&](const std::string& p) {
        if (auto* o = bind.Object(p)) objs_.emplace_back(Leaf(p), engine::Handle<engine::GameObject>(o));
    };
    for (const char* b : kButtons) keep(b);
    for (const char* n : kNodes) keep(n);
    keep("currentLanguageBtn/currentLanguageText");
    for (const auto& c : kCaptions) LanguageMgr::SetTranstionStr(bind.Get<Text>(c.path), c.group, c.line);
    // The rows come from the layout and start hidden; ShowAllLanguageItem switches on those it
    // fills.
    for (auto* row : bind.Children<LanguageItem>(kRows)) {
        slots_.emplace_back(row);
        row->gameObject()->SetActive(false);
    }

    engine::Handle<SettingPanel> self(this);
    // Looks the button up through O, so it must run after the keep calls above. The listener holds
    // a handle to the panel and does nothing when that no longer resolves.
    auto wire = [&](const char* name, std::function<void(SettingPanel&)> f) {
        if (auto* o = O(name))
            if (auto* b = o->GetComponent<Button>())
                b->onClick().AddListener([self, f] {
                    if (self) f(*self);
                });
    };
    wire("feedBackBtn", [](SettingPanel&) {
        // The address is a setting of the game's settings asset; without one there is no mail to open.
        const std::string& to = Vantor::GameConfig::GameSetting()->supportEmail;
        if (to.empty()) {
            engine::Log::Error("设置中没有客服邮箱");
            return;
        }
        TessoraSDKUtilsMgr::Inst()->EmailFeed(to);
    });
    wire("restoreBtn", [](SettingPanel&) { StoreSDkMgr::RestorePurchases(); });
    wire("SettingClose_Btn", [](SettingPanel& p) { p.Close(); });
    // The backdrop fires the close button's click.
    wire("BgCloseBtn", [](SettingPanel& p) {
        // Firing the real button's click keeps both ways of closing on one path: whatever listens
        // to the close button also runs for the backdrop.
        if (auto* o = p.O("SettingClose_Btn")) o->GetComponent<Button>()->onClick().Invoke();
    });
    wire("MusicIsOn_Btn", [](SettingPanel& p) { p.MusicSwitch(); });
    wire("SoundIsOn_Btn", [](SettingPanel& p) { p.SoundSwitch(); });
    // OnShow does not rewrite this label; it is set here and again when OnSelectClick changes the
    // language.
    ShowCurLanguageText();
    // Toggles the list: an open window is closed, otherwise the rows are filled if need be and the
    // window opens.
    wire("currentLanguageBtn", [](SettingPanel& p) {
        auto* w = p.O("allLanguageWindow");
        if (w && w->activeSelf())
            w->SetActive(false);
        else
            p.ShowAllLanguageItem();
        Sound(MusicEffType::M_Return);
    });
}

void SettingPanel::Close() {
    Sound(MusicEffType::M_Return);
    ClosePanel();
}

void SettingPanel::OnShow(UIDataPtr) {
    SetSaveBtnEnable(true);
    SetLoadBtnEnable(true);
    // The stored setting decides the switches, so the panel's own flags are overwritten at each
    // showing. Without a setting both count as on.
    auto setting = Mgr()->GetGameSetting();
    isMusicOn = setting ? setting->isMusicOn : true;
    isEffectOn = setting ? setting->isEffectOn : true;
    SetActive("MusicOff_Obj", !isMusicOn);
    SetActive("MusicOn_Obj", isMusicOn);
    SetActive("SoundOff_Obj", !isEffectOn);
    SetActive("SoundOn_Obj", isEffectOn);
    SetActive("allLanguageWindow", false);
}

// Flips the flag, the two nodes and the stored setting together before touching playback, so a
// reopened panel shows the same state.
void SettingPanel::MusicSwitch() {
    isMusicOn = !isMusicOn;
    SetActive("MusicOff_Obj", !isMusicOn);
    SetActive("MusicOn_Obj", isMusicOn);
    if (auto s = Mgr()->GetGameSetting()) s->isMusicOn = isMusicOn;
    if (!isMusicOn) {
        AudioMgr::Inst()->PauseBG();
    } else {
        Sound(MusicEffType::M_Click);
        AudioMgr::Inst()->ResumBG();
    }
}

// Same steps as MusicSwitch, but the click belongs to the other direction: here it is played on
// switching off, there on switching on.
void SettingPanel::SoundSwitch() {
    isEffectOn = !isEffectOn;
    SetActive("SoundOff_Obj", !isEffectOn);
    SetActive("SoundOn_Obj", isEffectOn);
    if (auto s = Mgr()->GetGameSetting()) s->isEffectOn = isEffectOn;
    if (isEffectOn) {
        AudioMgr::Inst()->ResumEffect();
    } else {
        // Asked for before the pause, while effects are still running.
        Sound(MusicEffType::M_Click);
        AudioMgr::Inst()->PauseEffect();
    }
}

void SettingPanel::ShowCurLanguageText() {
    // Without player data the label falls back to the table row with ID 0.
    const int id = Mgr()->data ? Mgr()->data->playerGameLanguageID : 0;
    if (auto* o = O("currentLanguageText")) o->GetComponent<Text>()->text = LanguageConfig_DataGetter::GetDataByID(id).CountryName;
}

// Fills the rows once; a non-empty m_LanguageSettingItems marks that as done, and later calls just
// open the window. Languages with Order 0 are left out and the rest sorted upwards, equal Orders
// staying in table order. Orders 2, 0, 1 give the third language first, then the first.
void SettingPanel::ShowAllLanguageItem() {
    if (m_LanguageSettingItems.empty()) {
        std::vector<LanguageConfig_PropertyBase> rows;
        for (const auto& r : LanguageConfig_DataGetter::GetArray())
            if (r.Order != 0) rows.push_back(r);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
        if (rows.size() > slots_.size())
            engine::Log::Error("语言行不足：" + std::to_string(rows.size()) + " > " + std::to_string(slots_.size()));
        // Stops at the shorter of the two lists: with 10 languages and 8 slots, the first 8 by
        // Order are shown and the last 2 are dropped after the error above.
        for (size_t i = 0; i < rows.size() && i < slots_.size(); ++i) {
            LanguageItem* item = slots_[i].get();
            if (!item) continue;
            item->gameObject()->SetActive(true);
            item->Init(this, rows[i].ID, rows[i].CountryName);
            m_LanguageSettingItems.push_back(slots_[i]);
        }
    }
    SetActive("allLanguageWindow", true);
}

// Picking the language already in use changes nothing and just closes the window with the return
// sound.
void SettingPanel::OnSelectClick(int languageId) {
    const auto& row = LanguageConfig_DataGetter::GetDataByID(languageId);
    engine::Log::Info("选择的语言为：" + row.CountryName);
    auto data = Mgr()->data;
    if (data && data->playerGameLanguageID != row.ID) {
        // Stored before the refreshes below, since ShowCurLanguageText and FlashItem read the ID
        // from the player data and would otherwise show the old choice.
        data->playerGameLanguageID = row.ID;
        if (auto* cfg = Vantor::GameConfig::GameSetting()) cfg->gameLanguageID = row.ID;
        ShowCurLanguageText();
        LanguageMgr::ChangeLanguage();
        TextExtension::SwitchTextLanguage();
        for (auto& h : m_LanguageSettingItems)
            if (auto* it = h.get()) it->FlashItem();
    }
    SetActive("allLanguageWindow", false);
    Sound(MusicEffType::M_Return);
}

void SettingPanel::SetSaveBtnEnable(bool enable) {
    if (auto* o = O("ManSaveBtn")) o->GetComponent<Button>()->setInteractable(enable);
    engine::Log::Info(std::string("设置禁用：") + (enable ? "True" : "False"));
}
void SettingPanel::SetLoadBtnEnable(bool enable) {
    if (auto* o = O("ManLoadBtn")) o->GetComponent<Button>()->setInteractable(enable);
}
// Shows one of the two account buttons and hides the other.
void SettingPanel::SetAuthenticateState(bool signedIn) {
    SetActive("AccountOnBtn", signedIn);
    SetActive("AccountOffBtn", !signedIn);
}
