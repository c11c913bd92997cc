#pragma once
// The rules the customer-flow panel and the parking lot's publicity view share: the review-band
// modifier, the flow level upgrade, the four speed-ups (price, purchase, start), and the parking
// upgrade. Upgrades refuse at the top level: the tutorial clicks the buttons directly, so the
// hidden maximum-level button alone cannot guard them.
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"

class ComButton;
struct CustomerFlowAds_PropertyBase;

namespace FlowRules {

// The modifier of the good-review share in percent: +25, -10, -25, -35 or -50 by band. The share
// of an empty review list is 0, so it falls in the bottom band (-50); a NaN share counts as 0.
int ReviewModifier(float share);
// The modifier now: the review band plus the running speed-up's effect.
int FlowModifier();

// Customer flow: levels in the table, the current level, the price of leaving it (0 at the top).
int FlowLevels();
int FlowLevel();
engine::BigInteger FlowUpgradePrice();
// Takes the price and raises the level; false (nothing changed) at the top level or short of gold.
bool UpgradeFlow();

// Speed-up row 1..4 (none past the table); its price in gold (income per minute x goldNum) or gems.
const CustomerFlowAds_PropertyBase* BoostRow(int r);
// The words of the tab that selects speed-up r: its effect and its time ("+30%\n5min").
std::string BoostTabLabel(int r);
// Labels each of the tabs (1..n in order) with its speed-up, following language changes.
void LabelBoostTabs(const std::vector<engine::Handle<ComButton>>& tabs);
engine::BigInteger BoostGoldPrice(int r);
bool BoostRunning();
// Pays row r by gold or gems (adverts are paid by the caller) and starts it; false when refused.
bool BuyBoostWithCurrency(int r);
void StartBoost(int r);

// Parking: levels in the table, the current level, the price of leaving it (0 at the top).
int ParkingLevels();
int ParkingLevel();
engine::BigInteger ParkingUpgradePrice();
// Grants the row's stars, takes the price, raises the level and tells the spawner and effects;
// false (nothing changed) at the top level or short of gold.
bool UpgradeParking();

// The car park: every space of both floors, and whether the cars fill at least 90 % of them (a
// car park without spaces is never full).
int AllParkingSpaces();
bool ParkingNearlyFull(int cars, int spaces);

}  // namespace FlowRules
