#pragma once
// Repairs of the current mall's save at the start of a chapter scene: a missing or empty save is
// replaced by a new one, a mall the save lacks is added, shop room levels are clamped to 1-100
// with their income, costs, deal rate and stroll time recomputed as an upgrade writes them, and the parking levels are clamped to
// the tables with their space counts and barrier time taken from the rows.
namespace Vantor {
class ClassRoomSave;
}

class CheckPlayerDataMgr {
public:
    static void CheckPlayerData();
    static void CheckClassRoom();
    static void CheckParkingLotData();
    // Level clamp and recomputation of one shop room of the current mall.
    static void RepairShopRoom(Vantor::ClassRoomSave& room);
};
