#include "framework/helpers/GameObjectExtension.h"

#include <cstdlib>
#include <utility>

#include "engine/Log.h"

#include "engine/core/World.h"

engine::GameObject* GameObjectExtension::Show(engine::GameObject* go) {
    if (go) go->SetActive(true);
    return go;
}

engine::GameObject* GameObjectExtension::Hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
    return go;
}

namespace {
// The engine's built-in layer names; other layers are named by their number.
int LayerFromName(const std::string& name) {
    static const std::pair<const char*, int> kBuiltIn[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    for (const auto& [n, layer] : kBuiltIn)
        if (name == n) return layer;
    char* end = nullptr;
    long v = name.empty() ? -1 : std::strtol(name.c_str(), &end, 10);
    return (end && *end == '\0' && v >= 0 && v < 32) ? static_cast<int>(v) : -1;
}
}  // namespace

engine::Component* GameObjectExtension::Layer(engine::Component* c, const std::string& layerName) {
    if (!c || !c->gameObject()) return c;
    const int layer = LayerFromName(layerName);
    if (layer < 0) {
        engine::Log::Error("GameObjectExtension.Layer: no layer named \"" + layerName + "\"");
        return c;
    }
    c->gameObject()->setLayer(layer);
    return c;
}

engine::GameObject* GameObjectExtension::DestroySelfGracefully(const engine::Handle<engine::GameObject>& go) {
    if (go) engine::World::Get().Destroy(go.get());
    return go.get();
}

void GameObjectExtension::DestroyGameObjGracefully(const engine::Handle<engine::Component>& c) {
    if (c && c->gameObject()) engine::World::Get().Destroy(c->gameObject());
}

engine::RectTransform* GameObjectExtension::SetSizeWidth(engine::RectTransform* rt, float width) {
    if (rt) rt->sizeDelta.x = width;
    return rt;
}

engine::RectTransform* GameObjectExtension::SetSizeHeight(engine::RectTransform* rt, float height) {
    if (rt) rt->sizeDelta.y = height;
    return rt;
}

engine::RectTransform* GameObjectExtension::AnchorPosX(engine::RectTransform* rt, float x) {
    if (rt) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    return rt;
}

engine::RectTransform* GameObjectExtension::AnchorPosY(engine::RectTransform* rt, float y) {
    if (rt) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
    return rt;
}
