#pragma once
// An agent's service-timer front and the owner of its bubble widget, which it takes from the pool
// on first use and keeps for the life of the agent object.
#include <string>

#include "agents/AiBubble.h"
#include "engine/core/Component.h"

class Ai_Move;

class AiBase_Col : public engine::Component {
public:
    AiBase_Col() { SetFrameHooks(false, false, false); }

    float m_TimeCD = 0;
    float Cur_CDDownTime = 0;

    void Init();
    void SetCDTime(float cd) { m_TimeCD = Cur_CDDownTime = cd; }
    void BeginRunCD(CdFillType cdtype, AiAction callback);
    void BeginRunCD_vending(AiAction callback);
    void BeginRunCD_vending(float downTime, AiAction callback);
    bool ShowBubble(BubbleType bubbleType, int roomID);
    void ShowBubble_Guide(const std::string& str);
    void SetMaSaiKeActive(bool) {}

    // The bubble, taken from the pool on first use (null when the template is missing).
    AiBubble* aiBubble();
    AiBubble* existingBubble() const { return bubble_.get(); }
    // Puts the bubble back to its pool and forgets it (the spawner, when the agent leaves).
    engine::Transform* TakeBubble();
    Ai_Move* aiLogic();

    bool TimerRunning() const;
    float RemainingTime() const;

private:
    engine::Handle<AiBubble> bubble_;
    engine::Handle<Ai_Move> ai_;
};
