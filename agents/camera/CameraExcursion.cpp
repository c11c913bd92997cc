/*
 * Moves and zooms the chapter's main camera for the screens and unlocks that ask for it. Awake
 * installs the component as the served ICameraExcursion, and Bind finds the touch controller and
 * the cameras it drives. The move methods, apart from MoveCamera2, set the zoom through the
 * controller, then hand over to Glide, which tweens this object's transform. UpdateChangeCamPos
 * picks its target from the anchors held by the scene's EffectMgr. A timed pan lock and an overlay
 * camera are handled beside this.
 */
#include "agents/camera/CameraExcursion.h"

#include "agents/effects/EffectMgr.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "framework/globalmethod/GlobalMethod.h"

namespace {

SceneModelEffertPos* Anchors() {
    auto* fx = dynamic_cast<EffectMgr*>(&Vantor::Served<IEffectMgr>::Get());
    return fx ? fx->ModelEffPos.get() : nullptr;
}

}  // namespace

void CameraExcursion::Register() {
    engine::ComponentRegistry::Get()
        .Register<CameraExcursion>("CameraExcursion")
        .Field("CamSize", &CameraExcursion::CamSize);
}

void CameraExcursion::Awake() { Vantor::Served<ICameraExcursion>::Install(this); }

void CameraExcursion::OnDestroy() { Vantor::Served<ICameraExcursion>::Uninstall(this); }

// Binds only when no controller is held, while OnInit binds every time. Bind also closes the
// overlay camera, so OnInit resets an open one.
void CameraExcursion::OnEnable() {
    if (!controller) Bind();
}

void CameraExcursion::OnInit() {
    Bind();
}

void CameraExcursion::Bind() {
    controller = engine::Handle<engine::TouchCameraController>(gameObject()->GetComponent<engine::TouchCameraController>());
    MainCamera = engine::Handle<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    if (!RoomUpCamera)
        if (engine::Transform* t = transform()->Find("RoomUpCamera")) {
            RoomUpCamera = engine::Handle<engine::GameObject>(t->gameObject());
            RoomUp_Camera = engine::Handle<engine::Camera>(t->gameObject()->GetComponent<engine::Camera>());
        }
    HideRoomUpCamera();
}

// The lock time runs only while panning is off. If other code clears canPan when no time is left,
// the next frame turns panning on again.
void CameraExcursion::Update() {
    engine::TouchCameraController* c = controller.get();
    if (!c || c->canPan) return;
    openCameraDowdtime -= engine::Time::deltaTime();
    if (openCameraDowdtime <= 0) c->canPan = true;
}

// Without a target no tween starts and `done` is not run. `panel` chooses the position that leaves
// room for a panel over the centred one.
void CameraExcursion::Glide(engine::Transform* target, bool panel, float seconds, std::function<void()> done) {
    if (!target) return;
    GlobalMethod* gm = GlobalMethod::Inst();
    const engine::Vector3 to = panel ? gm->GetCameraMovePos2(target) : gm->GetCameraMovePos(target);
    // Each glide runs beside any earlier one; the later one ends last and wins.
    auto tw = engine::tween::DOMove(transform(), to, seconds);
    if (done) tw->OnComplete([done] { done(); });
}

void CameraExcursion::SetCamSize(float size) {
    if (engine::TouchCameraController* c = controller.get()) c->SetZoom(size);
}

float CameraExcursion::GetCamSize() const {
    const engine::TouchCameraController* c = controller.get();
    return c ? c->GetZoom() : 0;
}

// Only a negative size selects CamSize; zero is passed on as a real size.
void CameraExcursion::MoveCamera(engine::Transform* target, float size) {
    SetCamSize(size < 0 ? CamSize : size);
    Glide(target, false, 0.3f, nullptr);
}

void CameraExcursion::MoveCameOnPanel(engine::Transform* target, float size) {
    SetCamSize(size < 0 ? CamSize : size);
    Glide(target, true, 0.3f, nullptr);
}

// This overload and the next aim above a panel, unlike the two-argument MoveCamera, which centres
// the target.
void CameraExcursion::MoveCamera(engine::Transform* target, std::function<void()> done, float time) {
    SetCamSize(CamSize);
    Glide(target, true, time, std::move(done));
}

void CameraExcursion::MoveCamera(engine::Transform* target, int size, float time, std::function<void()> done) {
    // One zoom rule for every move: a negative size means the standard one.
    SetCamSize(size < 0 ? CamSize : static_cast<float>(size));
    Glide(target, true, time, std::move(done));
}

void CameraExcursion::MoveCamera1(engine::Transform* target, float time) {
    SetCamSize(20);
    Glide(target, false, time, nullptr);
}

void CameraExcursion::MoveCamera2(engine::Transform* target, float time) { Glide(target, false, time, nullptr); }

// Closing locks panning for kPanLockSeconds; Update lifts the lock when the time is up, even if
// nobody calls this with true.
void CameraExcursion::IsShowMoveCamera(bool open) {
    engine::TouchCameraController* c = controller.get();
    if (!c) return;
    c->canPan = open;
    openCameraDowdtime = open ? 0 : kPanLockSeconds;
}

bool CameraExcursion::PanningAllowed() const {
    const engine::TouchCameraController* c = controller.get();
    return c && c->canPan;
}

// While the overlay camera is on, the main camera draws only kOverlayMask. HideRoomUpCamera must
// follow to bring kSceneMask back; both overwrite the whole mask.
void CameraExcursion::ShowRoomUpCamera(int size) {
    if (engine::GameObject* o = RoomUpCamera.get()) o->SetActive(true);
    if (engine::Camera* c = RoomUp_Camera.get()) c->orthographicSize = size < 0 ? CamSize : static_cast<float>(size);
    if (engine::Camera* m = MainCamera.get()) m->cullingMask = kOverlayMask;
}

void CameraExcursion::HideRoomUpCamera() {
    if (engine::GameObject* o = RoomUpCamera.get()) o->SetActive(false);
    if (engine::Camera* m = MainCamera.get()) m->cullingMask = kSceneMask;
}

void CameraExcursion::UpdateChangeCamPos(CamToTrans kind, int r, bool immediate, std::function<void()> done) {
    if (!controller) Bind();
    if (!controller) return;
    // The zoom goes back to CamSize before the anchors are looked up, so it changes even when no
    // glide follows.
    SetCamSize(CamSize);
    SceneModelEffertPos* a = Anchors();
    if (!a) return;
    // An index outside the list gives null, which Glide ignores.
    auto shop = [a](int i) -> engine::Transform* {
        return i >= 0 && static_cast<size_t>(i) < a->LookShopRoomPos.size() ? a->LookShopRoomPos[static_cast<size_t>(i)].get()
                                                                           : nullptr;
    };
    if (immediate) {
        // The kind is ignored here: `r` is read as a shop index, and shops 4 to 7 use the panel
        // position. At 0.01 s the glide is practically a jump, and `done` is dropped.
        Glide(shop(r), r >= 4 && r <= 7, 0.01f, nullptr);
        return;
    }
    engine::Transform* target = nullptr;
    bool callsBack = false;
    switch (kind) {
        case CamToTrans::CamTo_ShopRoom: target = shop(r); callsBack = true; break;
        case CamToTrans::CamTo_TechTree: return;
        case CamToTrans::CamTo_Fountain: target = a->LookFountainPos.get(); break;
        case CamToTrans::CamTo_Door: target = a->LookDoorPos.get(); break;
        case CamToTrans::CamTo_Vending: target = a->LookVendingPos.get(); callsBack = true; break;
        case CamToTrans::CamTo_Toilets: target = a->Lookwc.get(); callsBack = true; break;
        case CamToTrans::CamTo_Office: target = a->CamTo_Office.get(); callsBack = true; break;
        case CamToTrans::CamTo_Parking:
            // Parking looks at the second anchor whatever `r` is; with fewer than two there is no
            // glide.
            target = a->CamTo_parking.size() > 1 ? a->CamTo_parking[1].get() : nullptr;
            break;
        case CamToTrans::CamTo_Canteen: target = a->CamTo_Canteen.get(); callsBack = true; break;
    }
    // `done` is handed on for shop, vending, toilets, office and canteen; for fountain, door and
    // parking it is dropped.
    Glide(target, false, 0.5f, callsBack ? std::move(done) : nullptr);
}
