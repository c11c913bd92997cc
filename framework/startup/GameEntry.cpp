/*
 * Boots the game when its component wakes: the object is marked to outlive scene changes, a
 * listener starts to keep the loading flag current, and then the start-up sequence runs.
 */
#include "framework/startup/GameEntry.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/startup/GameStarter.h"

bool GameEntry::IsLoadingScene(const std::string& sceneName) {
    return sceneName == "Loading" || sceneName == "Jump" || sceneName == "JumpScene";
}

void GameEntry::Awake() {
    engine::World& world = engine::World::Get();
    world.DontDestroyOnLoad(gameObject());
    // The listener captures a handle, not this, so a call that comes after the component is
    // destroyed does nothing.
    engine::Handle<GameEntry> self(this);
    listener_ = world.AddSceneLoadedListener([self](const std::string& name) {
        if (GameEntry* g = self.get()) g->m_isLoadingScene = IsLoadingScene(name);
    });
    GameStarter::StartGame();
}

void GameEntry::OnDestroy() { engine::World::Get().RemoveSceneLoadedListener(listener_); }

void GameEntry::Register() {
    engine::ComponentRegistry::Get().Register<GameEntry>("GameEntry").Field("m_isLoadingScene",
                                                                           &GameEntry::m_isLoadingScene);
}
