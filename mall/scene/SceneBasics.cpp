/*
 * Registers the three small scene components under their names and plays the "money" sound at a
 * shop's own source.
 */
#include "engine/core/ComponentRegistry.h"
#include "framework/audio/AudioMgr.h"
#include "mall/scene/MusicSup.h"
#include "mall/scene/WordUIMgr.h"

void WordUIMgr::Register() { engine::ComponentRegistry::Get().Register<WordUIMgr>("WordUIMgr"); }
void ParkingAnimaEvent::Register() { engine::ComponentRegistry::Get().Register<ParkingAnimaEvent>("ParkingAnimaEvent"); }

void MusicSup::Play3DEffect(RoomId roomid) {
    const int i = static_cast<int>(roomid);
    // A room without an entry in SceneASList plays nothing: with 3 sources, shopRoom4 (value 3)
    // returns here.
    if (i < 0 || i >= static_cast<int>(SceneASList.size())) return;
    AudioMgr::Inst()->PlayMusicEff3D("money", SceneASList[static_cast<size_t>(i)].get());
}

void MusicSup::Register() {
    engine::ComponentRegistry::Get().Register<MusicSup>("MusicSup").Field("SceneASList", &MusicSup::SceneASList);
}
