/*
 * Calls on customers go two ways here: most leave a text line in StandInCalls, and those with a
 * result to keep also write the customer's Entry, which At() finds by pointer. No time passes by
 * itself. RunCountdown, RunPlainCountdown and StrollOver only store a completion, and the test
 * plays it later with EndCountdown or FinishStroll. Values the game asks for, such as tryClothes
 * or isMen, come from the Entry, where the test sets them beforehand.
 */
#pragma once
// A recording double of a customer's shopping parts: keeps each customer's fields and its pending
// countdown and stroll completion, so that room tests can play them one at a time. Install it
// with Served<IAiCustomer>::Install.
#include <map>
#include <string>
#include <unordered_map>

#include "agents/IAiCustomer.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/shop/ShopRoom.h"

class RecordingAiCustomer : public IAiCustomer {
public:
    // Defaults describe a customer nothing has happened to: flags false, indices and countdown -1,
    // no completion pending.
    struct Entry {
        AiShopState state;
        float countdown = -1;   // seconds of the running bar; -1 none
        CdFillType fill = CdFillType::storll;
        AiDone countdownDone;
        ShopRoom* strollShop = nullptr;
        AiDone strollDone;
        bool tryClothes = false;
        bool beginSales = false;
        int clothesingIndex = -1;
        bool isMen = false;
        bool promoteSucc = false;
        int roomIndex = -1;
        AiState pose = AiState::stop;
        bool plain = false;  // the last countdown was a plain one
        std::map<int, bool> hiddenChildren;
    };
    // Returns a reference into the Entry, so what the game writes to the state is what the test
    // reads back.
    AiShopState& Shop(Ai_Move* ai) override { return At(ai).state; }
    engine::Vector3 UiPos(Ai_Move*) override { return {}; }
    // Holds one countdown per customer: starting another replaces the pending completion without
    // running it.
    void RunCountdown(Ai_Move* ai, float seconds, CdFillType fill, AiDone done) override {
        Entry& e = At(ai);
        e.countdown = seconds;
        e.fill = fill;
        e.countdownDone = std::move(done);
        // Rounds to tenths, then keeps four characters of the six-decimal text: 2.5 is logged as
        // "2.50", 12.34 as "12.3", and 100 as "100.".
        StandInCalls::Record("AiBubble.BeginRunCD " + std::string(FillName(fill)) + " " +
                             std::to_string(static_cast<int>(seconds * 10 + 0.5f) / 10.0f).substr(0, 4));
    }
    // Changes only the number. Even a value of 0 leaves the completion pending until EndCountdown.
    void SetCountdownValue(Ai_Move* ai, float value) override { At(ai).countdown = value; }
    // Cancels rather than finishes: the completion is dropped unrun, and a following EndCountdown
    // returns false.
    void HideCountdown(Ai_Move* ai) override {
        At(ai).countdownDone = nullptr;
        At(ai).countdown = -1;
        StandInCalls::Record("AiBubble.HideCD");
    }
    void ShowBubble(Ai_Move*, int bubbleType, int roomId) override {
        StandInCalls::Record("AiBase_Col.ShowBubble " + std::to_string(bubbleType) + " " + std::to_string(roomId));
    }
    void ShowEmo(Ai_Move*, int emo) override { StandInCalls::Record("AiBubble.ShowEmo " + std::to_string(emo)); }
    void VisitedAllStoresFaill(Ai_Move* ai) override {
        At(ai).state.VisitedAllStores = false;
        StandInCalls::Record("Ai_Move.VisitedAllStoresFaill");
    }
    void BeginStorll(Ai_Move* ai, ShopRoom* shop) override {
        At(ai).state.isStorll = true;
        // A null shop is logged as -1, here and in FakeDatas and StrollOver.
        StandInCalls::Record("AiStorll.SetAiTarget_ClassRoom " + std::to_string(shop ? shop->index : -1));
    }
    void FakeDatas(Ai_Move* ai, ShopRoom* shop) override {
        At(ai).state.isStorll = true;
        StandInCalls::Record("AiStorll.FakeDatas " + std::to_string(shop ? shop->index : -1));
    }
    // Keeps shop and completion together, since FinishStroll needs the shop to book the visit
    // before it runs the completion.
    void StrollOver(Ai_Move* ai, ShopRoom* shop, AiDone done) override {
        Entry& e = At(ai);
        e.strollShop = shop;
        e.strollDone = std::move(done);
        StandInCalls::Record("AiStorll.StrollOver " + std::to_string(shop ? shop->index : -1));
    }
    void StorllOver(Ai_Move*) override { StandInCalls::Record("Ai_Move.StorllOver"); }
    bool beginSales(Ai_Move* ai) override { return At(ai).beginSales; }
    void SetBody(Ai_Move*, int chapterLook) override {
        StandInCalls::Record("AiCustomer_Move.SetBody_chapter" + std::to_string(chapterLook));
    }
    void RecoverBody(Ai_Move*, int part) override { StandInCalls::Record("Ai_Move.RecoverBody " + std::to_string(part)); }
    bool tryClothes(Ai_Move* ai) override { return At(ai).tryClothes; }
    void SetClothesingIndex(Ai_Move* ai, int index) override { At(ai).clothesingIndex = index; }
    void BeginTryClothes(Ai_Move*, int index) override {
        StandInCalls::Record("AiStorll.BeginTryClothes " + std::to_string(index));
    }
    void ChangeOldModel_TstageStudent(Ai_Move*) override {
        StandInCalls::Record("AiCustomer_Move.ChangeOldModel_TstageStudent");
    }
    void DestroTempModel(Ai_Move*) override { StandInCalls::Record("AiCustomer_Move.DestroTempModel"); }

    bool isMen(Ai_Move* ai) override { return At(ai).isMen; }
    bool promoteSucc(Ai_Move* ai) override { return At(ai).promoteSucc; }
    void SetRoomIndex(Ai_Move* ai, int index) override { At(ai).roomIndex = index; }
    void SetAiAnimator(Ai_Move* ai, AiState state) override {
        At(ai).pose = state;
        StandInCalls::Record("Ai_Move.SetAiAnimator " + std::string(AiStateName(state)));
    }
    void ShowChild(Ai_Move* ai, int child, bool show) override {
        // Stored inverted: show false puts true under the child. A child shown again keeps its key
        // with false, so read the value, not just the key's presence.
        At(ai).hiddenChildren[child] = !show;
    }
    void HideCaffe(Ai_Move*) override { StandInCalls::Record("Ai_Move.caffe hidden"); }
    // Shares the countdown slot with RunCountdown, so EndCountdown finishes either kind. There is
    // no fill argument, so fill is set to storll, and plain tells the two apart.
    void RunPlainCountdown(Ai_Move* ai, float seconds, AiDone done) override {
        Entry& e = At(ai);
        e.countdown = seconds;
        e.fill = CdFillType::storll;
        e.plain = true;
        e.countdownDone = std::move(done);
        StandInCalls::Record("AiBase_Col.BeginRunCD_vending " +
                             std::to_string(static_cast<int>(seconds * 10 + 0.5f) / 10.0f).substr(0, 4));
    }
    void BeginLazy(Ai_Move*) override { StandInCalls::Record("AiBubble.BeginLazy"); }
    void ResetRotation(Ai_Move*) override { StandInCalls::Record("Ai_Move.ResetRotation"); }
    void AddSpeed(Ai_Move*, bool atCheckout) override {
        StandInCalls::Record(atCheckout ? "AiBubble.AddSpeed_check" : "AiBubble.AddSpeed");
    }

    // These names become part of the logged line, so changing one changes the text tests compare.
    // A value outside the listed cases gives "?".
    static const char* FillName(CdFillType fill) {
        switch (fill) {
            case CdFillType::storll: return "storll";
            case CdFillType::Cashier: return "Cashier";
            case CdFillType::Sales: return "Sales";
            case CdFillType::TryCloth: return "TryCloth";
            case CdFillType::canteen_eat: return "canteen_eat";
            case CdFillType::clealUp: return "clealUp";
            case CdFillType::wc: return "wc";
        }
        return "?";
    }

    // Creates a default Entry on first use, so asking about an unknown customer is allowed and
    // answers with the defaults. References stay valid while other customers are added, because
    // unordered_map does not move its elements; Reset ends them.
    Entry& At(Ai_Move* ai) { return entries_[ai]; }
    // Ends the running countdown: its completion runs (it may start another).
    bool EndCountdown(Ai_Move* ai) {
        Entry& e = At(ai);
        if (!e.countdownDone) return false;
        AiDone done = std::move(e.countdownDone);
        // Cleared before the call, because the completion may start a new countdown in this same
        // Entry; clearing afterwards would wipe that one out.
        e.countdownDone = nullptr;
        e.countdown = -1;
        done(ai);
        return true;
    }
    // Plays what the stroll logic does at the end of a stay: books the visit once, then the
    // completion.
    bool FinishStroll(Ai_Move* ai) {
        Entry& e = At(ai);
        if (!e.strollDone) return false;
        AiDone done = std::move(e.strollDone);
        e.strollDone = nullptr;
        // The booking comes before the completion, so the completion sees the visit already
        // booked. Without a shop only the completion runs.
        if (ShopRoom* shop = e.strollShop) shop->EndCashier_new(ai);
        done(ai);
        return true;
    }
    // Needed between tests that share Get(): UninstallServed takes the double out of service but
    // leaves its entries in place.
    void Reset() { entries_.clear(); }

    static RecordingAiCustomer& Get() {
        static RecordingAiCustomer s;
        return s;
    }

private:
    std::unordered_map<Ai_Move*, Entry> entries_;
};
