// STAND-IN, to be replaced by the customer's mover, bubble and stroll logic: records each request
// and keeps the pending completions for tests to play.
#include "agents/IAiCustomer.h"

#include "agents/StandInAgents.h"
#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/shop/ShopRoom.h"

// One shared instance, so what a room requests through it and what a test later plays with
// EndCountdown or FinishStroll meet in the same entries.
StandInAiCustomer& AiCustomerStandIn() {
    static StandInAiCustomer s;
    return s;
}

// Nothing counts down here: the completion waits until EndCountdown plays it. A second call before
// that replaces the first completion, which then never runs.
void StandInAiCustomer::RunCountdown(Ai_Move* ai, float seconds, CdFillType fill, AiDone done) {
    Entry& e = At(ai);
    e.countdown = seconds;
    e.fill = fill;
    e.countdownDone = std::move(done);
    // Rounds to a tenth and keeps four characters: 2.46 becomes 24.6, plus 0.5 is 25.1, cut to 25,
    // so 2.5 and the text "2.50". 12.34 gives "12.3".
    StandInCalls::Record("AiBubble.BeginRunCD " + std::string(fill == CdFillType::storll ? "storll" : "Cashier") + " " +
                         std::to_string(static_cast<int>(seconds * 10 + 0.5f) / 10.0f).substr(0, 4));
}

void StandInAiCustomer::SetCountdownValue(Ai_Move* ai, float value) { At(ai).countdown = value; }

// Drops the completion without running it, so a following EndCountdown returns false. The value -1
// marks that no bar is running.
void StandInAiCustomer::HideCountdown(Ai_Move* ai) {
    At(ai).countdownDone = nullptr;
    At(ai).countdown = -1;
    StandInCalls::Record("AiBubble.HideCD");
}

void StandInAiCustomer::ShowBubble(Ai_Move*, int bubbleType, int roomId) {
    StandInCalls::Record("AiBase_Col.ShowBubble " + std::to_string(bubbleType) + " " + std::to_string(roomId));
}

void StandInAiCustomer::ShowEmo(Ai_Move*, int emo) { StandInCalls::Record("AiBubble.ShowEmo " + std::to_string(emo)); }

void StandInAiCustomer::VisitedAllStoresFaill(Ai_Move* ai) {
    At(ai).state.VisitedAllStores = false;
    StandInCalls::Record("Ai_Move.VisitedAllStoresFaill");
}

// Sets the stroll flag at once, though no walking follows. A null shop is recorded as -1.
void StandInAiCustomer::BeginStorll(Ai_Move* ai, ShopRoom* shop) {
    At(ai).state.isStorll = true;
    StandInCalls::Record("AiStorll.SetAiTarget_ClassRoom " + std::to_string(shop ? shop->index : -1));
}

void StandInAiCustomer::FakeDatas(Ai_Move* ai, ShopRoom* shop) {
    At(ai).state.isStorll = true;
    StandInCalls::Record("AiStorll.FakeDatas " + std::to_string(shop ? shop->index : -1));
}

// Neither books the visit nor calls back yet; the shop and the completion are held for
// FinishStroll.
void StandInAiCustomer::StrollOver(Ai_Move* ai, ShopRoom* shop, AiDone done) {
    Entry& e = At(ai);
    e.strollShop = shop;
    e.strollDone = std::move(done);
    StandInCalls::Record("AiStorll.StrollOver " + std::to_string(shop ? shop->index : -1));
}

void StandInAiCustomer::StorllOver(Ai_Move*) { StandInCalls::Record("Ai_Move.StorllOver"); }

void StandInAiCustomer::SetBody(Ai_Move*, int chapterLook) {
    StandInCalls::Record("AiCustomer_Move.SetBody_chapter" + std::to_string(chapterLook));
}

void StandInAiCustomer::RecoverBody(Ai_Move*, int part) {
    StandInCalls::Record("Ai_Move.RecoverBody " + std::to_string(part));
}

// Plays the pending completion as if the bar had run out. Returns false when none is waiting, so a
// test can tell that nothing happened.
bool StandInAiCustomer::EndCountdown(Ai_Move* ai) {
    Entry& e = At(ai);
    if (!e.countdownDone) return false;
    // The completion is taken out and the entry cleared before the call, because the completion
    // may start a new countdown for the same customer. Clearing afterwards would wipe that new
    // one.
    AiDone done = std::move(e.countdownDone);
    e.countdownDone = nullptr;
    e.countdown = -1;
    done(ai);
    return true;
}

// Plays the end of a stroll. Emptying strollDone first means a second call returns false and
// cannot book the same visit twice.
bool StandInAiCustomer::FinishStroll(Ai_Move* ai) {
    Entry& e = At(ai);
    if (!e.strollDone) return false;
    AiDone done = std::move(e.strollDone);
    e.strollDone = nullptr;
    // The visit is booked before the completion runs, the order IAiCustomer::StrollOver describes.
    // Without a shop the booking is skipped and the completion still runs.
    if (ShopRoom* shop = e.strollShop) shop->EndCashier_new(ai);
    done(ai);
    return true;
}

void StandInAiCustomer::ChangeOldModel_TstageStudent(Ai_Move*) {
    StandInCalls::Record("AiCustomer_Move.ChangeOldModel_TstageStudent");
}

void StandInAiCustomer::DestroTempModel(Ai_Move*) { StandInCalls::Record("AiCustomer_Move.DestroTempModel"); }

StandInShopEffects& ShopEffectsStandIn() {
    static StandInShopEffects s;
    return s;
}

// The start position is left out of the entry; the amount is written through BigInteger's own text
// form.
void StandInShopEffects::PlayShoppingGoldEff(int roomIndex, engine::Vector3, const engine::BigInteger& gold) {
    StandInCalls::Record("EffectMgr.PlayShoppingGoldEff " + std::to_string(roomIndex) + " " + gold.ToString());
}

void StandInShopEffects::PlayShoppingGoldEff_double(int roomIndex, engine::Vector3, const engine::BigInteger& gold) {
    StandInCalls::Record("EffectMgr.PlayShoppingGoldEff_double " + std::to_string(roomIndex) + " " + gold.ToString());
}

// Recorded before the kind is checked, so a target that opens no room still leaves an entry.
void StandInShopEffects::PlayUnlockRoomEff(int buildIndex, int id, CamToTrans target, engine::Transform*) {
    StandInCalls::Record("EffectMgr.PlayUnlockRoomEff " + std::to_string(buildIndex) + " " + std::to_string(id) + " " +
                         std::to_string(static_cast<int>(target)));
    RoomType kind = RoomType::path;
    switch (target) {
        case CamToTrans::CamTo_ShopRoom: kind = RoomType::ShopRoom; break;
        case CamToTrans::CamTo_Toilets: kind = RoomType::Wc; break;
        case CamToTrans::CamTo_Vending: kind = RoomType::vending; break;
        case CamToTrans::CamTo_Canteen: kind = RoomType::canteen; break;
        // Any other target opens nothing, so the starting value RoomType::path never reaches
        // UnlockRoom.
        default: return;
    }
    // The room is opened by its build index; the id appears only in the entry.
    Vantor::Served<IRoomMgrController>::Get().UnlockRoom(kind, buildIndex);
}
