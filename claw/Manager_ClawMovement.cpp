/*
 * Runs the crane from a key or button press to the end of a paid drop. Input reaches the steering
 * methods, which move the parts between limits taken in Awake, or dropClawButtonInput, which
 * either lets go over the chute or takes a coin and starts dropClaw. That routine spreads descent,
 * grip, rise and the optional trip home over many frames, with WeakClaws running beside it when
 * the grip is weak. Meanwhile canMove holds off the keys and dropRunning_ refuses further drops,
 * until EndDrop resets both.
 */
#include "claw/Manager_ClawMovement.h"

#include <climits>

#include "claw/ClawTriggers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/Keyboard.h"

using engine::NextFrame;
using engine::Quaternion;
using engine::Routine;
using engine::Time;
using engine::Vector3;
using engine::WaitForSeconds;

namespace {

// A sequence's per-frame loop ends at the latest after ten minutes of frames; a claw that
// cannot reach its height (a speed of zero in the data) must not keep the machine locked.
constexpr int kMaxLoopFrames = 60 * 600;

// The delta is in the object's own axes: its rotation turns the delta before it is added to the
// position.
void TranslateSelf(engine::GameObject* go, Vector3 delta) {
    if (!go) return;
    engine::Transform* t = go->transform();
    t->setPosition(t->position() + t->rotation() * delta);
}

// A missing object reads as the origin, so the steering and the travel loops test the handle
// first.
Vector3 PositionOf(const engine::Handle<engine::GameObject>& h) {
    return h ? h->transform()->position() : Vector3{};
}

// Normalised linear interpolation, along the shorter way.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b on a negative dot product avoids the long way
    // round.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                 a.w + (s * b.w - a.w) * t};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (m < 1e-6f) return b;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

int AddCoins(int coins, int more) {
    // Summed in 64 bits and then clamped, because int overflow is undefined: 2147483645 + 10 gives
    // 2147483647.
    long long sum = static_cast<long long>(coins) + more;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

}  // namespace

// Homes are wherever the scene placed the parts, so this must run before anything moves them.
void Manager_ClawMovement::Awake() {
    clawHomePosition = PositionOf(clawHolder);
    topMainMotorHomePosition = PositionOf(topMainMotor);
    overHeadMotorRailSystemHomePosition = PositionOf(overHeadMotorRailSystem);
    // Limits are pulled inwards by the head's size, since steering compares the holder's position:
    // a left marker at x = -2 with size 0.3 gives -1.7.
    boundaryX_Left = PositionOf(clawBoundaryX_Left).x + clawHeadSizeX;
    boundaryX_Right = PositionOf(clawBoundaryX_Right).x - clawHeadSizeX;
    boundaryZ_Back = PositionOf(clawBoundaryZ_Back).z - clawHeadSizeZ;
    boundaryZ_Forward = PositionOf(clawBoundaryZ_Forward).z + clawHeadSizeZ;
    if (!clawHolder) engine::Log::Error("抓娃娃机: clawHolder 未设置");
}

void Manager_ClawMovement::FixedUpdate() {
    if (!canMove) return;
    using engine::Keyboard;
    // A held key calls its method again each step; isDroppingBall keeps O from stacking releases,
    // and canMove ends the polling once a drop starts.
    if (Keyboard::GetKey("o")) openClawButtonInput();
    if (Keyboard::GetKey("p")) dropClawButtonInput();
    if (Keyboard::GetKey("up")) clawMoveUp();
    if (Keyboard::GetKey("down")) clawMoveDown();
    if (Keyboard::GetKey("left")) clawMoveLeft();
    if (Keyboard::GetKey("right")) clawMoveRight();
    if (Keyboard::GetKey("space")) dropClawButtonInput();
}

void Manager_ClawMovement::dropClawButtonInput() {
    if (prizeCatcherDetector && prizeCatcherDetector->isClawAbovePrizeCatcher) {
        openClawButtonInput();
        return;
    }
    // One drop at a time, whichever input asks: a second one would take a coin and fight the
    // first over the claw's height.
    if (dropRunning_) {
        ++dropsRefused_;
        return;
    }
    if (playerCoins < 1) return;
    playerCoins -= 1;
    ++dropsStarted_;
    // Both flags are set before the routine starts. canMove stops only the keys; the UI buttons
    // come straight here and are held off by dropRunning_.
    dropRunning_ = true;
    canMove = false;
    StartCoroutine(dropClaw());
}

void Manager_ClawMovement::openClawButtonInput() {
    if (!isDroppingBall) StartCoroutine(DropBall());
}

// The holder and the top motor take the same delta, so they stay aligned as long as they share one
// orientation. The rail follows only for z moves; for x moves it stays put.
void Manager_ClawMovement::Steer(Vector3 delta, bool moveRail, Vector3 tilt) {
    TranslateSelf(clawHolder.get(), delta);
    if (moveRail) TranslateSelf(overHeadMotorRailSystem.get(), delta);
    TranslateSelf(topMainMotor.get(), delta);
    if (propJoyStick) propJoyStick->transform()->Rotate(tilt);
}

void Manager_ClawMovement::clawMoveUp() {
    // The position is tested before the step, so the last step may pass the limit by at most its
    // own length, and the next one is refused.
    if (!clawHolder || !(PositionOf(clawHolder).z < boundaryZ_Back)) return;
    const float step = movementSpeed * Time::fixedDeltaTime(), tilt = propJoystickSpeed * Time::fixedDeltaTime();
    Steer({0, 0, step}, true, {tilt, 0, 0});
}

void Manager_ClawMovement::clawMoveDown() {
    if (!clawHolder || !(PositionOf(clawHolder).z > boundaryZ_Forward)) return;
    const float step = movementSpeed * Time::fixedDeltaTime(), tilt = propJoystickSpeed * Time::fixedDeltaTime();
    Steer({0, 0, -step}, true, {-tilt, 0, 0});
}

void Manager_ClawMovement::clawMoveLeft() {
    if (!clawHolder || !(PositionOf(clawHolder).x > boundaryX_Left)) return;
    const float step = movementSpeed * Time::fixedDeltaTime(), tilt = propJoystickSpeed * Time::fixedDeltaTime();
    Steer({-step, 0, 0}, false, {0, 0, tilt});
}

void Manager_ClawMovement::clawMoveRight() {
    if (!clawHolder || !(PositionOf(clawHolder).x < boundaryX_Right)) return;
    const float step = movementSpeed * Time::fixedDeltaTime(), tilt = propJoystickSpeed * Time::fixedDeltaTime();
    Steer({step, 0, 0}, false, {0, 0, -tilt});
}

void Manager_ClawMovement::OpenClaw() {
    engine::ClipPlayer* anim = clawHeadAnimation.get();
    if (!anim) return;
    if (engine::ClipState* s = anim->State(kOpenClip)) {
        // Speed and time are set afresh because CloseClaw leaves this same clip state running at
        // speed -1.
        s->speed = 1;
        s->time = 0;
        anim->CrossFade(kOpenClip);
    }
}

// Starts at the clip's end with speed -1, so closing is the opening clip run back from its last
// pose.
void Manager_ClawMovement::PlayBackwards(const char* clip) {
    engine::ClipPlayer* anim = clawHeadAnimation.get();
    if (!anim) return;
    if (engine::ClipState* s = anim->State(clip)) {
        s->speed = -1;
        s->time = s->length;
        anim->CrossFade(clip);
    }
}

void Manager_ClawMovement::CloseClaw() { PlayBackwards(kOpenClip); }

void Manager_ClawMovement::UI_OutOfCoinsPopup_PurchaseMore() { playerCoins = AddCoins(playerCoins, 10); }

float Manager_ClawMovement::HolderY() const { return PositionOf(clawHolder).y; }

// Each ending of dropClaw must come through here: without it the keys stay off and later drops are
// refused. Clearing stopMovement lets the next drop grip again.
void Manager_ClawMovement::EndDrop() {
    canMove = true;
    stopMovement = false;
    dropRunning_ = false;
}

Routine Manager_ClawMovement::dropClaw() {
    // 1.
    clawDropFromPosition = clawHomePosition;
    OpenClaw();
    // 2. Descent (it does not look at stopMovement).
    for (int n = 0; clawHolder && HolderY() >= LimitY && n < kMaxLoopFrames; ++n) {
        TranslateSelf(clawHolder.get(), {0, -dropSpeed * Time::deltaTime(), 0});
        co_await NextFrame{};
    }
    // 3.
    co_await WaitForSeconds(1);
    // Only the height of the home position is used: the claw rises to home level at the x and z
    // where it went down.
    const float dropHeight = clawDropFromPosition.y;
    // Read only here, so a wall touched before or during the descent, or in the wait after it,
    // cancels the grip.
    if (stopMovement) {
        // 9. Up again without a grip, and no trip home.
        for (int n = 0; clawHolder && HolderY() <= dropHeight && n < kMaxLoopFrames; ++n) {
            TranslateSelf(clawHolder.get(), {0, dropSpeed * Time::deltaTime(), 0});
            co_await NextFrame{};
        }
        co_await WaitForSeconds(0.15f);
        CloseClaw();
        EndDrop();
        co_return;
    }
    // 4. The grip: weak with probability failRate / 9.
    const int r = engine::Random::Range(1, 10);
    if (r > failRate) CloseClaw();
    else StartCoroutine(WeakClaws());
    // 5.
    co_await WaitForSeconds(1);
    // 6. Rise.
    for (int n = 0; clawHolder && HolderY() <= dropHeight && n < kMaxLoopFrames; ++n) {
        TranslateSelf(clawHolder.get(), {0, dropSpeed * Time::deltaTime(), 0});
        co_await NextFrame{};
    }
    // 7.
    if (!shouldReturnHomeAutomatically) {
        EndDrop();
        co_return;
    }
    co_await WaitForSeconds(1);
    // 8. Return home.
    startTime = Time::time();
    journeyLength = Vector3::Distance(PositionOf(clawHolder), clawHomePosition);
    for (int n = 0; clawHolder && Vector3::Distance(PositionOf(clawHolder), clawHomePosition) > 0.05f && n < kMaxLoopFrames;
         ++n) {
        // The share grows with time and is applied to the distance still left, so the glide starts
        // slowly and speeds up. With a journey of 2, after 4 seconds it is 4 * 0.025 / 2 = 0.05,
        // or 5% of the remainder in that frame. A journey of zero never gets here, as the loop
        // needs more than 0.05 to go.
        const float f = (Time::time() - startTime) * 0.025f / journeyLength;
        const float u = engine::Clamp01(f);
        engine::Transform* holder = clawHolder->transform();
        holder->setPosition(Vector3::Lerp(holder->position(), clawHomePosition, u));
        if (overHeadMotorRailSystem) {
            engine::Transform* t = overHeadMotorRailSystem->transform();
            t->setPosition(Vector3::Lerp(t->position(), overHeadMotorRailSystemHomePosition, u));
        }
        if (topMainMotor) {
            engine::Transform* t = topMainMotor->transform();
            t->setPosition(Vector3::Lerp(t->position(), topMainMotorHomePosition, u));
        }
        if (propJoyStick) {
            engine::Transform* t = propJoyStick->transform();
            t->setRotation(Nlerp(t->rotation(), Quaternion::Identity(), engine::Clamp01(f)));
        }
        co_await NextFrame{};
    }
    // The glide may stop up to 0.05 short of home; the holder is put exactly there before the claw
    // opens.
    if (clawHolder) clawHolder->transform()->setPosition(clawHomePosition);
    OpenClaw();
    co_await WaitForSeconds(1.55f);
    CloseClaw();
    EndDrop();
}

Routine Manager_ClawMovement::WeakClaws() {
    PlayBackwards(kOpenWeakClip);
    // dropClaw waits only 1 second after starting this routine, so the second clip begins roughly
    // 1.15 to 1.85 seconds after the rise does.
    co_await WaitForSeconds(engine::Random::Range(2.15f, 2.85f));
    PlayBackwards(kCloseFromWeakClip);
}

Routine Manager_ClawMovement::DropBall() {
    // Set before the wait, so openClawButtonInput starts no second release during these 0.55
    // seconds.
    isDroppingBall = true;
    OpenClaw();
    co_await WaitForSeconds(0.55f);
    CloseClaw();
    isDroppingBall = false;
}

void Manager_ClawMovement::Register() {
    // The homes and numeric limits are not registered, because Awake works them out from the
    // placed objects.
    engine::ComponentRegistry::Get()
        .Register<Manager_ClawMovement>("Manager_ClawMovement")
        .Field("playerCoins", &Manager_ClawMovement::playerCoins)
        .Field("clawHolder", &Manager_ClawMovement::clawHolder)
        .Field("movementSpeed", &Manager_ClawMovement::movementSpeed)
        .Field("dropSpeed", &Manager_ClawMovement::dropSpeed)
        .Field("failRate", &Manager_ClawMovement::failRate)
        .Field("canMove", &Manager_ClawMovement::canMove)
        .Field("stopMovement", &Manager_ClawMovement::stopMovement)
        .Field("LimitY", &Manager_ClawMovement::LimitY)
        .Field("shouldReturnHomeAutomatically", &Manager_ClawMovement::shouldReturnHomeAutomatically)
        .Field("clawHeadAnimation", &Manager_ClawMovement::clawHeadAnimation)
        .Field("clawHeadSizeX", &Manager_ClawMovement::clawHeadSizeX)
        .Field("clawHeadSizeZ", &Manager_ClawMovement::clawHeadSizeZ)
        .Field("clawBoundaryX_Left", &Manager_ClawMovement::clawBoundaryX_Left)
        .Field("clawBoundaryX_Right", &Manager_ClawMovement::clawBoundaryX_Right)
        .Field("clawBoundaryZ_Back", &Manager_ClawMovement::clawBoundaryZ_Back)
        .Field("clawBoundaryZ_Forward", &Manager_ClawMovement::clawBoundaryZ_Forward)
        .Field("topMainMotor", &Manager_ClawMovement::topMainMotor)
        .Field("overHeadMotorRailSystem", &Manager_ClawMovement::overHeadMotorRailSystem)
        .Field("propJoyStick", &Manager_ClawMovement::propJoyStick)
        .Field("propJoystickSpeed", &Manager_ClawMovement::propJoystickSpeed)
        .Field("prizeCatcherDetector", &Manager_ClawMovement::prizeCatcherDetector);
}
