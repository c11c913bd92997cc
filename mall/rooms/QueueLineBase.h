#pragma once
// The base of a room's queue lines as the rooms reach them: set-up and "the first customer of the
// line tries to enter". The lines' own behaviour (joining, moving up, time-outs, the checkout
// lines) is built on this base by the queue lines themselves.
#include "engine/core/Component.h"

class RoomBase;

class QueueLineBase : public engine::Component {
public:
    QueueLineBase() { SetFrameHooks(false, false, false); }
    virtual void Init() {}
    virtual void FristAiQueueGoToRoom(int roomIndex) {}
};

class CheckoutQueue : public QueueLineBase {};
