// The rooms' view of a customer (IAiCustomer), served by its own parts: the mover's shopping
// fields, the timer front and bubble, the stroll state machine and the customer body.
#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/Ai_Move.h"
#include "agents/IAiCustomer.h"
#include "mall/rooms/shop/ShopRoom.h"

namespace {

// Takes a bubble from the pool if the agent has none yet. Calls that should not cause that ask
// existingBubble instead.
AiBubble* Bubble(Ai_Move* ai) {
    AiBase_Col* col = ai->aiBaseCol.get();
    return col ? col->aiBubble() : nullptr;
}

// Holds no data of its own; each call works on the agent passed in. Optional parts are looked up
// each time, and a missing one usually turns the call into a no-op.
class CustomerParts : public IAiCustomer {
public:
    // The mover is itself the shopping state, so callers get a live reference and their writes
    // land on the agent.
    AiShopState& Shop(Ai_Move* ai) override { return *ai; }
    engine::Vector3 UiPos(Ai_Move* ai) override {
        engine::Transform* anchor = ai->uiPos.get();
        // Without an anchor the agent's own position stands in.
        return anchor ? anchor->position() : ai->transform()->position();
    }
    // If the agent has no timer front, nothing starts and done is not called.
    void RunCountdown(Ai_Move* ai, float seconds, CdFillType fill, AiDone done) override {
        AiBase_Col* col = ai->aiBaseCol.get();
        if (!col) return;
        // The duration has to be set first, because BeginRunCD takes none.
        col->SetCDTime(seconds);
        col->BeginRunCD(fill, std::move(done));
    }
    void SetCountdownValue(Ai_Move* ai, float value) override {
        // Changes the remaining time but not the total, so the bar moves too: 5 left of 10 shows
        // half full.
        if (AiBubble* b = Bubble(ai)) b->Cur_CDDownTime = value;
    }
    void HideCountdown(Ai_Move* ai) override {
        AiBase_Col* col = ai->aiBaseCol.get();
        // Uses the existing bubble, since there is no sense in taking one from the pool just to
        // hide it.
        if (AiBubble* b = col ? col->existingBubble() : nullptr) b->HideBubbleCD();
    }
    void ShowBubble(Ai_Move* ai, int bubbleType, int roomId) override {
        if (AiBase_Col* col = ai->aiBaseCol.get()) col->ShowBubble(static_cast<BubbleType>(bubbleType), roomId);
    }
    void ShowEmo(Ai_Move* ai, int emo) override {
        if (AiBubble* b = Bubble(ai)) b->ShowEmo(ai, emo);
    }
    void VisitedAllStoresFaill(Ai_Move* ai) override { ai->VisitedAllStoresFaill(); }
    void BeginStorll(Ai_Move* ai, ShopRoom* shop) override {
        // The stroll is begun on the mover before its stroll part is given the shop as target.
        ai->BeginStorll();
        if (AiStorll* s = ai->aiStorll.get()) s->SetAiTarget_ClassRoom(shop, false);
    }
    void FakeDatas(Ai_Move* ai, ShopRoom* shop) override {
        ai->BeginStorll();
        if (AiStorll* s = ai->aiStorll.get()) s->FakeDatas(shop);
    }
    // Passes done to the stroll part, or calls it at once when there is no such part, so the visit
    // can still go on.
    void StrollOver(Ai_Move* ai, ShopRoom* shop, AiDone done) override {
        AiStorll* s = ai->aiStorll.get();
        if (!s) {
            // A figure without the stroll part still books its visit and goes on.
            if (shop) shop->EndCashier_new(ai);
            if (done) done(ai);
            return;
        }
        s->StrollOver(std::move(done));
    }
    void StorllOver(Ai_Move* ai) override { ai->StorllOver(); }
    bool beginSales(Ai_Move* ai) override {
        AiBase_Col* col = ai->aiBaseCol.get();
        AiBubble* b = col ? col->existingBubble() : nullptr;
        // An agent that has not needed a bubble yet is simply not in the sales step.
        return b && b->beginSales;
    }
    // Looks other than 1 and 2 change nothing, and neither does an agent that is not an
    // AiCustomer_Move.
    void SetBody(Ai_Move* ai, int chapterLook) override {
        auto* body = dynamic_cast<AiCustomer_Move*>(ai);
        if (!body) return;
        if (chapterLook == 1) body->SetBody_chapter1(ai->aiStorll.get());
        else if (chapterLook == 2) body->SetBody_chapter2(ai->aiStorll.get());
    }
    void RecoverBody(Ai_Move* ai, int part) override { ai->RecoverBody(part); }
    bool tryClothes(Ai_Move* ai) override {
        AiStorll* s = ai->aiStorll.get();
        return s && s->tryClothes;
    }
    void SetClothesingIndex(Ai_Move* ai, int index) override {
        if (AiStorll* s = ai->aiStorll.get()) s->clothesingIndex = index;
    }
    void BeginTryClothes(Ai_Move* ai, int index) override {
        if (AiStorll* s = ai->aiStorll.get()) s->BeginTryClothes(index);
    }
    void ChangeOldModel_TstageStudent(Ai_Move* ai) override {
        if (auto* body = dynamic_cast<AiCustomer_Move*>(ai)) body->ChangeOldModel_TstageStudent();
    }
    void DestroTempModel(Ai_Move* ai) override {
        if (auto* body = dynamic_cast<AiCustomer_Move*>(ai)) body->DestroTempModel();
    }
    bool isMen(Ai_Move* ai) override { return ai->isMen; }
    bool promoteSucc(Ai_Move* ai) override { return ai->promoteSucc; }
    void SetRoomIndex(Ai_Move* ai, int index) override { ai->SetRoomIndex(index); }
    void SetAiAnimator(Ai_Move* ai, AiState state) override { ai->SetAiAnimator(state); }
    void ShowChild(Ai_Move* ai, int child, bool show) override {
        engine::Transform* t = ai->transform();
        // An index outside the child list is ignored; the sign is checked before the cast to an
        // unsigned type.
        if (child >= 0 && static_cast<size_t>(child) < t->childCount()) t->GetChild(static_cast<size_t>(child))->gameObject()->SetActive(show);
    }
    void HideCaffe(Ai_Move* ai) override {
        for (auto& c : ai->caffe)
            if (engine::GameObject* g = c.get()) g->SetActive(false);
    }
    void RunPlainCountdown(Ai_Move* ai, float seconds, AiDone done) override {
        // The duration goes in with the call here, so no SetCDTime is needed, and no bar is shown.
        if (AiBase_Col* col = ai->aiBaseCol.get()) col->BeginRunCD_vending(seconds, std::move(done));
    }
    void BeginLazy(Ai_Move* ai) override {
        if (AiBubble* b = Bubble(ai)) b->BeginLazy();
    }
    void ResetRotation(Ai_Move* ai) override { ai->transform()->setLocalRotation(engine::Quaternion::Identity()); }
    void AddSpeed(Ai_Move* ai, bool atCheckout) override {
        AiBase_Col* col = ai->aiBaseCol.get();
        AiBubble* b = col ? col->existingBubble() : nullptr;
        if (!b) return;
        // Both calls halve the remaining time; they differ in the bar whose picture is updated.
        if (atCheckout) b->AddSpeed_check();
        else b->AddSpeed();
    }
};

}  // namespace

// One shared instance, built on the first call, is enough because the class has no state.
IAiCustomer& AiCustomerAccess() {
    static CustomerParts s;
    return s;
}
