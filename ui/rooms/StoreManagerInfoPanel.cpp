/*
 * Shows one manager in a dialog and handles the taps on it: level up, advance, unlock and skill
 * tips. OnInit resolves the widgets and hooks up the buttons, OnShow picks the manager, and ShowUI
 * rebuilds the view from the tables and the player's record. A successful upgrade or unlock
 * changes the player data first, then redraws or closes the panel, then runs the callback in the
 * panel data through Changed. Update runs one delayed step, held in waitEvent and waitTime, and
 * repeats ShowButton about once a second. ShowUI drops a pending step, so a new one must be set
 * after it.
 */
#include "ui/rooms/StoreManagerInfoPanel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "services/RewardedAdMgr.h"
#include "tables/StoreAreaBasic.h"
#include "ui/IScreens.h"
#include "ui/PanelScreens.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/rooms/GetWorkerSkillSign.h"
#include "ui/rooms/WorkerPanel.h"

using namespace RoomsUi;
namespace ui = engine::ui;

namespace {
const engine::Color kGray{0.4235294f, 0.3921569f, 0.4313726f, 1};
std::string Num(const engine::BigInteger& n) { return GlobalMethod::Inst()->NumberExtension(n); }
std::string Num(int n) { return GlobalMethod::Inst()->NumberExtension(n); }
void Snd(MusicEffType t) { AudioMgr::Inst()->PlayMusicEff(t); }
// One skill's columns from a stage row. effect points into that row and owns nothing, so the row
// must outlive this struct.
struct SkillCols {
    int id;
    const std::vector<float>* effect;
    int maxLv;
};
// Lets the loops over skills 2 to 4 reach the numbered table columns through k. The last return
// takes whatever is not 2 or 3, so callers must keep k within 2..4; a 1 would come back as skill
// 4.
SkillCols Cols(const WorkerLevel_PropertyBase& r, int k) {
    if (k == 2) return {r.Skill2ID, &r.Skill2Effect, r.Skill2MaxLv};
    if (k == 3) return {r.Skill3ID, &r.Skill3Effect, r.Skill3MaxLv};
    return {r.Skill4ID, &r.Skill4Effect, r.Skill4MaxLv};
}
// Reads an effect column, where entry 0 is the skill's level at that stage and entry 1 its value.
// A short or empty column reads as 0, which SetSkillUI shows as a locked skill.
float At(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }
}  // namespace

StoreManagerInfoPanel::StoreManagerInfoPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

// OnInit looks the widgets up by these same path strings, so a path renamed or added here has to
// be changed there too.
std::vector<Vantor::WidgetDecl> StoreManagerInfoPanel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{
        Widget<ui::Text>("Title_Text"), Widget<ui::Button>("BgClose_btn"), Widget<ui::Button>("Close_Btn"),
        Widget<ComButton>("Up_NBtn"), Widget<ui::Text>("Up_NBtn/Up_Text"), Node("Up_NBtn/gold_obj"), Node("Up_NBtn/jewel1_obj"),
        Widget<ui::Text>("Up_NBtn/UpJewelNum_Text"), Node("Up_max"), Widget<ui::Text>("jobName_Text"),
        Widget<ui::Image>("jobIcon_Img"), Widget<ui::Text>("Lv_text"), Widget<ui::Image>("iconBg_img"),
        Widget<ui::SkeletonGraphic>("portrait"), Widget<ComButton>("ClipIcon_Nbtn"), Widget<ui::Image>("ClipIcon_Nbtn/ClipIcon_Img"),
        Vantor::List<ui::Button>("starArr", kStars), Widget<ui::Text>("mainSkillName_Text"), Widget<ui::Text>("mainSkillNum_Text"),
        Widget<ui::Image>("mainSkillIcon_Img"), Widget<ui::Button>("allValue_btn"), Widget<ui::Text>("allValue_btn/allValueNum_Text"),
        Node("allValueTips_Trans"), Widget<ui::Text>("allValueTips_Trans/allValueTipsDec_Text"), Node("skillTips_Trans"),
        Widget<ui::Text>("skillTips_Trans/skillTipsLv_Text"), Widget<ui::Text>("skillTips_Trans/skillTipsName_Text"),
        Widget<ui::Text>("skillTips_Trans/skillTipsDec_Text"), Widget<ui::Text>("skillTips_Trans/skillTipsCurNum_Text"),
        Node("skillTips_Trans/nextGroup"), Widget<ui::Text>("skillTips_Trans/nextGroup/skillTipsNextNum_Text"),
        Widget<ui::Text>("skillTips_Trans/nextGroup/skillTipsNext_Text"), Widget<ui::Text>("skillTips_Trans/upTipsDec_text"),
        Node("skillTips_Trans/SkillNotMaxTipsPanel_obj"), Node("skillTips_Trans/SkillMaxTipsPanel_obj"),
        Widget<ui::Text>("skillTips_Trans/SkillMaxTipsPanel_obj/SkillMaxTips_Text"), Node("unlock_obj"),
        Widget<ComButton>("unlock_obj/unlockWorker_Nbtn"), Widget<ui::Text>("unlock_obj/unlockWorker_Nbtn/unlockWorker_text"),
        Widget<ui::Button>("unlock_obj/GotoStore_btn"), Widget<ui::Text>("unlock_obj/GotoStore_btn/GotoStore_Text"),
        Node("unlock_obj/pricePart"), Node("unlock_obj/pricePart/jewel_obj"),
        Widget<ui::Text>("unlock_obj/pricePart/unlockJewelNum_Text"), Node("CanAdvTips_obj"),
        Widget<ui::Text>("CanAdvTips_obj/adv2_Text"), Widget<ui::UIParticleSystem>("UpLv_eff"), Vantor::Nodes("UpStar_eff", 3),
        Widget<ui::UIParticleSystem>("skill1Eff"), Widget<ui::UIParticleSystem>("skill2Eff"),
        Widget<ui::UIParticleSystem>("skill3Eff"), Widget<ui::UIParticleSystem>("skill4Eff")};
    // The prefix appears twice in a child's path: k = 2 gives Skill2/Skill2_btn.
    for (int k = 2; k <= 4; ++k) {
        const std::string p = "Skill" + std::to_string(k);
        w.push_back(Node(p));
        w.push_back(Widget<ui::Button>(p + "/" + p + "_btn"));
        w.push_back(Widget<ui::Image>(p + "/" + p + "Icon_img"));
        w.push_back(Widget<ui::Text>(p + "/" + p + "Lv_Text"));
        w.push_back(Widget<ui::Text>(p + "/" + p + "Name_Text"));
        w.push_back(Widget<ui::Text>(p + "/" + p + "Prob_Text"));
        w.push_back(Node(p + "/" + p + "Lock_obj"));
    }
    for (int k = 1; k <= 4; ++k) {
        w.push_back(Widget<ui::Text>("value" + std::to_string(k) + "_Text"));
        w.push_back(Widget<ui::Text>("value" + std::to_string(k) + "Num_Text"));
    }
    return w;
}

// Meant to run once per panel: starArr, UpStar_eff, valueText and valueNum are appended to, so a
// second run would double them and upset the star count ShowUI works with.
void StoreManagerInfoPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    auto text = [&](const std::string& p) { return TextH(b.Get<ui::Text>(p)); };
    auto image = [&](const std::string& p) { return ImageH(b.Get<ui::Image>(p)); };
    auto object = [&](const std::string& p) { return ObjectH(b.Object(p)); };
    auto particle = [&](const std::string& p) { return ParticleH(b.Get<ui::UIParticleSystem>(p)); };
    // No portrait is loaded yet; ShowUI compares this with the manager's ID to decide whether to
    // load one.
    curId = 0;
    Up_NBtn = ComButtonH(b.Get<ComButton>("Up_NBtn"));
    if (Up_NBtn) Up_NBtn->m_MaxLevSprite = object("Up_max");
    Up_Text = text("Up_NBtn/Up_Text");
    gold_obj = object("Up_NBtn/gold_obj");
    jewel1_obj = object("Up_NBtn/jewel1_obj");
    UpJewelNum_Text = text("Up_NBtn/UpJewelNum_Text");
    jobName_Text = text("jobName_Text");
    jobIcon_Img = image("jobIcon_Img");
    Lv_text = text("Lv_text");
    iconBg_img = image("iconBg_img");
    portrait = engine::Handle<ui::SkeletonGraphic>(b.Get<ui::SkeletonGraphic>("portrait"));
    ClipIcon_Nbtn = ComButtonH(b.Get<ComButton>("ClipIcon_Nbtn"));
    ClipIcon_Img = image("ClipIcon_Nbtn/ClipIcon_Img");
    for (ui::Button* s : b.Children<ui::Button>("starArr")) starArr.emplace_back(s);
    mainSkillName_Text = text("mainSkillName_Text");
    mainSkillNum_Text = text("mainSkillNum_Text");
    mainSkillIcon_Img = image("mainSkillIcon_Img");
    allValueNum_Text = text("allValue_btn/allValueNum_Text");
    allValueTips_Trans = object("allValueTips_Trans");
    skillTips_Trans = object("skillTips_Trans");
    skillTipsLv_Text = text("skillTips_Trans/skillTipsLv_Text");
    skillTipsName_Text = text("skillTips_Trans/skillTipsName_Text");
    skillTipsDec_Text = text("skillTips_Trans/skillTipsDec_Text");
    skillTipsCurNum_Text = text("skillTips_Trans/skillTipsCurNum_Text");
    skillTipsNextGroup = object("skillTips_Trans/nextGroup");
    skillTipsNextNum_Text = text("skillTips_Trans/nextGroup/skillTipsNextNum_Text");
    upTipsDec_text = text("skillTips_Trans/upTipsDec_text");
    SkillNotMaxTipsPanel_obj = object("skillTips_Trans/SkillNotMaxTipsPanel_obj");
    SkillMaxTipsPanel_obj = object("skillTips_Trans/SkillMaxTipsPanel_obj");
    unlock_obj = object("unlock_obj");
    unlockWorker_Nbtn = ComButtonH(b.Get<ComButton>("unlock_obj/unlockWorker_Nbtn"));
    GotoStore_btn = ButtonH(b.Get<ui::Button>("unlock_obj/GotoStore_btn"));
    pricePart = object("unlock_obj/pricePart");
    unlockJewelNum_Text = text("unlock_obj/pricePart/unlockJewelNum_Text");
    CanAdvTips_obj = object("CanAdvTips_obj");
    UpLv_eff = particle("UpLv_eff");
    for (engine::GameObject* e : b.ChildObjects("UpStar_eff")) UpStar_eff.emplace_back(e);
    skill1Eff = particle("skill1Eff");
    skill2Eff = particle("skill2Eff");
    skill3Eff = particle("skill3Eff");
    skill4Eff = particle("skill4Eff");
    for (int k = 2; k <= 4; ++k) {
        const std::string p = "Skill" + std::to_string(k);
        // skills[0] belongs to skill 2, so skill k sits at k - 2 throughout the panel.
        SkillEntry& e = skills[k - 2];
        e.root = object(p);
        e.btn = ButtonH(b.Get<ui::Button>(p + "/" + p + "_btn"));
        e.icon = image(p + "/" + p + "Icon_img");
        e.lv = text(p + "/" + p + "Lv_Text");
        e.name = text(p + "/" + p + "Name_Text");
        e.value = text(p + "/" + p + "Prob_Text");
        e.lock = object(p + "/" + p + "Lock_obj");
    }
    for (int k = 1; k <= 4; ++k) {
        valueText.push_back(text("value" + std::to_string(k) + "_Text"));
        valueNum.push_back(text("value" + std::to_string(k) + "Num_Text"));
    }
    SetLang(text("Title_Text"), 25, 13);
    // Needs the four entries pushed by the loop above; the captions use texts 51 to 54 of group
    // 25.
    for (int k = 0; k < 4; ++k) SetLang(valueText[static_cast<size_t>(k)], 25, 51 + k);
    SetLang(text("skillTips_Trans/SkillMaxTipsPanel_obj/SkillMaxTips_Text"), 25, 55);
    SetLang(text("allValueTips_Trans/allValueTipsDec_Text"), 25, 56);
    SetLang(text("skillTips_Trans/nextGroup/skillTipsNext_Text"), 25, 57);
    SetLang(text("unlock_obj/unlockWorker_Nbtn/unlockWorker_text"), 25, 73);
    SetLang(text("unlock_obj/GotoStore_btn/GotoStore_Text"), 1, 15);
    SetLang(text("CanAdvTips_obj/adv2_Text"), 44, 1);

    // The handlers keep a handle instead of the bare pointer and test it first, so a call that
    // comes after the panel is gone does nothing.
    engine::Handle<StoreManagerInfoPanel> self(this);
    auto close = [self] {
        if (!self) return;
        Snd(MusicEffType::M_Return);
        self->ClosePanel();
    };
    OnClick(ButtonH(b.Get<ui::Button>("Close_Btn")), close);
    OnClick(ButtonH(b.Get<ui::Button>("BgClose_btn")), close);
    OnClick(Up_NBtn, [self] {
        if (self) self->UpdateWorker();
    });
    OnClick(ButtonH(b.Get<ui::Button>("allValue_btn")), [] { Snd(MusicEffType::M_Click); });
    for (int k = 2; k <= 4; ++k)
        OnClick(skills[k - 2].btn, [self, k] {
            if (self) self->OnClickSkillBG(k);
        });
    OnClick(unlockWorker_Nbtn, [self] {
        if (self) self->UnlockByAdvert();
    });
    OnClick(GotoStore_btn, [self] {
        if (self) self->UnlockByGold();
    });
}

// Builds the panel's record from text parameters; without an id it takes manager 1, the same
// default as OnShow.
std::shared_ptr<WorkerInfoPanelData> WorkerInfoPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<WorkerInfoPanelData>(text.Int("id", 1), nullptr);
}

void StoreManagerInfoPanel::OnShow(UIDataPtr data) {
    // Data of another kind or none leaves the previous record in place, so the panel reopens on
    // the manager it showed last. Manager 1 is used when there has been no record yet.
    if (auto d = PanelRecord<WorkerInfoPanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<WorkerInfoPanelData>(1, nullptr);
    if (TopmostPanel* top = TopmostPanel::Live()) top->ShowGoldBrick();
    ShowUI();
}

void StoreManagerInfoPanel::OnHide() {
    if (TopmostPanel* top = TopmostPanel::Live()) top->HideGoldBrick();
}

// Two independent countdowns: waitTime for the one delayed step and curTime for the button
// refresh.
void StoreManagerInfoPanel::Update() {
    const float dt = engine::Time::deltaTime();
    if (waitEvent) {
        waitTime -= dt;
        if (waitTime < 0) {
            // The step is moved out and the member cleared before the call, so a step that
            // schedules another one does not have it wiped afterwards.
            auto e = std::move(waitEvent);
            waitEvent = nullptr;
            e();
        }
    }
    curTime -= dt;
    // ShowButton sets curTime back to 1 itself. The repeat lets button colours follow books,
    // jewels and gold that change while the panel is open.
    if (curTime < 0 && mPanelData) ShowButton();
}

// Prices are listed by chapter, chapter 1 at index 0. A chapter past the end gives 0, and so does
// chapter 0: its -1 becomes a huge size_t and fails the range test.
engine::BigInteger StoreManagerInfoPanel::UnlockPrice() const {
    const size_t at = static_cast<size_t>(Mgr().GetGameChaperId() - 1);
    return at < worker_Proper.unlockJewel.size() ? worker_Proper.unlockJewel[at] : engine::BigInteger(0);
}

// Manager 1 has no price: the price group is hidden here, and UnlockByGold skips the gold check
// for the same ID.
void StoreManagerInfoPanel::PricePart() {
    if (worker_Proper.ID == 1) {
        RoomsUi::Display(pricePart, false);
        return;
    }
    RoomsUi::Display(pricePart, true);
    // The display asks with false; the tap in UnlockByGold repeats the check with true, because
    // the gold may have changed since the last refresh.
    if (ui::Button* g = GotoStore_btn.get()) g->setInteractable(Mgr().CheckGold(UnlockPrice(), false));
    SetText(unlockJewelNum_Text, Num(UnlockPrice()));
}

// Full redraw from the current record. It also resets the transient parts (star effects, tips,
// delayed step), so callers start their effects after it returns.
void StoreManagerInfoPanel::ShowUI() {
    Snd(MusicEffType::M_panelClick);
    for (auto& e : UpStar_eff) RoomsUi::Display(e, false);
    RoomsUi::Display(skillTips_Trans, false);
    checkSkillIndex = -1;
    RoomsUi::Display(allValueTips_Trans, false);
    // Dropping a pending step loses nothing: the effects it would hide are hidden above, and the
    // star it would show again is set by the star loop below.
    waitEvent = nullptr;
    worker_Proper = Worker_DataGetter::GetDataByID(mPanelData->id);
    workerSave = Mgr().GetWorkerSave(mPanelData->id);
    // Taken before the branch below, because workerSave is non-null afterwards in both cases and
    // no longer tells whether the player has the manager.
    owned = workerSave != nullptr;
    if (owned) {
        // Stages count from 1 and a manager's rows from 0, so stage 3 reads row 2.
        workerLevel_Proper = WorkerLevel_DataGetter::GetDataBySameID(worker_Proper.ID, workerSave->stageLv - 1);
        RoomsUi::Display(unlock_obj, false);
        RoomsUi::Display(Up_NBtn, true);
    } else {
        workerLevel_Proper = WorkerLevel_DataGetter::GetDataBySameID(worker_Proper.ID, 0);
        // A temporary record that is not added to the player's data. It lets the rest of the
        // method draw a manager the player does not own through the same code, with the first
        // stage's row.
        workerSave = std::make_shared<Vantor::WorkerSave>(worker_Proper.ID, 0, worker_Proper.gradeType);
        RoomsUi::Display(unlock_obj, true);
        RoomsUi::Display(Up_NBtn, false);
        PricePart();
    }
    const Vantor::WorkerSave& s = *workerSave;
    SetLang(jobName_Text, worker_Proper.Name);
    SetText(Lv_text, "LV." + std::to_string(s.lv));
    if (ui::Image* bg = iconBg_img.get()) bg->sprite = ResMgr::Inst()->LoadTexture("WorkerIcon", engine::Format("iconBg_{0}", s.stageLv));
    for (auto& t : valueText) SetColor(t, s.stageLv == 3 ? engine::Color::White() : kGray);
    if (worker_Proper.gradeType == 3) SetLook(ClipIcon_Nbtn, Look::Gray);
    else if (worker_Proper.gradeType == 2) SetLook(ClipIcon_Nbtn, Look::Yellow);
    else if (worker_Proper.gradeType == 1) SetLook(ClipIcon_Nbtn, Look::Normal);
    if (ui::Image* i = ClipIcon_Img.get())
        i->sprite = ResMgr::Inst()->LoadTexture("WorkerIcon", engine::Format("workerClip_{0}", worker_Proper.ID));
    if (ui::Image* i = jobIcon_Img.get()) i->sprite = ResMgr::Inst()->LoadTexture("WorkerSkill", worker_Proper.jobIcon);
    // Loads the skeleton and restarts the idle animation just when the manager changes; a redraw
    // after a level-up leaves the running animation alone.
    if (curId != worker_Proper.ID) {
        if (ui::SkeletonGraphic* sk = portrait.get()) {
            if (auto* helper = sk->gameObject()->GetComponent<SpineHelp_SkeletonGraphic>())
                helper->LoadSkeletonData(worker_Proper.spineName, worker_Proper.spineName);
            sk->animationState().SetAnimation(0, "idle", true);
        }
        curId = worker_Proper.ID;
    }
    const int n = static_cast<int>(starArr.size());
    for (int j = 0; j < n; ++j) {
        RoomsUi::Display(starArr[static_cast<size_t>(j)], j < s.stageLv);
        // Up to stage 5 the threshold is 0 or less and the stars stay interactable. Beyond that
        // they go off from the last one backwards: with five stars at stage 7, k must be at least
        // 2, so stars 0 to 2 stay on and 3 and 4 go off.
        const int k = n - 1 - j;  // counted from the last star backwards
        if (ui::Button* st = starArr[static_cast<size_t>(j)].get()) st->setInteractable(k >= s.stageLv - 5);
    }
    // WorkerSkill_Proper is a shared scratch member: SetSkillUI overwrites it for the other skills
    // below, so the main skill's texts and icon must be set before that loop.
    WorkerSkill_Proper = WorkerSkill_DataGetter::GetDataByID(workerLevel_Proper.Skill1ID);
    SetLang(mainSkillName_Text, WorkerSkill_Proper.name);
    SetText(mainSkillNum_Text, GetWorkerSkillSign::SetSkillText(workerLevel_Proper.Skill1ID, s.Skill1Effect()));
    if (ui::Image* i = mainSkillIcon_Img.get()) i->sprite = ResMgr::Inst()->LoadTexture("WorkerSkill", WorkerSkill_Proper.icon);
    for (int k = 2; k <= 4; ++k) {
        const SkillCols c = Cols(workerLevel_Proper, k);
        SetSkillUI(c.id, *c.effect, c.maxLv, skills[k - 2]);
    }
    for (int v = 0; v < 4; ++v) SetText(valueNum[static_cast<size_t>(v)], Num(Mgr().GetWorkerValue(s, v)));
    SetText(allValueNum_Text, Num(Mgr().GetWorkerAllValue(s)));
    ShowButton();
}

// Fills one skill entry. An id below 1 means the stage row has no such skill, and the entry is
// hidden. Name, value and icon are filled for a locked skill as well, so the player sees what it
// will give.
void StoreManagerInfoPanel::SetSkillUI(int skillId, const std::vector<float>& effect, int maxLevel, SkillEntry& e) {
    if (skillId < 1) {
        RoomsUi::Display(e.root, false);
        return;
    }
    RoomsUi::Display(e.root, true);
    WorkerSkill_Proper = WorkerSkill_DataGetter::GetDataByID(skillId);
    SetLang(e.name, WorkerSkill_Proper.name);
    SetText(e.value, "+" + FloatText(At(effect, 1)) + "%");
    if (ui::Image* i = e.icon.get()) i->sprite = ResMgr::Inst()->LoadTexture("WorkerSkill", WorkerSkill_Proper.icon);
    // With a maximum of 5, a level of 0 shows the lock and no level text, 3 shows Lv.3, and 5 or
    // more shows MAX.
    const float lv = At(effect, 0);
    if (lv <= 0) {
        RoomsUi::Display(e.lock, true);
        SetText(e.lv, "");
        return;
    }
    SetText(e.lv, lv >= static_cast<float>(maxLevel) ? "MAX" : "Lv." + std::to_string(static_cast<int>(lv)));
    RoomsUi::Display(e.lock, false);
}

// Sets the upgrade button to one of three states: level up for books, advance for jewels, or
// maximum. Called by ShowUI and by the timer in Update, so it must not touch the tips or the
// running effects.
void StoreManagerInfoPanel::ShowButton() {
    // Restarted before the early returns below; otherwise Update would call this every frame once
    // the countdown had run out.
    curTime = 1;
    RoomsUi::Display(CanAdvTips_obj, false);
    if (!workerSave) return;
    if (owned) {
        RoomsUi::Display(unlock_obj, false);
        RoomsUi::Display(Up_NBtn, true);
    } else {
        PricePart();
    }
    const Vantor::WorkerSave& s = *workerSave;
    // The highest level the current stage allows. With advNeedLv 10, stage 2 has a cap of 20:
    // level 19 still offers a level-up, level 20 offers the advance, or the maximum look if stage
    // 2 is the last.
    const int cap = s.stageLv * worker_Proper.advNeedLv;
    if (s.stageLv >= worker_Proper.maxLevel && s.lv >= cap) {
        if (owned) SetLook(Up_NBtn, Look::Max);
        else RoomsUi::Display(Up_NBtn, false);
        return;
    }
    if (s.lv < cap) {
        SetText(UpJewelNum_Text, Num(s.upNeedBook));
        RoomsUi::Display(jewel1_obj, false);
        RoomsUi::Display(gold_obj, true);
        SetLang(Up_Text, 1, 4);
        SetLook(Up_NBtn, Mgr().CheckBook(s.upNeedBook, false) ? Look::Normal : Look::Gray);
    } else {
        RoomsUi::Display(jewel1_obj, true);
        RoomsUi::Display(gold_obj, false);
        SetText(UpJewelNum_Text, Num(workerLevel_Proper.UpProm2));
        SetLang(Up_Text, 1, 8);
        SetLook(Up_NBtn, Mgr().CheckJewel(workerLevel_Proper.UpProm2, false) ? Look::Yellow : Look::Gray);
    }
    // The branches above fill the button for a manager not yet owned too; here it is hidden again,
    // as the unlock group stands in its place.
    RoomsUi::Display(Up_NBtn, owned);
}

// Runs the callback given with the panel data, if there is one, so that whoever supplied it can
// react to the new state.
void StoreManagerInfoPanel::Changed() {
    if (mPanelData && mPanelData->upEvent) mPanelData->upEvent();
}

// One button serves both upgrades. Below the stage's cap it raises the level for books; exactly at
// the cap, with a stage left, it advances for jewels. A failed check plays the plain click and
// changes nothing.
void StoreManagerInfoPanel::UpdateWorker() {
    if (!owned || !workerSave) return;
    const int id = worker_Proper.ID;
    const int cap = workerSave->stageLv * worker_Proper.advNeedLv;
    if (workerSave->lv < cap) {
        // Same check as in ShowButton but with true, as this is a real tap and not a display
        // refresh.
        if (!Mgr().CheckBook(workerSave->upNeedBook, true)) {
            Snd(MusicEffType::M_Click);
            return;
        }
        Mgr().UpWorker(id, -1);
        ShowUI();
        Changed();
        // Effects start after ShowUI, which hides the UpStar_eff objects; started earlier, the one
        // placed over the main skill icon would vanish at once.
        Play(UpLv_eff);
        if (UpStar_eff.size() > 1) {
            RoomsUi::Display(UpStar_eff[1], true);
            if (engine::GameObject* e = UpStar_eff[1].get())
                if (ui::Image* icon = mainSkillIcon_Img.get()) e->transform()->setPosition(icon->transform()->position());
        }
        Snd(MusicEffType::M_upRole);
        return;
    }
    if (workerSave->lv == cap && workerSave->stageLv < worker_Proper.maxLevel) {
        // A copy, since AdvWorker calls ShowUI and that replaces workerLevel_Proper with the new
        // stage's row. The old row is needed below to see which skills have risen.
        const WorkerLevel_PropertyBase left = workerLevel_Proper;
        if (!Mgr().CheckJewel(left.UpProm2, true)) {
            Snd(MusicEffType::M_Click);
            return;
        }
        Mgr().AdvanceWorker(id, -1);
        AdvWorker();
        Snd(MusicEffType::M_upRole);
        Play(skill1Eff);
        const ParticleH* effs[3] = {&skill2Eff, &skill3Eff, &skill4Eff};
        for (int k = 2; k <= 4; ++k) {
            // skillLv counts from skill 1 at index 0, so skill k is at k - 1, while the effects
            // here start with skill 2 at index 0.
            const size_t at = static_cast<size_t>(k - 1);
            const int now = at < workerSave->skillLv.size() ? workerSave->skillLv[at] : 0;
            // Plays the effect of a skill whose level went up: old row 1 and new record 2 plays
            // it, 2 and 2 does not. workerSave was read anew by ShowUI, so it holds the state
            // after the advance.
            if (At(*Cols(left, k).effect, 0) < static_cast<float>(now)) Play(*effs[k - 2]);
        }
    }
}

// Redraws after an advance, then hides the newest star for 1.5 seconds while the effects play and
// lets the delayed step bring it back.
void StoreManagerInfoPanel::AdvWorker() {
    ShowUI();
    Changed();
    // Finds the last visible star, the one just gained. With stars 0 to 2 shown, the first hidden
    // one is 3, so j becomes 2; if none is hidden, j stays at the last star.
    size_t j = starArr.empty() ? 0 : starArr.size() - 1;
    for (size_t i = 0; i < starArr.size(); ++i)
        if (!Shown(starArr[i])) {
            j = i == 0 ? 0 : i - 1;
            break;
        }
    if (starArr.empty()) return;
    // Set after ShowUI, which would have cleared the step. Update counts this down as long as
    // waitEvent is set.
    waitTime = 1.5f;
    RoomsUi::Display(starArr[j], false);
    if (UpStar_eff.size() >= 3) {
        RoomsUi::Display(UpStar_eff[0], true);
        RoomsUi::Display(UpStar_eff[2], true);
        if (engine::GameObject* e = UpStar_eff[0].get())
            if (ui::Button* first = starArr[0].get()) {
                // Hangs the effect on the first star and zeroes its local position, so it sits on
                // that star wherever the layout puts it.
                e->transform()->SetParent(first->transform(), false);
                e->transform()->setLocalPosition({0, 0, 0});
            }
    }
    engine::Handle<StoreManagerInfoPanel> self(this);
    // j is captured by value, so the step restores the same star that was hidden above.
    waitEvent = [self, j] {
        if (!self) return;
        RoomsUi::Display(self->starArr[j], true);
        if (self->UpStar_eff.size() >= 3) {
            RoomsUi::Display(self->UpStar_eff[0], false);
            RoomsUi::Display(self->UpStar_eff[2], false);
        }
    };
}

bool StoreManagerInfoPanel::CardPanelShown() const {
    return Vantor::Served<IScreens>::Get().CheckUIisShow("CardCollectionPanel");
}

// Does nothing unless the card panel is showing; the list itself may still be absent, hence the
// second test.
void StoreManagerInfoPanel::RefreshCardPanel() {
    if (!CardPanelShown()) return;
    if (WorkerPanel* list = Vantor::UIMgr::Inst()->GetUIByAllUIDic<WorkerPanel>()) list->RefreshItem();
}

void StoreManagerInfoPanel::UnlockByAdvert() {
    const int id = worker_Proper.ID;
    engine::Handle<StoreManagerInfoPanel> self(this);
    // The advert ends later, when the panel may be closed or show another manager. The id is
    // therefore captured now instead of being read from worker_Proper in the callback.
    RewardedAdMgr::Inst()->ShowRewardedAd(
        [self, id] {
            if (Mgr().GetWorkerSave(id)) return;  // already owned by another way meanwhile
            // Added before the panel is tested, so the player gets the manager even if the panel
            // is gone by then; the rest is just display.
            Mgr().AddWorker(id, 1, -1);
            if (!self) return;
            self->ClosePanel();
            self->Changed();
            self->RefreshCardPanel();
        },
        nullptr, AdPlacement::UnlockWorker, this);
}

// Unlocks for gold, or without a gold check for manager 1. The owned test stops a second tap from
// adding the manager again after the panel has redrawn itself.
void StoreManagerInfoPanel::UnlockByGold() {
    if (owned) return;
    const int id = worker_Proper.ID;
    if (id != 1 && !Mgr().CheckGold(UnlockPrice(), true)) {
        Snd(MusicEffType::M_Click);
        return;
    }
    Mgr().AddWorker(id, 1, -1);
    // Opened over the card panel, the dialog stays, redraws as owned and plays an effect for 1.5
    // seconds. Otherwise it closes.
    if (CardPanelShown()) {
        ShowUI();
        waitTime = 1.5f;
        if (UpStar_eff.size() >= 3) RoomsUi::Display(UpStar_eff[2], true);
        engine::Handle<StoreManagerInfoPanel> self(this);
        waitEvent = [self] {
            if (self && self->UpStar_eff.size() >= 3) RoomsUi::Display(self->UpStar_eff[2], false);
        };
    } else {
        ClosePanel();
    }
    Changed();
    RefreshCardPanel();
    Snd(MusicEffType::M_creatProp);
}

// Returns the manager's first stage at which skill k has a level higher than above, or null if
// there is none. It counts matching rows as stages, so it relies on the table listing them in
// stage order. Example: levels 0, 0, 1, 1, 2 with maxLevel 4 give the third row for above 0, and
// null for above 1, since the fifth row is past the last stage.
const WorkerLevel_PropertyBase* StoreManagerInfoPanel::FirstStageAbove(const Worker_PropertyBase& worker, int k, float above) {
    // Only the manager's own stages: rows past its last stage belong to no stage of it.
    const auto& rows = WorkerLevel_DataGetter::GetArray();
    int stage = 0;
    for (const auto& r : rows) {
        if (r.id != worker.ID) continue;
        if (++stage > worker.maxLevel) break;
        if (At(*Cols(r, k).effect, 0) > above) return &r;
    }
    return nullptr;
}

// Opens the tip of skill 2, 3 or 4 beside its button. A second tap on the same skill closes it; a
// tap on another skill moves the tip there and refills it.
void StoreManagerInfoPanel::OnClickSkillBG(int index) {
    if (index < 2 || index > 4 || !workerSave) return;
    if (index == checkSkillIndex) {
        RoomsUi::Display(skillTips_Trans, false);
        checkSkillIndex = -1;
        return;
    }
    checkSkillIndex = index;
    Snd(MusicEffType::M_Click);
    if (engine::GameObject* tip = skillTips_Trans.get())
        if (ui::Button* b = skills[index - 2].btn.get()) tip->transform()->setPosition(b->transform()->position());
    std::string v;
    bool atMax = false;
    const size_t at = static_cast<size_t>(index - 1);
    // A record whose list is too short for this skill counts as level 0, not learned.
    const int learned = at < workerSave->skillLv.size() ? workerSave->skillLv[at] : 0;
    if (learned <= 0) {
        SetText(skillTipsLv_Text, "LV.0");
        RoomsUi::Display(skillTipsNextGroup, false);
        // For a skill not learned yet, the tip shows the value it will start with and the level of
        // the stage that brings it.
        if (const WorkerLevel_PropertyBase* r = FirstStageAbove(worker_Proper, index, 0)) {
            const SkillCols c = Cols(*r, index);
            WorkerSkill_Proper = WorkerSkill_DataGetter::GetDataByID(c.id);
            v = GetWorkerSkillSign::SetSkillText(c.id, At(*c.effect, 1));
            if (auto* t = upTipsDec_text.get()) LanguageMgr::SetTranstionStr(t, 25, 58, {LanguageArg(r->level)});
        }
    } else {
        RoomsUi::Display(skillTipsNextGroup, true);
        const SkillCols c = Cols(workerLevel_Proper, index);
        WorkerSkill_Proper = WorkerSkill_DataGetter::GetDataByID(c.id);
        SetText(skillTipsLv_Text, "LV." + FloatText(At(*c.effect, 0)));
        v = GetWorkerSkillSign::SetSkillText(c.id, At(*c.effect, 1));
        SetText(skillTipsCurNum_Text, v);
        // At the top level no later stage is looked up, and the flag switches the tip to its
        // maximum panel at the end.
        if (At(*c.effect, 0) >= static_cast<float>(c.maxLv)) {
            atMax = true;
        } else if (const WorkerLevel_PropertyBase* r = FirstStageAbove(worker_Proper, index, static_cast<float>(learned))) {
            const SkillCols n = Cols(*r, index);
            // Shows the value at the next stage that raises the skill, which may be several stages
            // ahead, as stages that leave its level unchanged are passed over.
            SetText(skillTipsNextNum_Text, GetWorkerSkillSign::SetSkillText(n.id, At(*n.effect, 1)));
            if (auto* t = upTipsDec_text.get()) LanguageMgr::SetTranstionStr(t, 25, 58, {LanguageArg(r->level)});
        }
    }
    RoomsUi::Display(skillTips_Trans, true);
    SetLang(skillTipsName_Text, WorkerSkill_Proper.name);
    const std::string coloured = "<color=#7CFF3C>+" + v + "</color>";
    if (auto* t = skillTipsDec_Text.get()) {
        // The description of skill 1 takes two arguments, the outlet name of the room in the
        // current stage row and then the value; the others take the value alone. The order must
        // match the placeholders in the text.
        if (WorkerSkill_Proper.ID == 1)
            LanguageMgr::SetTranstionStr(t, WorkerSkill_Proper.SkillDesc,
                                         {LanguageArg(StoreAreaBasic_DataGetter::GetDataByID(workerLevel_Proper.shopRoomId).OutletNameID),
                                          LanguageArg(coloured)});
        else
            LanguageMgr::SetTranstionStr(t, WorkerSkill_Proper.SkillDesc, {LanguageArg(coloured)});
    }
    RoomsUi::Display(SkillNotMaxTipsPanel_obj, !atMax);
    RoomsUi::Display(SkillMaxTipsPanel_obj, atMax);
}
