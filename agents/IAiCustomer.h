#pragma once
// What the rooms need of a customer beyond its walking (IAiWalk): its shopping fields, its
// bubble (countdown bar, bubbles, faces) and its stroll logic. The customer's mover, bubble and
// stroll parts serve it (AiCustomerAccess.cpp); room tests install a recording double.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BigInteger.h"
#include "agents/AgentTypes.h"
#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"

class Ai_Move;
class ShopRoom;
namespace engine {
class Transform;
}

using AiDone = std::function<void(Ai_Move*)>;

struct IAiCustomer {
    virtual ~IAiCustomer() = default;
    virtual AiShopState& Shop(Ai_Move* ai) = 0;
    // Where its gold effect starts (its overhead anchor).
    virtual engine::Vector3 UiPos(Ai_Move* ai) = 0;
    // AiBubble: runs the countdown bar for `seconds` and then `done`.
    virtual void RunCountdown(Ai_Move* ai, float seconds, CdFillType fill, AiDone done) = 0;
    // AiBubble: the current countdown value of a running bar (FakeData starts mid-way).
    virtual void SetCountdownValue(Ai_Move* ai, float value) = 0;
    virtual void HideCountdown(Ai_Move* ai) = 0;
    // AiBase_Col.ShowBubble and AiBubble.ShowEmo.
    virtual void ShowBubble(Ai_Move* ai, int bubbleType, int roomId) = 0;
    virtual void ShowEmo(Ai_Move* ai, int emo) = 0;
    // Ai_Move.VisitedAllStoresFaill: clears VisitedAllStores.
    virtual void VisitedAllStoresFaill(Ai_Move* ai) = 0;
    // Ai_Move.BeginStorll + AiStorll.SetAiTarget_ClassRoom(shop, false).
    virtual void BeginStorll(Ai_Move* ai, ShopRoom* shop) = 0;
    // AiStorll.FakeDatas(shop): a customer placed mid-visit.
    virtual void FakeDatas(Ai_Move* ai, ShopRoom* shop) = 0;
    // AiStorll.StrollOver: the stroll logic books the visit (ShopRoom.EndCashier_new once),
    // walks back and then runs `done`.
    virtual void StrollOver(Ai_Move* ai, ShopRoom* shop, AiDone done) = 0;
    // Ai_Move.StorllOver (the served customer's stroll state ends).
    virtual void StorllOver(Ai_Move* ai) = 0;
    // Whether its bubble ever began a sale (AiBubble.beginSales).
    virtual bool beginSales(Ai_Move* ai) = 0;
    // AiCustomer_Move.SetBody_chapter1 / SetBody_chapter2 (the bought look), RecoverBody(part).
    virtual void SetBody(Ai_Move* ai, int chapterLook) = 0;
    virtual void RecoverBody(Ai_Move* ai, int part) = 0;
    // AiStorll.tryClothes; the fitting room it is led to (clothesingIndex) and the start of the
    // try-on there (BeginTryClothes).
    virtual bool tryClothes(Ai_Move* ai) = 0;
    virtual void SetClothesingIndex(Ai_Move* ai, int index) = 0;
    virtual void BeginTryClothes(Ai_Move* ai, int index) = 0;
    // AiCustomer_Move.ChangeOldModel_TstageStudent and DestroTempModel (one shop's costume).
    virtual void ChangeOldModel_TstageStudent(Ai_Move* ai) = 0;
    virtual void DestroTempModel(Ai_Move* ai) = 0;

    // What the facilities read and ask of a customer (defaults for doubles that need none).
    // Ai_Move.isMen and promoteSucc.
    virtual bool isMen(Ai_Move*) { return false; }
    virtual bool promoteSucc(Ai_Move*) { return false; }
    // Ai_Move.SetRoomIndex (its place among the rooms of the kind it is in).
    virtual void SetRoomIndex(Ai_Move*, int) {}
    // Ai_Move.SetAiAnimator: the figure's pose (sit, stop, wash, coffee).
    virtual void SetAiAnimator(Ai_Move*, AiState) {}
    // Shows or hides child `child` of the figure (a seated or washing figure hides child 1).
    virtual void ShowChild(Ai_Move*, int child, bool show) {}
    // Hides every one of its `caffe` objects.
    virtual void HideCaffe(Ai_Move*) {}
    // AiBase_Col.BeginRunCD_vending: a plain countdown of `seconds`, then `done`.
    virtual void RunPlainCountdown(Ai_Move* ai, float seconds, AiDone done) {
        RunCountdown(ai, seconds, CdFillType::storll, std::move(done));
    }
    // AiBubble.BeginLazy: its bubble shows that the serving cashier turned lazy.
    virtual void BeginLazy(Ai_Move*) {}
    // Its figure's local rotation back to none.
    virtual void ResetRotation(Ai_Move*) {}
    // AiBubble.AddSpeed (the shopping countdown) or AddSpeed_check (at a cashier point).
    virtual void AddSpeed(Ai_Move*, bool atCheckout) {}
};

// The effects the shops and the build signs play (EffectMgr).
struct IShopEffects {
    virtual ~IShopEffects() = default;
    // The gold that flies up from a purchase; the doubled form for a repeat purchase.
    virtual void PlayShoppingGoldEff(int roomIndex, engine::Vector3 uiPos, const engine::BigInteger& gold) = 0;
    virtual void PlayShoppingGoldEff_double(int roomIndex, engine::Vector3 uiPos, const engine::BigInteger& gold) = 0;
    // The unlock camera move and effect; when it ends the room router opens the room
    // (RoomMgrController.UnlockRoom with the kind matching `target`).
    virtual void PlayUnlockRoomEff(int buildIndex, int id, CamToTrans target, engine::Transform* sign) = 0;
};

// The recording stand-in: records the gold effects; the unlock effect opens the room at once
// (no camera move, no input block), so that a build completes without the effects.
class StandInShopEffects : public IShopEffects {
public:
    void PlayShoppingGoldEff(int roomIndex, engine::Vector3 uiPos, const engine::BigInteger& gold) override;
    void PlayShoppingGoldEff_double(int roomIndex, engine::Vector3 uiPos, const engine::BigInteger& gold) override;
    void PlayUnlockRoomEff(int buildIndex, int id, CamToTrans target, engine::Transform* sign) override;
};

StandInShopEffects& ShopEffectsStandIn();
template <>
inline IShopEffects& Vantor::Served<IShopEffects>::StandIn() { return ShopEffectsStandIn(); }
template <>
inline const char* Vantor::Served<IShopEffects>::Name() { return "IShopEffects"; }

// The customer's own parts.
IAiCustomer& AiCustomerAccess();
template <>
inline IAiCustomer& Vantor::Served<IAiCustomer>::StandIn() { return AiCustomerAccess(); }
template <>
inline const char* Vantor::Served<IAiCustomer>::Name() { return "IAiCustomer"; }
