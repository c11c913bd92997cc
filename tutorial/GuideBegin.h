#pragma once
// The tutorial's step engine. Each main step and each trigger tutorial is a script that is called
// again once per sub-step: a call shows something (dialog lines, a pointing-hand sequence, a
// wait) and hands the engine a continuation, as a rule the script itself. The engine keeps one
// counter and one dialog cursor per sequence kind, so that a trigger tutorial can run while a main
// step is up, and two one-shot wait slots that advance at each fixed step.
//
// Scripts are installed per step with SetScript; a script gets the engine and its sub-step number
// and says whether the counter moves on. A step without a script is never started (GuideMgr asks
// HasScript first), so a player is never left behind the overlay's blocker.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/startup/Singleton.h"
#include "player/SaveEnums.h"
#include "tables/AllTables.h"
#include "tutorial/GuideProcess.h"

class GameGuidePanel;

class GuideBegin : public Vantor::Singleton<GuideBegin> {
public:
    // What a sub-step did with the counter: moved on (the usual case), held it (the sub-step runs
    // again on the next call), or ended the sequence.
    enum class SubStep { Next, Hold, Ended };
    using Script = std::function<SubStep(GuideBegin&, int subStep)>;

    GuideBegin();

    std::vector<GameGuide_PropertyBase> _guideProper;
    int curGuide = 0;         // 1-based row of the running main step (14 for step 10)
    int curTriggerGuide = 0;  // 1-based row of the running trigger tutorial (5..13)
    GuideStep curMainStep = GuideStep::GuideNull;
    GuideStep curTriggerStep = GuideStep::GuideNull;
    int GuideCount = 0;
    int GuideCount_trg = 0;
    int GuideDescCount = -1;
    int GuideDescCount_trg = -1;
    std::shared_ptr<GuideProcess> guideProcess;
    std::shared_ptr<GuideProcess> guideProcess_trg;

    // Installs (or, with an empty script, removes) the script of a step.
    void SetScript(GuideStep step, Script script);
    bool HasScript(GuideStep step) const;

    // Starts main step `step` at sub-step 0 (the overlay's GuidStart).
    void StartGuid(GuideStep step);
    // Starts trigger tutorial `step` at sub-step 0 (the overlay's BeginTriggerGuide).
    void StartTrigger(GuideStep step);
    // One call of the running main / trigger script: clears that layer's background handlers, runs
    // the block of the current counter and moves the counter on. Continuations call these.
    void RunMain();
    void RunTrigger();

    void Init();
    // The dialog lines of `process`, one after the other, on the main / trigger layer; then `next`.
    void SetDialogBoxText(std::shared_ptr<GuideProcess> process, std::function<void()> next);
    void SetDialogBoxText_trig(std::shared_ptr<GuideProcess> process, std::function<void()> next);
    // The hand sequence of `process` on the main / trigger hand; then `next`.
    void SetHandPosAndEvent(std::shared_ptr<GuideProcess> process, std::function<void()> next);
    void SetHandPosAndEvent_trig(std::shared_ptr<GuideProcess> process, std::function<void()> next,
                                 GuideStep step);
    // Runs `action` after `seconds` of fixed steps on the wait slot / the hand slot.
    void AddWaitEvent(float seconds, std::function<void()> action);
    void AddWaitEvent_hand(float seconds, std::function<void()> action);
    // Ends main step `step`: stores progress step + 1 and chains to the next main step.
    void GuideOver(GuideStep step, std::function<void()> action = nullptr);
    // Ends the running trigger tutorial.
    void TriggerOver();
    // Runs `action` on a later frame (a continuation must never run inside the call that armed it).
    void Later(std::function<void()> action);
    // The tutorial's analytics points.
    void SendClick_1(const std::string& id);
    void SendClick_2(const std::string& id);

    // The language text of dialog line pair `pairIndex` of a row (1-based), formatted with `args`;
    // an empty line (with an error log) when the row has no such pair.
    std::string LineText(int row, int pairIndex, const std::vector<std::string>& args) const;
    // role[index] of a row, 0 (with an error log) when the row has none.
    int RoleOf(int row, int index) const;

    GameGuidePanel* Panel();
    void FixedUpdate() override;

    // The row of a step (1-based): s for 1..4, 14 for 10, 5..13 for 100..108; 0 for none.
    static int RowOf(GuideStep step);

private:
    struct WaitSlot {
        bool delay = false;
        std::function<void()> action;
        float delayTime = 0;
        float curTime = 0;
    };
    struct DialogRun;
    struct HandRun;

    void RunScript(bool trigger);
    void ShowDialog(bool trigger, std::shared_ptr<GuideProcess> process, std::function<void()> next);
    void AdvanceDialog(const std::shared_ptr<DialogRun>& run);
    void ShowHands(bool trigger, std::shared_ptr<GuideProcess> process, std::function<void()> next);
    void ArmHand(const std::shared_ptr<HandRun>& run);
    void PlaceHand(const std::shared_ptr<HandRun>& run);
    void HandTapped(const std::shared_ptr<HandRun>& run);
    static void Arm(WaitSlot& slot, float seconds, std::function<void()> action);
    static void Advance(WaitSlot& slot, float step);

    std::map<int, Script> scripts_;
    WaitSlot wait_;
    WaitSlot waitHand_;
    std::shared_ptr<DialogRun> dialog_[2];
    std::shared_ptr<HandRun> hands_[2];
};
