#pragma once
// Showing, hiding and destroying scene objects, and sizing and placing canvas elements.
#include "engine/core/GameObject.h"

class GameObjectExtension {
public:
    static engine::GameObject* Show(engine::GameObject* go);
    static engine::GameObject* Hide(engine::GameObject* go);
    template <class C>
    static C* Show(C* c) {
        if (c && c->gameObject()) c->gameObject()->SetActive(true);
        return c;
    }
    template <class C>
    static C* Hide(C* c) {
        if (c && c->gameObject()) c->gameObject()->SetActive(false);
        return c;
    }
    // Puts the component's object on the layer of that name (a built-in name or a number 0-31);
    // an unknown name is logged and changes nothing.
    static engine::Component* Layer(engine::Component* c, const std::string& layerName);
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    // Destroys it if it still exists.
    static engine::GameObject* DestroySelfGracefully(const engine::Handle<engine::GameObject>& go);
    // Destroys the component's object if both still exist.
    static void DestroyGameObjGracefully(const engine::Handle<engine::Component>& c);

    static engine::RectTransform* SetSizeWidth(engine::RectTransform* rt, float width);
    static engine::RectTransform* SetSizeHeight(engine::RectTransform* rt, float height);
    static engine::RectTransform* AnchorPosX(engine::RectTransform* rt, float x);
    static engine::RectTransform* AnchorPosY(engine::RectTransform* rt, float y);
};
