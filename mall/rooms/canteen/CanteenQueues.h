#pragma once
// The food court's decision point (CanteenQueue: a customer either enters at once or moves on)
// and its cashier queue (CanteenCheckQueue: at most 10 waiting for the counter).
#include "mall/rooms/QueueLineBase.h"

class CanteenQueue : public QueueLineBase {
public:
    void ToCheckPos(Ai_Move* aiLogic) override;
};

class CanteenCheckQueue : public CheckoutQueue {
public:
    static constexpr int kMaxQueue = 10;

    void Init() override;
    void ToCheckPos(Ai_Move* aiLogic) override;
    void ToQueuePos(Ai_Move* aiLogic, int index) override;
    void GoToQueuePos(Ai_Move* aiLogic) override;
};
