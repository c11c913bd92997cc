#pragma once
// Copies of the console's row templates (a log row, a top button, an information row, a
// developer button): an object with its rectangle, image, button and texts, placed last
// under `parent` and active. The console's lists grow from their templates this way.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace DebugWidgets {

engine::GameObject* CopyRow(engine::GameObject* tmpl, engine::Transform* parent, const std::string& name);
// The first text on the object or below it (the row's label); sets it when found.
void SetLabel(engine::GameObject* row, const std::string& text);
std::string Label(engine::GameObject* row);

}  // namespace DebugWidgets
