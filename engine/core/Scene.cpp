/*
 * Finds a scene's root object by name, returning the first match not already pending destruction.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because destroying the unique_ptr roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->PendingDestroy()) return r.get();
    return nullptr;
}

}  // namespace engine
