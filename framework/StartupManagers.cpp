#include "framework/StartupManagers.h"

#include "framework/GameConfig.h"

void GlobalMethod::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void GameLoadingMgr::BegainLoading() {}
