#pragma once
// The mall camera's moves to what the game wants the player to see: it sets the touch camera
// controller's zoom, glides the camera to a scene anchor on the engine clock (centred, or above a
// panel covering the lower screen), optionally calls back on arrival, can hold the player's
// panning for a while, and switches the overlay camera that draws one layer over the scene.
#include <functional>

#include "agents/IAgentScene.h"
#include "engine/core/Object.h"
#include "engine/world/Camera.h"
#include "engine/world/TouchCameraController.h"
#include "framework/startup/Singleton.h"

class CameraExcursion : public Vantor::Singleton<CameraExcursion>, public ICameraExcursion {
public:
    CameraExcursion() { SetFrameHooks(true, false, false); }

    engine::Handle<engine::TouchCameraController> controller;
    float CamSize = 35;
    engine::Handle<engine::GameObject> RoomUpCamera;
    engine::Handle<engine::Camera> RoomUp_Camera;
    engine::Handle<engine::Camera> MainCamera;
    float openCameraDowdtime = 0;

    static constexpr float kPanLockSeconds = 10;
    static constexpr int kOverlayMask = 256;   // layer 8 only
    static constexpr int kSceneMask = 897;     // layers 0, 7, 8 and 9

    using ICameraExcursion::UpdateChangeCamPos;
    void OnInit() override;
    void UpdateChangeCamPos(CamToTrans kind, int roomIndex, bool immediate, std::function<void()> done) override;
    void MoveCamera(engine::Transform* target, float size) override;
    void MoveCameOnPanel(engine::Transform* target, float size) override;
    void MoveCamera(engine::Transform* target, std::function<void()> done, float time);
    void MoveCamera(engine::Transform* target, int size, float time, std::function<void()> done);
    void MoveCamera1(engine::Transform* target, float time) override;
    void MoveCamera2(engine::Transform* target, float time) override;
    void SetCamSize(float size) override;
    float GetCamSize() const;
    void IsShowMoveCamera(bool open);
    bool PanningAllowed() const;
    void ShowRoomUpCamera(int size);
    void HideRoomUpCamera();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static void Register();

private:
    // Finds the controller, the cameras and the overlay camera on this object.
    void Bind();
    // Glides to the centred (or panel) camera position of `target` over `seconds`.
    void Glide(engine::Transform* target, bool panel, float seconds, std::function<void()> done);
};
