#pragma once
// One picture of the running game: the world through the main camera, the world-space canvases
// over it, then the screen-space canvases. Reads the scene only: drawing never changes what the
// game does next.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

#include "engine/render/Painter.h"
#include "engine/render/UiView.h"
#include "engine/render/WorldView.h"

namespace engine {
class Camera;
}

namespace engine::render {

class SceneRenderer {
public:
    // The style the world is drawn in (not owned); none: colliders as outlines.
    void SetStyle(IWorldStyle* style) { style_ = style; }
    UiView& ui() { return ui_; }
    WorldView& world() { return world_; }
    Rgba background{228, 224, 214, 255};

    void Render(Painter& p);
    // The main camera as Camera::main() finds it, looked for again only when the tree changed.
    Camera* MainCamera();

private:
    std::vector<Handle<Camera>> cameras_;
    uint64_t camerasVersion_ = ~uint64_t{0};
    IWorldStyle* style_ = nullptr;
    ColliderStyle colliders_;
    WorldView world_;
    UiView ui_;
};

// A software renderer drawing into memory: benchmarks, tests and screenshots without a window.
// Drawn in the game's screen pixels (width x height) into a picture `scale` times that size, as
// a window of that scale draws.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, float scale = 1);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    bool ok() const { return painter_ != nullptr; }
    Painter& painter();
    // The picture as RGBA rows, top row first.
    std::vector<uint8_t> Pixels() const;
    // The pixel at an engine screen position (origin bottom-left), in the game's pixels.
    Rgba At(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<Painter> painter_;
    float scale_ = 1;
    int height_ = 0;
};

}  // namespace engine::render
