#pragma once
// The painter over an SDL_Renderer (the window's, or a software one drawing into a surface), with
// texts set by SDL_ttf in a CJK-capable font. Rendered texts are kept as textures between
// frames: a mall's panels show the same strings frame after frame.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::render {

class SdlPainter : public Painter {
public:
    // Draws through `renderer` (not owned) onto a target of width x height logical pixels.
    SdlPainter(SDL_Renderer* renderer, int width, int height);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(Rgba c) override;
    void FillRect(const PixelRect& r, Rgba c) override;
    void OutlineRect(const PixelRect& r, Rgba c) override;
    void FillConvex(const Vector2* corners, int count, Rgba c) override;
    void Line(Vector2 a, Vector2 b, Rgba c) override;
    void Text(const std::string& utf8, const PixelRect& r, int pixelSize, Rgba c, TextAlign align,
              TextVAlign valign) override;
    void PushClip(const PixelRect& r) override;
    void PopClip() override;
    bool BeginLayer(uint64_t key) override;
    void EndLayer() override;

    // The pixels the renderer draws into, where they are in memory (a software renderer's
    // surface, or the window's surface it draws into): dimming is done on them directly.
    void SetPixels(SDL_Surface* surface) { surface_ = surface; }
    void SetPixelsOfWindow(SDL_Window* window) { window_ = window; }
    // Output pixels per logical pixel (the window's scale): texts are set at the output's size.
    void SetOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1; }
    // Whether a font was found (texts are left out without one).
    bool HasFont() const { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }
    // The first readable font of IDLEMALL_FONT (environment) and the built-in list of Debian fonts.
    static std::string FindFont();

    // The font size at which no word of the text is cut across lines in a box of w x h (and
    // the lines about fit its height), at most `pixelSize`.
    int FitSize(const std::string& utf8, int pixelSize, float w, float h);
    // A line's width in pixels at a size (0 without a font).
    int TextWidth(const std::string& utf8, int pixelSize);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUse = 0;
    };
    _TTF_Font* Font(int pixelSize);
    const Cached* TextTexture(const std::string& utf8, int pixelSize, Rgba c, int wrapWidth, TextAlign align);
    void ApplyClip();
    // A see-through black over r done on the pixels (by 'keep' / 255); false where they are not
    // at hand.
    bool DimPixels(const PixelRect& r, uint8_t keep);
    void Opaque(bool opaque);
    float FlipY(float y, float h) const { return static_cast<float>(height_) - y - h; }

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    int width_, height_;
    std::string fontPath_;
    bool ttfStarted_ = false;
    std::map<int, _TTF_Font*> fonts_;
    using Key = std::tuple<std::string, int, uint32_t, int, int>;
    std::map<Key, Cached> texts_;
    std::map<std::tuple<std::string, int, int, int>, int> fits_;
    uint64_t frame_ = 0;
    std::vector<PixelRect> clips_;
    bool opaque_ = false;
    SDL_Texture* layer_ = nullptr;  // the kept layer, in output pixels
    uint64_t layerKey_ = 0;
    bool layerValid_ = false, inLayer_ = false;
    float outputScale_ = 1;
};

}  // namespace engine::render
