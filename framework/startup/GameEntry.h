#pragma once
// The entry component placed in the first scene: keeps itself across scene loads, watches
// which scene is loaded and runs the start-up sequence when it is created.
#include <string>

#include "framework/startup/Singleton.h"

class GameEntry : public Vantor::Singleton<GameEntry> {
public:
    GameEntry() { SetFrameHooks(false, false, false); }
    // True while the scene last loaded is a loading scene.
    bool m_isLoadingScene = true;

    void Awake() override;
    void OnDestroy() override;

    // "Loading", and the chapter-switching scene under both of its names.
    static bool IsLoadingScene(const std::string& sceneName);
    static void Register();

private:
    int listener_ = 0;
};
