/*
 * Plays tutorial steps as scripts that are called again for each sub-step, with a main step and a
 * trigger lesson able to run side by side. StartGuid or StartTrigger resets that kind's counter,
 * dialog cursor and runs, then RunScript calls the script, which shows something and passes on a
 * continuation leading back to RunMain or RunTrigger. Index 0 of dialog_ and hands_ is the main
 * layer and index 1 the trigger layer. The run stored there is the current one, so a callback from
 * a replaced run finds another pointer and does nothing. Both kinds share the two wait slots.
 */
#include "tutorial/GuideBegin.h"

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideScripts.h"
#include "agents/camera/CameraExcursion.h"
#include "engine/core/Routine.h"

using Vantor::UIMgr;

namespace {
// Logged by Arm when a wait is still pending; the text says that a delay event already exists.
const char* kWaitError = "引导延迟事件有误,当前已有一个延迟事件";
int Layer(bool trigger) { return trigger ? 1 : 0; }
}  // namespace

// One dialog in progress: a copy of its process (a later sub-step may refill the live one), the
// line index and what runs after the last line.
struct GuideBegin::DialogRun {
    bool trigger = false;
    GuideProcess process;
    // Starts before the first line because AdvanceDialog increments it before reading.
    int line = -1;
    std::function<void()> next;
};

// One hand sequence in progress. `entry` indexes handPosArr and its parallel lists of waits, world
// flags and tap actions; these may be shorter, and a missing item means no delay, a UI target or
// no action.
struct GuideBegin::HandRun {
    bool trigger = false;
    GuideStep step = GuideStep::GuideNull;
    GuideProcess process;
    size_t entry = 0;
    std::function<void()> next;
};

// The wait slots advance only in FixedUpdate, so that hook must stay on. Installing the scripts
// here lets HasScript answer as soon as the component exists.
GuideBegin::GuideBegin() {
    SetFrameHooks(false, false, true);
    GuideScripts::InstallMain(*this);
    GuideScripts::InstallTriggers(*this);
}

namespace {
// Takes the action by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle after the first suspension.
engine::Routine OnNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}
void FreePanning() {
    if (CameraExcursion* cam = CameraExcursion::Existing()) cam->IsShowMoveCamera(true);
}
}  // namespace

void GuideBegin::Later(std::function<void()> action) { StartCoroutine(OnNextFrame(std::move(action))); }

void GuideBegin::SetScript(GuideStep step, Script script) {
    if (!script) scripts_.erase(static_cast<int>(step));
    else scripts_[static_cast<int>(step)] = std::move(script);
}

bool GuideBegin::HasScript(GuideStep step) const { return scripts_.count(static_cast<int>(step)) > 0; }

// Zero doubles as "not a tutorial step", which StartGuid and StartTrigger refuse. Trigger rows
// follow the four main rows: 100 gives 5, 103 gives 8, 108 gives 13.
int GuideBegin::RowOf(GuideStep step) {
    const int s = static_cast<int>(step);
    if (s >= 1 && s <= 4) return s;
    if (step == GuideStep::FirstSigninGame_2) return 14;
    if (s >= 100 && s <= 108) return s - 95;
    return 0;
}

// Can be called repeatedly: the table is read only while the copy is empty, and existing process
// objects are kept.
void GuideBegin::Init() {
    if (_guideProper.empty()) _guideProper = GameGuide_DataGetter::GetArray();
    if (!guideProcess) guideProcess = std::make_shared<GuideProcess>();
    if (!guideProcess_trg) guideProcess_trg = std::make_shared<GuideProcess>();
}

// Looked up afresh on each use and null while the UI manager or the overlay is not there, so
// callers must test it.
GameGuidePanel* GuideBegin::Panel() {
    UIMgr* ui = UIMgr::Existing();
    if (!ui) return nullptr;
    return dynamic_cast<GameGuidePanel*>(ui->dicAllUI.Get(UIMgr::PanelKey("GameGuidePanel")));
}

// Trigger steps have a row too, hence the separate test for 100 and above. The cursor starts at
// -1, which AdvanceDialog turns into line pair 0.
void GuideBegin::StartGuid(GuideStep step) {
    if (RowOf(step) == 0 || static_cast<int>(step) >= 100) return;
    Init();
    curMainStep = step;
    curGuide = RowOf(step);
    GuideDescCount = -1;
    GuideCount = 0;
    dialog_[0].reset();
    hands_[0].reset();
    RunMain();
}

// Touches only the trigger half of the state, so a main step that is up keeps its counter, dialog
// and hand.
void GuideBegin::StartTrigger(GuideStep step) {
    if (static_cast<int>(step) < 100 || RowOf(step) == 0) return;
    Init();
    GuideCount_trg = 0;
    GuideDescCount_trg = -1;
    curTriggerStep = step;
    curTriggerGuide = RowOf(step);
    dialog_[1].reset();
    hands_[1].reset();
    RunTrigger();
}

void GuideBegin::RunMain() { RunScript(false); }
void GuideBegin::RunTrigger() { RunScript(true); }

void GuideBegin::RunScript(bool trigger) {
    const GuideStep step = trigger ? curTriggerStep : curMainStep;
    auto it = scripts_.find(static_cast<int>(step));
    if (it == scripts_.end()) {
        engine::Log::Error("tutorial: no script for step " + std::to_string(static_cast<int>(step)));
        return;
    }
    // Handlers go before the script runs, so a background tap meant for the previous sub-step
    // cannot fire during this one, and handlers the script sets are kept.
    if (GameGuidePanel* panel = Panel()) {
        if (trigger) panel->RemoveAllTriggerBgBtnClickEvent();
        else panel->RemoveAllBgBtnClickEvent();
    }
    int& counter = trigger ? GuideCount_trg : GuideCount;
    Script script = it->second;  // the script may replace itself while it runs
    // The counter moves only after the script returns. Called with 2 and answering Next, it leaves
    // 3 for the next call; a continuation run inside the script would still see 2. Hold and Ended
    // leave the number alone.
    if (script(*this, counter) == SubStep::Next) ++counter;
}

// ---- dialogs ------------------------------------------------------------------------------------

std::string GuideBegin::LineText(int row, int pairIndex, const std::vector<std::string>& args) const {
    const size_t r = static_cast<size_t>(row - 1);
    // Dec is a flat list with two strings per line. Pair 1 reads Dec[2] and Dec[3], so the row
    // needs at least four entries. The row < 1 test comes before `r` is used, as row 0 would wrap
    // to a huge index.
    if (row < 1 || r >= _guideProper.size() || pairIndex < 0 ||
        _guideProper[r].Dec.size() < static_cast<size_t>(2 * pairIndex + 2)) {
        engine::Log::Error("tutorial: guide row " + std::to_string(row) + " has no dialog line " +
                           std::to_string(pairIndex));
        return "";
    }
    const auto& dec = _guideProper[r].Dec;
    engine::FormatArgs list(args.begin(), args.end());
    return LanguageMgr::GetTranstionStr(dec[static_cast<size_t>(2 * pairIndex)],
                                        dec[static_cast<size_t>(2 * pairIndex + 1)], list);
}

int GuideBegin::RoleOf(int row, int index) const {
    const size_t r = static_cast<size_t>(row - 1);
    if (row < 1 || r >= _guideProper.size() || index < 0 ||
        static_cast<size_t>(index) >= _guideProper[r].role.size()) {
        engine::Log::Error("tutorial: guide row " + std::to_string(row) + " has no role " + std::to_string(index));
        return 0;
    }
    return _guideProper[r].role[static_cast<size_t>(index)];
}

void GuideBegin::SetDialogBoxText(std::shared_ptr<GuideProcess> process, std::function<void()> next) {
    ShowDialog(false, std::move(process), std::move(next));
}

void GuideBegin::SetDialogBoxText_trig(std::shared_ptr<GuideProcess> process, std::function<void()> next) {
    ShowDialog(true, std::move(process), std::move(next));
}

// Takes over the layer: storing the new run makes any dialog still open there stale, and that
// dialog's `next` will not run. An empty process is refused without calling `next`, so the
// sequence does not move on.
void GuideBegin::ShowDialog(bool trigger, std::shared_ptr<GuideProcess> process, std::function<void()> next) {
    if (!process || process->dialog.empty()) {
        engine::Log::Error("对话框步骤有误");
        return;
    }
    auto run = std::make_shared<DialogRun>();
    run->trigger = trigger;
    run->process = *process;
    run->next = std::move(next);
    dialog_[Layer(trigger)] = run;
    AdvanceDialog(run);
}

// Shows the next line, or finishes after the last one. Called once by ShowDialog and then by the
// panel's advance handler.
void GuideBegin::AdvanceDialog(const std::shared_ptr<DialogRun>& run) {
    if (dialog_[Layer(run->trigger)] != run) return;  // a newer dialog took the layer
    ++run->line;
    const int lines = static_cast<int>(run->process.dialog.size());
    if (run->line >= lines) {
        // The layer is released before `next` runs, because `next` may put a new dialog there that
        // a later reset would erase.
        dialog_[Layer(run->trigger)].reset();
        if (run->next) run->next();
        return;
    }
    int& cursor = run->trigger ? GuideDescCount_trg : GuideDescCount;
    const int row = run->trigger ? curTriggerGuide : curGuide;
    const int k = (cursor + 1) / 2;  // the line's place in the whole sequence
    const std::string text = LineText(row, k, run->process.dialog[static_cast<size_t>(run->line)]);
    cursor += 2;
    const int roleOfSequence = RoleOf(row, k);
    const int roleInSubStep = RoleOf(row, run->line);
    GameGuidePanel* panel = Panel();
    if (!panel) {
        engine::Log::Error("tutorial: GameGuidePanel is not loaded; dialog line skipped");
        return;
    }
    // The panel may hold the handler longer than the dialog lasts. A weak pointer keeps the run
    // from living on in it, and a late tap then does nothing.
    std::weak_ptr<DialogRun> weak = run;
    auto advance = [this, weak] {
        if (auto r = weak.lock()) AdvanceDialog(r);
    };
    if (run->trigger) panel->SetGuideText_TrgGuide(text, advance, roleOfSequence, roleInSubStep);
    else panel->SetGuideText(text, advance, roleOfSequence, roleInSubStep);
}

// ---- hand sequences -----------------------------------------------------------------------------

void GuideBegin::SetHandPosAndEvent(std::shared_ptr<GuideProcess> process, std::function<void()> next) {
    ShowHands(false, std::move(process), std::move(next));
}

void GuideBegin::SetHandPosAndEvent_trig(std::shared_ptr<GuideProcess> process, std::function<void()> next,
                                         GuideStep step) {
    (void)step;
    ShowHands(true, std::move(process), std::move(next));
}

// Mirrors ShowDialog for hands: the process is copied, the previous run on the layer becomes
// stale, and an empty list is refused without calling `next`.
void GuideBegin::ShowHands(bool trigger, std::shared_ptr<GuideProcess> process, std::function<void()> next) {
    if (!process || process->handPosArr.empty()) {
        engine::Log::Error("手指点击步骤有误");
        return;
    }
    auto run = std::make_shared<HandRun>();
    run->trigger = trigger;
    run->step = trigger ? curTriggerStep : curMainStep;
    run->process = *process;
    run->next = std::move(next);
    hands_[Layer(trigger)] = run;
    ArmHand(run);
}

// Hides the hand, then shows it for the current entry after its delay. Even a delay of 0 goes
// through the wait slot, so the hand appears on a later fixed step and never inside the script's
// call. Both layers share this slot.
void GuideBegin::ArmHand(const std::shared_ptr<HandRun>& run) {
    if (GameGuidePanel* panel = Panel()) {
        if (run->trigger) panel->HideHand_trigger();
        else panel->SetHandPos(nullptr);
    }
    std::weak_ptr<HandRun> weak = run;
    const size_t i = run->entry;
    const float delay = i < run->process.waitTimeShow.size() ? run->process.waitTimeShow[i] : 0.f;
    AddWaitEvent_hand(delay, [this, weak] {
        if (auto r = weak.lock()) PlaceHand(r);
    });
}

void GuideBegin::PlaceHand(const std::shared_ptr<HandRun>& run) {
    if (hands_[Layer(run->trigger)] != run) return;
    const size_t i = run->entry;
    // The target is looked up now, after the delay, and not when the sequence was built, so it can
    // be an object that has appeared in the meantime.
    GuideTarget target = run->process.handPosArr[i] ? run->process.handPosArr[i]() : GuideTarget{};
    GameGuidePanel* panel = Panel();
    if (!target.transform || !panel) {
        // A missing target must not leave the player behind the blocker: say so once and go on as
        // if the hand had been tapped.
        engine::Log::Error("tutorial: step " + std::to_string(static_cast<int>(run->step)) + " hand " +
                           std::to_string(i) + ": target '" + target.name + "' not found, skipped");
        HandTapped(run);
        return;
    }
    const bool world = i < run->process.isWordPos.size() && run->process.isWordPos[i];
    std::weak_ptr<HandRun> weak = run;
    auto tap = [this, weak] {
        if (auto r = weak.lock()) HandTapped(r);
    };
    if (run->trigger) {
        // The panel expects a world point that is already raised, hence the one unit up; the main
        // hand's call takes the transform itself.
        if (world) panel->SetHandPos_trigger(target.transform->position() + engine::Vector3{0, 1, 0});
        else panel->SetHandPos_trigger2(target.transform);
        panel->SetTrigHandOnClickEvent(tap, run->step);
    } else {
        if (world) panel->SetHandPos2(target.transform);
        else panel->SetHandPos(target.transform);
        panel->SetHandOnClickEvent(tap);
    }
    panel->SetHandTargetName(run->trigger, target.name, world);
}

// Ends the current entry, through a tap or for a missing target: runs its action, then arms the
// next entry or finishes the sequence.
void GuideBegin::HandTapped(const std::shared_ptr<HandRun>& run) {
    if (hands_[Layer(run->trigger)] != run) return;
    std::shared_ptr<HandRun> keep = run;  // the tap action may start another sequence
    if (GameGuidePanel* panel = Panel()) {
        // The handler is cleared before the action runs, so a second tap cannot repeat it and a
        // handler set by the action survives.
        if (run->trigger) panel->SetTrigHandOnClickEvent(nullptr, run->step);
        else panel->SetHandOnClickEvent(nullptr);
        panel->SetHandTargetName(run->trigger, "");
    }
    const size_t i = run->entry;
    if (i < run->process.clickHandBtnEvent.size() && run->process.clickHandBtnEvent[i])
        run->process.clickHandBtnEvent[i]();
    if (hands_[Layer(run->trigger)] != run) return;  // the action started a new sequence
    ++run->entry;
    if (run->entry < run->process.handPosArr.size()) {
        ArmHand(run);
        return;
    }
    // Released first for the same reason as in AdvanceDialog: `next` may start a sequence on this
    // layer.
    hands_[Layer(run->trigger)].reset();
    if (run->next) run->next();
}

// ---- waits --------------------------------------------------------------------------------------

void GuideBegin::Arm(WaitSlot& slot, float seconds, std::function<void()> action) {
    // A slot holds one action. A pending one is run early instead of being lost, then the new one
    // takes its place with a fresh clock.
    if (slot.delay) {
        engine::Log::Error(kWaitError);
        slot.delay = false;
        auto pending = std::move(slot.action);
        slot.action = nullptr;
        if (pending) pending();
    }
    slot.delay = true;
    slot.action = std::move(action);
    slot.delayTime = seconds;
    slot.curTime = 0;
}

void GuideBegin::Advance(WaitSlot& slot, float step) {
    if (!slot.delay) return;
    slot.curTime += step;
    // Strictly greater, so a wait of 0 ends on the first step that adds time.
    if (slot.curTime <= slot.delayTime) return;
    slot.delay = false;
    // The slot is emptied before the call, which lets the action arm the same slot again without
    // counting as a clash.
    auto action = std::move(slot.action);
    slot.action = nullptr;
    if (action) action();
}

void GuideBegin::AddWaitEvent(float seconds, std::function<void()> action) { Arm(wait_, seconds, std::move(action)); }

void GuideBegin::AddWaitEvent_hand(float seconds, std::function<void()> action) {
    Arm(waitHand_, seconds, std::move(action));
}

void GuideBegin::FixedUpdate() {
    // Waits stand still while the game is paused by a time scale of 0.
    if (engine::Time::timeScale() <= 0) return;
    const float step = engine::Time::fixedDeltaTime();
    Advance(wait_, step);
    Advance(waitHand_, step);
}

// ---- ends and analytics -------------------------------------------------------------------------

void GuideBegin::GuideOver(GuideStep step, std::function<void()> action) {
    auto* players = Vantor::PlayerDataMgr::Inst();
    const int chapter = players->data ? players->data->curChapter : 1;
    // Progress is stored before GuideMgr runs the callback below, which reads it back to pick the
    // next step: ending step 1 stores 2, and BeginGuide then starts step 2.
    players->SetCurGuideRate(static_cast<GuideStep>(static_cast<int>(step) + 1), chapter);
    dialog_[0].reset();
    hands_[0].reset();
    GuideMgr::Inst()->GuideOver(step, [action] {
        if (action) action();
        FreePanning();
        const int p = static_cast<int>(Vantor::PlayerDataMgr::Inst()->GetCurGuideRate());
        // The chain stops at these values: ending step 4 stores 5 and ending step 10 stores 11,
        // and neither leads straight into another main step.
        if (p == 5 || p == 11 || p == 21) return;
        GuideMgr::Inst()->BeginGuide(false);
    });
    FreePanning();
}

// Drops the trigger runs first, so late taps or waits of the finished lesson have no effect once
// GuideMgr starts another one.
void GuideBegin::TriggerOver() {
    dialog_[1].reset();
    hands_[1].reset();
    GuideMgr::Inst()->TriggerGuideOver(curTriggerStep);
}

void GuideBegin::SendClick_1(const std::string& id) {
    engine::Log::Info("新手引导打点-1-" + id);
    GlobalMethod::Inst()->FireBaseSendEvent("event_guide", "guide_num", "guide_1_" + id);
}

void GuideBegin::SendClick_2(const std::string& id) {
    GlobalMethod::Inst()->FireBaseSendEvent("event_guide", "guide_num", "guide_2_" + id);
}
