#pragma once
// Alpha, interaction and hit-testing of a subtree. Groups combine upward until one that ignores
// its parents' groups.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    CanvasGroup() { SetFrameHooks(false, false, false); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the groups on the object and its parents (enabled groups only).
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsBlockRaycasts(const GameObject* go);
    static float GroupAlpha(const GameObject* go);
};

}  // namespace engine::ui
