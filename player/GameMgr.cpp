/*
 * Hands scene loading to the engine and adds a mall to the player graph only when a graph exists.
 */
#include "player/GameMgr.h"

#include "engine/core/World.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

void GameMgr::LoadJumpScene() { engine::World::Get().LoadScene("Jump"); }

void GameMgr::AddNewChapter(int chapterID) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
    if (!mgr->data) return;
    if (!mgr->data->Chapter(chapterID)) mgr->data->AddChapter(chapterID);
}
