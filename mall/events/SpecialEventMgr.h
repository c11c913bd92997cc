#pragma once
// The cycle of special events of the current mall: a cool-down, then an open event the player
// may start (the settlement), a countdown, and a reward waiting to be collected. The panels carry
// out the player's choices; this manager runs the timers and the state changes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"

namespace Vantor {

class SpecialEventSave;

class SpecialEventMgr : public Singleton<SpecialEventMgr> {
public:
    engine::Handle<engine::GameObject> monsterParent;
    std::shared_ptr<SpecialEventSave> eventSave;
    bool isPause = true;
    bool focus = false;
    std::string min, s;  // not read
    float curTime = 1000;

    SpecialEventMgr() { SetFrameHooks(true, false, false); }
    void Update() override;

    // The container object; empty, it becomes the manager's own object. Setting it does nothing.
    engine::GameObject* MonsterParent();

    void Init();
    void OpenUIPanel();
    void BeginDispose(bool isPlayAd);
    void EventOver();
    void PauseEvent() { isPause = true; }
    void ContinueEvent() { isPause = false; }
    void AppLicationFocus(bool _focus) { focus = _focus; }
    void ChangeScene() {}

    void StartEvent();
    void WaitDispose();
    void DisposeIng();
    void WaitReceiveReward();
};

}  // namespace Vantor
