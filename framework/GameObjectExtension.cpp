/*
 * Small helpers that do nothing when given null and mostly return their argument, so calls can be
 * nested or chained without checks in between.
 */
#include "framework/GameObjectExtension.h"

#include <cstdlib>

#include "engine/core/World.h"

engine::GameObject* GameObjectExtension::Show(engine::GameObject* go) {
    if (go) go->SetActive(true);
    return go;
}

engine::GameObject* GameObjectExtension::Hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
    return go;
}

engine::Component* GameObjectExtension::Layer(engine::Component* c, const std::string& layerName) {
    // The text is read as a number, not looked up as a name: "8" gives layer 8, and text that does
    // not start with a number gives 0.
    if (c && c->gameObject()) c->gameObject()->setLayer(std::atoi(layerName.c_str()));
    return c;
}

engine::GameObject* GameObjectExtension::DestroySelfGracefully(const engine::Handle<engine::GameObject>& go) {
    if (go) engine::World::Get().Destroy(go.get());
    return go.get();
}

void GameObjectExtension::DestroyGameObjGracefully(const engine::Handle<engine::Component>& c) {
    // Destroys the whole object that owns the component, not the component alone.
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
    // The setter takes both axes, so the current y is read back and passed along unchanged.
    if (rt) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    return rt;
}

engine::RectTransform* GameObjectExtension::AnchorPosY(engine::RectTransform* rt, float y) {
    if (rt) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
    return rt;
}
