#pragma once
// What the UI draws: graphics with a colour, a material and a hit-test flag; images showing a
// sprite (by texture/atlas name and sprite name) with a fill; texts. Headless: nothing is drawn,
// every property can be read back.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;

// A sprite as the game names it: the texture (atlas) it lives in and its own name.
struct Sprite {
    std::string name;
    std::string texture;
    Vector2 size{0, 0};  // pixel size, used by SetNativeSize
    Sprite() = default;
    Sprite(std::string n, std::string tex = {}, Vector2 s = {0, 0})
        : name(std::move(n)), texture(std::move(tex)), size(s) {}
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.name == b.name && a.texture == b.texture; }
};

// Shaders known to the build, by name. "UI/Default" is always there; the game adds its own.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // The shader of that name, or none when the build has no such shader.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(const std::string& name);
    static void Unregister(const std::string& name);

private:
    std::string name_;
};

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    std::string shaderName() const { return shader_ ? shader_->name() : std::string(); }
    int GetInt(const std::string& p) const;
    void SetInt(const std::string& p, int v) { ints_[p] = v; }
    float GetFloat(const std::string& p) const;
    void SetFloat(const std::string& p, float v) { floats_[p] = v; }
    struct Vector4 {
        float x = 0, y = 0, z = 0, w = 0;
    };
    Vector4 GetVector(const std::string& p) const {
        auto it = vectors_.find(p);
        return it == vectors_.end() ? Vector4{} : it->second;
    }
    void SetVector(const std::string& p, Vector4 v) { vectors_[p] = v; }
    bool HasProperty(const std::string& p) const { return ints_.count(p) || floats_.count(p) || vectors_.count(p); }
    // The material every graphic without its own draws with.
    static const std::shared_ptr<Material>& DefaultUI();

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
};

class Graphic : public Component {
public:
    Graphic() { SetFrameHooks(false, false, false); }

    Color color = Color::White();
    bool raycastTarget = true;

    // The graphic's own material, or the default one when it has none.
    std::shared_ptr<Material> material() const { return material_ ? material_ : Material::DefaultUI(); }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    bool hasOwnMaterial() const { return static_cast<bool>(material_); }
    Canvas* canvas() const;

    // Stencil/mask state is recomputed (counted, so tests can see it was asked for).
    void RecalculateMasking() { ++maskingRecalculations_; }
    int maskingRecalculations() const { return maskingRecalculations_; }

private:
    std::shared_ptr<Material> material_;
    int maskingRecalculations_ = 0;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = Clamp01(v); }
    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    static Color32 From(Color c);
};

struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text() { color = Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1}; }

    std::string text;  // rich-text markup is kept as written
    std::string font = "Arial";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    // The text's triangle list: six vertices per visible character, then the mesh effects on the
    // object (active and enabled) modify it in component order.
    std::vector<UIVertex> GenerateMesh() const;
};

// A component that rewrites the vertices of the graphic on its object.
class BaseMeshEffect : public Component {
public:
    BaseMeshEffect() { SetFrameHooks(false, false, false); }
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

// Reusable vertex lists, so mesh effects do not allocate per rebuild.
template <class T>
class ListPool {
public:
    static std::vector<T> Get() {
        auto& p = Pool();
        if (p.empty()) return {};
        std::vector<T> v = std::move(p.back());
        p.pop_back();
        v.clear();
        return v;
    }
    static void Release(std::vector<T>&& v) {
        auto& p = Pool();
        if (p.size() < 16) p.push_back(std::move(v));
    }

private:
    static std::vector<std::vector<T>>& Pool() {
        static std::vector<std::vector<T>> pool;
        return pool;
    }
};

}  // namespace engine::ui
