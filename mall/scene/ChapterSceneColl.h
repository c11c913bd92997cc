#pragma once
// The one set-up component of a mall's scene. When created it repairs the current mall's save,
// brings up every manager of the mall in one fixed order, shows the HUD and the main menu,
// starts the timed events and the quests, plays the chapter music, catches up the double-income
// boost, sends the return-day event and pays out interrupted box rewards. Afterwards it only
// counts the double-income boost down, once per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "mall/ChapterSceneState.h"

namespace Vantor {
class StoreDataSave;
}

class ChapterSceneColl : public engine::Component, public IChapterSceneState {
public:
    ChapterSceneColl() { SetFrameHooks(true, false, false); }
    ~ChapterSceneColl() override;

    engine::Handle<engine::ui::Text> ParkingText_Up;
    // Newly unlocked cards waiting for the card-unlock screen; lives for the process.
    static std::vector<int>& unlockCardId();
    std::shared_ptr<Vantor::StoreDataSave> storeSave;
    bool GameBegin = false;
    static ChapterSceneColl* Ins() { return ins_.get(); }
    bool IsGameBegin() override { return GameBegin; }

    // The parent of every world-space interface object of the mall.
    engine::Transform* wordCanvas() const;

    void Awake() override;
    void Update() override;
    void SceneManager_sceneLoaded();
    void ShoproomMaxLv() {}

    // The numbered set-up steps, one log line each ("chapter set-up N: ...").
    void SetUp();

    static void Register();

private:
    void Step(int n, const std::string& what);
    static inline engine::Handle<ChapterSceneColl> ins_;
};
