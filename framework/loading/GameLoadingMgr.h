#pragma once
// The loading screen of the first scene. The last start-up step starts an eased progress bar;
// when it is full the scene of the player's current mall, "Chapter_{0}", replaces this scene.
// Two canvases stand ready: one for tall screens (height / width above 2.1) and one for the
// others; the bar's particle travels 720 or 541 units along them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/ui/ScreenAdita.h"
#include "framework/startup/Singleton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The parts of one loading canvas, set in the scene.
class SceneLoadingItem : public engine::Component {
public:
    SceneLoadingItem() { SetFrameHooks(false, false, false); }

    engine::Handle<Vantor::ScreenAdita> screenAdita;  // may be absent
    engine::Handle<engine::ui::Image> LoadFillImage;
    engine::Handle<engine::ui::Text> PrecenText;
    engine::Handle<engine::Transform> ParticTrans;
    engine::Handle<engine::GameObject> gameNameObj;  // the title artwork; left alone
};

class GameLoadingMgr : public Vantor::Singleton<GameLoadingMgr> {
public:
    GameLoadingMgr() { SetFrameHooks(true, false, false); }

    engine::Handle<engine::GameObject> normalCanvasObj;
    engine::Handle<engine::GameObject> hightCanvasObj;
    engine::Handle<SceneLoadingItem> loadingItem;
    float m_curLoadedValue = 0;
    int sceneID = 0;
    bool startLoad = false;
    float m_rate = 0;
    engine::Vector3 particPostion{0, 0, 0};  // only x is computed
    float m_dis = 0;

    static constexpr float kTallAspect = 2.1f;
    static constexpr float kTallTravel = 720;
    static constexpr float kNormalTravel = 541;

    // The last start-up step: shows the fitting canvas and starts the bar at 0 for the player's
    // current mall.
    void BegainLoading();
    void ShowLoadingCanvas();
    // Places the particle at m_dis x rate (0 to 1) along the bar.
    void SetParticPostion(float rate);

    void Update() override;

    static void Register();

private:
    void ShowProgress();
};
