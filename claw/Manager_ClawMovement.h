#pragma once
// The claw machine's controller: the coins, the steering of the crane within its travel limits,
// and the three sequences (the drop `dropClaw`, the weak grip `WeakClaws`, the release
// `DropBall`). It never attaches a prize to the claw: the fingers, animated by the claw head's
// clips, carry a prize only by contact, and it falls when they let go.
// Keys (polled each fixed step while `canMove`): O open, P and Space drop, arrows steer.
// Up/Down steer towards the back (+z) and the front (-z); Left/Right along x.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/world/ClipPlayer.h"

class PrizeCatcherDetector_ClawMachine;

class Manager_ClawMovement : public engine::Component {
public:
    Manager_ClawMovement() { SetFrameHooks(false, false, true); }

    int playerCoins = 10;
    engine::Handle<engine::GameObject> clawHolder;
    float movementSpeed = 1;
    float dropSpeed = 1;
    int failRate = 0;
    bool canMove = true;
    bool stopMovement = false;
    float LimitY = 2.074f;
    bool shouldReturnHomeAutomatically = false;
    engine::Vector3 clawHomePosition;
    engine::Vector3 clawDropFromPosition;
    engine::Handle<engine::ClipPlayer> clawHeadAnimation;
    float clawHeadSizeX = 0.3f;
    float clawHeadSizeZ = 0.13f;
    float boundaryX_Left = 0, boundaryX_Right = 0, boundaryZ_Back = 0, boundaryZ_Forward = 0;
    engine::Handle<engine::GameObject> clawBoundaryX_Left, clawBoundaryX_Right, clawBoundaryZ_Back, clawBoundaryZ_Forward;
    engine::Handle<engine::GameObject> topMainMotor;
    engine::Handle<engine::GameObject> overHeadMotorRailSystem;
    engine::Vector3 topMainMotorHomePosition, overHeadMotorRailSystemHomePosition;
    bool isDroppingBall = false;
    engine::Handle<engine::GameObject> propJoyStick;
    float propJoystickSpeed = 2;
    engine::Handle<PrizeCatcherDetector_ClawMachine> prizeCatcherDetector;

    // The return glide of `dropClaw`.
    float startTime = 0;
    float journeyLength = 0;

    static constexpr const char* kOpenClip = "Claw_Open_New";
    static constexpr const char* kOpenWeakClip = "Claw_Open_Weak";
    static constexpr const char* kCloseFromWeakClip = "Claw_Close_From_Weak";

    // The set-up, once, when the machine first becomes active: homes and travel limits.
    void Awake() override;
    void FixedUpdate() override;

    void dropClawButtonInput();
    void openClawButtonInput();
    void clawMoveUp();
    void clawMoveDown();
    void clawMoveLeft();
    void clawMoveRight();
    void OpenClaw();
    void CloseClaw();
    void UI_DropClawButton() { dropClawButtonInput(); }
    void UI_OpenClawButton() { openClawButtonInput(); }
    void UI_OutOfCoinsPopup_PurchaseMore();

    // Whether a paid drop is running (from its start until one of its three endings).
    bool IsDropRunning() const { return dropRunning_; }
    // Drops paid for and drops refused because one was running (read-outs for the console).
    int dropsStarted() const { return dropsStarted_; }
    int dropsRefused() const { return dropsRefused_; }

    static void Register();

private:
    engine::Routine dropClaw();
    engine::Routine WeakClaws();
    engine::Routine DropBall();
    void PlayBackwards(const char* clip);
    void EndDrop();
    void Steer(engine::Vector3 delta, bool moveRail, engine::Vector3 tilt);
    float HolderY() const;

    bool dropRunning_ = false;
    int dropsStarted_ = 0;
    int dropsRefused_ = 0;
};
