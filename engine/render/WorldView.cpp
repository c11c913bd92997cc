/*
 * Paints one frame of the scene in two passes: a plan kept as a painter layer, then the marks over
 * it. Draw is the entry. When the object tree or the style changes, it asks the style for the plan
 * again and walks the scenes for the objects that may be marked; on other frames both lists are
 * reused. It then asks the style about each live candidate, sorts the resulting marks by layer and
 * depth, and projects and paints them one by one. The drawing helpers work in screen pixels with y
 * growing upwards, and the camera's pixels per unit turn world sizes into screen sizes.
 */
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
    // Both sweeps below need the points ordered by x, then y. The caller's array is reordered in
    // place.
    std::sort(pts, pts + n, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int k = 0;
    // The lower chain, left to right. The test <= 0 drops right turns as well as collinear and
    // repeated points, so only real corners stay.
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    // The upper chain, right to left. Starting t at k + 1 keeps this sweep from popping the
    // finished lower chain. It ends by pushing the first point again, so out needs room for n + 1
    // points.
    for (int i = n - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    // Leaves out the repeated first point. Points all on one line come back as just their two
    // ends, which a caller must not fill as a polygon.
    return k > 1 ? k - 1 : k;
}

// Screen pixels per world unit at a point (orthographic: the same everywhere).
float PixelsPerUnit(const Camera& cam, const Vector3& screen) {
    // orthographicSize is half the view's height in world units: 1080 pixels at size 5 give 1080 /
    // 10 = 108 pixels per unit.
    if (cam.orthographic) return cam.orthographicSize > 0 ? static_cast<float>(cam.pixelHeight()) / (2 * cam.orthographicSize) : 0;
    const float tanHalf = std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    // The view's height at depth z is 2 * tanHalf * z: at 60 degrees and depth 10 that is about
    // 11.5 units, so 1080 pixels give about 94 per unit. A point at or behind the camera gives 0,
    // which keeps the division valid.
    return screen.z > 1e-3f ? static_cast<float>(cam.pixelHeight()) / (2 * tanHalf * screen.z) : 0;
}

Vector2 Xy(const Vector3& v) { return {v.x, v.y}; }

void Disc(Painter& p, Vector2 c, float r, Rgba colour) {
    if (r < 10) {
        // Small: a cross of two rectangles reads as round and costs two fills, not ten triangles.
        p.FillRect({c.x - r, c.y - r * 0.7f, 2 * r, 1.4f * r}, colour);
        p.FillRect({c.x - r * 0.7f, c.y - r, 1.4f * r, 2 * r}, colour);
        return;
    }
    Vector2 pts[12];
    // Twelve points 30 degrees (0.5235988 radians) apart.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5235988f;
        pts[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    p.FillConvex(pts, 12, colour);
}

void ThickLine(Painter& p, Vector2 a, Vector2 b, float width, Rgba c) {
    Vector2 d{b.x - a.x, b.y - a.y};
    const float len = d.Magnitude();
    // A segment with no length has no direction, and the division below would fail.
    if (len < 1e-3f) return;
    // The segment's normal, half the width long. From (0,0) to (10,0) with width 4 it is (0,2), so
    // the quad runs from y = 2 to y = -2.
    const Vector2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
    const Vector2 q[4] = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
    p.FillConvex(q, 4, c);
}

// A small person: a disc for the head over a rounded body.
void Person(Painter& p, Vector2 feet, float h, Rgba c) {
    const float w = h * 0.42f;
    // The body ends at 0.55 h, just where the head begins: its centre at 0.75 h less its radius of
    // 0.2 h.
    p.FillRect({feet.x - w * 0.5f, feet.y, w, h * 0.55f}, c);
    Disc(p, {feet.x, feet.y + h * 0.75f}, h * 0.2f, c);
}

// Draws the picture centred on c in a square of side s, h being half of it. Below 6 pixels nothing
// is drawn.
void DrawIcon(Painter& p, WorldMark::Icon icon, Vector2 c, float s) {
    if (s < 6) return;
    const float h = s * 0.5f;
    const Rgba white{255, 255, 255, 255};
    switch (icon) {
    case WorldMark::Icon::Toilet:
        p.FillRect({c.x - h, c.y - h, s, s}, {50, 110, 190, 255});
        Person(p, {c.x - s * 0.2f, c.y - h * 0.75f}, s * 0.75f, white);
        Person(p, {c.x + s * 0.2f, c.y - h * 0.75f}, s * 0.75f, {255, 190, 210, 255});
        break;
    case WorldMark::Icon::Food:
        Disc(p, c, h, {230, 120, 40, 255});
        Disc(p, c, h * 0.6f, white);
        ThickLine(p, {c.x - h * 0.85f, c.y - h * 0.6f}, {c.x - h * 0.85f, c.y + h * 0.6f}, s * 0.07f, white);
        ThickLine(p, {c.x + h * 0.85f, c.y - h * 0.6f}, {c.x + h * 0.85f, c.y + h * 0.6f}, s * 0.07f, white);
        break;
    case WorldMark::Icon::Vending:
        p.FillRect({c.x - h * 0.6f, c.y - h, s * 0.6f, s}, {200, 40, 50, 255});
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.FillRect({c.x - h * 0.45f + static_cast<float>(col) * s * 0.22f, c.y + h * 0.5f - static_cast<float>(row) * s * 0.22f,
                            s * 0.15f, s * 0.13f},
                           white);
        p.FillRect({c.x - h * 0.4f, c.y - h * 0.8f, s * 0.4f, s * 0.08f}, {40, 20, 20, 255});
        break;
    case WorldMark::Icon::Escalator: {
        p.FillRect({c.x - h, c.y - h, s, s}, {90, 100, 120, 255});
        // Two steps, each 0.35 s up and 0.4 s right, climb from (-0.4 s, -0.35 s) to (0.4 s, 0.35
        // s) around the centre.
        Vector2 prev{c.x - h * 0.8f, c.y - h * 0.7f};
        for (int i = 0; i < 4; ++i) {
            const Vector2 up{prev.x, prev.y + s * 0.35f}, right{prev.x + s * 0.4f, prev.y + s * 0.35f};
            ThickLine(p, prev, up, s * 0.08f, white);
            ThickLine(p, up, right, s * 0.08f, white);
            prev = right;
            if (i == 1) break;
        }
        break;
    }
    case WorldMark::Icon::Parking:
        p.FillRect({c.x - h, c.y - h, s, s}, {30, 80, 190, 255});
        p.Text("P", {c.x - h, c.y - h, s, s}, static_cast<int>(s * 0.8f), white, TextAlign::Center, TextVAlign::Middle);
        break;
    case WorldMark::Icon::Door: {
        // An arrow pointing up. The shaft starts at -0.5 s and is 0.6 s high, so it ends at 0.1 s,
        // which is the 0.2 h where the head's base lies.
        const Vector2 tri[3] = {{c.x - h, c.y + h * 0.2f}, {c.x + h, c.y + h * 0.2f}, {c.x, c.y + h}};
        p.FillRect({c.x - h * 0.35f, c.y - h, s * 0.35f, s * 0.6f}, {40, 160, 80, 255});
        p.FillConvex(tri, 3, {40, 160, 80, 255});
        break;
    }
    case WorldMark::Icon::None:
        break;
    }
}

}  // namespace

// A box wins over a sphere when an object has both.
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

// Adds an object before its children, the order Draw relies on to meet a skipping parent first.
// The object itself can be a candidate even when its children are skipped.
void WorldView::Collect(GameObject& go, IWorldStyle& style) {
    bool skip = false;
    if (style.MayMark(go, skip)) candidates_.emplace_back(&go);
    if (skip) return;
    for (auto& ch : go.children()) Collect(*ch, style);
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
        // The collider's size comes first, then the mark's own size, then a unit cube.
        const Vector3 sz = box ? box->size : (m.boxSize.Magnitude() > 0 ? m.boxSize : Vector3::One());
        Vector2 pts[8], hull[9];
        int n = 0;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the side on each axis: i = 5 (binary 101) is +x, -y, +z.
            const Vector3 corner{c.x + ((i & 1) ? 0.5f : -0.5f) * sz.x, c.y + ((i & 2) ? 0.5f : -0.5f) * sz.y,
                                 c.z + ((i & 4) ? 0.5f : -0.5f) * sz.z};
            const Vector3 s = cam.WorldToScreenPoint(t->TransformPoint(corner));
            // A corner behind a perspective camera has no usable projection, so the whole area is
            // dropped. An orthographic projection does not depend on depth.
            if (s.z <= 0 && !cam.orthographic) return;
            pts[n++] = {s.x, s.y};
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        }
        if (maxX < 0 || minX > w || maxY < 0 || minY > h) return;
        const int k = Hull(pts, n, hull);
        // A box seen exactly edge-on leaves fewer than three hull points; it gets no fill but
        // keeps its outline.
        if (k >= 3) p.FillConvex(hull, k, m.fill);
        if (m.outline.a)
            for (int i = 0; i < k; ++i) {
                if (m.outlineWidth > 1.5f) ThickLine(p, hull[i], hull[(i + 1) % k], m.outlineWidth, m.outline);
                else p.Line(hull[i], hull[(i + 1) % k], m.outline);
            }
        const float ppu = PixelsPerUnit(cam, centre);
        const Vector2 mid{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
        float labelTop = maxY;
        if (m.icon != WorldMark::Icon::None) {
            // The icon shrinks to stay within 60% of the area's width and half of its height,
            // however large iconSize is.
            const float s = std::min({m.iconSize * ppu, (maxX - minX) * 0.6f, (maxY - minY) * 0.5f});
            const bool labelled = !m.label.empty();
            // With a label the icon moves up to make room. For s = 40 its centre is 18 pixels
            // above the middle, its lower edge 2 below it, and the label starts 4 below.
            DrawIcon(p, m.icon, {mid.x, labelled ? mid.y + s * 0.45f : mid.y}, s);
            labelTop = labelled ? mid.y - s * 0.1f : maxY;
        }
        if (!m.label.empty()) {
            const float bw = maxX - minX - 6;
            // Text follows the zoom only between 11 and 26 pixels: 20 pixels per unit give 22,
            // while 5 give 11 and 40 give 26.
            const int size = static_cast<int>(std::clamp(ppu * 1.1f, 11.0f, 26.0f));
            p.Text(m.label, {minX + 3, minY + 2, bw, labelTop - minY - 4}, size, {25, 25, 30, 255}, TextAlign::Center,
                   m.icon == WorldMark::Icon::None ? TextVAlign::Middle : TextVAlign::Top);
        }
        break;
    }
    case WorldMark::Shape::Figure: {
        const float ppu = PixelsPerUnit(cam, centre);
        // The 6 pixel minimum keeps figures visible when zoomed far out, and also when the scale
        // comes back as 0.
        const float fh = std::max(6.0f, m.size * ppu), fw = fh * 0.55f;
        if (centre.x + fw < 0 || centre.x - fw > w || centre.y + fh < 0 || centre.y - fh > h) return;
        // A body and a head, the head turned a little towards the facing; staff wear a cap,
        // a thief a mask.
        const Rgba body = m.fill, skin{250, 214, 178, 255};
        p.FillRect({centre.x - fw * 0.5f, centre.y - fh * 0.5f, fw, fh * 0.62f}, body);
        Vector2 head{centre.x, centre.y + fh * 0.3f};
        if (m.facing.Magnitude() > 1e-4f) {
            // Projects a point half a figure's height ahead and uses only its direction on screen,
            // so the head's shift is a quarter of the figure's width at any zoom.
            const Vector3 ahead = cam.WorldToScreenPoint(t->position() + m.facing.Normalized() * m.size * 0.5f);
            Vector2 d{ahead.x - centre.x, ahead.y - centre.y};
            const float len = d.Magnitude();
            // Someone facing straight along the view projects onto the same pixel; the head then
            // stays centred.
            if (len > 1e-3f) {
                d = d * (1.0f / len);
                head = head + d * (fw * 0.25f);
            }
        }
        const float hr = fw * 0.42f;
        Disc(p, head, hr, skin);
        if (m.figure == WorldMark::Figure::Staff) {
            p.FillRect({head.x - hr, head.y + hr * 0.2f, hr * 2, hr * 0.8f}, body.Scaled(0.6f));
            p.FillRect({centre.x - fw * 0.5f, centre.y - fh * 0.2f, fw, fh * 0.12f}, {255, 255, 255, 255});
        } else if (m.figure == WorldMark::Figure::Thief) {
            p.FillRect({head.x - hr, head.y - hr * 0.1f, hr * 2, hr * 0.5f}, {20, 20, 20, 255});
        } else {
            p.FillRect({head.x - hr, head.y + hr * 0.45f, hr * 2, hr * 0.5f}, body.Scaled(0.55f));  // hair
        }
        if (m.outline.a) p.OutlineRect({centre.x - fw * 0.5f, centre.y - fh * 0.5f, fw, fh * 0.62f}, m.outline);
        if (!m.label.empty())
            p.Text(m.label, {centre.x - 60, centre.y + fh * 0.5f, 120, 18}, 12, {20, 20, 20, 230}, TextAlign::Center,
                   TextVAlign::Bottom);
        break;
    }
    case WorldMark::Shape::Dot: {
        // The icon replaces the dot, so fill, outline and size are not used here.
        if (m.icon != WorldMark::Icon::None) {
            const float s = std::max(10.0f, m.iconSize * PixelsPerUnit(cam, centre));
            if (centre.x + s < 0 || centre.x - s > w || centre.y + s < 0 || centre.y - s > h) return;
            DrawIcon(p, m.icon, {centre.x, centre.y}, s);
            break;
        }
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
    // Reached only by marks that were painted or passed on to the painter; those culled above
    // return early and are not counted.
    ++drawn_;
}

void WorldView::DrawPlan(Painter& p, const Camera& cam) {
    // One scale serves the whole plan, taken 10 units in front of the camera. The distance matters
    // only for a perspective camera.
    const float ppu = PixelsPerUnit(cam, cam.WorldToScreenPoint(cam.transform()->position() + cam.transform()->forward() * 10));
    std::vector<Vector2> pts;
    for (const PlanShape& s : plan_) {
        pts.clear();
        for (const Vector3& w : s.points) pts.push_back(Xy(cam.WorldToScreenPoint(w)));
        if (pts.size() < 2) continue;
        const float width = std::max(1.0f, s.width * ppu);
        if (s.kind == PlanShape::Kind::Polygon) {
            // Only outlines of 3 to 16 points are filled, and they must be convex. Others can
            // still get their border.
            if (pts.size() >= 3 && pts.size() <= 16) p.FillConvex(pts.data(), static_cast<int>(pts.size()), s.fill);
            if (s.outline.a)
                for (size_t i = 0; i < pts.size(); ++i) {
                    const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
                    ThickLine(p, a, b, width, s.outline);
                    // Two thick edges leave a notch where they meet; a square on the corner covers
                    // it.
                    p.FillRect({a.x - width * 0.5f, a.y - width * 0.5f, width, width}, s.outline);
                }
        } else {
            for (size_t i = 0; i + 1 < pts.size(); ++i) ThickLine(p, pts[i], pts[i + 1], width, s.fill);
            // Discs round the path's ends and close the gaps at its bends.
            for (const Vector2& a : pts) Disc(p, a, width * 0.5f, s.fill);
        }
    }
}

namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    // Each byte is mixed in by xor and then a multiplication, so the order of the values matters
    // as well as their content.
    void Add(const void* data, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    }
    // Hashes the value's raw bytes, so it fits plain values only; a string or vector would
    // contribute its pointers instead of its content.
    template <class T>
    void Add(const T& v) { Add(&v, sizeof v); }
};
}  // namespace

void WorldView::Draw(Painter& p, const Camera& camera, IWorldStyle& style, Rgba ground) {
    items_.clear();
    drawn_ = 0;
    // planStyle_ starts as null, so the first call always builds the plan and the candidates.
    if (const uint64_t v = World::Get().HierarchyVersion(); v != planVersion_ || &style != planStyle_) {
        plan_.clear();
        style.Plan(plan_);
        planVersion_ = v;
        planStyle_ = &style;
        Fnv f;
        for (const PlanShape& s : plan_) {
            f.Add(s.kind), f.Add(s.fill), f.Add(s.outline), f.Add(s.width);
            for (const Vector3& q : s.points) f.Add(q);
        }
        // The layer's key uses the plan's content, not the tree's version: a tree change that
        // yields the same plan keeps the painted layer.
        planHash_ = f.h;
        candidates_.clear();
        for (Scene* sc : World::Get().LoadedScenes())
            for (auto& root : sc->roots()) Collect(*root, style);
    }
    // The plan is kept while it and the camera's view stay.
    Fnv key;
    // Whatever affects the layer's pixels must go into this key, or a stale layer would stay on
    // screen.
    key.Add(planHash_), key.Add(ground);
    const Transform* ct = camera.transform();
    key.Add(ct->position()), key.Add(ct->rotation()), key.Add(camera.orthographic), key.Add(camera.orthographicSize);
    key.Add(camera.fieldOfView), key.Add(p.width()), key.Add(p.height());
    if (p.BeginLayer(key.h)) {
        p.FillRect({0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())}, ground);
        DrawPlan(p, camera);
        p.EndLayer();
    }
    std::vector<const Transform*> skipping;  // marks standing for their subtree (in tree order)
    for (const Handle<GameObject>& h : candidates_) {
        GameObject* go = h.get();
        // Candidates are kept between tree changes and may include inactive objects, so life and
        // activity are checked every frame.
        if (!go || !go->activeInHierarchy() || go->PendingDestroy()) continue;
        if (!skipping.empty()) {
            bool below = false;
            // Starts at the parent, so a skipping object does not hide itself.
            for (const Transform* t = go->transform()->parent(); t && !below; t = t->parent())
                below = std::find(skipping.begin(), skipping.end(), t) != skipping.end();
            if (below) continue;
        }
        WorldMark mark;
        const bool marked = style.Mark(*go, mark);
        // Honoured even when Mark returns false, which lets a style hide a whole subtree without
        // drawing anything for it.
        if (mark.skipChildren) skipping.push_back(go->transform());
        if (marked && mark.shape != WorldMark::Shape::None)
            items_.push_back({mark, go, camera.WorldToScreenPoint(go->transform()->position()).z});
    }
    // Depths 5 and 9 in layer 0 and 20 in layer 1 are drawn as 9, 5, 20. The stable sort keeps
    // tree order for equal depths, so overlapping marks do not swap between frames.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.mark.layer != b.mark.layer) return a.mark.layer < b.mark.layer;
        return a.depth > b.depth;
    });
    for (const Item& it : items_) DrawItem(p, camera, it);
}

}  // namespace engine::render
