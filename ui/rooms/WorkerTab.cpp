/*
 * Shows one manager as a card built from a WorkerSave and that manager's stage row in the level
 * table. Widgets and Bind take the same path prefix, so one panel can hold several cards; Bind
 * must run before OnInit fills the card. OnInit stores the save and the stage row, which the tip,
 * assign and info handlers read later. The handlers capture the card's plain address, so a bound
 * card must not be moved or copied elsewhere while its buttons can be pressed.
 */
#include "ui/rooms/WorkerTab.h"

#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/AutoHide.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/StoreAreaBasic.h"
#include "tables/Worker.h"
#include "tables/WorkerSkill.h"
#include "ui/rooms/GetWorkerSkillSign.h"
#include "ui/rooms/StoreManagerInfoPanel.h"
#include "ui/rooms/StoreRoomPanel.h"

using namespace RoomsUi;
namespace ui = engine::ui;

namespace {
engine::ui::Sprite Sprite(const std::string& atlas, const std::string& name) { return ResMgr::Inst()->LoadTexture(atlas, name); }
void SetSprite(const ImageH& i, const engine::ui::Sprite& s) {
    if (ui::Image* p = i.get()) p->sprite = s;
}
// The id column and effect pair of skill n (2, 3 or 4) of a stage row.
struct SkillCol {
    int id = 0;
    const std::vector<float>* effect = nullptr;
};
// The effect pointer refers into the row passed in, so that row must outlive the result; both
// callers pass the member workerLevel_proper. Any n other than 2 or 3 gives skill 4, so callers
// keep n within 2 to 4.
SkillCol Col(const WorkerLevel_PropertyBase& r, int n) {
    if (n == 2) return {r.Skill2ID, &r.Skill2Effect};
    if (n == 3) return {r.Skill3ID, &r.Skill3Effect};
    return {r.Skill4ID, &r.Skill4Effect};
}
// A missing vector or a short one reads as 0, so a table row with no effect values still gives a
// text.
float At(const std::vector<float>* v, size_t i) { return v && i < v->size() ? (*v)[i] : 0.0f; }
}  // namespace

std::vector<Vantor::WidgetDecl> WorkerTab::Widgets(const std::string& p) {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{Node(p),
                                      Widget<ui::Button>(p + "/btn"),
                                      Widget<ui::Text>(p + "/btn/btn_text"),
                                      Node(p + "/wokering_obj"),
                                      Widget<ui::Text>(p + "/wokering_obj/wokering_text"),
                                      Widget<ui::Text>(p + "/name_text"),
                                      Widget<ui::Image>(p + "/bg_img"),
                                      Widget<ui::Image>(p + "/roomBadge_img"),
                                      Widget<ui::Button>(p + "/icon_btn"),
                                      Widget<ui::Image>(p + "/icon_btn/icon_img"),
                                      Widget<ui::Text>(p + "/Wokerlv_text"),
                                      Vantor::Nodes(p + "/star_arr", kStars),
                                      Widget<ui::Image>(p + "/skill0/skillIcon_img"),
                                      Widget<ui::Text>(p + "/skill0/skill_text"),
                                      Widget<ui::Text>(p + "/skill0/skillName_text"),
                                      Widget<AutoHide>(p + "/tips_obj"),
                                      Widget<ui::Text>(p + "/tips_obj/tips_text")};
    for (int d = 0; d < 2; ++d) w.push_back(Widget<ui::Button>(p + "/DefaultSkill_Bnt" + std::to_string(d)));
    // Slot k owns assignWorkerSkiil_Btn k and skillTips k, both counted from 0, although the slots
    // stand for skills 2 to 4.
    for (int k = 0; k < kSkills; ++k) {
        const std::string s = p + "/assignWorkerSkiil_Btn" + std::to_string(k);
        const std::string t = p + "/skillTips" + std::to_string(k);
        w.push_back(Widget<ui::Button>(s));
        w.push_back(Widget<ui::Image>(s + "/skillIcon_img"));
        w.push_back(Widget<ui::Text>(s + "/skillLv_text"));
        w.push_back(Node(t));
        w.push_back(Widget<ui::Text>(t + "/name_text"));
        w.push_back(Widget<ui::Text>(t + "/desc_text"));
    }
    return w;
}

// Looks up every widget below the prefix, hides the tips, then sets the fixed texts and wires the
// buttons. No manager data is needed here, and Assign and OpenInfo do nothing but play their sound
// until OnInit has stored a save.
void WorkerTab::Bind(Vantor::PanelBinder& b, const std::string& p) {
    auto text = [&](const std::string& n) { return TextH(b.Get<ui::Text>(p + "/" + n)); };
    auto image = [&](const std::string& n) { return ImageH(b.Get<ui::Image>(p + "/" + n)); };
    auto button = [&](const std::string& n) { return ButtonH(b.Get<ui::Button>(p + "/" + n)); };
    root = ObjectH(b.Object(p));
    btn = button("btn");
    wokering_obj = ObjectH(b.Object(p + "/wokering_obj"));
    name_text = text("name_text");
    bg_img = image("bg_img");
    roomBadge_img = image("roomBadge_img");
    icon_btn = button("icon_btn");
    icon_img = image("icon_btn/icon_img");
    Wokerlv_text = text("Wokerlv_text");
    // Cleared first so that binding again does not list the stars twice; DefaultSkill_Bnt below is
    // treated the same way.
    star_arr.clear();
    for (engine::GameObject* s : b.ChildObjects(p + "/star_arr")) star_arr.emplace_back(s);
    skill0Icon = image("skill0/skillIcon_img");
    skill0Text = text("skill0/skill_text");
    skill0Name = text("skill0/skillName_text");
    tips_obj = ObjectH(b.Object(p + "/tips_obj"));
    tips_text = text("tips_obj/tips_text");
    DefaultSkill_Bnt.clear();
    for (int d = 0; d < 2; ++d) DefaultSkill_Bnt.push_back(button("DefaultSkill_Bnt" + std::to_string(d)));
    for (int k = 0; k < kSkills; ++k) {
        const std::string s = "assignWorkerSkiil_Btn" + std::to_string(k);
        const std::string t = "skillTips" + std::to_string(k);
        skills[k] = Slot{button(s), image(s + "/skillIcon_img"), text(s + "/skillLv_text"), ObjectH(b.Object(p + "/" + t)),
                         text(t + "/name_text"), text(t + "/desc_text")};
        Display(skills[k].tip, false);
    }
    Display(tips_obj, false);

    SetLang(text("btn/btn_text"), 25, 26);
    SetLang(text("wokering_obj/wokering_text"), 25, 28);
    OnClick(btn, [this] { Assign(); });
    for (int d = 0; d < 2; ++d) OnClick(DefaultSkill_Bnt[static_cast<size_t>(d)], [this, d] { ShowDefaultSkillDecTips(d); });
    // The handler passes the skill number, not the slot: slot 0 asks for skill 2 and slot 2 for
    // skill 4.
    for (int k = 0; k < kSkills; ++k) OnClick(skills[k].button, [this, k] { ShowSkillDecTips(k + 2); });
    OnClick(icon_btn, [this] { OpenInfo(); });
}

// Refills the whole card from the save. A null save is stored too and hides the card, which also
// turns Assign and OpenInfo off.
void WorkerTab::OnInit(std::shared_ptr<Vantor::WorkerSave> save) {
    workerSave = std::move(save);
    if (!workerSave) {
        Hide();
        return;
    }
    Display(root, true);
    Vantor::WorkerSave& w = *workerSave;
    const Worker_PropertyBase& row = Worker_DataGetter::GetDataByID(w.id);
    SetLang(name_text, row.Name);
    // stageLv counts from 1 and the manager's table rows from 0. The copy is kept as a member
    // because ShowSkillDecTips reads skill ids and effects from it after this call.
    workerLevel_proper = WorkerLevel_DataGetter::GetDataBySameID(w.id, w.stageLv - 1);
    SetSprite(bg_img, Sprite("WorkerSkill", engine::Format("workerBg_{0}", row.gradeType)));
    const int room = w.classRoomId();
    // A room of 0 or less means the manager is not placed, which hides both the badge and the
    // working mark.
    if (room > 0) {
        Display(roomBadge_img, true);
        // The badge name joins chapter and room: chapter 2, room 3 loads SmallIcon_2_3.
        SetSprite(roomBadge_img, Sprite("RoomSmallIcon", engine::Format("SmallIcon_{0}_{1}", Mgr().GetGameChaperId(), room)));
    } else {
        Display(roomBadge_img, false);
    }
    SetSprite(icon_img, Sprite("WorkerIcon", row.bustIcon));
    Display(wokering_obj, room > 0);
    SetText(Wokerlv_text, engine::Format("Lv.{0}", w.lv));
    // Stage 3 shows stars 0 to 2. The card has kStars stars, so a higher stage than that shows
    // them all.
    for (size_t i = 0; i < star_arr.size(); ++i) Display(star_arr[i], static_cast<int>(i) < w.stageLv);
    const WorkerSkill_PropertyBase& main = WorkerSkill_DataGetter::GetDataByID(workerLevel_proper.Skill1ID);
    SetSprite(skill0Icon, Sprite("WorkerSkill", main.icon));
    // The main skill's id comes from the stage row but its value from the save, so the text
    // follows the manager's own state.
    SetText(skill0Text, GetWorkerSkillSign::SetSkillText2(workerLevel_proper.Skill1ID, w.Skill1Effect()));
    SetLang(skill0Name, main.name);
    // Three counts run side by side here: k indexes skillLv, k - 1 the slot and k + 1 the skill
    // number. For k = 2 the level is skillLv[2], the slot is skills[1] and the id is Skill3ID.
    // skillLv[0] is not shown in a slot.
    for (int k = 1; k <= kSkills; ++k) {
        Slot& s = skills[k - 1];
        // A skillLv list too short for k counts as level 0, and level 0 hides the slot as not
        // learned.
        const int level = static_cast<size_t>(k) < w.skillLv.size() ? w.skillLv[static_cast<size_t>(k)] : 0;
        if (level <= 0) {
            Display(s.button, false);
            continue;
        }
        Display(s.button, true);
        SetSprite(s.icon, Sprite("WorkerSkill", WorkerSkill_DataGetter::GetDataByID(Col(workerLevel_proper, k + 1).id).icon));
        SetText(s.lv, engine::Format("LV.{0}", level));
    }
}

void WorkerTab::ShowDefaultSkillDecTips(int index) {
    if (index == 0 || index == 1) {
        // The two default skills share one tip object, so it is moved to the tapped button before
        // its text is set.
        if (ui::Button* b = DefaultSkill_Bnt[static_cast<size_t>(index)].get())
            if (engine::GameObject* t = tips_obj.get()) t->transform()->setPosition(b->transform()->position());
        SetLang(tips_text, 44, index == 0 ? 7 : 8);
    }
    if (engine::GameObject* t = tips_obj.get()) {
        // AutoHide does the showing through its own OnShow when the component is there; plain
        // activation is the fallback.
        if (auto* hide = t->GetComponent<AutoHide>()) hide->OnShow();
        else t->SetActive(true);
    }
}

void WorkerTab::ShowSkillDecTips(int n) {
    if (n < 2 || n > 4) return;
    // Opens the tip of the asked skill and closes the other two in one pass: n = 3 leaves only
    // slot 1 open.
    for (int k = 0; k < kSkills; ++k) Display(skills[k].tip, k == n - 2);
    const SkillCol c = Col(workerLevel_proper, n);
    const WorkerSkill_PropertyBase& skill = WorkerSkill_DataGetter::GetDataByID(c.id);
    Slot& s = skills[n - 2];
    SetLang(s.tipName, skill.name);
    // The shown percentage is the second effect value: with effects {5, 12} the 12 goes into the
    // text.
    const std::string value = engine::Format("+{0}%", FloatText(At(c.effect, 1)));
    if (ui::Text* t = s.tipDesc.get()) {
        // Skill id 1 has a description with two arguments, the shop's name first and the value
        // second; the other skills take the value alone.
        if (c.id == 1)
            LanguageMgr::SetTranstionStr(t, skill.SkillDesc,
                                         {LanguageArg(StoreAreaBasic_DataGetter::GetDataByID(workerLevel_proper.shopRoomId).OutletNameID),
                                          LanguageArg(value)});
        else
            LanguageMgr::SetTranstionStr(t, skill.SkillDesc, {LanguageArg(value)});
    }
}

// The sound plays even when nothing can be assigned. Without a save, a UI manager or a shop room
// panel the call ends there.
void WorkerTab::Assign() {
    Sound(static_cast<int>(MusicEffType::M_wishhouse));
    if (!workerSave) return;
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    if (StoreRoomPanel* room = ui ? ui->GetUIByAllUIDic<StoreRoomPanel>() : nullptr) room->ChangeWorker(*workerSave);
}

// The id is copied, so the later report refills the card with the manager whose info was opened.
void WorkerTab::OpenInfo() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    if (!workerSave) return;
    const int id = workerSave->id;
    WorkerTab* self = this;
    // The card lives as long as its panel's widgets: the action checks the card's object first.
    ObjectH alive = root;
    Vantor::UIMgr::Inst()->ShowUI<StoreManagerInfoPanel>(std::make_shared<WorkerInfoPanelData>(id, [self, alive, id] {
        if (!alive) return;
        // The save is looked up again by id instead of being kept from the tap; if there is none,
        // the card stays as it is.
        if (auto w = Mgr().GetWorkerSave(id)) self->OnInit(w);
    }));
}
