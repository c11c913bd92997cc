/*
 * Each getter looks up its target on demand and keeps a handle to it; an empty handle makes the
 * next call search again, and a failed search yields null.
 */
#include "framework/taps/CarmerMgr.h"

#include "engine/core/World.h"

namespace Vantor {

engine::Camera* CarmerMgr::MainCamera() {
    if (!m_MainCamera) m_MainCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    return m_MainCamera.get();
}

engine::Transform* CarmerMgr::UICameraTrans() {
    if (!m_UICameraTrans) {
        engine::GameObject* go = engine::World::Get().Find("UICamera");
        m_UICameraTrans = engine::Handle<engine::Transform>(go ? go->transform() : nullptr);
    }
    return m_UICameraTrans.get();
}

engine::Camera* CarmerMgr::UICamera() {
    if (!m_UICamera) {
        // Goes through the cached transform, so the search by name is shared with UICameraTrans.
        engine::Transform* t = UICameraTrans();
        m_UICamera = engine::Handle<engine::Camera>(t ? t->gameObject()->GetComponent<engine::Camera>() : nullptr);
    }
    return m_UICamera.get();
}

}  // namespace Vantor
