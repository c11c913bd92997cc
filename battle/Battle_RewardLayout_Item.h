#pragma once
// One reward of a battle level as the main screen and the victory screen show it: its icon and
// amount, the amount kept as a big integer for the grant.
#include "engine/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

class Battle_RewardLayout_Item {
public:
    // Binds to an item object holding rewardItemObj/rewardIcon and rewardItemObj/rewardAmountText.
    explicit Battle_RewardLayout_Item(engine::GameObject* item = nullptr);
    // Reward 0 hides the reward (and the whole item with hideAll). Gold is worth the mall's
    // revenue per minute × round(amount × 1000) ÷ 1000; other rewards the amount.
    void Flash(int rewardID, float amount, bool bigIcon, bool hideAll);

    // The value of `amount` of reward `rewardID`.
    static engine::BigInteger Value(int rewardID, float amount);
    // The reward's small or big icon ("GoldIcon" sprites of its BattleReward row), loaded.
    static engine::ui::Sprite Icon(int rewardID, bool small);

    int rewardID = 0;
    engine::BigInteger rewardAmount;

private:
    engine::Handle<engine::GameObject> item_, rewardItemObj_;
    engine::Handle<engine::ui::Image> rewardIcon_;
    engine::Handle<engine::ui::Text> rewardAmountText_;
};
