/*
 * Adds the console commands that steer the simulated adverts and purchases, and declares two
 * served interfaces. Each command works the same way: alone it describes the current state, with
 * one known word it sets the outcome of the next advert or purchase, and with anything else it
 * fails with the list of accepted words. The choice itself is kept by AdMediationSdk or
 * BillingStore, so nothing is stored here.
 */
#include "services/ServicesRegistration.h"

#include "framework/console/ConsoleCommands.h"
#include "mall/ChapterSceneState.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/AdMediationSdk.h"
#include "services/AdSdkMgr.h"
#include "services/BillingStore.h"
#include "services/IAPMgr.h"
#include "ui/store/StoreScreens.h"

namespace {

using Vantor::ConsoleResult;
using Args = std::vector<std::string>;

const char* AdOutcomeText(AdOutcome o) {
    switch (o) {
        case AdOutcome::Complete: return "the next advert plays to the end and rewards";
        case AdOutcome::Skip: return "the next advert is closed early: no reward";
        case AdOutcome::Fail: return "the next advert fails to load and display: no reward";
        case AdOutcome::NoFill: return "no advert to show next (no fill): no reward";
        case AdOutcome::Late: return "the next advert's reward arrives 5 s late: nothing is paid if its panel has closed by then";
    }
    // Reached only by a value outside the listed outcomes. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point out a new outcome without a text.
    return "";
}

const char* PurchaseOutcomeText(PurchaseOutcome o) {
    switch (o) {
        case PurchaseOutcome::Complete: return "the next purchase completes";
        case PurchaseOutcome::Pending: return "the next purchase stays pending, then completes 3 s later";
        case PurchaseOutcome::Fail: return "the next purchase fails (payment declined)";
        case PurchaseOutcome::Cancel: return "the next purchase is cancelled by the player";
        case PurchaseOutcome::Duplicate: return "the next purchase finds the item already owned (it is restored)";
        case PurchaseOutcome::NoAnswer: return "the store will not answer the next purchase (it is given up after the time-out)";
    }
    return "";
}

// Reads the fourth counter of the save's advert counts. Without a manager or a save, or with fewer
// than four counters, it answers 0, so the command also works before a game is loaded.
int AdvertsRewarded() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data || mgr->data->playAdsNum.size() < 4) return 0;
    return mgr->data->playAdsNum[3];
}

ConsoleResult Ads(const Args& args) {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (args.empty()) {
        // The state is asked of an existing manager only; when there is none the text says "not
        // started".
        const AdSdkMgr* mgr = AdSdkMgr::Existing();
        return {std::string("ads: ") + AdOutcomeText(sdk.NextOutcome()) + "; SDK " +
                (mgr ? InitStateName(mgr->initState) : "not started") + "; adverts rewarded " +
                std::to_string(AdvertsRewarded())};
    }
    auto outcome = ParseAdOutcome(args[0]);
    // A second word is refused even when the first is valid, so "ads skip now" changes nothing.
    if (!outcome || args.size() > 1) return ConsoleResult::Fail("ads: expected complete, skip, fail, nofill or late");
    sdk.SetNextOutcome(*outcome);
    return {std::string("ads: ") + AdOutcomeText(*outcome)};
}

ConsoleResult Billing(const Args& args) {
    BillingStore& store = BillingStore::Get();
    if (args.empty()) {
        const IAPMgr* iap = IAPMgr::Existing();
        // Tells three cases apart: no manager yet, a manager that is not initialised, and a
        // running one. A purchase under way is added with its product id.
        std::string state = !iap ? "not started" : iap->IsInitialized() ? "started" : "not initialised";
        if (iap && iap->m_PurchaseInProgress) state += ", purchase of " + iap->InProcessProductId + " in progress";
        return {std::string("billing: ") + PurchaseOutcomeText(store.NextOutcome()) + "; service " + state};
    }
    // This word acts on the purchase already pending instead of choosing the next outcome, so it
    // is taken before the parser. "settle" followed by another word falls through and is refused
    // below for its extra argument.
    if (args[0] == "settle" && args.size() == 1) {
        // False means no purchase was waiting, which the player at the console is told as a
        // failure.
        if (!store.SettlePending()) return ConsoleResult::Fail("billing: no pending purchase to settle");
        return {"billing: the pending purchase completes now", true, 1};
    }
    auto outcome = ParsePurchaseOutcome(args[0]);
    if (!outcome || args.size() > 1)
        return ConsoleResult::Fail("billing: expected complete, pending, fail, cancel, duplicate, noanswer or settle");
    store.SetNextOutcome(*outcome);
    return {std::string("billing: ") + PurchaseOutcomeText(*outcome)};
}

}  // namespace

namespace Vantor {

void RegisterServices() {
    // The handlers use only the split arguments; the second parameter is ignored.
    Vantor::ConsoleCommands::Add({"ads", "ads [complete|skip|fail|nofill|late]",
                                  "choose what the next rewarded advert does (default complete); alone: the advert state",
                                  [](const Args& a, const std::string&) { return Ads(a); }});
    Vantor::ConsoleCommands::Add(
        {"billing", "billing [complete|pending|fail|cancel|duplicate|noanswer|settle]",
         "choose how the store answers the next purchase (default complete); settle: complete a pending one now",
         [](const Args& a, const std::string&) { return Billing(a); }});
    // StoreSDkMgr reaches the scene state through Served when it decides whether to show a tip.
    Vantor::Served<IStoreScreens>::Declare();
    Vantor::Served<IChapterSceneState>::Declare();
}

}  // namespace Vantor
