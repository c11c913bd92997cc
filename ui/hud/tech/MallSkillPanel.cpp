/*
 * Draws the skill tree and sells its unlocks and upgrades. The panel keeps one MallSkillItem per
 * table row, and InitFruit redraws them all through OnStart, which passes each to Locked or
 * Unlocked by its level. A press goes to Unlock or Upgrade, which check stars and price again and
 * then pay; success redraws the whole tree. The drawing and buying methods hold the same
 * conditions separately, so a changed rule has to change in both.
 */
#include "ui/hud/tech/MallSkillPanel.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Image;
using engine::ui::Text;
// Both Widgets and OnInit build their paths from this, for example "nodes/skillItem3".
std::string Node(int i) { return "nodes/skillItem" + std::to_string(i); }
const char* const kTexts[] = {"skillName_text", "skillName2_text", "skillLevel_text", "maxLv_text", "NexLevSkill_text",
                              "probRow/probAndCondText_text", "GreenBtn_Btn/GreenBtn_Text", "GreenBtn_Btn/GreenBtnCount_Text",
                              "lock_Obj/lock_text", "needRow/needStarText", "needRow/needStar2Text"};
const char* const kImages[] = {"skillIcon_img", "icon_Bg", "lvRow/LvFilled", "GreenBtn_Btn/GoldIcon_Img"};
const char* const kNodesOf[] = {"lvRow", "probRow", "needRow", "lock_Obj", "lockIconBG_Obj", "max_obj"};

// Affordable in the currency the flag names: 1 gold of this chapter, 2 jewels.
bool Affordable(int currency, int cost) {
    if (currency == 1) return Mgr()->GetCurGold(-1) >= engine::BigInteger(cost);
    if (currency == 2) return Mgr()->GetJewel() >= cost;
    return false;
}
// Either the full cost is taken or nothing: the check comes first, and a currency other than 1 or
// 2 always fails it. The cost is passed on as a negative amount, so 500 becomes -500, widened to
// 64 bits before the sign changes.
bool Pay(int currency, int cost) {
    if (!Affordable(currency, cost)) return false;
    if (currency == 1) Mgr()->SetGold(engine::BigInteger(-static_cast<int64_t>(cost)), false, -1);
    if (currency == 2) Mgr()->SetJewel(-static_cast<int64_t>(cost), false);
    return true;
}
// A first look from the currency alone. Locked and Unlocked both replace it further down, once
// price, stars or the top tier have been looked at.
void PriceLook(ComButton* c, int currency) {
    if (!c) return;
    if (currency == 3)
        c->ShowOtherColorBtn();
    else if (currency == 2)
        c->SetGray();
    else
        c->SetNormal();
}
void LogBuff(int skillId, int level) {
    // Chapter 2, skill 4, level 3 gives "buff_2_4 _ 3", with spaces around the last underscore.
    const std::string buff = "buff_" + std::to_string(Mgr()->GetGameChaperId()) + "_" + std::to_string(skillId) + " _ " +
                             std::to_string(level);
    engine::Log::Info("科技升级打点-" + buff);
}
}  // namespace

// Only looks nodes up; no table row or level is read until OnStart. The paths repeat those listed
// in MallSkillPanel::Widgets, so the two must be changed together.
void MallSkillItem::Bind(Vantor::PanelBinder& b, const std::string& p) {
    root = H(b.Object(p));
    skillName_text = H(b.Get<Text>(p + "/skillName_text"));
    skillName2_text = H(b.Get<Text>(p + "/skillName2_text"));
    skillLevel_text = H(b.Get<Text>(p + "/skillLevel_text"));
    maxLv_text = H(b.Get<Text>(p + "/maxLv_text"));
    NexLevSkill_text = H(b.Get<Text>(p + "/NexLevSkill_text"));
    probAndCondText_text = H(b.Get<Text>(p + "/probRow/probAndCondText_text"));
    GreenBtn_Text = H(b.Get<Text>(p + "/GreenBtn_Btn/GreenBtn_Text"));
    GreenBtnCount_Text = H(b.Get<Text>(p + "/GreenBtn_Btn/GreenBtnCount_Text"));
    lock_text = H(b.Get<Text>(p + "/lock_Obj/lock_text"));
    needStarText = H(b.Get<Text>(p + "/needRow/needStarText"));
    needStar2Text = H(b.Get<Text>(p + "/needRow/needStar2Text"));
    skillIcon_img = H(b.Get<Image>(p + "/skillIcon_img"));
    icon_Bg = H(b.Get<Image>(p + "/icon_Bg"));
    LvFilled = H(b.Get<Image>(p + "/lvRow/LvFilled"));
    GoldIcon_Img = H(b.Get<Image>(p + "/GreenBtn_Btn/GoldIcon_Img"));
    GreenBtn_Btn = H(b.Get<ComButton>(p + "/GreenBtn_Btn"));
    lvRow = H(b.Object(p + "/lvRow"));
    probRow = H(b.Object(p + "/probRow"));
    needRow = H(b.Object(p + "/needRow"));
    lock_Obj = H(b.Object(p + "/lock_Obj"));
    lockIconBG_Obj = H(b.Object(p + "/lockIconBG_Obj"));
    max_obj = H(b.Object(p + "/max_obj"));
    // Gives the button its top-tier node, needed by the time Unlocked calls SetMaxLevSprite.
    if (ComButton* c = GreenBtn_Btn.get()) c->m_MaxLevSprite = max_obj;
}

// Runs again on every refresh, so it first undoes what an earlier state may have hidden or shown.
// index and Id must be set before Locked or Unlocked is called, as both read them.
void MallSkillItem::OnStart(int i) {
    index = i;
    Active(GoldIcon_Img, true);
    Active(lock_Obj, false);
    Active(max_obj, false);
    if (ComButton* c = GreenBtn_Btn.get()) c->gameObject()->SetActive(true);
    const auto& row = MallSkill_DataGetter::GetDataByIndex(i);
    Id = row.SkillId;
    LanguageMgr::SetTranstionStr(skillName_text.get(), row.AbilityName);
    LanguageMgr::SetTranstionStr(skillName2_text.get(), row.AbilityName);
    if (Image* img = skillIcon_img.get()) img->sprite = ResMgr::Inst()->LoadTexture("fruiticon", row.SkillIcon);
    Active(probAndCondText_text, true);
    const int level = Mgr()->GetTechSkillLv(i);
    // Level 0 means not bought yet; real levels start at 1.
    if (level <= 0) {
        ImageExtension::SetGray(skillIcon_img.get());
        ImageExtension::SetGray(icon_Bg.get());
        Locked();
        return;
    }
    isUnlock = FruitState::F_Unlock;
    SetText(skillLevel_text, "Lv." + std::to_string(level));
    SetText(maxLv_text, std::to_string(level) + "/" + std::to_string(row.MaxTier));
    // The cast keeps the division from being a whole-number one: level 3 of 4 fills 0.75 of the
    // bar, not 0. A MaxTier of 0 would divide by zero and counts as full.
    if (Image* f = LvFilled.get()) f->setFillAmount(row.MaxTier > 0 ? static_cast<float>(level) / row.MaxTier : 1.0f);
    ImageExtension::SetNormal(skillIcon_img.get());
    ImageExtension::SetNormal(icon_Bg.get());
    Unlocked(level);
}

// Draws a skill at level 0 in one of three ways: behind a lock while the skill before it is not
// bought, for sale, or for sale but gray. isUnlock ends as F_WaitUnlock only when the skill can be
// bought right now.
void MallSkillItem::Locked() {
    const auto& row = MallSkill_DataGetter::GetDataByIndex(index);
    Active(lockIconBG_Obj, true);
    Active(lvRow, false);
    isUnlock = FruitState::F_NotUnlock;
    // Row 0 holds the values of level 1, so the description previews what the unlock will bring.
    const auto& first = MallSkillLevel_DataGetter::GetDataBySameID(Id, 0);
    SetText(skillLevel_text, "Lv.0");
    if (Image* f = LvFilled.get()) f->setFillAmount(0);
    LanguageMgr::SetTranstionStr(NexLevSkill_text.get(), row.EffectDetail, {LanguageArg(first.EffectValue)});
    // Skills open in table order: the first has no forerunner, and each later one needs level 1 or
    // more in the skill just before it.
    const bool can = index == 0 || Mgr()->GetTechSkillLv(index - 1) > 0;
    Active(GoldIcon_Img, false);
    LanguageMgr::SetTranstionStr(lock_text.get(), 12, 1);
    ComButton* btn = GreenBtn_Btn.get();
    if (!can) {
        if (btn) btn->gameObject()->SetActive(false);
        Active(lock_Obj, true);
        Active(needRow, false);
        return;
    }
    // Provisional: the end of the method sets it back to F_NotUnlock when stars or money are
    // short.
    isUnlock = FruitState::F_WaitUnlock;
    PriceLook(btn, row.UnlockCurrencyType);
    Active(GoldIcon_Img, true);
    const bool stars = Mgr()->CheckAllMallStar(row.needMallStar);
    Active(needRow, row.needMallStar > 0);
    // Two text nodes stand for requirement met and not met; one is shown, and the number goes into
    // that one.
    Active(needStarText, stars);
    Active(needStar2Text, !stars);
    SetText(stars ? needStarText : needStar2Text, GlobalMethod::Inst()->NumberExtension(row.needMallStar));
    // A free unlock has no number to show: a translated text takes the place of the price and the
    // second label is hidden.
    if (row.UnlockResourceCost != 0) {
        SetText(GreenBtnCount_Text, GlobalMethod::Inst()->NumberExtension(row.UnlockResourceCost));
        Active(GreenBtn_Text, true);
    } else {
        LanguageMgr::SetTranstionStr(GreenBtnCount_Text.get(), 1, 19);
        Active(GreenBtn_Text, false);
    }
    LanguageMgr::SetTranstionStr(GreenBtn_Text.get(), 1, 9);
    if (btn) btn->gameObject()->SetActive(true);
    // A cost of 0 passes whatever the currency, which Affordable alone would refuse for one it
    // does not know. Stars are needed even then: a free skill with too few stars falls through to
    // gray.
    if (Affordable(row.UnlockCurrencyType, row.UnlockResourceCost) || row.UnlockResourceCost == 0) {
        if (stars) {
            if (btn) btn->ShowOtherColorBtn();
            return;
        }
    }
    if (btn) btn->SetGray();
    isUnlock = FruitState::F_NotUnlock;
}

// Needs level 1 or more, since the current values are in row level - 1. At level 2 of 5, cur is
// row 1 and next is row 2.
void MallSkillItem::Unlocked(int level) {
    const auto& row = MallSkill_DataGetter::GetDataByIndex(index);
    const auto& cur = MallSkillLevel_DataGetter::GetDataBySameID(Id, level - 1);
    ComButton* btn = GreenBtn_Btn.get();
    Active(GreenBtn_Text, true);
    Active(lockIconBG_Obj, false);
    PriceLook(btn, row.UnlockCurrencyType);
    LanguageMgr::SetTranstionStr(NexLevSkill_text.get(), row.EffectDetail, {LanguageArg(cur.EffectValue)});
    // Must return before next is read: at the top tier the row at index level would lie past the
    // last tier.
    if (level >= row.MaxTier) {
        Active(needRow, false);
        Active(probRow, false);
        if (btn) btn->SetMaxLevSprite();
        Active(GoldIcon_Img, false);
        return;
    }
    Active(needRow, cur.needMallStar > 0);
    Active(lvRow, true);
    Active(probRow, true);
    const auto& next = MallSkillLevel_DataGetter::GetDataBySameID(Id, level);
    // Shows the gain of the next level, not its total: from 10 to 15 it reads "+5%". Skill 4 shows
    // its step with a minus, "-5%", and skill 11 counts in seconds, "+5s".
    const char* form = Id == 4 ? "{0}: <size=27><color=#1DF673>-{1}%</color></size>"
                       : Id == 11 ? "{0}: <size=27><color=#1DF673>+{1}s</color></size>"
                                  : "{0}: <size=27><color=#1DF673>+{1}%</color></size>";
    SetText(probAndCondText_text, engine::Format(form, LanguageMgr::GetTranstionStr(25, 57), next.EffectValue - cur.EffectValue));
    // Upgrades use CheckMallStar, while unlocking uses CheckAllMallStar; Upgrade makes the same
    // check as this one.
    const bool stars = Mgr()->CheckMallStar(cur.needMallStar);
    Active(needStarText, stars);
    Active(needStar2Text, !stars);
    SetText(stars ? needStarText : needStar2Text, GlobalMethod::Inst()->NumberExtension(cur.needMallStar));
    if (btn) {
        btn->gameObject()->SetActive(true);
        // The price comes from the current level's row, the same one that Upgrade charges.
        if (Affordable(cur.UnlockCurrencyFlag, cur.UpgradeResourceCost) && stars)
            btn->SetNormal();
        else
            btn->SetGray();
    }
    LanguageMgr::SetTranstionStr(GreenBtn_Text.get(), 1, 4);
    SetText(GreenBtnCount_Text, GlobalMethod::Inst()->NumberExtension(cur.UpgradeResourceCost));
}

// Chooses by the stored level, not by how the item is drawn. The result tells the panel whether
// anything was bought and a redraw is needed; the click sound plays in both cases.
bool MallSkillItem::Press() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_techClick);
    return Mgr()->GetTechSkillLv(index) > 0 ? Upgrade() : Unlock();
}

// Checks everything anew, because a gray button is only a look and isUnlock is not consulted.
// Payment is the last test, so a refusal for any reason leaves the player's money untouched.
bool MallSkillItem::Unlock() {
    const auto& row = MallSkill_DataGetter::GetDataByIndex(index);
    if (index > 0 && Mgr()->GetTechSkillLv(index - 1) <= 0) return false;
    if (!Mgr()->CheckAllMallStar(row.needMallStar)) return false;
    // Charged in the currency the row names, as the price and its look say.
    if (row.UnlockResourceCost != 0 && !Pay(row.UnlockCurrencyType, row.UnlockResourceCost)) return false;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Up);
    Mgr()->UnlockTechSkill(index);
    LogBuff(Id, 1);
    return true;
}

// Tests the top tier before reading the level row, then stars, then payment, so each false return
// happens before anything is charged. Needs level 1 or more, which Press ensures.
bool MallSkillItem::Upgrade() {
    const int level = Mgr()->GetTechSkillLv(index);
    const auto& row = MallSkill_DataGetter::GetDataByIndex(index);
    if (level >= row.MaxTier) return false;
    const auto& cur = MallSkillLevel_DataGetter::GetDataBySameID(Id, level - 1);
    if (!Mgr()->CheckMallStar(cur.needMallStar)) return false;
    if (!Pay(cur.UnlockCurrencyFlag, cur.UpgradeResourceCost)) return false;
    engine::Log::Info("<color=red>升级科技果实</color>");
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Up);
    Mgr()->UpTechSkill(index);
    // level was read before the upgrade, so the level reached is one more: going from 2 to 3 logs
    // 3.
    LogBuff(Id, level + 1);
    return true;
}

// Repeats the same set of widgets for each of the kNodes slots, giving paths such as
// "nodes/skillItem0/lvRow/LvFilled". Slots beyond the table's rows are declared too, and OnInit
// switches them off.
std::vector<Vantor::WidgetDecl> MallSkillPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::Widget<Text>("Title_Text"), Vantor::Widget<Text>("fashionValueNum_Text"),
                                      Vantor::Widget<engine::ui::Button>("CloseBtn_Btn"), Vantor::Nodes("nodes", kNodes),
                                      Vantor::Node("nodes")};
    for (int i = 0; i < kNodes; ++i) {
        w.push_back(Vantor::Node(Node(i)));
        for (const char* t : kTexts) w.push_back(Vantor::Widget<Text>(Node(i) + "/" + t));
        for (const char* m : kImages) w.push_back(Vantor::Widget<Image>(Node(i) + "/" + m));
        for (const char* n : kNodesOf) w.push_back(Vantor::Node(Node(i) + "/" + n));
        w.push_back(Vantor::Widget<ComButton>(Node(i) + "/GreenBtn_Btn"));
    }
    return w;
}

void MallSkillPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    LanguageMgr::SetTranstionStr(b.Get<Text>("Title_Text"), 9, 1);
    LanguageMgr::SetTranstionStr(b.Get<Text>("fashionValueNum_Text"), 56, 9);
    engine::Handle<MallSkillPanel> self(this);
    if (auto* c = b.Get<engine::ui::Button>("CloseBtn_Btn"))
        c->onClick().AddListener([self] {
            if (!self) return;
            AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
            self->ClosePanel();
        });
    const int rows = MallSkill_DataGetter::GetArrayLenth();
    // More rows than slots is reported but not fatal: the skills past the last slot simply get no
    // item.
    if (rows > kNodes) engine::Log::Error("科技节点不足：" + std::to_string(rows) + " > " + std::to_string(kNodes));
    auto nodes = b.ChildObjects("nodes");
    for (int i = 0; i < kNodes; ++i) {
        // With 10 rows and 12 slots, slots 10 and 11 are hidden and get no item, so a position in
        // skillItemList always equals the table row. Hiding goes by child order, which therefore
        // has to follow the numbers in the node names.
        if (i >= rows) {
            if (i < static_cast<int>(nodes.size())) nodes[static_cast<size_t>(i)]->SetActive(false);
            continue;
        }
        skillItemList.emplace_back();
        skillItemList.back().Bind(b, Node(i));
    }
    // The listeners keep the index and look the item up at each click; a pointer to an item could
    // dangle if the vector moved its elements.
    for (size_t i = 0; i < skillItemList.size(); ++i)
        if (ComButton* c = skillItemList[i].GreenBtn_Btn.get())
            c->onClick().AddListener([self, i] {
                // self is tested first, as the panel may be gone; a press that buys nothing skips
                // the redraw.
                if (self && self->skillItemList[i].Press()) self->InitFruit();
            });
}

// All items are redrawn, not just the pressed one: a purchase lowers the money the others are
// judged by, and an unlock opens the next skill.
void MallSkillPanel::InitFruit() {
    for (size_t i = 0; i < skillItemList.size(); ++i) skillItemList[i].OnStart(static_cast<int>(i));
}

void MallSkillPanel::OnShow(UIDataPtr) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    // Money and stars may have changed while the panel was closed, so each show draws the items
    // anew.
    InitFruit();
}
