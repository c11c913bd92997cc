/*
 * Decides when tutorial lessons start and records which are done; GuideBegin and the overlay play
 * them. OnInit resumes an unfinished main step from the stored progress. Trigger lessons are
 * queued in slots_ and start at once if nothing is in the way, otherwise on a later check from
 * Update, and isBeginTrgGuide keeps a second one from starting meanwhile. A finished lesson comes
 * back through GuideOver or TriggerGuideOver. OnInit has to run first, since it resets the queue
 * and adds the GuideBegin component.
 */
#include "tutorial/GuideMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "debug/IDebugTools.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideScripts.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "agents/camera/CameraExcursion.h"
#include "ui/IScreens.h"

using Vantor::UIMgr;

using Vantor::PlayerDataMgr;

namespace {

constexpr const char* kPanel = "GameGuidePanel";

int Progress() { return static_cast<int>(PlayerDataMgr::Inst()->GetCurGuideRate()); }

GameGuidePanel* ShowOverlay() {
    UIMgr* ui = UIMgr::Inst();
    ui->ShowUIByName(kPanel);
    return dynamic_cast<GameGuidePanel*>(ui->dicAllUI.Get(UIMgr::PanelKey(kPanel)));
}

// Forwards the interface to the manager of the loaded scenes, creating it on first use.
class GuideMgrAccess : public IGuideMgr {
public:
    void OnInit() override { GuideMgr::Inst()->OnInit(); }
    void CheckTriggerGuide(GuideStep step) override { GuideMgr::Inst()->CheckTriggerGuide(step); }
};

}  // namespace

namespace Vantor {
void UseRealTutorial() {
    // Static because the installed pointer must stay valid after this function returns.
    static GuideMgrAccess access;
    Served<IGuideMgr>::Install(&access);
}
}  // namespace Vantor

GuideMgr::GuideMgr() { SetFrameHooks(true, true, false); }

void GuideMgr::Awake() {}
void GuideMgr::OnDestroy() {}

// Resets the queue and flags before anything else, so they are clean even when the tutorial is
// switched off and the method returns early.
void GuideMgr::OnInit() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    slots_.clear();
    freeSlots_.clear();
    isBeginGuide = false;
    isBeginTrgGuide = false;
    if (Vantor::Served<IInputTestMgr>::Get().isCloseGuide()) return;
    if (!gameObject()->GetComponent<GuideBegin>()) gameObject()->AddComponent<GuideBegin>();
    GuideBegin::Inst()->Init();
    PlayerDataMgr* players = PlayerDataMgr::Inst();
    if (!players->data) return;
    const size_t n = players->data->chapterData ? players->data->chapterData->size() : 0;
    const int p = Progress();
    // A player with one chapter resumes below progress 5, one with two chapters up to 10. Progress
    // 5 starts nothing by itself, so with two chapters it is moved to step 10 first.
    if ((n == 1 && p < 5) || (n == 2 && p <= 10)) {
        if (n == 2 && p == 5) players->SetCurGuideRate(GuideStep::FirstSigninGame_2, players->data->curChapter);
        StartGuide();
    }
}

void GuideMgr::StartGuide() {
    const int p = Progress();
    PlayerDataMgr* players = PlayerDataMgr::Inst();
    const int chapter = players->data ? players->data->curChapter : 1;
    // Narrower than the test in OnInit: progress 0 or 7 gets this far but starts nothing.
    if ((p >= 1 && p <= 4) || (p == 10 && chapter == 2)) BeginGuide(true);
}

void GuideMgr::BeginGuide(bool hideAll) {
    const GuideStep step = PlayerDataMgr::Inst()->GetCurGuideRate();
    // Checked before any panel is hidden, so a step without a script leaves the screen as it was.
    if (!GuideBegin::Inst()->HasScript(step)) {
        engine::Log::Warning("tutorial: main step " + std::to_string(static_cast<int>(step)) +
                             " has no script; not started");
        return;
    }
    if (hideAll) {
        // The tip and reward-effect layers are shown once and kept by their manager, which would
        // never show them again: they come back at once.
        UIMgr* ui = UIMgr::Inst();
        std::vector<std::string> keep;
        for (const char* p : {"TipsPanel", "GetResEffPanel"})
            if (ui->CheckUIisShowByName(p)) keep.emplace_back(p);
        ui->HideAllUI(true);
        for (const auto& p : keep) ui->ShowUIByName(p);
    }
    if (GameGuidePanel* panel = ShowOverlay()) panel->GuidStart();
}

void GuideMgr::CheckTriggerGuide(GuideStep step) { CheckTriggerGuide(step, nullptr); }

// Before progress 5 a request is dropped and its action does not run. For a lesson already done
// the action runs at once, so the caller's flow continues without the lesson.
void GuideMgr::CheckTriggerGuide(GuideStep step, std::function<void()> action) {
    PlayerDataMgr* players = PlayerDataMgr::Inst();
    if (Progress() < 5) return;
    if (players->CheckGuideRate(step)) {
        if (action) action();
        return;
    }
    const int s = static_cast<int>(step);
    // A step waits in the queue only once; a repeated request keeps the first action and drops the
    // new one.
    if (s >= 100 && s <= 108 && !IsQueued(step)) {
        GuideQueue entry{step, std::move(action)};
        if (!freeSlots_.empty()) {
            // Freed slots are reused, so slot order is not request order. With A, B and C queued
            // and A removed, D lands in slot 0 and is tried before B.
            slots_[freeSlots_.back()] = std::move(entry);
            freeSlots_.pop_back();
        } else {
            slots_.emplace_back(std::move(entry));
        }
    }
    CheckTriggerGuide();
}

bool GuideMgr::NothingElseShowing() const {
    UIMgr* ui = UIMgr::Existing();
    return !ui || ui->GetShowUICount_NotUp() == 0;
}

// Starts at most one lesson and returns whether it did. The started step stays queued while it
// runs, so asking for it again adds no second entry.
bool GuideMgr::CheckTriggerGuide() {
    if (!Vantor::Served<IScreens>::Get().Exists("MainMenuPanel")) return false;
    if (QueueEmpty() || isBeginTrgGuide) return false;
    // The customer-flow panel asks for the car park lesson while it is closing: it does not hold
    // that lesson (nor any other) back.
    const auto* flow = GuideScripts::Loaded<TessoraOPS::CustomerFlowPanel>();
    const bool flowClosing = IsQueued(GuideStep::UpParking) && flow && flow->close;
    if (!flowClosing && !NothingElseShowing()) return false;
    // A lesson whose script is not there yet would leave the player behind the blocker: it is
    // dropped (its feature asks again when the moment recurs).
    for (GuideStep step : QueuedSteps()) {
        // The loop walks a copy of the steps, so removing one inside it is harmless. The search
        // below finds its slot because the step came from the queue and has not been removed.
        if (GuideBegin::Inst()->HasScript(step)) {
            const auto& slot = *std::find_if(slots_.begin(), slots_.end(),
                                             [step](const auto& e) { return e && e->GuideStep == step; });
            BeginTriggerGuide(step, slot->action);
            return true;
        }
        engine::Log::Warning("tutorial: trigger " + std::to_string(static_cast<int>(step)) +
                             " has no script; request dropped");
        RemoveQueued(step);
    }
    return false;
}

void GuideMgr::BeginTriggerGuide(GuideStep step, std::function<void()> action) {
    // Set before the overlay is shown, so a check made while it opens cannot start a second
    // lesson.
    isBeginTrgGuide = true;
    if (GameGuidePanel* panel = ShowOverlay()) panel->BeginTriggerGuide(step, std::move(action));
}

// With the overlay loaded, its CheckGuide goes on to the next lesson or closes it. Without it the
// running flag is cleared here; left set, it would block later trigger lessons.
void GuideMgr::TriggerGuideOver(GuideStep step) {
    SetDone(step);
    UIMgr* ui = UIMgr::Existing();
    auto* panel = ui ? dynamic_cast<GameGuidePanel*>(ui->dicAllUI.Get(UIMgr::PanelKey(kPanel))) : nullptr;
    if (panel) {
        panel->CheckGuide();
    } else {
        RemoveQueued(curTriggerGuide);
        isBeginTrgGuide = false;
    }
    if (CameraExcursion* cam = CameraExcursion::Existing()) cam->IsShowMoveCamera(true);
}

void GuideMgr::GuideOver(GuideStep step, std::function<void()> action) {
    SetDone(step);
    // Hidden before the action runs, because the action may start the next main step, which shows
    // the same panel again; hiding it afterwards would take that step off the screen.
    if (UIMgr* ui = UIMgr::Existing()) ui->HideUI(kPanel);
    isBeginGuide = false;
    if (action) action();
}

void GuideMgr::SetDone(GuideStep step) {
    PlayerDataMgr* players = PlayerDataMgr::Inst();
    players->CheckGuideRate(step);
    Vantor::DictSet(players->GetGuideRateDic(), static_cast<int32_t>(step), true);
}

void GuideMgr::AddWaitEvent(float seconds, std::function<void()> action) {
    // Unlike GuideBegin's slots, a pending wait wins here: the new action is refused and never
    // runs.
    if (delay_) {
        engine::Log::Error("引导延迟事件有误,当前已有一个延迟事件");
        return;
    }
    delay_ = true;
    delayAction_ = std::move(action);
    delayTime_ = seconds;
    curWaitTime_ = 0;
}

void GuideMgr::MoveCamera(engine::Transform* target, std::function<void()> action) {
    // A handle is kept instead of the raw pointer because the target may be destroyed during the
    // half-second wait.
    engine::Handle<engine::Transform> to(target);
    AddWaitEvent(0.5f, [to, action = std::move(action)] {
        if (CameraExcursion* cam = CameraExcursion::Existing()) cam->MoveCamera(to.get(), action, 0.3f);
    });
}

void GuideMgr::Update() {
    curTime += engine::Time::deltaTime();
    // Retries about once a second. This starts lessons that were held back when requested, for
    // example by another open panel.
    if (curTime <= 1.f) return;
    curTime = 0;
    if (!QueueEmpty() && !isBeginTrgGuide) CheckTriggerGuide();
}

void GuideMgr::LateUpdate() {
    if (!delay_) return;
    curWaitTime_ += engine::Time::fixedDeltaTime();
    if (curWaitTime_ <= delayTime_) return;
    // Emptied before the call, so the action may itself call AddWaitEvent without being refused.
    delay_ = false;
    auto action = std::move(delayAction_);
    delayAction_ = nullptr;
    if (action) action();
}

std::vector<GuideStep> GuideMgr::QueuedSteps() const {
    std::vector<GuideStep> out;
    for (const auto& e : slots_)
        if (e) out.push_back(e->GuideStep);
    return out;
}

bool GuideMgr::IsQueued(GuideStep step) const {
    for (const auto& e : slots_)
        if (e && e->GuideStep == step) return true;
    return false;
}

void GuideMgr::RemoveQueued(GuideStep step) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && slots_[i]->GuideStep == step) {
            slots_[i].reset();
            // The vector does not shrink, so the indices held in freeSlots_ stay valid.
            freeSlots_.push_back(i);
            return;
        }
}

// Looks at each slot because removed entries leave empty ones behind; the vector's size does not
// tell.
bool GuideMgr::QueueEmpty() const {
    for (const auto& e : slots_)
        if (e) return false;
    return true;
}
