#pragma once
// The make-full offer: when the player cannot afford an upgrade but already has most of its
// price, a pulsing button sits on the upgrade button; the top-up screen behind it fills the
// gold up and presses the upgrade. This manager decides when such a button shows, places it,
// keeps one record per upgrade button and takes the buttons away again.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/BigInteger.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/startup/Singleton.h"

class ComButton;

// One offer.
class MakeFull {
public:
    engine::Handle<engine::Transform> makeFullBtn;              // the floating "TopUpBtn" from the pool
    std::shared_ptr<engine::ui::ButtonClickedEvent> _onClick;  // performs the upgrade
    engine::BigInteger _gold;                                  // the upgrade's price
};

class TopUpMgr : public Vantor::Singleton<TopUpMgr> {
public:
    // Upgrade button (by object id) → its record; the upgrade button is kept beside the record.
    struct Entry {
        engine::Handle<engine::Transform> upgradeBtn;
        std::shared_ptr<MakeFull> makeFull;
    };
    std::map<uint64_t, Entry> makeFullBtnDic;
    float curTime = -60;  // engine time of the last top-up; starts a 60 s pause
    engine::Handle<engine::Transform> m_btnTrans;

    static constexpr const char* kTopUpBtnName = "TopUpBtn";
    static constexpr float kPauseSeconds = 60;

    TopUpMgr() { SetFrameHooks(false, false, false); }

    void SetMakeFullBtn(std::shared_ptr<engine::ui::ButtonClickedEvent> onClick, engine::Transform* btnTrans,
                        const engine::BigInteger& gold);
    void SetMakeFullBtn(ComButton* btn, const engine::BigInteger& gold);
    void SetMakeFullBtn(engine::ui::Button* btn, const engine::BigInteger& gold);
    void CloseBtn(engine::Transform* btnTrans);
    void CloseBtn(ComButton* btn);
    void CloseBtn(engine::ui::Button* btn);
    // Every floating button back to the pool; called by the top-up screen after a top-up.
    void CloseBtn();

    // The record of an upgrade button, or null.
    std::shared_ptr<MakeFull> Find(const engine::Transform* btnTrans) const;

    // Gems per minute of income of the third gold pack; not read by the game.
    int JewelUnitPrice() const;
};
