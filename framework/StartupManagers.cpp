#include "framework/StartupManagers.h"

#include "framework/GameConfig.h"

void ResMgr::Init() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    // Assets always come from bundles at run time.
    Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
}

void PoolMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void GlobalMethod::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void LanguageMgr::Init() {}
void AudioMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
void GameLoadingMgr::BegainLoading() {}
