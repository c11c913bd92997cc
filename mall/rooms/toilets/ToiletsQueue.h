#pragma once
// The queue line in front of one toilets side: five slots; a customer arriving at a closed or
// full side goes on to the next shop.
#include "mall/rooms/QueueLineBase.h"

class ToiletsQueue : public QueueLineBase {
public:
    void Init() override;
    void ToCheckPos(Ai_Move* aiLogic) override;
    void ToQueuePos(Ai_Move* aiLogic, int index) override;

private:
    int Side() const;
    // Sends a turned-away customer on to the next shop, with `bubble` (0: none).
    void TurnAway(Ai_Move* ai, int bubble);
};
