#pragma once
// The world-space interface root of a mall: the parent of gold pop-ups, bubbles and the chapter
// interface object.
#include "framework/startup/Singleton.h"

class WordUIMgr : public Vantor::Singleton<WordUIMgr> {
public:
    WordUIMgr() { SetFrameHooks(false, false, false); }
    void ChangeScene() {}
    static void Register();
};

// An animation-event receiver of the car park; its one operation does nothing.
class ParkingAnimaEvent : public engine::Component {
public:
    ParkingAnimaEvent() { SetFrameHooks(false, false, false); }
    void EnterParkingLot() {}
    static void Register();
};
