#pragma once
// The queue line in front of a shop's door: a newcomer walks to one of six check spots, then
// joins the line or, when it is full, is turned away and counted as a lost customer.
#include "mall/rooms/QueueLineBase.h"

class ShopRoomQueue : public QueueLineBase {
public:
    ShopRoom* classRoom() const;
    void ToCheckPos(Ai_Move* aiLogic) override;
    static void Register();
};

// A seat lamp one shop's scene switches.
class SitEvent : public engine::Component {
public:
    SitEvent() { SetFrameHooks(false, false, false); }
    engine::Handle<engine::GameObject> deng;
    int index = 0;
    void OnInit_classRoom4(int i) { index = i; }
    void OpenLight_classRoom4();
    void CloseLight_classRoom4();
};
