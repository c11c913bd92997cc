/*
 * Turns a cashier request and camera moves into text entries in StandInCalls instead of playing
 * them. Only the cashier call also changes state: it zeroes lazyTime before recording.
 */
#include "agents/StandInAgents.h"

#include <cstdio>

#include "mall/events/StandInCalls.h"

void AiCashier::LazyOver2() {
    lazyTime = 0;
    StandInCalls::Record("AiCashier.LazyOver2 " + name());
}

void StandInCamera::UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) {
    StandInCalls::Record("CameraExcursion.UpdateChangeCamPos " + std::to_string(static_cast<int>(target)) + " " +
                         std::to_string(roomIndex) + (immediateChange ? " immediate" : ""));
}

void StandInCamera::MoveCamera(engine::GameObject* obj, float zoom) {
    StandInCalls::Record("CameraExcursion.MoveCamera " + (obj ? obj->name() : std::string("none")) + " " +
                         std::to_string(static_cast<int>(zoom)));
}

void StandInCamera::MoveCamera2(engine::Vector3 point, float time) {
    char buf[96];
    // One decimal per number. An entry longer than 95 characters is cut there, not written past
    // the buffer.
    std::snprintf(buf, sizeof buf, "CameraExcursion.MoveCamera2 %.1f %.1f %.1f %.1f", point.x, point.y, point.z, time);
    StandInCalls::Record(buf);
}
