#pragma once
// Draws the scene through a camera: each active object the style marks becomes a flat area (its
// box collider's outline, seen from the camera whatever its rotation), a small figure, a dot or a
// line; the marks are drawn far to near within their layer. The style is the caller's: the engine
// knows how to draw, the game's side knows what its objects are.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Painter.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::render {

struct WorldMark {
    enum class Shape { None, Area, Figure, Dot, Line };
    // A simple drawn picture over the mark's centre.
    enum class Icon { None, Toilet, Food, Vending, Escalator, Parking, Door };
    // How a figure is drawn: a round head, a capped head (staff), a masked one (thief).
    enum class Figure { Customer, Staff, Thief };
    Shape shape = Shape::None;
    Rgba fill{200, 200, 200, 255};
    Rgba outline{0, 0, 0, 0};  // alpha 0: none
    float outlineWidth = 1;    // screen pixels
    float size = 1;            // figure height / dot diameter, in world units
    Vector3 facing;            // a figure's facing (world direction); zero: none
    Vector3 to;                // a line's far end (world point)
    Vector3 boxSize;           // an area's size when the object has no box collider
    std::string label;         // drawn at the mark's centre (lines split at '\n')
    Icon icon = Icon::None;    // a dot with an icon draws the icon alone
    float iconSize = 3;        // world units
    Figure figure = Figure::Customer;
    int layer = 0;             // lower layers first
    bool skipChildren = false; // the mark stands for its whole subtree
};

// A part of the floor plan that is no object of its own: a floor or a wall (a polygon in world
// points) or a corridor (a path of world points, drawn `width` world units wide).
struct PlanShape {
    enum class Kind { Polygon, Path };
    Kind kind = Kind::Polygon;
    std::vector<Vector3> points;
    Rgba fill{200, 200, 200, 255};
    Rgba outline{0, 0, 0, 0};  // alpha 0: none
    float width = 1;           // a path's width, a polygon's outline (world units)
};

class IWorldStyle {
public:
    virtual ~IWorldStyle() = default;
    // Called for every active object, parents first. False: nothing drawn for the object itself.
    virtual bool Mark(GameObject& go, WorldMark& mark) = 0;
    // Whether the object may ever be marked (asked again whenever the object tree changed, for
    // inactive objects too), and whether its children are never drawn. Only the objects that may
    // are asked to Mark each frame.
    virtual bool MayMark(GameObject& go, bool& skipChildren) {
        skipChildren = false;
        (void)go;
        return true;
    }
    // The plan under the marks, asked again whenever the object tree changed.
    virtual void Plan(std::vector<PlanShape>& out) { (void)out; }
};

// Box colliders as grey outlines, sphere colliders as dots: what any scene shows without a style.
class ColliderStyle : public IWorldStyle {
public:
    bool Mark(GameObject& go, WorldMark& mark) override;
};

class WorldView {
public:
    // The plan on the ground colour (kept as a layer while the plan and the camera stay), then
    // the marks.
    void Draw(Painter& p, const Camera& camera, IWorldStyle& style, Rgba ground);
    int drawnMarks() const { return drawn_; }

private:
    struct Item {
        WorldMark mark;
        GameObject* go;
        float depth;
    };
    void Collect(GameObject& go, IWorldStyle& style);
    void DrawItem(Painter& p, const Camera& camera, const Item& it);
    void DrawPlan(Painter& p, const Camera& camera);
    std::vector<Item> items_;
    std::vector<Handle<GameObject>> candidates_;  // what may be marked, in tree order
    std::vector<PlanShape> plan_;
    uint64_t planVersion_ = ~uint64_t{0};
    uint64_t planHash_ = 0;
    IWorldStyle* planStyle_ = nullptr;
    int drawn_ = 0;
};

}  // namespace engine::render
