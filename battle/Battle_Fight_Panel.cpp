/*
 * Plays one battle on screen. OnShow builds the fight from the current level's row and the saved
 * team, draws it and starts the sequence; Update then feeds the sequence frame time, and the
 * sequence calls back into the panel for each step, from the banner and the entering fighter to
 * the hits and the end. The numbers belong to fight, and the panel's texts, bars and tweens follow
 * them. A fight ends by itself through OnEnd or early through JumpFight, and both ways lead to
 * Finish, which opens the victory or defeat panel.
 */
#include "battle/Battle_Fight_Panel.h"

#include "battle/BattleArt.h"
#include "battle/BattleOfflinePanels.h"
#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/IBattleMainPanel.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/AppConst.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
// Without a third animation in the manager's skeleton a hit lasts this long.
constexpr float kDefaultSellSeconds = 1.0f;
constexpr float kJumpHintSeconds = 2.0f;
constexpr float kScrollSpeed = 1000.0f;

}  // namespace

// Asks for the frame hook that calls Update; without it the sequence would never advance and the
// fight would stand still after OnShow.
Battle_Fight_Panel::Battle_Fight_Panel() { SetFrameHooks(true, false, false); }

std::vector<Vantor::WidgetDecl> Battle_Fight_Panel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    // Of the goods rows and cards only the first has its inner widgets listed. OnInit looks the
    // same names up inside every child, so a rename here has to be made in its find calls as well.
    return {Widget<Text>("Title_Text"), Widget<Text>("Countdown_Text"), Widget<Image>("GoodsBG_img"),
            Widget<Image>("animImg1"), Widget<Image>("animImg2"), Node("animStartPos1"), Node("animStartPos2"),
            Node("animEndPos1"), Node("animEndPos2"), Vantor::Nodes("GoodsLayout_Trans", 3),
            Widget<Image>("GoodsLayout_Trans/Goods0/icon_img"), Widget<Image>("GoodsLayout_Trans/Goods0/typeIcon_img"),
            Widget<Image>("GoodsLayout_Trans/Goods0/fill_img"), Widget<Text>("GoodsLayout_Trans/Goods0/amount_Text"),
            Widget<Text>("GoodsLayout_Trans/Goods0/damage_Text"), Node("GoodsLayout_Trans/Goods0/backBG"),
            Node("GoodsLayout_Trans/Goods0/frontBG"), Widget<engine::ui::UIParticleSystem>("GoodsLayout_Trans/Goods0/money_eff"),
            Widget<engine::ui::SkeletonGraphic>("GoodsLayout_Trans/Goods0/out_obj"), Node("MgrPosUp"), Node("MgrPosDown"),
            Widget<engine::ui::SkeletonGraphic>("BigMgr"), Node("StartSellObj"), Widget<Text>("StartSellObj/StartSell_Text"),
            Node("CurMgrProperty"), Widget<Text>("CurMgrProperty/MgrName_Text"),
            Widget<Text>("CurMgrProperty/MgrFirepower_Text"), Widget<Text>("CurMgrProperty/Talk_Text"),
            Widget<Text>("CurMgrProperty/DamageAmount_Text"), Widget<Image>("CurMgrProperty/DamageFill_img"),
            Node("FlyCash"), Widget<Text>("FlyCash/CashAdd_Text"), Widget<Text>("TargetAmount_Text"),
            Widget<Text>("SelledAmount_Text"), Widget<Image>("ProgramFill_img"), Vantor::Nodes("MgrLayout_Trans", 5),
            Node("MgrLayout_Trans/Card0/bg_on"), Node("MgrLayout_Trans/Card0/bg_off"),
            Node("MgrLayout_Trans/Card0/fightSelectMaskObj"), Widget<Image>("MgrLayout_Trans/Card0/bg_on/mgrImg"),
            Widget<Image>("MgrLayout_Trans/Card0/bg_on/typeBG"),
            Widget<Text>("MgrLayout_Trans/Card0/bg_on/firePowerText"), Widget<Button>("Pause_Btn"),
            Widget<Button>("Time2On_Btn"), Widget<Button>("Time2Off_Btn"), Widget<Button>("JumpOn_Btn"),
            Widget<Button>("JumpOff_Btn"), Widget<Text>("JumpOff_Btn/JumpOff_Text"), Node("JumpOff_img")};
}

void Battle_Fight_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    Title_Text = bind.Get<Text>("Title_Text");
    Countdown_Text = bind.Get<Text>("Countdown_Text");
    GoodsBG_img = bind.Get<Image>("GoodsBG_img");
    animImg1 = bind.Get<Image>("animImg1");
    animImg2 = bind.Get<Image>("animImg2");
    animStartPos1 = bind.Object("animStartPos1");
    animStartPos2 = bind.Object("animStartPos2");
    animEndPos1 = bind.Object("animEndPos1");
    animEndPos2 = bind.Object("animEndPos2");
    MgrPosUp = bind.Object("MgrPosUp");
    MgrPosDown = bind.Object("MgrPosDown");
    BigMgr = bind.Get<engine::ui::SkeletonGraphic>("BigMgr");
    StartSellObj = bind.Object("StartSellObj");
    StartSell_Text = bind.Get<Text>("StartSellObj/StartSell_Text");
    CurMgrProperty = bind.Object("CurMgrProperty");
    MgrName_Text = bind.Get<Text>("CurMgrProperty/MgrName_Text");
    MgrFirepower_Text = bind.Get<Text>("CurMgrProperty/MgrFirepower_Text");
    Talk_Text = bind.Get<Text>("CurMgrProperty/Talk_Text");
    DamageAmount_Text = bind.Get<Text>("CurMgrProperty/DamageAmount_Text");
    DamageFill_img = bind.Get<Image>("CurMgrProperty/DamageFill_img");
    FlyCash = bind.Object("FlyCash");
    // The rest position is taken once, before anything moves the object. FlyCashUp starts each
    // flight from it; reading the position at flight time would let interrupted flights climb
    // higher and higher.
    if (FlyCash) cashRest_ = FlyCash->transform()->localPosition();
    CashAdd_Text = bind.Get<Text>("FlyCash/CashAdd_Text");
    TargetAmount_Text = bind.Get<Text>("TargetAmount_Text");
    SelledAmount_Text = bind.Get<Text>("SelledAmount_Text");
    ProgramFill_img = bind.Get<Image>("ProgramFill_img");
    Pause_Btn = bind.Get<Button>("Pause_Btn");
    Time2On_Btn = bind.Get<Button>("Time2On_Btn");
    Time2Off_Btn = bind.Get<Button>("Time2Off_Btn");
    JumpOn_Btn = bind.Get<Button>("JumpOn_Btn");
    JumpOff_Btn = bind.Get<Button>("JumpOff_Btn");
    JumpOff_Text = bind.Get<Text>("JumpOff_Btn/JumpOff_Text");
    JumpOff_img = bind.Object("JumpOff_img");

    battle::SetText(Title_Text.get(), battle::Lang(74, 1));
    battle::SetText(JumpOff_Text.get(), battle::Lang(74, 19));
    battle::SetText(StartSell_Text.get(), battle::Lang(74, 27));
    quitText_ = battle::Lang(74, 18);

    for (engine::GameObject* g : bind.ChildObjects("GoodsLayout_Trans")) {
        GoodsItem item;
        item.root = g;
        auto find = [g](const char* n) -> engine::GameObject* {
            engine::Transform* t = g->transform()->Find(n);
            return t ? t->gameObject() : nullptr;
        };
        item.backBG = find("backBG");
        item.frontBG = find("frontBG");
        if (auto* o = find("icon_img")) item.icon = o->GetComponent<Image>();
        if (auto* o = find("typeIcon_img")) item.typeIcon = o->GetComponent<Image>();
        if (auto* o = find("fill_img")) item.fill = o->GetComponent<Image>();
        if (auto* o = find("amount_Text")) item.amount = o->GetComponent<Text>();
        if (auto* o = find("damage_Text")) {
            item.damage = o->GetComponent<Text>();
            item.damageRest = o->transform()->localPosition();
        }
        if (auto* o = find("money_eff")) item.money = o->GetComponent<engine::ui::UIParticleSystem>();
        if (auto* o = find("out_obj")) item.out = o->GetComponent<engine::ui::SkeletonGraphic>();
        // goods_ keeps the layout's child order, and its index is also the index into fight.goods
        // and goodsIds.
        goods_.push_back(item);
    }
    for (engine::GameObject* g : bind.ChildObjects("MgrLayout_Trans")) {
        Card c;
        c.root = g;
        auto find = [g](const char* n) -> engine::GameObject* {
            engine::Transform* t = g->transform()->Find(n);
            return t ? t->gameObject() : nullptr;
        };
        c.bgOn = find("bg_on");
        c.bgOff = find("bg_off");
        c.mask = find("fightSelectMaskObj");
        if (auto* o = find("bg_on/mgrImg")) c.mgrImg = o->GetComponent<Image>();
        if (auto* o = find("bg_on/typeBG")) c.typeBG = o->GetComponent<Image>();
        if (auto* o = find("bg_on/firePowerText")) c.power = o->GetComponent<Text>();
        cards_.push_back(c);
    }

    auto click = [](engine::ui::Button* b, auto fn) {
        if (!b) return;
        b->onClick().AddListener([fn] {
            battle::Sound(MusicEffType::M_Return);
            fn();
        });
    };
    click(Pause_Btn.get(), [this] { PauseFight(); });
    // Time2Off is the button seen at single speed, so tapping it switches to double; Time2On is
    // seen at double speed and goes back to single.
    click(Time2Off_Btn.get(), [this] { SwitchSpeed(false); });
    click(Time2On_Btn.get(), [this] { SwitchSpeed(true); });
    click(JumpOn_Btn.get(), [this] { JumpFight(); });
    click(JumpOff_Btn.get(), [this] {
        battle::Active(JumpOff_img.get(), true);
        jumpHintLeft_ = kJumpHintSeconds;
    });
}

// Builds the fight for the current level and tells whether there is anything to sell. OnShow has
// to set isBossReduce first, because the rules handed to Setup carry it. The ids of the level's
// goods are kept in goodsIds for OnShow, which draws the rows from them.
bool Battle_Fight_Panel::InitGoodsAmounts() {
    GlobalMethod* gm = GlobalMethod::Existing();
    const int level = gm ? gm->totalLevel : 1;
    const BattleLevel_PropertyBase& row = BattleLevel_DataGetter::GetDataByID(level);
    goodsIds = row.GoodID;
    std::vector<battle::FightGoods> goods;
    // When the level lists a different number of goods than the layout has rows, goods stays
    // empty, there is nothing to sell and OnShow closes the panel.
    if (goods_.size() != row.GoodID.size()) {
        engine::Log::Error("配置错误");
    } else {
        const int amounts[3] = {row.GoodAmount1, row.GoodAmount2, row.GoodAmount3};
        for (size_t i = 0; i < row.GoodID.size(); ++i) {
            const BattleGoods_PropertyBase* g = battle::FindRow<BattleGoods_DataGetter>(row.GoodID[i]);
            goods.push_back({i < 3 ? amounts[i] : 0, g ? g->GoodTypeID : 0});
        }
    }
    std::array<battle::FightMember, battle::SellingFight::kTeamSize> team{};
    BattleData* b = battle::Data();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (b && mgr)
        for (size_t i = 0; i < team.size() && i < b->mgrList.size(); ++i) {
            const auto& slot = b->mgrList[i];
            // An empty slot is skipped without shifting the others: team[i], mgrList[i] and
            // cards_[i] have to mean the same manager.
            if (!slot) continue;
            team[i].mgrID = slot->mgrID;
            team[i].used = slot->used;
            if (slot->used && slot->mgrID != 0) {
                team[i].power = mgr->GetWorkerAllValue(slot->mgrID);
                if (const Worker_PropertyBase* w = battle::FindRow<Worker_DataGetter>(slot->mgrID)) team[i].jobId = w->jobId;
            }
        }
    const AppConst_Property& k = Const_DataGetter::Data();
    fight.Setup(std::move(goods), team, battle::FightRules{k.battle_mgrAttack_Rate, k.battle_bossReduce_Rate, isBossReduce});
    // A total of 0 is refused here, and that is what lets OnHit divide by it without a check.
    return fight.totalGoodsAmount > 0;
}

void Battle_Fight_Panel::OnShow(UIDataPtr) {
    Vantor::Served<IScreens>::Get().HideUI("TopmostPanel");
    IBattleMainPanel& main = Vantor::Served<IBattleMainPanel>::Get();
    isBossReduce = main.Exists() && main.IsBossRequestUnmet();
    // The panel may be shown again with an old fight still in the sequence, so that one is stopped
    // before InitGoodsAmounts replaces the contents of fight.
    sequence.Stop();
    paused_ = false;
    if (!InitGoodsAmounts()) {
        engine::Log::Error("计算错误！");
        ClosePanel();
        return;
    }
    BattleData* b = battle::Data();
    if (AudioMgr* a = AudioMgr::Existing()) a->PlayMusicBG("battle_bgm", true);
    if (Image* bg = GoodsBG_img.get())
        bg->sprite = BattleArt::Load(BattleArt::kBgAtlas, BattleArt::LevelBgName(b ? b->battleMap : 1));
    for (size_t i = 0; i < goods_.size() && i < fight.goods.size(); ++i) {
        GoodsItem& item = goods_[i];
        if (auto* p = item.money.get()) p->Stop();
        if (auto* o = item.out.get()) o->gameObject()->SetActive(false);
        if (auto* d = item.damage.get()) d->gameObject()->SetActive(false);
        const BattleGoods_PropertyBase* g = battle::FindRow<BattleGoods_DataGetter>(goodsIds[i]);
        if (!g) {
            engine::Log::Error("配置错误1");
            continue;
        }
        const BattleGoodsType_PropertyBase* t = battle::FindRow<BattleGoodsType_DataGetter>(g->GoodTypeID);
        if (!t) {
            engine::Log::Error("配置错误2");
            continue;
        }
        if (auto* im = item.icon.get()) im->sprite = BattleArt::Load(BattleArt::kGoodsAtlas, g->icon);
        if (auto* im = item.typeIcon.get()) im->sprite = BattleArt::Load(BattleArt::kSkillAtlas, t->GoodTypeIcon);
        if (auto* f = item.fill.get()) f->setFillAmount(1);
        battle::Active(item.backBG.get(), true);
        battle::Active(item.frontBG.get(), false);
        item.goodType = g->GoodTypeID;
        // The row keeps its own copy of the amount. UpdateGoodAmount lowers cur with each hit,
        // while total stays as the measure of a full bar.
        item.cur = item.total = fight.goods[i].amount;
        battle::SetText(item.amount.get(), std::to_string(item.cur));
    }
    for (size_t i = 0; i < cards_.size() && i < fight.team.size(); ++i) {
        const battle::FightMember& m = fight.team[i];
        Card& c = cards_[i];
        battle::Active(c.root.get(), m.used);
        if (!m.used) continue;
        battle::Active(c.bgOn.get(), true);
        battle::Active(c.bgOff.get(), false);
        battle::Active(c.mask.get(), false);
        // The card as the battle screen draws it: the portrait and the stage's background.
        if (const Worker_PropertyBase* w = battle::FindRow<Worker_DataGetter>(m.mgrID))
            if (auto* im = c.mgrImg.get()) im->sprite = BattleArt::Load(BattleArt::kMgrAtlas, w->battleMgrFull);
        if (auto* im = c.typeBG.get())
            im->sprite = BattleArt::Load(BattleArt::kBgAtlas, BattleArt::CardMainName(false, BattleArt::StageOf(m.mgrID)));
        battle::SetText(c.power.get(), std::to_string(m.power));
    }
    SetGoodsLeftText(static_cast<int>(fight.goods.size()));
    FlashCurMgr(0);
    isJumped = false;
    // isTime2 is the choice SwitchSpeed saved in an earlier fight. Both speed and sequence.speed
    // take it before Start, so that the first step already runs at that pace.
    speed = b && b->isTime2 ? 2 : 1;
    sequence.speed = speed;
    sequence.Start(fight, *this);
    battle::SetText(TargetAmount_Text.get(), battle::Lang(74, 10) + " " + std::to_string(fight.totalGoodsAmount));
    battle::SetText(SelledAmount_Text.get(), battle::Lang(74, 9) + " 0");
    if (auto* f = ProgramFill_img.get()) f->setFillAmount(0);
    battle::Active(FlyCash.get(), false);
    const bool admin = battle::HasAdministrator();
    if (auto* x = JumpOn_Btn.get()) x->gameObject()->SetActive(admin);
    if (auto* x = JumpOff_Btn.get()) x->gameObject()->SetActive(!admin);
    battle::Active(JumpOff_img.get(), false);
    jumpHintLeft_ = 0;
    if (auto* x = Time2On_Btn.get()) x->gameObject()->SetActive(speed == 2);
    if (auto* x = Time2Off_Btn.get()) x->gameObject()->SetActive(speed != 2);
}

void Battle_Fight_Panel::OnHide() {
    // A hidden fight never ends on its own (no second result, no second chance spent).
    sequence.Stop();
    paused_ = false;
    // An interrupted turn may not reach EndTurn, which is where this flag is otherwise cleared.
    // Left set, it would have the strips moving at the next show before any manager has entered.
    scrolling_ = false;
}

void Battle_Fight_Panel::Update() {
    const float dt = engine::Time::deltaTime();
    // The hint is handled before the pause check and on unscaled time, so it disappears after its
    // two seconds even while the fight is paused.
    if (jumpHintLeft_ > 0) {
        jumpHintLeft_ -= engine::Time::unscaledDeltaTime();
        if (jumpHintLeft_ <= 0) battle::Active(JumpOff_img.get(), false);
    }
    // Pausing holds back the strips and the sequence, the two things driven from here. Tweens that
    // have already started are not stopped by the flag.
    if (paused_) return;
    if (scrolling_) {
        const std::pair<Image*, std::pair<engine::GameObject*, engine::GameObject*>> imgs[2] = {
            {animImg1.get(), {animStartPos1.get(), animEndPos1.get()}},
            {animImg2.get(), {animStartPos2.get(), animEndPos2.get()}}};
        for (const auto& [img, marks] : imgs) {
            if (!img || !marks.first || !marks.second) continue;
            engine::Transform* t = img->transform();
            engine::Vector3 p = t->localPosition();
            // A frame of 0.02 s at speed 2 moves the strip 1000 * 0.02 * 2 = 40 units to the left.
            p.x -= kScrollSpeed * dt * static_cast<float>(speed);
            if (p.x <= marks.second->transform()->localPosition().x) p.x = marks.first->transform()->localPosition().x;
            t->setLocalPosition(p);
        }
    }
    // The frame time goes in without the factor used for the strips, because the sequence has its
    // own speed field, which OnShow and SwitchSpeed keep equal to speed.
    sequence.Advance(dt);
}

// Takes effect in the middle of a fight: the strips and the sequence have the new speed from the
// next Update on, and the choice is saved in the battle record for later fights. Passing true
// means single speed, so isTime2 is stored as the opposite.
void Battle_Fight_Panel::SwitchSpeed(bool toOne) {
    speed = toOne ? 1 : 2;
    sequence.speed = speed;
    if (auto* x = Time2On_Btn.get()) x->gameObject()->SetActive(!toOne);
    if (auto* x = Time2Off_Btn.get()) x->gameObject()->SetActive(toOne);
    if (BattleData* b = battle::Data()) b->isTime2 = !toOne;
}

void Battle_Fight_Panel::PauseFight() {
    paused_ = true;
    Vantor::UIMgr::Inst()->ShowUI<Battle_Notice_Panel>(std::make_shared<Battle_Notice_PanelData>(quitText_));
}

void Battle_Fight_Panel::ResumeFight() { paused_ = false; }

void Battle_Fight_Panel::JumpFight() {
    // A tap after the fight has ended, or before one has started, must not open a second result.
    if (!sequence.Running()) return;
    isJumped = true;
    // Stopped before Skip, so the sequence can't add another hit to a fight that Skip is settling.
    sequence.Stop();
    // The skip goes on from what the fight has sold so far, with the powers left.
    const bool won = fight.Skip();
    engine::Log::Info(won ? "挑战成功" : "挑战失败");
    if (won) FightWin();
    else FightLose();
}

// ---- the steps of the fight -------------------------------------------------------------------

void Battle_Fight_Panel::ShowBanner(bool show) {
    battle::Active(StartSellObj.get(), show);
    if (show) {
        battle::Active(animImg1.get() ? animImg1->gameObject() : nullptr, false);
        battle::Active(animImg2.get() ? animImg2->gameObject() : nullptr, false);
    }
}

// Puts the manager of this slot on stage and marks its card. The first one stands at MgrPosUp
// straight away; later ones are placed at MgrPosDown and slide for the given seconds, so the
// caller decides how long the arrival takes.
void Battle_Fight_Panel::EnterFighter(int slot, bool first, float seconds) {
    const battle::FightMember& m = fight.team[static_cast<size_t>(slot)];
    if (const Worker_PropertyBase* w = battle::FindRow<Worker_DataGetter>(m.mgrID)) curSpine = w->spineName;
    battle::Active(StartSellObj.get(), false);
    if (static_cast<size_t>(slot) < cards_.size()) battle::Active(cards_[static_cast<size_t>(slot)].mask.get(), true);
    if (auto* sk = BigMgr.get()) {
        sk->animationState().SetAnimation(0, "idle", true);
        engine::GameObject* at = first ? MgrPosUp.get() : MgrPosDown.get();
        engine::Transform* t = sk->transform();
        engine::tween::DOKill(t);
        // The slide below changes x alone; y and z stay those of the mark set here.
        if (at) t->setLocalPosition(at->transform()->localPosition());
        // The next manager slides in from below, linearly, to the upper mark.
        if (!first && MgrPosUp)
            engine::tween::DOLocalMoveX(t, MgrPosUp->transform()->localPosition().x, seconds)->SetEase(engine::tween::Ease::Linear);
    }
}

void Battle_Fight_Panel::ShowFighterInfo(int slot) {
    battle::Active(CurMgrProperty.get(), true);
    FlashCurMgr(slot);
    scrolling_ = true;
    if (auto* a = animImg1.get()) {
        a->gameObject()->SetActive(true);
        if (animStartPos1) a->transform()->setLocalPosition(animStartPos1->transform()->localPosition());
    }
    if (auto* a = animImg2.get()) {
        a->gameObject()->SetActive(true);
        if (animStartPos2) a->transform()->setLocalPosition(animStartPos2->transform()->localPosition());
    }
}

// Starts the looping Sell animation and answers how long one hit lasts, so asking for the length
// has a visible effect. The length is that of the third animation in the skeleton's list, picked
// by position and not by name: reordering the animations changes the pace of the fight.
float Battle_Fight_Panel::SellSeconds(int) {
    engine::ui::SkeletonGraphic* sk = BigMgr.get();
    if (!sk) return kDefaultSellSeconds;
    sk->animationState().SetAnimation(0, "Sell", true);
    if (sk->skeletonDataAsset && sk->skeletonDataAsset->animations.size() >= 3)
        return sk->skeletonDataAsset->animations[2].duration;
    return kDefaultSellSeconds;
}

// Draws a hit that fight has already booked: the values are read back from it, except in the goods
// row, which subtracts h.sold from its own count. With 200 goods in all and 50 sold, the progress
// bar stands at 0.25. The damage bar uses the same total, so it shows this manager's share of the
// whole level.
void Battle_Fight_Panel::OnHit(const battle::HitResult& h) {
    battle::Sound(MusicEffType::battle_attack);
    const size_t slot = static_cast<size_t>(h.slot);
    if (slot < cards_.size()) battle::SetText(cards_[slot].power.get(), std::to_string(fight.team[slot].power));
    battle::SetText(SelledAmount_Text.get(), battle::Lang(74, 9) + " " + std::to_string(fight.soldAmount));
    const float total = static_cast<float>(fight.totalGoodsAmount);
    if (auto* f = ProgramFill_img.get()) f->setFillAmount(static_cast<float>(fight.soldAmount) / total);
    if (static_cast<size_t>(h.goodsIndex) < goods_.size()) UpdateGoodAmount(goods_[static_cast<size_t>(h.goodsIndex)], h.sold);
    FlyCashUp(h.sold);
    battle::SetText(DamageAmount_Text.get(), std::to_string(fight.mgrDamage[slot]));
    if (auto* f = DamageFill_img.get()) f->setFillAmount(static_cast<float>(fight.mgrDamage[slot]) / total);
    // The count relies on goods selling out in index order: when index 0 of 3 is gone, 3 - 1 - 0 =
    // 2 kinds are left.
    if (h.soldOut) SetGoodsLeftText(static_cast<int>(fight.goods.size()) - 1 - h.goodsIndex);
}

void Battle_Fight_Panel::UpdateGoodAmount(GoodsItem& item, int sold) {
    // Clamped at 0, so a hit larger than the remainder can't give a negative amount. From 80 of
    // 80, a hit of 20 leaves 60 and a bar at 0.75.
    item.cur = std::max(0, item.cur - sold);
    battle::SetText(item.amount.get(), std::to_string(item.cur));
    if (auto* f = item.fill.get()) f->setFillAmount(item.total > 0 ? static_cast<float>(item.cur) / static_cast<float>(item.total) : 0);
    if (auto* d = item.damage.get()) {
        namespace tw = engine::tween;
        engine::Transform* t = d->transform();
        // Hits can follow faster than the number floats away. The old tween is ended and the text
        // put back at its rest position, otherwise the next one would start from halfway up.
        tw::DOKill(t);
        t->setLocalPosition(item.damageRest);
        d->gameObject()->SetActive(true);
        d->text = "-" + std::to_string(sold);
        // The tween may outlive the object; the handle lets the callback find out before touching
        // it.
        engine::Handle<engine::GameObject> go(d->gameObject());
        tw::DOLocalMoveY(t, item.damageRest.y + 20, ScaleBySpeed(1.5f))->OnComplete([go] {
            if (go) go->SetActive(false);
        });
    }
    if (auto* p = item.money.get()) {
        p->simulationSpeed = speed == 2 ? 2.0f : 1.0f;
        p->Play();
    }
    // Sold out: the front cover replaces the back one and the OUT animation plays once, at half
    // speed. OnShow puts the covers back and hides the animation for the next fight.
    if (item.cur <= 0) {
        battle::Active(item.backBG.get(), false);
        battle::Active(item.frontBG.get(), true);
        if (auto* o = item.out.get()) {
            o->gameObject()->SetActive(true);
            o->timeScale = 0.5f;
            o->animationState().SetAnimation(0, "OUT", false);
        }
    }
}

void Battle_Fight_Panel::FlyCashUp(int sold) {
    namespace tw = engine::tween;
    engine::GameObject* cash = FlyCash.get();
    if (!cash) return;
    if (cashSeq_) cashSeq_->Kill();
    engine::Transform* t = cash->transform();
    // A finished flight leaves the object 20 units up, at scale 0 and with a faded text, and a
    // killed one leaves it anywhere in between. Position, scale and alpha therefore all have to be
    // put back.
    t->setLocalPosition(cashRest_);
    t->setLocalScale({1, 1, 1});
    cash->SetActive(true);
    battle::SetText(CashAdd_Text.get(), "+" + std::to_string(sold));
    if (auto* text = CashAdd_Text.get()) text->color.a = 1;
    engine::Handle<engine::GameObject> go(cash);
    cashSeq_ = tw::Sequence::Create();
    // The rise and the growth run together, followed by a hold and the shrink: 1.2 + 0.5 + 0.3 =
    // 2.0 seconds before ScaleBySpeed.
    cashSeq_->Append(tw::DOLocalMoveY(t, cashRest_.y + 20, ScaleBySpeed(1.2f)))
        .Join(tw::DOScale(t, 1.2f, ScaleBySpeed(1.2f)))
        .AppendInterval(ScaleBySpeed(0.5f))
        .Append(tw::DOScale(t, 0.0f, ScaleBySpeed(0.3f)));
    // Join pairs the fade with the tween appended last, the shrink, so this has to stay between
    // that Append and the callback.
    if (auto* text = CashAdd_Text.get()) cashSeq_->Join(tw::DOFade(text, 0.0f, ScaleBySpeed(0.15f)));
    cashSeq_->AppendCallback([go] {
        if (go) go->SetActive(false);
    });
    cashSeq_->SetTarget(cash);
}

// Takes back what EnterFighter and ShowFighterInfo put up: the card's mask, the info box and the
// strips. BigMgr stays where it is until the next EnterFighter moves it.
void Battle_Fight_Panel::EndTurn(int slot) {
    if (static_cast<size_t>(slot) < cards_.size()) battle::Active(cards_[static_cast<size_t>(slot)].mask.get(), false);
    battle::Active(CurMgrProperty.get(), false);
    scrolling_ = false;
    if (auto* a = animImg1.get()) a->gameObject()->SetActive(false);
    if (auto* a = animImg2.get()) a->gameObject()->SetActive(false);
}

void Battle_Fight_Panel::OnEnd(bool won) {
    if (won) FightWin();
    else FightLose();
}

void Battle_Fight_Panel::FlashCurMgr(int slot) {
    const size_t s = static_cast<size_t>(slot);
    if (s >= fight.team.size()) return;
    const battle::FightMember& m = fight.team[s];
    const Worker_PropertyBase* w = battle::FindRow<Worker_DataGetter>(m.mgrID);
    battle::SetText(MgrName_Text.get(), w ? LanguageMgr::GetTranstionStr(w->Name) : "");
    battle::SetText(MgrFirepower_Text.get(), std::to_string(m.power));
    battle::SetText(Talk_Text.get(), battle::Lang(75, engine::Random::Range(1, 31)));
    battle::SetText(DamageAmount_Text.get(), std::to_string(fight.mgrDamage[s]));
    // The floor of 1 keeps the division defined when the total is 0.
    const float total = static_cast<float>(std::max<int64_t>(1, fight.totalGoodsAmount));
    if (auto* f = DamageFill_img.get()) f->setFillAmount(static_cast<float>(fight.mgrDamage[s]) / total);
}

void Battle_Fight_Panel::SetGoodsLeftText(int n) {
    battle::SetText(Countdown_Text.get(), LanguageMgr::GetTranstionStr(74, 8, n));
}

void Battle_Fight_Panel::FightWin() { Finish("Battle_Success_Panel"); }
void Battle_Fight_Panel::FightLose() { Finish("Battle_Fail_Panel"); }

// Ends a fight that has a result. The sequence is stopped first so that no further step is played,
// then the notice and the fight panel are closed before the result panel opens. Showing the
// victory panel is what spends the chance and advances the level, so this must run once for each
// fight.
void Battle_Fight_Panel::Finish(const std::string& resultPanel) {
    sequence.Stop();
    // A notice still open over the fight has nothing left to quit.
    Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
    if (ui->CheckUIisShowByName("Battle_Notice_Panel")) ui->HideUI("Battle_Notice_Panel");
    ClosePanel();
    ui->ShowUIByName(resultPanel);
    const int chapter = Vantor::PlayerDataMgr::Existing() ? Vantor::PlayerDataMgr::Existing()->GetGameChaperId() : 1;
    if (AudioMgr* a = AudioMgr::Existing()) a->PlayMusicBG("BG" + std::to_string(chapter - 1), true);
}
