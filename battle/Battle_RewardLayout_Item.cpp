/*
 * Shows one battle reward on a bound item object and works out its amount as a big integer. The
 * constructor looks up the child widgets, and Flash then fills or hides them, taking the amount
 * from Value and the picture from Icon.
 */
#include "battle/Battle_RewardLayout_Item.h"

#include "battle/BattleArt.h"
#include "battle/SellingFight.h"
#include "tables/BattleReward.h"
#include "engine/core/Transform.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerDataMgr.h"

// A null item or a missing child leaves the handle empty; Flash tests each handle, so it still
// sets rewardID and rewardAmount when there is nothing to draw on.
Battle_RewardLayout_Item::Battle_RewardLayout_Item(engine::GameObject* item) : item_(item) {
    if (!item) return;
    if (engine::Transform* t = item->transform()->Find("rewardItemObj")) rewardItemObj_ = t->gameObject();
    if (engine::Transform* t = item->transform()->Find("rewardItemObj/rewardIcon"))
        rewardIcon_ = t->gameObject()->GetComponent<engine::ui::Image>();
    if (engine::Transform* t = item->transform()->Find("rewardItemObj/rewardAmountText"))
        rewardAmountText_ = t->gameObject()->GetComponent<engine::ui::Text>();
}

engine::BigInteger Battle_RewardLayout_Item::Value(int id, float amount) {
    if (id == 1) {
        Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
        const engine::BigInteger revenue = mgr ? mgr->GetShoppingMallRevenue(-1) : engine::BigInteger(0);
        // The factor is carried in thousandths because the revenue is an integer. Revenue 300 and
        // amount 1.5 give 300 × 1500 ÷ 1000 = 450; dividing first would turn 300 into 0.
        return revenue * engine::BigInteger(battle::RoundToIntEven(amount * 1000.0f)) / engine::BigInteger(1000);
    }
    return engine::BigInteger(static_cast<int64_t>(battle::RoundToIntEven(amount)));
}

engine::ui::Sprite Battle_RewardLayout_Item::Icon(int id, bool small) {
    for (const auto& row : BattleReward_DataGetter::GetArray())
        if (row.ID == id) return BattleArt::Load(BattleArt::kRewardAtlas, small ? row.iconSmall : row.iconBig);
    return {};
}

void Battle_RewardLayout_Item::Flash(int id, float amount, bool, bool hideAll) {
    rewardID = id;
    if (id == 0) {
        rewardAmount = engine::BigInteger(0);
        if (auto* o = rewardItemObj_.get()) o->SetActive(false);
        // Without hideAll the outer item keeps its current active state and only its content
        // disappears.
        if (hideAll)
            if (auto* o = item_.get()) o->SetActive(false);
        return;
    }
    // An earlier call with reward 0 and hideAll may have switched the item off, so it is switched
    // on again here.
    if (auto* o = item_.get()) o->SetActive(true);
    if (auto* o = rewardItemObj_.get()) o->SetActive(true);
    rewardAmount = Value(id, amount);
    GlobalMethod* gm = GlobalMethod::Existing();
    // The big icon whatever bigIcon says (named, not loaded: see Icon).
    if (auto* i = rewardIcon_.get()) i->sprite = Icon(id, false);
    // Without GlobalMethod the amount is written out as plain digits.
    if (auto* t = rewardAmountText_.get()) t->text = gm ? gm->NumberExtension(rewardAmount) : rewardAmount.ToString();
}
