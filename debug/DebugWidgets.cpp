#include "debug/DebugWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace DebugWidgets {

namespace {
void CopyInto(engine::GameObject* from, engine::GameObject* to) {
    if (auto* a = from->rectTransform(); a && to->rectTransform()) {
        auto* b = to->rectTransform();
        b->anchorMin = a->anchorMin;
        b->anchorMax = a->anchorMax;
        b->pivot = a->pivot;
        b->sizeDelta = a->sizeDelta;
        b->setAnchoredPosition(a->anchoredPosition());
    }
    if (auto* img = from->GetComponent<engine::ui::Image>()) {
        auto* c = to->AddComponent<engine::ui::Image>();
        c->sprite = img->sprite;
        c->color = img->color;
        c->raycastTarget = img->raycastTarget;
    }
    if (auto* t = from->GetComponent<engine::ui::Text>()) {
        auto* c = to->AddComponent<engine::ui::Text>();
        c->text = t->text;
        c->fontSize = t->fontSize;
        c->color = t->color;
        c->font = t->font;
        c->raycastTarget = t->raycastTarget;
    }
    if (auto* b = from->GetComponent<engine::ui::Button>()) to->AddComponent<engine::ui::Button>()->setInteractable(b->interactable());
    for (auto& child : from->children()) {
        engine::GameObject* c = engine::GameObject::Create(child->name(), to->transform(), true);
        CopyInto(child.get(), c);
        if (!child->activeSelf()) c->SetActive(false);
    }
}
}  // namespace

engine::GameObject* CopyRow(engine::GameObject* tmpl, engine::Transform* parent, const std::string& name) {
    if (!tmpl || !parent) return nullptr;
    engine::GameObject* row = engine::GameObject::Create(name, parent, true);
    engine::SceneLoader::SetBuilding(row, true);
    CopyInto(tmpl, row);
    engine::SceneLoader::Activate(row);
    row->transform()->SetAsLastSibling();
    row->SetActive(true);
    return row;
}

void SetLabel(engine::GameObject* row, const std::string& text) {
    if (!row) return;
    if (auto* t = row->GetComponentInChildren<engine::ui::Text>(true)) t->text = text;
}

std::string Label(engine::GameObject* row) {
    if (!row) return {};
    auto* t = row->GetComponentInChildren<engine::ui::Text>(true);
    return t ? t->text : std::string();
}

}  // namespace DebugWidgets
