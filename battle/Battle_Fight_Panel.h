#pragma once
// The selling fight's screen: it sets the fight up from the level and the team, plays it step by
// step (SellingFight, FightSequence) and shows each hit, and offers x2 speed, the skip and the
// quit notice. Behind the notice the fight stands still; once hidden it never ends on its own.
#include <array>
#include <string>
#include <vector>

#include "battle/FightSequence.h"
#include "battle/SellingFight.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class Battle_Fight_PanelData : public UIDataBase {};

class Battle_Fight_Panel : public UIBase, public battle::FightSequence::View {
public:
    Battle_Fight_Panel();
    static std::vector<Vantor::WidgetDecl> Widgets();

    // Wait and tween lengths at the chosen speed.
    float ScaleBySpeed(float a) const { return a / static_cast<float>(speed); }
    // toOne: back to normal speed.
    void SwitchSpeed(bool toOne);
    void JumpFight();
    // The quit notice opens over the fight / closes without quitting.
    void PauseFight();
    void ResumeFight();
    // The notice opened by someone else: the fight stands still, nothing more.
    void PauseFightOnly() { paused_ = true; }
    bool Paused() const { return paused_; }
    bool Running() const { return sequence.Running(); }

    void Update() override;

    battle::SellingFight fight;
    battle::FightSequence sequence;
    int speed = 1;
    bool isJumped = false;
    bool isBossReduce = false;
    std::vector<int> goodsIds;
    std::string curSpine;  // the big manager's skeleton

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;

private:
    struct GoodsItem {
        engine::Handle<engine::GameObject> root, backBG, frontBG;
        engine::Handle<engine::ui::Image> icon, typeIcon, fill;
        engine::Handle<engine::ui::Text> amount, damage;
        engine::Handle<engine::ui::UIParticleSystem> money;
        engine::Handle<engine::ui::SkeletonGraphic> out;
        int goodType = 0, cur = 0, total = 0;
        engine::Vector3 damageRest{0, 0, 0};
    };
    struct Card {
        engine::Handle<engine::GameObject> root, bgOn, bgOff, mask;
        engine::Handle<engine::ui::Image> mgrImg, typeBG;
        engine::Handle<engine::ui::Text> power;
    };

    // FightSequence::View
    void ShowBanner(bool show) override;
    void EnterFighter(int slot, bool first, float seconds) override;
    void ShowFighterInfo(int slot) override;
    float SellSeconds(int slot) override;
    void OnHit(const battle::HitResult& hit) override;
    void EndTurn(int slot) override;
    void OnEnd(bool won) override;

    bool InitGoodsAmounts();
    void FlashCurMgr(int slot);
    void SetGoodsLeftText(int n);
    void UpdateGoodAmount(GoodsItem& item, int sold);
    // The "+sold" label rises, grows, then shrinks and fades out.
    void FlyCashUp(int sold);
    void FightWin();
    void FightLose();
    void Finish(const std::string& resultPanel);

    std::vector<GoodsItem> goods_;
    std::vector<Card> cards_;
    engine::Handle<engine::ui::Text> Title_Text, Countdown_Text, MgrName_Text, MgrFirepower_Text, Talk_Text,
        DamageAmount_Text, TargetAmount_Text, SelledAmount_Text, CashAdd_Text, StartSell_Text, JumpOff_Text;
    engine::Handle<engine::ui::Image> DamageFill_img, ProgramFill_img, GoodsBG_img, animImg1, animImg2;
    engine::Handle<engine::GameObject> StartSellObj, CurMgrProperty, FlyCash, JumpOff_img, MgrPosUp, MgrPosDown,
        animStartPos1, animStartPos2, animEndPos1, animEndPos2;
    engine::Handle<engine::ui::SkeletonGraphic> BigMgr;
    engine::Handle<engine::ui::Button> Pause_Btn, Time2On_Btn, Time2Off_Btn, JumpOn_Btn, JumpOff_Btn;
    std::string quitText_;
    bool paused_ = false;
    bool scrolling_ = false;
    float jumpHintLeft_ = 0;
    engine::Vector3 cashRest_{0, 0, 0};
    engine::tween::SequencePtr cashSeq_;
};
