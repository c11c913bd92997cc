#include "engine/world/Camera.h"

#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Every camera that exists (a scene holds one or two), for main() to look at first.
std::vector<Camera*>& AllCameras() {
    // Never destroyed: a camera in a scene may outlive static destruction (the world is a
    // static too, torn down at exit after this list would be).
    static auto* all = new std::vector<Camera*>;
    return *all;
}

bool CouldBeMain(const Camera* c) {
    const GameObject* go = c->gameObject();
    return go && c->enabled() && go->activeInHierarchy() && !go->PendingDestroy() && go->CompareTag("MainCamera");
}
}  // namespace

Camera::Camera() {
    SetFrameHooks(false, false, false);
    AllCameras().push_back(this);
}

Camera::~Camera() { std::erase(AllCameras(), this); }

Camera* Camera::main() {
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* c : AllCameras())
        if (CouldBeMain(c)) {
            only = c;
            ++candidates;
        }
    if (candidates <= 1) return only;
    // Several: the first in scene order, as the scenes list them.
    for (Camera* c : World::Get().FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

int Camera::pixelWidth() const { return Application::ScreenWidth(); }
int Camera::pixelHeight() const { return Application::ScreenHeight(); }
float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::ToViewport(Vector3 screen) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return {w > 0 ? screen.x / w * 2 - 1 : 0, h > 0 ? screen.y / h * 2 - 1 : 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // A point in the camera's plane has no projection; keep the result finite.
        float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
        halfH = std::tan(fieldOfView * 0.5f * kDegToRad) * z;
    }
    halfW = halfH * aspect();
    float vx = halfW != 0 ? local.x / halfW : 0, vy = halfH != 0 ? local.y / halfH : 0;
    return {(vx + 1) * 0.5f * pixelWidth(), (vy + 1) * 0.5f * pixelHeight(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform* t = transform();
    Vector2 v = ToViewport(screen);
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad) * screen.z;
    float halfW = halfH * aspect();
    return t->position() + t->rotation() * Vector3{v.x * halfW, v.y * halfH, screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Transform* t = transform();
    Vector2 v = ToViewport(screen);
    if (orthographic) {
        Vector3 o = t->position() +
                    t->rotation() * Vector3{v.x * orthographicSize * aspect(), v.y * orthographicSize, nearClipPlane};
        return Ray(o, t->forward());
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
    Vector3 localDir{v.x * tanHalf * aspect(), v.y * tanHalf, 1};
    Vector3 o = t->position() + t->rotation() * (localDir * nearClipPlane);
    return Ray(o, t->rotation() * localDir);
}

}  // namespace engine
