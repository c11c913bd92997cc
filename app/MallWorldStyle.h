#pragma once
// How the window draws the mall's objects: rooms as floor areas coloured by their state (open,
// build site waiting to be unlocked, closed), the wall places by which of their stages is shown,
// customers, staff and thieves as small figures coloured by kind and turned to their walking
// direction, cars as blocks, tappable objects as labelled areas, effects as short flashes and
// the routes' nodes faintly. Only reads the scene.
#ifdef IDLEMALL_WINDOW
#include <string>

#include "engine/render/WorldView.h"

class MallWorldStyle : public engine::render::IWorldStyle {
public:
    bool Mark(engine::GameObject& go, engine::render::WorldMark& mark) override;
    // The material shader of the grey look.
    static std::string GreyShader();
};
#endif
