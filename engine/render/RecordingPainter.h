#pragma once
// A painter that only keeps what it was asked to draw, with a fingerprint of it: the window
// draws a picture into it first and hands it on to the screen only when it differs from the
// one shown (an unchanged picture costs neither the drawing nor the display server's copy).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine::render {

class RecordingPainter : public Painter {
public:
    RecordingPainter(int width, int height) : width_(width), height_(height) {}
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

    // Draws what was recorded since the last Clear onto another painter.
    void Replay(Painter& to) const;
    // The fingerprint of what was recorded since the last Clear.
    uint64_t fingerprint() const { return hash_; }
    size_t operations() const { return ops_.size(); }

private:
    enum class Kind : uint8_t { Clear, Fill, Outline, Convex, Line, Text, Push, Pop, Begin, End };
    struct Op {
        Kind kind;
        Rgba c;
        PixelRect r;
        uint8_t align = 0, valign = 0;
        int size = 0;     // text size, corner count
        size_t at = 0;    // first corner in points_, text in texts_
        uint64_t key = 0;
    };
    void Add(const Op& op, const void* extra = nullptr, size_t extraBytes = 0);
    int width_, height_;
    std::vector<Op> ops_;
    std::vector<Vector2> points_;
    std::vector<std::string> texts_;
    size_t textsUsed_ = 0;
    uint64_t hash_ = 0;
};

}  // namespace engine::render
