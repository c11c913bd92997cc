#pragma once
// How the window draws the mall, top down, from the scene's own layout: each floor as a slab in
// its walls (the rooms of one height, with room around them), the walking routes as corridors,
// the roads and the car park (with its spaces) outside, the escalators along their tracks; each
// shop as its outline coloured by its state (open, build site waiting to be unlocked, closed)
// with its display name and level, the toilets, food court and vending machine with their names
// and drawn icons, the door and the car park's sign; customers, staff and thieves as small
// figures coloured by kind and turned to their walking direction, cars as coloured blocks,
// effects as short flashes. Labels are the player's texts, never object names. Only reads the
// scene (and the tables' names, which it caches).
#ifdef IDLEMALL_WINDOW
#include <map>
#include <string>
#include <utility>

#include "engine/render/UiView.h"
#include "engine/render/WorldView.h"

class RoomBase;

class MallWorldStyle : public engine::render::IWorldStyle {
public:
    bool MayMark(engine::GameObject& go, bool& skipChildren) override;
    bool Mark(engine::GameObject& go, engine::render::WorldMark& mark) override;
    void Plan(std::vector<engine::render::PlanShape>& out) override;
    // The material shader of the grey look.
    static std::string GreyShader();
    // The ground the plan covers (world x and z) and its lowest floor's height, once a plan
    // was drawn; false before.
    bool Bounds(engine::Vector2& min, engine::Vector2& max, float& groundY) const;

private:
    // A room's label (display name, and level for shops), kept while its level stays.
    const std::string& Label(RoomBase& room);
    std::map<const RoomBase*, std::pair<int, std::string>> labels_;
    bool bounded_ = false;
    engine::Vector2 min_, max_;
    float groundY_ = 0;
};
// Which of the game's panels are windows: a view over the mall (a shop, the store) is one, a
// dialog is one that dims what is below it; the HUD and the tutorial's overlay are drawn as laid
// out.
class MallPanelLook : public engine::render::IUiLook {
public:
    engine::render::PanelKind Kind(const engine::GameObject& go) override;
};
#endif
