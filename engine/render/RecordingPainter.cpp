/*
 * Keeps drawing calls as a list of ops and folds each one into a running hash. The drawing methods
 * pass through Add, which does both; corners and strings go to side lists that the ops point into
 * by index. Clear starts a new picture, and Replay walks the list in order and makes the same
 * calls on another painter.
 */
#include "engine/render/RecordingPainter.h"

#include <cstring>

namespace engine::render {

namespace {
constexpr uint64_t kSeed = 1469598103934665603ull;

// The xor comes before the multiplication, so the order of the bytes matters: the same ops in
// another order give another hash.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    return h;
}
}  // namespace

// Mixing field by field leaves out the padding bytes of Op, whose values are not fixed. extra
// holds what the op only points at: the corners or the text's bytes.
void RecordingPainter::Add(const Op& op, const void* extra, size_t extraBytes) {
    ops_.push_back(op);
    // The fields that make the picture (not the places in the side lists).
    hash_ = Mix(hash_, &op.kind, sizeof op.kind);
    hash_ = Mix(hash_, &op.c, sizeof op.c);
    hash_ = Mix(hash_, &op.r, sizeof op.r);
    // align and valign are one byte each and neighbours in Op, so two bytes from align on cover
    // both; they must stay side by side.
    hash_ = Mix(hash_, &op.align, 2);
    hash_ = Mix(hash_, &op.size, sizeof op.size);
    hash_ = Mix(hash_, &op.key, sizeof op.key);
    if (extra) hash_ = Mix(hash_, extra, extraBytes);
}

// Hashes compare only between recordings that begin with this call: it sets the seed, while a new
// recorder starts from 0.
void RecordingPainter::Clear(Rgba c) {
    ops_.clear();
    points_.clear();
    textsUsed_ = 0;
    hash_ = kSeed;
    Add({Kind::Clear, c, {}});
}

void RecordingPainter::FillRect(const PixelRect& r, Rgba c) {
    // What would show nothing is not recorded, so it leaves the fingerprint alone as well.
    if (r.Empty() || c.a == 0) return;
    Add({Kind::Fill, c, r});
}

void RecordingPainter::OutlineRect(const PixelRect& r, Rgba c) {
    if (r.Empty() || c.a == 0) return;
    Add({Kind::Outline, c, r});
}

void RecordingPainter::FillConvex(const Vector2* corners, int count, Rgba c) {
    if (c.a == 0 || count < 3) return;
    Op op{Kind::Convex, c, {}};
    op.size = count;
    op.at = points_.size();
    // The corners are copied, as the caller's array need not live until Replay.
    points_.insert(points_.end(), corners, corners + count);
    Add(op, corners, sizeof(Vector2) * static_cast<size_t>(count));
}

void RecordingPainter::Line(Vector2 a, Vector2 b, Rgba c) {
    if (c.a == 0) return;
    // The rectangle carries the two end points here: w and h are b's position, not a size, and
    // Replay reads them back that way.
    Add({Kind::Line, c, {a.x, a.y, b.x, b.y}});
}

void RecordingPainter::Text(const std::string& utf8, const PixelRect& r, int pixelSize, Rgba c, TextAlign align,
                            TextVAlign valign) {
    if (utf8.empty() || c.a == 0) return;
    Op op{Kind::Text, c, r};
    op.align = static_cast<uint8_t>(align);
    op.valign = static_cast<uint8_t>(valign);
    op.size = pixelSize;
    op.at = textsUsed_;
    // The strings' storage is kept from frame to frame.
    if (textsUsed_ == texts_.size()) texts_.emplace_back();
    texts_[textsUsed_++].assign(utf8);
    Add(op, utf8.data(), utf8.size());
}

// Recorded even when the rectangle is empty, since its PopClip will come and the two must stay
// paired.
void RecordingPainter::PushClip(const PixelRect& r) { Add({Kind::Push, {}, r}); }
void RecordingPainter::PopClip() { Add({Kind::Pop, {}, {}}); }

// The recorder cannot know whether the later target keeps this layer, so it asks for the content
// each time and leaves the choice to Replay.
bool RecordingPainter::BeginLayer(uint64_t key) {
    Op op{Kind::Begin, {}, {}};
    op.key = key;
    Add(op);
    return true;
}

void RecordingPainter::EndLayer() { Add({Kind::End, {}, {}}); }

void RecordingPainter::Replay(Painter& to) const {
    bool skipping = false;  // inside a layer the target keeps
    for (const Op& op : ops_) {
        if (skipping) {
            // The End op is swallowed too: a target that answered false to BeginLayer gets no
            // EndLayer call.
            skipping = op.kind != Kind::End;
            continue;
        }
        switch (op.kind) {
        case Kind::Clear: to.Clear(op.c); break;
        case Kind::Fill: to.FillRect(op.r, op.c); break;
        case Kind::Outline: to.OutlineRect(op.r, op.c); break;
        case Kind::Convex: to.FillConvex(&points_[op.at], op.size, op.c); break;
        case Kind::Line: to.Line({op.r.x, op.r.y}, {op.r.w, op.r.h}, op.c); break;
        case Kind::Text:
            to.Text(texts_[op.at], op.r, op.size, op.c, static_cast<TextAlign>(op.align), static_cast<TextVAlign>(op.valign));
            break;
        case Kind::Push: to.PushClip(op.r); break;
        case Kind::Pop: to.PopClip(); break;
        case Kind::Begin: skipping = !to.BeginLayer(op.key); break;
        case Kind::End: to.EndLayer(); break;
        }
    }
}

}  // namespace engine::render
