#pragma once
// The loading screen of the scene "Jump", shown while the player moves to another mall: the
// target mall's picture and name, and the same progress bar as the first loading screen, which
// then loads "Chapter_{0}" of the current mall.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

class JumpSceneMgr : public engine::Component {
public:
    JumpSceneMgr() { SetFrameHooks(true, false, false); }

    std::vector<engine::ui::Sprite> icon;    // the mall picture per chapter (chapter - 1)
    std::vector<engine::ui::Sprite> BGIcon;  // the background per chapter (chapter - 1)
    engine::Handle<engine::ui::Image> mapIcon_img;
    engine::Handle<engine::ui::Image> BgIcon_img;
    engine::Handle<engine::ui::Text> mapName;
    engine::Handle<engine::ui::Image> LoadFillImage;
    engine::Handle<engine::ui::Text> PrecenText;
    engine::Handle<engine::Transform> ParticTrans;
    float curLoadedValue = 0;
    int sceneID = 0;
    bool startLoad = false;
    float rate = 0;
    engine::Vector3 particPos{0, 0, 0};  // y and z come from the scene
    float distance = 0;                  // the particle's travel at 100 %

    void Awake() override;
    void Update() override;
    void SetParticPos(float rate);

    static void Register();
};
