#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace engine::render {

namespace {

// The convex hull of the points (monotone chain), in order; returns its size.
int Hull(Vector2* pts, int n, Vector2* out) {
    std::sort(pts, pts + n, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    for (int i = n - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    return k > 1 ? k - 1 : k;
}

// Screen pixels per world unit at a point (orthographic: the same everywhere).
float PixelsPerUnit(const Camera& cam, const Vector3& screen) {
    if (cam.orthographic) return cam.orthographicSize > 0 ? static_cast<float>(cam.pixelHeight()) / (2 * cam.orthographicSize) : 0;
    const float tanHalf = std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return screen.z > 1e-3f ? static_cast<float>(cam.pixelHeight()) / (2 * tanHalf * screen.z) : 0;
}

}  // namespace

bool ColliderStyle::Mark(GameObject& go, WorldMark& mark) {
    if (go.GetComponent<BoxCollider>()) {
        mark.shape = WorldMark::Shape::Area;
        mark.fill = {170, 170, 170, 60};
        mark.outline = {90, 90, 90, 200};
        return true;
    }
    if (auto* s = go.GetComponent<SphereCollider>()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.size = s->radius * 2;
        return true;
    }
    return false;
}

void WorldView::Collect(GameObject& go, const Camera& camera, IWorldStyle& style) {
    if (!go.activeInHierarchy()) return;
    WorldMark mark;
    if (style.Mark(go, mark) && mark.shape != WorldMark::Shape::None) {
        const Vector3 s = camera.WorldToScreenPoint(go.transform()->position());
        items_.push_back({mark, &go, s.z});
    }
    if (mark.skipChildren) return;
    for (auto& ch : go.children()) Collect(*ch, camera, style);
}

void WorldView::DrawItem(Painter& p, const Camera& cam, const Item& it) {
    const WorldMark& m = it.mark;
    Transform* t = it.go->transform();
    const Vector3 centre = cam.WorldToScreenPoint(t->position());
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    switch (m.shape) {
    case WorldMark::Shape::Area: {
        const auto* box = it.go->GetComponent<BoxCollider>();
        const Vector3 c = box ? box->center : Vector3{};
        const Vector3 sz = box ? box->size : (m.boxSize.Magnitude() > 0 ? m.boxSize : Vector3::One());
        Vector2 pts[8], hull[9];
        int n = 0;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{c.x + ((i & 1) ? 0.5f : -0.5f) * sz.x, c.y + ((i & 2) ? 0.5f : -0.5f) * sz.y,
                                 c.z + ((i & 4) ? 0.5f : -0.5f) * sz.z};
            const Vector3 s = cam.WorldToScreenPoint(t->TransformPoint(corner));
            if (s.z <= 0 && !cam.orthographic) return;
            pts[n++] = {s.x, s.y};
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        }
        if (maxX < 0 || minX > w || maxY < 0 || minY > h) return;
        const int k = Hull(pts, n, hull);
        if (k >= 3) p.FillConvex(hull, k, m.fill);
        if (m.outline.a)
            for (int i = 0; i < k; ++i) p.Line(hull[i], hull[(i + 1) % k], m.outline);
        if (!m.label.empty())
            p.Text(m.label, {minX, minY, maxX - minX, maxY - minY}, 14, {30, 30, 30, 230}, TextAlign::Center,
                   TextVAlign::Middle);
        break;
    }
    case WorldMark::Shape::Figure: {
        const float ppu = PixelsPerUnit(cam, centre);
        const float fh = std::max(6.0f, m.size * ppu), fw = fh * 0.55f;
        if (centre.x + fw < 0 || centre.x - fw > w || centre.y + fh < 0 || centre.y - fh > h) return;
        // A body and a head, the head turned a little towards the facing.
        p.FillRect({centre.x - fw * 0.5f, centre.y - fh * 0.5f, fw, fh * 0.62f}, m.fill);
        Vector2 head{centre.x, centre.y + fh * 0.3f};
        if (m.facing.Magnitude() > 1e-4f) {
            const Vector3 ahead = cam.WorldToScreenPoint(t->position() + m.facing.Normalized() * m.size * 0.5f);
            Vector2 d{ahead.x - centre.x, ahead.y - centre.y};
            const float len = d.Magnitude();
            if (len > 1e-3f) {
                d = d * (1.0f / len);
                head = head + d * (fw * 0.25f);
                p.Line({centre.x, centre.y}, {centre.x + d.x * fh * 0.6f, centre.y + d.y * fh * 0.6f}, m.fill.Scaled(0.5f));
            }
        }
        const float hs = fw * 0.8f;
        p.FillRect({head.x - hs * 0.5f, head.y - hs * 0.5f, hs, hs}, m.fill.Scaled(1.25f));
        if (m.outline.a) p.OutlineRect({centre.x - fw * 0.5f, centre.y - fh * 0.5f, fw, fh * 0.62f}, m.outline);
        if (!m.label.empty())
            p.Text(m.label, {centre.x - 60, centre.y + fh * 0.5f, 120, 18}, 12, {20, 20, 20, 230}, TextAlign::Center,
                   TextVAlign::Bottom);
        break;
    }
    case WorldMark::Shape::Dot: {
        const float d = std::max(3.0f, m.size * PixelsPerUnit(cam, centre));
        if (centre.x + d < 0 || centre.x - d > w || centre.y + d < 0 || centre.y - d > h) return;
        p.FillRect({centre.x - d * 0.5f, centre.y - d * 0.5f, d, d}, m.fill);
        if (m.outline.a) p.OutlineRect({centre.x - d * 0.5f, centre.y - d * 0.5f, d, d}, m.outline);
        break;
    }
    case WorldMark::Shape::Line: {
        const Vector3 b = cam.WorldToScreenPoint(m.to);
        p.Line({centre.x, centre.y}, {b.x, b.y}, m.fill);
        break;
    }
    case WorldMark::Shape::None:
        return;
    }
    ++drawn_;
}

void WorldView::Draw(Painter& p, const Camera& camera, IWorldStyle& style) {
    items_.clear();
    drawn_ = 0;
    for (Scene* s : World::Get().LoadedScenes())
        for (auto& root : s->roots()) Collect(*root, camera, style);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.mark.layer != b.mark.layer) return a.mark.layer < b.mark.layer;
        return a.depth > b.depth;
    });
    for (const Item& it : items_) DrawItem(p, camera, it);
}

}  // namespace engine::render
