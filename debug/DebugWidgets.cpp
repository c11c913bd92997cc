/*
 * Builds list rows by copying a template's widgets onto a new object, and reads or writes a row's
 * label through the first text found.
 */
#include "debug/DebugWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetCopy.h"

namespace DebugWidgets {

engine::GameObject* CopyRow(engine::GameObject* tmpl, engine::Transform* parent, const std::string& name) {
    if (!tmpl || !parent) return nullptr;
    engine::GameObject* row = engine::GameObject::Create(name, parent, true);
    // The row is marked as building before the widgets are copied in, and activated only once they
    // are all there.
    engine::SceneLoader::SetBuilding(row, true);
    engine::ui::CopyWidgets(tmpl, row);
    engine::SceneLoader::Activate(row);
    row->transform()->SetAsLastSibling();
    row->SetActive(true);
    return row;
}

void SetLabel(engine::GameObject* row, const std::string& text) {
    if (!row) return;
    if (auto* t = row->GetComponentInChildren<engine::ui::Text>(true)) t->text = text;
}

// An empty result means no row, no text, or an empty text.
std::string Label(engine::GameObject* row) {
    if (!row) return {};
    auto* t = row->GetComponentInChildren<engine::ui::Text>(true);
    return t ? t->text : std::string();
}

}  // namespace DebugWidgets
