#pragma once
// The thief of a shop room without a manager: it steals a share of the room's earning at fixed
// intervals while a bar over it and the HUD marker run down. Tapping it brings the next theft
// forward; once it has made its thefts it ends: caught when it was tapped (the camera comes to it
// and the reward panel opens), otherwise it slips away with the loot.
#include "agents/Ai_Move.h"
#include "engine/BigInteger.h"
#include "engine/ui/Graphic.h"
#include "ui/rewards/events/SceneEventPanels.h"

class ShopRoom;

class AiThief : public Ai_Move, public ICaughtThief {
public:
    AiThief() { SetFrameHooks(true, true, false); }

    engine::Handle<engine::ui::Image> thief_img;    // the fill of its own overhead bar
    engine::Handle<engine::ui::Image> thiefUI_img;  // the fill of the HUD marker
    float thiefTime = 0;
    float thiefNum = 0;
    bool thief = false;
    bool click = false;
    ShopRoom* room = nullptr;
    bool begin = false;
    engine::BigInteger thiefGold;
    float _camSize = 0;
    bool beginGudie = false;

    void Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) override;
    void SetRoom(ShopRoom* _room);
    void OnClick();
    void OnClick_Gudie();
    void BeginGuide() { beginGudie = true; }
    void ClickThiefPlayEff();
    // The theft check of the frame (runs late in every frame while the thief is active).
    void CheckTheft(float dt);

    // ICaughtThief
    engine::Transform* ThiefTransform() override { return transform(); }
    float camSize() override { return _camSize; }
    void Despawn() override;

    void LateUpdate() override;
    static void Register();

private:
    void AddLoot();
    void SetFills(float v);
    void ThiefEnd();
};
