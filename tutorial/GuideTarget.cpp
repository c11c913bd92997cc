/*
 * Looks up panel widgets and mall objects by name and returns a target that carries the searched
 * name even when nothing was found. Ui and World wrap the same lookups in getters, which search
 * anew at every call.
 */
#include "tutorial/GuideTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/ui/UIMgr.h"

using Vantor::UIMgr;

namespace GuideTargets {

GuideTarget UiElement(const std::string& panelClass, const std::string& path) {
    GuideTarget t{nullptr, panelClass + "/" + path};
    UIMgr* ui = UIMgr::Existing();
    if (!ui) return t;
    UIBase* panel = ui->dicAllUI.Get(UIMgr::PanelKey(panelClass));
    if (!panel || !panel->gameObject()->activeInHierarchy()) return t;
    // An empty path means the panel itself; any other path is followed below the panel's root.
    engine::Transform* found = path.empty() ? panel->transform() : panel->transform()->Find(path);
    if (found && found->gameObject()->activeInHierarchy()) t.transform = found;
    return t;
}

GuideTarget WorldObject(const std::string& nameOrPath) {
    GuideTarget t{nullptr, nameOrPath};
    if (engine::GameObject* go = engine::World::Get().Find(nameOrPath)) t.transform = go->transform();
    return t;
}

GuideTargetGetter Ui(std::string panelClass, std::string path) {
    // The strings are moved into the closure, so the getter does not depend on the caller's
    // arguments staying alive.
    return [panelClass = std::move(panelClass), path = std::move(path)] { return UiElement(panelClass, path); };
}

GuideTargetGetter World(std::string nameOrPath) {
    return [nameOrPath = std::move(nameOrPath)] { return WorldObject(nameOrPath); };
}

}  // namespace GuideTargets
