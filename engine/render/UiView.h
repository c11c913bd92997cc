#pragma once
// Draws the UI toolkit's canvases: screen-space canvases by their sorting order over the world,
// each element from its rect transform (the same placement the UI's hit tests use). Images are
// their sprite's generated colour tinted by the image's colour, small ones with a drawn picture
// mark; fills cut the rectangle (the layouts mark a bar by a fill amount below one, whatever
// the image's type); grey materials and disabled buttons draw grey with grey labels; a
// button is raised, the pressed one darker and sunk; texts are set in the font, a button's
// label centred, each colour made to read against what lies under it; scroll views cut their
// content to the viewport. The caller's IUiLook says which objects are windows: a window's
// background is drawn opaque in a frame (one without a background gets one behind its
// content), and a modal window dims what lies below it. World-space canvases (bubbles and bars
// over the mall) are drawn through the main camera.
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

// What kind of panel an object is, for the caller that knows its panels.
enum class PanelKind {
    None,    // not a panel's root
    Window,  // a panel over the game: opaque background in a frame
    Modal,   // the same, dimming everything below it
};

class IUiLook {
public:
    virtual ~IUiLook() = default;
    virtual PanelKind Kind(const GameObject& go) = 0;
};

class UiView {
public:
    // Which objects are windows (not owned; none: every panel drawn as laid out).
    void SetLook(IUiLook* look) { look_ = look; }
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
    static Frame ChildFrame(const Frame& parent, GameObject* go);
    void DrawTree(Painter& p, GameObject* go, const Frame& parent, float alpha, bool root, bool greyed);
    void DrawWorldTree(Painter& p, const Camera& cam, GameObject* go, float alpha, float shrink, Vector2 anchor);
    void DrawElement(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit, bool& greyed);
    void DrawText(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit, bool greyed);
    // A window's root: its dim, and its background (found among its children, or made).
    void PrepareWindow(Painter& p, GameObject* go, const Frame& fr, PanelKind kind, float alpha);
    PanelKind KindOf(GameObject* go);
    Rgba BackAt(float x, float y) const;

    // The opaque images drawn so far on the current canvas, to keep texts readable on them.
    std::vector<std::pair<PixelRect, Rgba>> backs_;
    // Every canvas, inactive ones included, found again only when the object tree changed.
    const std::vector<Handle<ui::Canvas>>& Canvases();
    std::vector<Handle<ui::Canvas>> canvases_;
    uint64_t canvasesVersion_ = ~uint64_t{0};
    std::string greyShader_;
    Handle<GameObject> pressed_;
    IUiLook* look_ = nullptr;
    std::vector<std::pair<GameObject*, PanelKind>> kinds_;  // the look's answers, per tree version
    uint64_t kindsVersion_ = ~uint64_t{0};
    std::vector<GameObject*> bodies_;  // backgrounds drawn opaque in a frame
    Rgba screenBack_{228, 224, 214, 255};
    int drawn_ = 0;
};

}  // namespace engine::render
