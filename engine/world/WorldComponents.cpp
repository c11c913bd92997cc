/*
 * Ties the names used in scene files to component types and to the members a file may set.
 * TrackMover brings its own registration; the other types are described here field by field
 * through the shared registry.
 */
#include "engine/world/WorldComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/world/TrackMover.h"
#include "engine/world/Animation.h"
#include "engine/world/Audio.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TouchCameraController.h"

namespace engine {

void RegisterWorldComponents() {
    TrackMover::Register();
    auto& r = ComponentRegistry::Get();
    // The strings are what scene files contain, so a C++ member can be renamed freely while its
    // string stays the same.
    r.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
    // isTrigger belongs to the base class, so its plain member pointer has the type of a Collider
    // member; the cast makes it one of the registered type. SphereCollider needs the same.
    r.Register<BoxCollider>("BoxCollider")
        .Field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    r.Register<SphereCollider>("SphereCollider")
        .Field("isTrigger", static_cast<bool SphereCollider::*>(&Collider::isTrigger))
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    // The bounds, groundY and canPan are not listed, so they keep their defaults until code sets
    // them.
    r.Register<TouchCameraController>("TouchCameraController")
        .Field("autoScrollDamping", &TouchCameraController::autoScrollDamping)
        .Field("zoomMin", &TouchCameraController::zoomMin)
        .Field("zoomMax", &TouchCameraController::zoomMax);
    r.Register<Animator>("Animator").Field("speed", &Animator::speed);
    r.Register<Animation>("Animation").Field("defaultClip", &Animation::defaultClip).Field("clips", &Animation::clips);
    // OnEnable reads this, so false keeps the effect from starting whenever it is enabled.
    r.Register<ParticleSystem>("ParticleSystem").Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Register<AudioSource>("AudioSource")
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("pitch", &AudioSource::pitch)
        .Field("volume", &AudioSource::volume)
        .Custom("clip", [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
            // An explicit null clears the clip and counts as success.
            if (v.is_null()) {
                static_cast<AudioSource&>(c).clip.reset();
                return true;
            }
            if (!v.is_string()) {
                err = "expected a clip name";
                return false;
            }
            // Each read makes a new AudioClip from the name, so two sources naming the same clip
            // hold separate objects.
            static_cast<AudioSource&>(c).clip = std::make_shared<AudioClip>(AudioClip{v.get<std::string>(), 0});
            return true;
        });
}

}  // namespace engine
