#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"

namespace engine::render {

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
    if (const Camera* cam = MainCamera()) {
        world_.Draw(p, *cam, style_ ? *style_ : static_cast<IWorldStyle&>(colliders_));
        ui_.DrawWorldCanvases(p, cam);
    }
    ui_.DrawScreenCanvases(p);
}

struct OffscreenTarget::Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

OffscreenTarget::OffscreenTarget(int width, int height) : sdl_(std::make_unique<Sdl>()) {
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sdl_->surface) sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
    if (!sdl_->renderer) {
        Log::Warning(std::string("offscreen renderer: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<SdlPainter>(sdl_->renderer, width, height);
}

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
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(out.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                   static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                   static_cast<size_t>(s->w) * 4);
    return out;
}

Rgba OffscreenTarget::At(int x, int y) const {
    if (!sdl_->renderer) return {0, 0, 0, 0};
    SDL_RenderFlush(sdl_->renderer);
    const SDL_Surface* s = sdl_->surface;
    const int row = s->h - 1 - y;
    if (x < 0 || x >= s->w || row < 0 || row >= s->h) return {0, 0, 0, 0};
    const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * static_cast<size_t>(s->pitch) +
                        static_cast<size_t>(x) * 4;
    return {px[0], px[1], px[2], px[3]};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!sdl_->surface) return false;
    return WritePng(path, sdl_->surface->w, sdl_->surface->h, Pixels());
}

}  // namespace engine::render
