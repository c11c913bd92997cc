#pragma once
// The conditions behind the HUD's indicators and buttons, read from the player's state. Kept
// apart from the panels so that each rule can be checked on a state without a screen.
#include "engine/DateTime.h"

namespace HudRules {

// The store's buttons are offered (the developer switch can take the store away).
bool StoreEnabled();
// Quest indicators: completed and not collected / still running.
bool TaskUnreceived();
bool TaskRunning();
// A manager can be levelled up or advanced now, or a card of the chapter waits to be collected.
bool WorkerCanAct();
// A tech node can be upgraded or unlocked now (in the currency its row names).
bool TechTreeCanAct();
// The save holds one chapter, and chapter 2 is affordable in stars and gold.
bool MapAffordable();
// The battle mode is open (chapter 1's unlock room is built and more than 2 managers are held).
bool CombatUnlocked();
// The ranking is open (200 stars in this chapter, or more than one chapter).
bool RankingOpen();
// The gift pack may be offered (room index 2 built, pack not bought, store on).
bool GiftBagOffered();
// The free box waits, or a ranking box is owed.
bool StoreTips(engine::DateTime now);
// Whole-day ranking reward check: may set RankingSave.isCanReceive. False without a ranking.
bool RankingRewardReady(engine::DateTime now);

}  // namespace HudRules
