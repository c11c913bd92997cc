#pragma once
// Keeps one lazy-staff marker per lazy worker. The per-shop cashier gold piles it also names are
// never shown: their operations do nothing.
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"
#include "player/Dict.h"

class Ai_Move;
class AiLazyUI;
class RoomCashierGoldUI;

namespace Vantor {

class RoomCashierGoldUIMgr : public Singleton<RoomCashierGoldUIMgr> {
public:
    std::vector<engine::Handle<engine::Transform>> goldPos;        // not used
    std::vector<engine::Handle<engine::Component>> CashierGoldUI;  // not used
    engine::Handle<engine::Component> CashierGoldUI_canteen;       // not used
    // Worker -> its marker; created by OnInit.
    Dict<engine::Handle<Ai_Move>, engine::Handle<AiLazyUI>>* m_AiLazyUI() { return hasMarkers_ ? &aiLazyUI_ : nullptr; }

    RoomCashierGoldUIMgr() { SetFrameHooks(false, false, false); }

    void OnInit();
    void ShowLazyUI(Ai_Move* ai);
    void HideLazyUI(Ai_Move* ai);

    void UnlockRoom(int index) {}
    void UnlockCanteen() {}
    void AddCashierGold(int index, const engine::BigInteger& _gold) {}
    void AddCashierGold_canteen(const engine::BigInteger& _gold) {}
    void TakeCashierGold(int index) {}
    void SetComBtnBg(int index) {}

private:
    Dict<engine::Handle<Ai_Move>, engine::Handle<AiLazyUI>> aiLazyUI_;
    bool hasMarkers_ = false;
};

}  // namespace Vantor
