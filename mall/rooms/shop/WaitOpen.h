#pragma once
// The build sign of a room the player may build next (a shop, the toilets, the food court or the
// vending machine): every half second it re-checks the mall stars and the gold, shows one of
// three looks, and decides what a tap does: the unlock tips when something is missing, or
// spend the gold and build the room (a shop already paid for in the building list is built
// without charging again).
#include <functional>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/taps/TagTypeName.h"

namespace engine {
class Animator;
}

class WaitOpen : public engine::Component {
public:
    WaitOpen() { SetFrameHooks(true, false, false); }

    TagTypeName mTagTypeName = TagTypeName::StartTag;
    int m_buildIndex = 0;
    int m_id = 0;
    engine::Handle<engine::GameObject> CanUnLock;
    engine::Handle<engine::GameObject> CoinShort;
    engine::Handle<engine::ui::Text> UnlockTxt_text;
    engine::Handle<engine::ui::Text> UnlockGold_text;
    engine::Handle<engine::ui::Image> goldIcon;
    std::vector<engine::ui::Sprite> goldImg;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> Up_eff;
    std::function<void(int, int)> RoomUnLockCallBack;
    engine::Vector3 waitPoint{0, 1, 0};
    float curtime = 0;
    // The look set by the last refresh: "stars", "gold" or "ready" ("" before any).
    std::string look;
    // Set once a tap has paid for the build (the room opens when its unlock effect ends).
    bool buildPaid = false;

    void InitWaitOpen(TagTypeName tagTypeName, int buildIndex);
    void RefreshState();
    void OnClickWaitOpen();
    void Update() override;

    void ShorOfSchoolStar(int star);
    void ShortOfGold(const engine::BigInteger& gold);
    void MeetTheCondition(const engine::BigInteger& gold);
    void ShowSceneBuild();

    static void Register();

private:
    void OpenTipsPanelAction(const std::string& roomName, const std::string& tipText, const std::string& classIconPath);
    void BuildRoomAction(const engine::BigInteger& buildGold);
    // A shop room paid for in the building list: the tap builds it without a second charge and
    // takes its id off the list.
    void BuildBoughtAction();
    void SetNumber(const std::string& text);
    void PlayState(const char* state);
    void Hide();
};
