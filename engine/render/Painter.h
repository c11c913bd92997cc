#pragma once
// What the views draw with. Coordinates are the engine's screen pixels (origin bottom-left, as
// Camera and the UI's hit tests use); the back end turns them into its own.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine::render {

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba From(Color c, float alpha = 1);
    Rgba Scaled(float k) const;  // darker (k < 1) or lighter, alpha kept
    Rgba Grey() const;           // the same brightness without colour
    Rgba Mix(Rgba o, float k) const;  // k of the way towards o, alpha kept
    float Luminance() const;     // relative luminance, 0 (black) to 1 (white)
    // The contrast ratio of two colours (1: none, 21: black on white).
    static float Contrast(Rgba a, Rgba b);
    // This colour as a text over `back`: kept when it reads well, else darkened or lightened
    // (its hue kept) until it does.
    Rgba ReadableOn(Rgba back) const;
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: the bottom-left corner
    bool Empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class Painter {
public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Rgba c) = 0;
    virtual void FillRect(const PixelRect& r, Rgba c) = 0;
    virtual void OutlineRect(const PixelRect& r, Rgba c) = 0;
    // A convex polygon, corners in order (either winding).
    virtual void FillConvex(const Vector2* corners, int count, Rgba c) = 0;
    virtual void Line(Vector2 a, Vector2 b, Rgba c) = 0;
    // UTF-8 text inside the rectangle, cut to it; `pixelSize` is the font's height.
    virtual void Text(const std::string& utf8, const PixelRect& r, int pixelSize, Rgba c, TextAlign align,
                      TextVAlign valign) = 0;
    // Drawing is cut to the rectangle until the matching PopClip; clips nest (intersect).
    virtual void PushClip(const PixelRect& r) = 0;
    virtual void PopClip() = 0;
    // A layer that stays the same while its key does (the floor plan under a still camera): a
    // painter that can keep it answers false when the picture of that key is kept, and puts it
    // on the target itself; true means: draw the layer now (kept when EndLayer comes). The layer
    // covers the whole target; what is drawn before it is lost.
    virtual bool BeginLayer(uint64_t key) {
        (void)key;
        return true;
    }
    virtual void EndLayer() {}
};

}  // namespace engine::render
