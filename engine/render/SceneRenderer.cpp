/*
 * Puts one frame together on any Painter and offers a painter that draws into memory.
 * SceneRenderer finds the main camera, then draws from back to front, each step covering the one
 * before. OffscreenTarget ties an SDL surface, a software renderer on it and an SdlPainter
 * together; its reading methods flush the renderer first, because SDL may still hold back drawing
 * commands.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"

namespace engine::render {

// The list of cameras is rebuilt only when the hierarchy version moves, but enabled, active and
// tag are tested on every call. Handles whose camera is gone give null and are passed over.
Camera* SceneRenderer::MainCamera() {
    const uint64_t v = World::Get().HierarchyVersion();
    if (v != camerasVersion_) {
        cameras_.clear();
        for (Camera* c : World::Get().FindObjectsOfType<Camera>(true)) cameras_.emplace_back(c);
        camerasVersion_ = v;
    }
    for (const auto& h : cameras_)
        if (Camera* c = h.get(); c && c->enabled() && c->gameObject()->activeInHierarchy() &&
                                 !c->gameObject()->PendingDestroy() && c->gameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void SceneRenderer::Render(Painter& p) {
    p.Clear(background);
    // Without a main camera the picture is still valid: the background with the screen canvases on
    // it.
    if (const Camera* cam = MainCamera()) {
        world_.Draw(p, *cam, style_ ? *style_ : static_cast<IWorldStyle&>(colliders_), background);
        ui_.DrawWorldCanvases(p, cam);
    }
    ui_.DrawScreenCanvases(p);
}

struct OffscreenTarget::Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

OffscreenTarget::OffscreenTarget(int width, int height, float scale)
    : sdl_(std::make_unique<Sdl>()), scale_(scale > 0 ? scale : 1), height_(height) {
    // Rounded to whole pixels and at least 1: a width of 101 at scale 1.5 gives 151.5, so 152.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale_)));
    // A window's own format: SDL's fills blend fast on it (on RGBA it takes a slow path).
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sdl_->surface) sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
    // After a failure painter_ stays empty and ok() is false; painter() must not be called then. A
    // surface already made is freed by the destructor.
    if (!sdl_->renderer) {
        Log::Warning(std::string("offscreen renderer: ") + SDL_GetError());
        return;
    }
    if (scale_ != 1) SDL_RenderSetLogicalSize(sdl_->renderer, width, height);
    auto painter = std::make_unique<SdlPainter>(sdl_->renderer, width, height);
    // The scale really reached after rounding, 152 / 101 in the example above, not the one asked
    // for.
    painter->SetOutputScale(static_cast<float>(w) / static_cast<float>(width));
    painter->SetPixels(sdl_->surface);
    painter_ = std::move(painter);
}

// The order matters: the painter's textures belong to the renderer, and the renderer draws on the
// surface.
OffscreenTarget::~OffscreenTarget() {
    painter_.reset();
    if (sdl_->renderer) SDL_DestroyRenderer(sdl_->renderer);
    if (sdl_->surface) SDL_FreeSurface(sdl_->surface);
}

Painter& OffscreenTarget::painter() { return *painter_; }

std::vector<uint8_t> OffscreenTarget::Pixels() const {
    std::vector<uint8_t> out;
    if (!sdl_->renderer) return out;
    SDL_RenderFlush(sdl_->renderer);
    const SDL_Surface* s = sdl_->surface;
    out.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which is the order WritePng
    // takes.
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(), s->w * 4);
    return out;
}

Rgba OffscreenTarget::At(int x, int y) const {
    if (!sdl_->renderer) return {0, 0, 0, 0};
    SDL_RenderFlush(sdl_->renderer);
    const SDL_Surface* s = sdl_->surface;
    // The output pixel under the middle of the game's pixel.
    x = static_cast<int>((static_cast<float>(x) + 0.5f) * scale_);
    // Engine rows count from the bottom, surface rows from the top. With height 100 and scale 2, y
    // = 0 gives 99.5 * 2 = 199, the last of 200 rows.
    const int row = static_cast<int>((static_cast<float>(height_ - 1 - y) + 0.5f) * scale_);
    if (x < 0 || x >= s->w || row < 0 || row >= s->h) return {0, 0, 0, 0};
    uint32_t px = 0;
    // Rows are pitch bytes apart, which can be more than the width times 4.
    SDL_memcpy(&px, static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * static_cast<size_t>(s->pitch) +
                        static_cast<size_t>(x) * 4, 4);
    Rgba c;
    SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!sdl_->surface) return false;
    // With a surface but no renderer, Pixels is empty and WritePng refuses it for its size.
    return WritePng(path, sdl_->surface->w, sdl_->surface->h, Pixels());
}

}  // namespace engine::render
