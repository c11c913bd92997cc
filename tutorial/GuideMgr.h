#pragma once
// The tutorial manager: decides when the main tutorial of a mall and the one-off trigger tutorials
// may run, keeps the queue of requested trigger tutorials, starts the overlay and the step engine,
// and records the player's progress in the saved player data (CurGameGuide, gameGuideRate). It
// never saves on its own: the periodic and focus-loss saves carry the progress.
//
// The queue and the two running flags live on this persistent object (one per process); the
// flags are cleared at every OnInit so that a scene switch in mid-tutorial cannot leave every
// later trigger tutorial blocked.
#include <functional>
#include <optional>
#include <vector>

#include "framework/startup/Singleton.h"
#include "player/SaveEnums.h"
#include "tutorial/IGuideMgr.h"

class GuideBegin;

struct GuideQueue {
    ::GuideStep GuideStep = ::GuideStep::GuideNull;
    std::function<void()> action;  // the requester's completion action; kept, never run
};

class GuideMgr : public Vantor::Singleton<GuideMgr>, public IGuideMgr {
public:
    GuideMgr();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    bool isBeginGuide = false;     // a main step is running on the overlay
    bool isBeginTrgGuide = false;  // a trigger tutorial is running
    GuideStep curTriggerGuide = GuideStep::GuideNull;
    float curTime = 0;

    void OnInit() override;
    void StartGuide();
    // Shows the overlay and starts the main step named by the progress; with hideAll every other
    // panel is hidden first (the start of a mall's tutorial; the chain between steps keeps them).
    void BeginGuide(bool hideAll = true);
    void CheckTriggerGuide(GuideStep step) override;
    void CheckTriggerGuide(GuideStep step, std::function<void()> action);
    // Starts the first queued trigger tutorial when the start conditions hold.
    bool CheckTriggerGuide();
    void BeginTriggerGuide(GuideStep step, std::function<void()> action);
    void TriggerGuideOver(GuideStep step);
    void GuideOver(GuideStep step, std::function<void()> action);
    // The manager's own one-shot timer (refused while armed).
    void AddWaitEvent(float seconds, std::function<void()> action);
    // After half a second on that timer, the camera glides to `target` in 0.3 s and then runs
    // `action`.
    void MoveCamera(engine::Transform* target, std::function<void()> action);

    // The queue in its start order, and its edits (the overlay removes the finished entry).
    std::vector<GuideStep> QueuedSteps() const;
    bool IsQueued(GuideStep step) const;
    void RemoveQueued(GuideStep step);
    bool QueueEmpty() const;

private:
    void SetDone(GuideStep step);
    bool NothingElseShowing() const;

    // Slots in start order; a removed entry leaves a free slot, and the next entry added takes the
    // most recently freed one.
    std::vector<std::optional<GuideQueue>> slots_;
    std::vector<size_t> freeSlots_;
    bool delay_ = false;
    std::function<void()> delayAction_;
    float delayTime_ = 0;
    float curWaitTime_ = 0;
};

namespace Vantor {
// Serves IGuideMgr with the real manager (the game's start-up calls it; tests that exercise the
// tutorial do too).
void UseRealTutorial();
}  // namespace Vantor
