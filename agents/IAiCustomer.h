#pragma once
// What the rooms need of a customer beyond its walking (IAiWalk): its shopping fields, its
// bubble (countdown bar, bubbles, faces) and its stroll logic. Served by a recording stand-in
// until the agents are built; the customer's mover, bubble and stroll parts then serve it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"

class Ai_Move;
class ShopRoom;
namespace engine {
class Transform;
}

// Fill look of the countdown bar.
enum class CdFillType : int { storll = 0, Cashier = 1 };
// The bubbles the rooms show (numbering of the customer's bubble).
enum class BubbleType : int {
    QueueTimeout_ClassRoom = 1, QueueFull_ClassRoom = 2, QueueTimeout_WC = 3,
    Succeed_ClassRoom1 = 9, Failed_ClassRoom1 = 10,
};

// The customer's own fields the rooms read and write (Ai_Move).
struct AiShopState {
    bool ShoppingisSucc = false;
    bool beSold = false;
    bool superTourist = false;
    bool isMonster = false;
    float addRevenue = 1;
    bool repeatPurchases = false;
    int checkIndex = 0;           // the cashier point it heads for
    bool changeClothes = false;
    bool isArrivedCheckPos = false;
    bool VisitedAllStores = true;
    bool isStorll = false;
    int m_RoleID = 0;
    engine::Vector3 uiPos{};      // where its gold effect starts
};

using AiDone = std::function<void(Ai_Move*)>;

struct IAiCustomer {
    virtual ~IAiCustomer() = default;
    virtual AiShopState& Shop(Ai_Move* ai) = 0;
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
    // AiStorll.tryClothes.
    virtual bool tryClothes(Ai_Move* ai) = 0;
    // AiCustomer_Move.ChangeOldModel_TstageStudent and DestroTempModel (one shop's costume).
    virtual void ChangeOldModel_TstageStudent(Ai_Move* ai) = 0;
    virtual void DestroTempModel(Ai_Move* ai) = 0;
};

// The recording stand-in: keeps each customer's fields and its pending countdown and stroll
// completion, so that tests can play them.
class StandInAiCustomer : public IAiCustomer {
public:
    struct Entry {
        AiShopState state;
        float countdown = -1;   // seconds of the running bar; -1 none
        CdFillType fill = CdFillType::storll;
        AiDone countdownDone;
        ShopRoom* strollShop = nullptr;
        AiDone strollDone;
        bool tryClothes = false;
        bool beginSales = false;
    };
    AiShopState& Shop(Ai_Move* ai) override { return At(ai).state; }
    void RunCountdown(Ai_Move* ai, float seconds, CdFillType fill, AiDone done) override;
    void SetCountdownValue(Ai_Move* ai, float value) override;
    void HideCountdown(Ai_Move* ai) override;
    void ShowBubble(Ai_Move* ai, int bubbleType, int roomId) override;
    void ShowEmo(Ai_Move* ai, int emo) override;
    void VisitedAllStoresFaill(Ai_Move* ai) override;
    void BeginStorll(Ai_Move* ai, ShopRoom* shop) override;
    void FakeDatas(Ai_Move* ai, ShopRoom* shop) override;
    void StrollOver(Ai_Move* ai, ShopRoom* shop, AiDone done) override;
    void StorllOver(Ai_Move* ai) override;
    bool beginSales(Ai_Move* ai) override { return At(ai).beginSales; }
    void SetBody(Ai_Move* ai, int chapterLook) override;
    void RecoverBody(Ai_Move* ai, int part) override;
    bool tryClothes(Ai_Move* ai) override { return At(ai).tryClothes; }
    void ChangeOldModel_TstageStudent(Ai_Move* ai) override;
    void DestroTempModel(Ai_Move* ai) override;

    Entry& At(Ai_Move* ai) { return entries_[ai]; }
    // Ends the running countdown: its completion runs (it may start another).
    bool EndCountdown(Ai_Move* ai);
    // Plays what the stroll logic does at the end of a stay: books the visit once, then the
    // completion.
    bool FinishStroll(Ai_Move* ai);
    void Reset() { entries_.clear(); }

private:
    std::unordered_map<Ai_Move*, Entry> entries_;
};

// The effects the shops and the build signs play (EffectMgr).
enum class CamToTrans : int;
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

StandInAiCustomer& AiCustomerStandIn();
template <>
inline IAiCustomer& Vantor::Served<IAiCustomer>::StandIn() { return AiCustomerStandIn(); }
template <>
inline const char* Vantor::Served<IAiCustomer>::Name() { return "IAiCustomer"; }
