/*
 * Works out where scene objects sit and moves them within the object tree. Local values are the
 * source; world values are a cache that Place fills from the parent chain when a read finds dirty_
 * set, and that MarkSubtree invalidates downwards after a change. SetParent and the sibling
 * methods also move the owning pointers between lists. RectTransform computes sizes and corner
 * offsets on demand.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// An object is owned by its parent's child list or, as a root, by its scene's.
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* go) {
    if (go->parentObject()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->parentObject()->children());
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->scene()->roots());
}

Vector3 SafeDiv(Vector3 a, Vector3 b) {
    // A zero scale has no inverse, so it gives 0 rather than an infinity or NaN.
    auto d = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

void Transform::Place() const {
    // The same products, in the same order, as composing the chain on every read.
    if (const Transform* p = parent()) {
        if (p->dirty_) p->Place();
        // This child is now placed, so the parent's next change has to visit its children again; a
        // flag left set would stop MarkSubtree there and leave this placement stale.
        p->childrenMarked_ = false;
        worldRotation_ = p->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
        worldPosition_ = p->worldRotation_ * Vector3::Scale(p->worldScale_, localPosition_) + p->worldPosition_;
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

void Transform::MarkSubtree() {
    dirty_ = true;
    if (childrenMarked_) return;
    childrenMarked_ = true;
    if (GameObject* go = gameObject())
        for (auto& ch : go->children()) ch->transform()->Changed();
}

void Transform::setPosition(Vector3 pos) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
    Changed();
}

void Transform::setRotation(Quaternion q) {
    Transform* p = parent();
    localRotation_ = p ? p->rotation().Inverse() * q : q;
    Changed();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return rotation() * Vector3::Scale(lossyScale(), local) + position();
}

// For an unrotated transform at x 4 with scale 2, world x 10 becomes local (10 - 4) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 rel = rotation().Inverse() * (world - position());
    return SafeDiv(rel, lossyScale());
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace) setRotation(q * rotation());
    else setLocalRotation(localRotation_ * q);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == self->parentObject() && (np || self->scene_)) return;
    for (GameObject* g = np; g; g = g->parentObject())
        if (g == self) return;  // would make a cycle
    // World values must be read before the move, while the old parent chain still produces them.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Scene* oldScene = self->scene();

    auto& from = SiblingList(self);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == self; });
    if (it == from.end()) return;
    // Ownership is held here between the lists, so erasing the emptied slot does not destroy the
    // object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    World::Get().TouchHierarchy();

    if (np) {
        self->parent_ = np;
        parent_ = newParent;
        self->scene_ = nullptr;
        np->children_.push_back(std::move(owned));
    } else {
        self->parent_ = nullptr;
        parent_ = nullptr;
        self->scene_ = oldScene ? oldScene : World::Get().ActiveScene();
        self->scene_->roots_.push_back(std::move(owned));
    }
    // Under a new parent the world placement is another one.
    MarkSubtree();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Transform* p = parent();
        localScale_ = p ? SafeDiv(ws, p->lossyScale()) : ws;
        Changed();
    }
    self->UpdateActiveInHierarchy(np ? np->activeInHierarchy() : true);
}

size_t Transform::childCount() const { return gameObject() ? gameObject()->children().size() : 0; }

Transform* Transform::GetChild(size_t index) const {
    auto& ch = gameObject()->children();
    return index < ch.size() ? ch[index]->transform() : nullptr;
}

// Takes one name per level: "a/b" looks for a, then for b below it. The first sibling of that name
// wins, even if the rest of the path fails below it.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& c : cur->gameObject()->children())
            if (c->name() == part && !c->PendingDestroy()) {
                next = c->transform();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList(gameObject());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return static_cast<int>(i);
    return -1;
}

// The index is the final position: moving A to 2 in A, B, C leaves B, C, then inserts at 2 for B,
// C, A. Out-of-range values are clamped.
void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(gameObject());
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    int n = static_cast<int>(list.size());
    index = std::clamp(index, 0, n - 1);
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(gameObject()).size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// ---- RectTransform

Vector2 RectTransform::rectSize() const {
    // Without a RectTransform directly above, sizeDelta alone is the size. With a parent width of
    // 200, anchors 0.25 to 0.75 and sizeDelta 10, the width is 200 * 0.5 + 10 = 110.
    Vector2 parentSize{0, 0};
    const GameObject* owner = gameObject();
    const GameObject* up = owner ? owner->parentObject() : nullptr;
    if (RectTransform* p = up ? up->rectTransform() : nullptr) parentSize = p->rectSize();
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta.x * pivot.x, ap.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta.x * (1 - pivot.x), ap.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
    // The opposite corner is read before sizeDelta changes, since it depends on it. With corners
    // at -40 and 60 and pivot 0.5, a new minimum of -20 gives size 80 and position 20, so the
    // maximum stays 60.
    Vector2 omax = offsetMax();
    sizeDelta = {omax.x - v.x, omax.y - v.y};
    setAnchoredPosition({v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y});
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 omin = offsetMin();
    sizeDelta = {v.x - omin.x, v.y - omin.y};
    setAnchoredPosition({omin.x + sizeDelta.x * pivot.x, omin.y + sizeDelta.y * pivot.y});
}

}  // namespace engine
