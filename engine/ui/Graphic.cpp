/*
 * Holds the shader registry, the material lookups and the geometry side of graphics. Shaders live
 * in a by-name table that materials share through pointers, and one default material serves the
 * graphics without their own. Text becomes a flat triangle list of square cells, which the mesh
 * effects on the same object then rewrite in turn.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
std::map<std::string, std::shared_ptr<Shader>>& Shaders() {
    // Built on first use with the default shader already in it, so DefaultUI finds its shader
    // whenever it is first called.
    static std::map<std::string, std::shared_ptr<Shader>> s{{"UI/Default", std::make_shared<Shader>("UI/Default")}};
    return s;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& s = Shaders();
    auto it = s.find(name);
    return it == s.end() ? nullptr : it->second;
}

void Shader::Register(const std::string& name) {
    auto& s = Shaders();
    // A name already present keeps its object, so materials holding it and later lookups still
    // share one shader.
    if (!s.count(name)) s[name] = std::make_shared<Shader>(name);
}

void Shader::Unregister(const std::string& name) {
    if (name != "UI/Default") Shaders().erase(name);
}

int Material::GetInt(const std::string& p) const {
    auto it = ints_.find(p);
    if (it != ints_.end()) return it->second;
    // Falls back to a float of the same name, cut toward zero (2.9 reads as 2); a property set as
    // neither reads as 0.
    auto f = floats_.find(p);
    return f != floats_.end() ? static_cast<int>(f->second) : 0;
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    if (it != floats_.end()) return it->second;
    auto i = ints_.find(p);
    return i != ints_.end() ? static_cast<float>(i->second) : 0.0f;
}

const std::shared_ptr<Material>& Material::DefaultUI() {
    static std::shared_ptr<Material> m = std::make_shared<Material>(Shader::Find("UI/Default"));
    return m;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = gameObject()->rectTransform()) {
        // With both anchors equal, sizeDelta is the full size and no longer an addition to the
        // parent's span.
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = sprite.size;
    }
}

Color32 Color32::From(Color c) {
    // Clamps before scaling so the byte cannot wrap, and rounds: 0.5 gives 127.5, stored as 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::vector<UIVertex> Text::GenerateMesh() const {
    std::vector<UIVertex> v = ListPool<UIVertex>::Get();
    Color32 c = Color32::From(color);
    float x = 0, s = static_cast<float>(fontSize);
    for (size_t i = 0; i < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 sequence gives its length, so a multi-byte character yields one
        // quad.
        size_t len = ch < 0x80 ? 1 : (ch >> 5) == 6 ? 2 : (ch >> 4) == 14 ? 3 : 4;
        i += len;
        if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r') {
            // Blanks advance half a cell and emit no vertices. At size 14, "a b" puts a at 0 to 14
            // and b at 21 to 35, 12 vertices in all.
            x += s * 0.5f;
            continue;
        }
        // Two triangles: top-left, top-right, bottom-right; bottom-right, bottom-left, top-left.
        Vector3 tl{x, s, 0}, tr{x + s, s, 0}, br{x + s, 0, 0}, bl{x, 0, 0};
        for (Vector3 p : {tl, tr, br, br, bl, tl}) v.push_back({p, c, {}});
        x += s;
    }
    if (gameObject())
        for (BaseMeshEffect* e : gameObject()->GetComponents<BaseMeshEffect>())
            if (e->isActiveAndEnabled()) e->ModifyMesh(v);
    return v;
}

}  // namespace engine::ui
