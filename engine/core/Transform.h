#pragma once
// Placement of a scene object. Every object has exactly one, created with it; canvas
// elements have a RectTransform instead. The world placement is kept from the last time it was
// asked for until this transform or one above it changes (a changed one marks its subtree).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() { SetFrameHooks(false, false, false); }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (dirty_) Place();
        return worldPosition_;
    }
    void setPosition(Vector3 p);
    Quaternion rotation() const {
        if (dirty_) Place();
        return worldRotation_;
    }
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (dirty_) Place();
        return worldScale_;
    }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }

    // Rotation by degrees about an axis, in local space by default (self) or world space.
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Translate(Vector3 delta) { setPosition(position() + delta); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents the object. With worldPositionStays the world placement is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(const std::string& path) const;  // "a/b/c" below this transform
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    friend class GameObject;
    // A placed transform's parent is placed too, so a transform already marked has its whole
    // subtree marked: marking stops there. A moving object marks itself every frame; its children
    // are visited only when one of them was placed since (a walker's model, read by nobody, is not).
    void Changed() {
        if (!dirty_) MarkSubtree();
    }
    void MarkSubtree();
    void Place() const;  // the world placement from the parent's and the local one

    Transform* parent_ = nullptr;  // the parent object's transform, kept with the object's parent
    mutable bool dirty_ = true;
    mutable bool childrenMarked_ = false;  // every child is marked (cleared when one is placed)
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_ = Vector3::One();
};

// A canvas element's rectangle, relative to its parent's rectangle.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const { return {localPosition().x, localPosition().y}; }
    void setAnchoredPosition(Vector2 p) { setLocalPosition({p.x, p.y, localPosition().z}); }
    // Offsets of the rectangle's corners from its anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // The rectangle's size, from the parent's size and the anchors.
    Vector2 rectSize() const;
    float rectWidth() const { return rectSize().x; }
    float rectHeight() const { return rectSize().y; }
};

}  // namespace engine
