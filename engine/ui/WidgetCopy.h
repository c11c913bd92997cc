#pragma once
// A copy of a widget tree made at run time: rectangles, images, texts and buttons with their
// looks, child by child, inactive children staying inactive. Lists that grow from a template row
// use it; `extra` copies what the caller's own components need on each object.
#include <functional>

namespace engine {
class GameObject;
}

namespace engine::ui {

using CopyExtra = std::function<void(GameObject* from, GameObject* to)>;
void CopyWidgets(GameObject* from, GameObject* to, const CopyExtra& extra = nullptr);

}  // namespace engine::ui
