/*
 * Gives an agent its bubble, which shows both its timers and its remarks. The bubble is taken from
 * the pool on first need and hangs under the word UI, not under the agent, so it does not go away
 * with the agent and has to be collected through TakeBubble.
 */
#include "agents/AiBase_Col.h"

#include "agents/Ai_Move.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolMgr.h"
#include "mall/scene/WordUIMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "engine/Random.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"

void AiBase_Col::Init() { ai_ = engine::Handle<Ai_Move>(gameObject()->GetComponent<Ai_Move>()); }

// Looks the mover up again when the handle is empty, so it also works before Init has run.
Ai_Move* AiBase_Col::aiLogic() {
    if (!ai_) ai_ = engine::Handle<Ai_Move>(gameObject()->GetComponent<Ai_Move>());
    return ai_.get();
}

// Can return null when the pool has no bubble, so callers test the result. The handle is stored
// last, after a complete set-up.
AiBubble* AiBase_Col::aiBubble() {
    if (AiBubble* b = bubble_.get()) return b;
    engine::Transform* t = Vantor::PoolMgr::Inst()->LoadAi("Other", "Bubble");
    AiBubble* b = t ? t->gameObject()->GetComponent<AiBubble>() : nullptr;
    if (!b) return nullptr;
    t->SetParent(WordUIMgr::Inst()->transform(), false);
    t->setLocalScale({1, 1, 1});
    b->OnInit(aiLogic());
    bubble_ = engine::Handle<AiBubble>(b);
    return b;
}

// Gives the bubble up without returning it to the pool; that is left to the caller, as DestroyAi
// does.
engine::Transform* AiBase_Col::TakeBubble() {
    AiBubble* b = bubble_.get();
    bubble_.reset();
    return b ? b->transform() : nullptr;
}

// Runs for m_TimeCD, which has to be set beforehand. If no bubble can be had, no timer starts and
// the callback is not called from here.
void AiBase_Col::BeginRunCD(CdFillType cdtype, AiAction callback) {
    if (AiBubble* b = aiBubble()) b->BeginRunCD(cdtype, m_TimeCD, std::move(callback), aiLogic());
}

void AiBase_Col::BeginRunCD_vending(AiAction callback) {
    if (AiBubble* b = aiBubble()) b->BeginRunCD_vending(m_TimeCD, std::move(callback), aiLogic());
}

void AiBase_Col::BeginRunCD_vending(float downTime, AiAction callback) {
    SetCDTime(downTime);
    BeginRunCD_vending(std::move(callback));
}

// The time of the remark is noted per kind and room even when the player has remarks switched off;
// only the bubble and its record are skipped then.
bool AiBase_Col::ShowBubble(BubbleType bubbleType, int roomID) {
    const auto key = std::make_pair(static_cast<int>(bubbleType), roomID);
    const engine::DateTime now = DataTimeHelp::Now();
    if (!GlobalMethod::bubbleTypeTimeCD.count(key)) GlobalMethod::bubbleTypeTimeCD[key] = now.AddDays(-1);
    GlobalMethod::bubbleTypeTimeCD[key] = now;
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data || !mgr->data->DialogueDisplay) return false;
    Ai_Move* ai = aiLogic();
    Vantor::EvaluationSave record(static_cast<int>(bubbleType), engine::Random::Range(1, 4), ai ? ai->m_RoleID : 0, roomID);
    AiBubble* b = aiBubble();
    return b && b->ShowBubble(bubbleType, record, roomID, ai);
}

void AiBase_Col::ShowBubble_Guide(const std::string& str) {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data || !mgr->data->DialogueDisplay) return;
    if (AiBubble* b = aiBubble()) b->ShowBubble_Guide(str, aiLogic());
}

// Reads the stored handle directly, so asking does not load a bubble. A bubble marked lazy does
// not count as running.
bool AiBase_Col::TimerRunning() const {
    const AiBubble* b = bubble_.get();
    return b && (b->m_CDing || b->tryCloth) && !b->lazy;
}

float AiBase_Col::RemainingTime() const {
    const AiBubble* b = bubble_.get();
    return b ? b->Cur_CDDownTime : 0;
}
