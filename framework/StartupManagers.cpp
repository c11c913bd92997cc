#include "framework/StartupManagers.h"

#include "framework/GameConfig.h"

void PoolMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void GlobalMethod::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void LanguageMgr::Init() {}
void AudioMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void GameLoadingMgr::BegainLoading() {}
