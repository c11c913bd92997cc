#pragma once
// Draws the UI toolkit's canvases: screen-space canvases by their sorting order over the world,
// each element from its rect transform (the same placement the UI's hit tests use). Images are
// their sprite's generated colour tinted by the image's colour, with the sprite's name on small
// icons; fills cut the rectangle; grey materials and disabled buttons draw grey; the pressed
// button draws darker; texts are set in the font; scroll views cut their content to the viewport.
// World-space canvases (bubbles and bars over the mall) are drawn through the main camera.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Painter.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Canvas;
}

namespace engine::render {

class UiView {
public:
    // The material shader that marks the grey look (with "_IsGray" set to -1).
    void SetGreyShader(std::string name) { greyShader_ = std::move(name); }
    // The widget a finger holds down: drawn pressed.
    void SetPressed(GameObject* widget);

    void DrawScreenCanvases(Painter& p);
    void DrawWorldCanvases(Painter& p, const Camera* camera);

    // The generated colour of a sprite name (stable across runs).
    static Rgba SpriteColour(const std::string& sprite);
    // The text without rich-text tags (<color=...>, <b>, <size=...>).
    static std::string StripRichText(const std::string& text);

    int drawnElements() const { return drawn_; }

private:
    struct Frame;
    void DrawTree(Painter& p, GameObject* go, const Frame& parent, float alpha, bool root);
    void DrawWorldTree(Painter& p, const Camera& cam, GameObject* go, float alpha, float shrink, Vector2 anchor);
    void DrawElement(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit);

    // The opaque images drawn so far on the current canvas, to keep texts readable on them.
    std::vector<std::pair<PixelRect, Rgba>> backs_;
    // Every canvas, inactive ones included, found again only when the object tree changed.
    const std::vector<Handle<ui::Canvas>>& Canvases();
    std::vector<Handle<ui::Canvas>> canvases_;
    uint64_t canvasesVersion_ = ~uint64_t{0};
    std::string greyShader_;
    Handle<GameObject> pressed_;
    int drawn_ = 0;
};

}  // namespace engine::render
