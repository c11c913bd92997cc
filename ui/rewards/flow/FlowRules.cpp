/*
 * Computes modifiers, prices and permissions from the tables and the player's save, and writes
 * upgrades and speed-ups back to that save. Nothing is cached, so each call sees the current
 * level. Levels and speed-up ids count from 1 while table rows count from 0, hence the repeated
 * minus one. Gold and gem purchases end in StartBoost, which callers also use directly once an
 * advert is paid.
 */
#include "ui/rewards/flow/FlowRules.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/CustomerFlow.h"
#include "tables/CustomerFlowAds.h"
#include "tables/ParkingLot1F.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/events/AdsEventPanels.h"

using Vantor::PlayerDataMgr;

namespace FlowRules {

int ReviewModifier(float share) {
    // Truncated to whole percent before the bands are tested: 0.799 gives 79 and so -10, while 0.8
    // gives 80 and +25.
    const int p = Vantor::SaveMath::SaturatedInt(std::trunc(share * 100.0f));
    if (p >= 80) return 25;
    if (p >= 60) return -10;
    if (p >= 40) return -25;
    if (p >= 20) return -35;
    if (p >= 0) return -50;
    return 0;
}

int FlowModifier() {
    // Percentage points are added, not multiplied: a -10 band with a +30 effect gives +20.
    int m = ReviewModifier(AdsEvents::GoodReviewShare());
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    if (save && save->curAddSpeedId > 0)
        if (const auto* row = BoostRow(save->curAddSpeedId)) m += row->Effect;
    return m;
}

int FlowLevels() { return CustomerFlow_DataGetter::GetArrayLenth(); }
int FlowLevel() {
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    // 0 stands for no save. The price and the upgrade both refuse levels below 1, so no row at
    // index -1 is read.
    return save ? save->lv : 0;
}

engine::BigInteger FlowUpgradePrice() {
    const int lv = FlowLevel();
    if (lv < 1 || lv >= FlowLevels()) return engine::BigInteger(0);
    return CustomerFlow_DataGetter::GetDataByIndex(lv - 1).upNeedGold;
}

bool UpgradeFlow() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto save = mgr->GetCustomerFlowSave(-1);
    if (!save || save->lv < 1 || save->lv >= FlowLevels()) return false;
    // The price depends on the current level, so it has to be taken before the level rises.
    if (!mgr->CheckGold(FlowUpgradePrice(), true)) return false;
    ++save->lv;
    return true;
}

const CustomerFlowAds_PropertyBase* BoostRow(int r) {
    const auto& rows = CustomerFlowAds_DataGetter::GetArray();
    // Callers pass ids from the save and from tabs, so an id outside the table yields null, which
    // each of them checks.
    if (r < 1 || r > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(r - 1)];
}

std::string BoostTabLabel(int r) {
    const auto* row = BoostRow(r);
    return row ? engine::Format("+{0}%\n{1}", row->Effect, GlobalMethod::TimeToString2(row->time)) : std::string();
}

void LabelBoostTabs(const std::vector<engine::Handle<ComButton>>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        ComButton* tab = tabs[i].get();
        engine::ui::Text* label = tab ? tab->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        if (!label) continue;
        // Captured by value as the row number, since the label is rebuilt from it at every
        // language change.
        const int r = static_cast<int>(i) + 1;
        LanguageMgr::SetTranstionStr(label, [label, r] { label->text = BoostTabLabel(r); });
    }
}

engine::BigInteger BoostGoldPrice(int r) {
    const auto* row = BoostRow(r);
    if (!row) return engine::BigInteger(0);
    // Scales with the mall: an income of 500 and a goldNum of 10 cost 5000.
    return GlobalMethod::Multiplication(PlayerDataMgr::Inst()->GetShoppingMallRevenue(-1), static_cast<float>(row->goldNum));
}

bool BoostRunning() {
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    // A negative id means that none is running.
    return save && save->curAddSpeedId >= 0;
}

bool BuyBoostWithCurrency(int r) {
    const auto* row = BoostRow(r);
    // Checked before any payment, because StartBoost silently ignores a call during a running
    // speed-up and the price would be lost.
    if (!row || BoostRunning()) return false;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (row->goldORjewel == 1) {
        if (!mgr->CheckGold(BoostGoldPrice(r), true)) return false;
    } else if (row->goldORjewel == 2) {
        if (!mgr->CheckJewel(row->goldNum, true)) return false;
    } else {
        return false;
    }
    StartBoost(r);
    return true;
}

void StartBoost(int r) {
    const auto* row = BoostRow(r);
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    // An advert's reward can arrive late; a speed-up already running keeps its id and its
    // remaining time.
    if (!row || !save || BoostRunning()) return;
    save->curAddSpeedId = r;
    save->downTime = static_cast<float>(row->time);
}

int ParkingLevels() { return ParkingLot1F_DataGetter::GetArrayLenth(); }
int ParkingLevel() {
    auto save = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    return save ? save->Lv1F : 0;
}

engine::BigInteger ParkingUpgradePrice() {
    const int lv = ParkingLevel();
    if (lv < 1 || lv >= ParkingLevels()) return engine::BigInteger(0);
    return ParkingLot1F_DataGetter::GetDataByIndex(lv - 1).price;
}

bool UpgradeParking() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto save = mgr->GetParkingLotSave(-1);
    if (!save || save->Lv1F < 1 || save->Lv1F >= ParkingLevels()) return false;
    // Fetched before the level goes up, so stars and price both belong to the level being left.
    const auto& row = ParkingLot1F_DataGetter::GetDataByIndex(save->Lv1F - 1);
    if (row.price > mgr->GetGold(-1)) return false;
    mgr->SetMallStar(row.star, -1);
    // The gold change is passed as a negative amount; the comparison above has already made sure
    // it is covered.
    mgr->SetGold(engine::BigInteger(0) - row.price, false, -1);
    mgr->UpParkingSpace_1F(-1);
    IRewardScene& scene = Vantor::Served<IRewardScene>::Get();
    scene.UpParkingLot();
    // Reads the level after UpParkingSpace_1F, so the effect matches the level just reached. Above
    // 10, or in chapter 2, the second effect plays and takes no level.
    if (save->Lv1F > 10 || mgr->GetGameChaperId() == 2) scene.UnlockParkingLotEff2();
    else scene.UnlockParkingLotEff(save->Lv1F);
    return true;
}

int AllParkingSpaces() { return Vantor::PlayerDataMgr::Inst()->GetAllParkingSpaceNum(-1); }

// With 50 spaces, 45 cars count (450 >= 450) and 44 do not (440 < 450). The products are widened
// to 64 bits so that large counts cannot overflow.
bool ParkingNearlyFull(int cars, int spaces) {
    // cars / spaces >= 0.9 in whole numbers, so no rounding decides the edge.
    return spaces > 0 && static_cast<int64_t>(cars) * 10 >= static_cast<int64_t>(spaces) * 9;
}

}  // namespace FlowRules
