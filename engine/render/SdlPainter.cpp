/*
 * Draws the Painter calls through an SDL renderer, turning bottom-left coordinates into SDL's
 * top-left ones, and holds the colour and rectangle arithmetic used along with it. Clear begins a
 * frame and moves the clock by which cached texts age. Clips live in a stack of our own, from
 * which SDL's clip is set again after each change. A text passes through FitSize for its size and
 * TextTexture for its picture, both cached, since measuring and rendering glyphs is slow. One
 * layer can be kept in a texture and copied back while its key stays the same.
 */
#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine::render {

namespace {
constexpr size_t kMaxCachedTexts = 4000;

// SDL wants the top edge counted from above: at height 600, a rectangle with y = 10 and h = 20
// starts at 570.
SDL_FRect ToSdl(const PixelRect& r, int height) {
    return {r.x, static_cast<float>(height) - r.y - r.h, r.w, r.h};
}
}  // namespace

// Values outside 0 to 1 are clamped before rounding, so none wraps around in the byte: 0.5 gives
// 127.5 and so 128, 1.2 gives 255. alpha multiplies the colour's own alpha.
Rgba Rgba::From(Color c, float alpha) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

Rgba Rgba::Scaled(float k) const {
    // Capped at 255 because a larger float does not fit the byte: 200 * 1.5 stays at 255 instead
    // of 300.
    auto s = [k](uint8_t v) { return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) * k)); };
    return {s(r), s(g), s(b), a};
}

Rgba Rgba::Grey() const {
    // The weights add up to 100, so white stays 255; pure red becomes 7650 / 100 = 76. The sum is
    // done in int and cannot overflow.
    const uint8_t y = static_cast<uint8_t>((r * 30 + g * 59 + b * 11) / 100);
    return {y, y, y, a};
}

Rgba Rgba::Mix(Rgba o, float k) const {
    auto m = [k](uint8_t x, uint8_t y) {
        // The difference is taken in float because it can be negative: from 200 to 100 with k =
        // 0.25 gives 175.
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * k));
    };
    return {m(r, o.r), m(g, o.g), m(b, o.b), a};
}

float Rgba::Luminance() const {
    auto lin = [](uint8_t v) {
        const float c = static_cast<float>(v) / 255.0f;
        // Undoes the sRGB curve, since the channel weights below hold for linear light only.
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

float Rgba::Contrast(Rgba x, Rgba y) {
    const float a = x.Luminance(), b = y.Luminance();
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21; the 0.05 also keeps the divisor above zero.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Rgba Rgba::ReadableOn(Rgba back) const {
    // Two limits: a colour below the first is changed, and then taken on to the second, so that it
    // does not end up barely readable.
    constexpr float kEnough = 3.6f, kMended = 6.5f;
    if (Contrast(*this, back) >= kEnough) return *this;
    // Towards black on a light background, towards white on a dark one, well past the least.
    const Rgba to = back.Luminance() > 0.3f ? Rgba{20, 20, 28, a} : Rgba{250, 250, 250, a};
    Rgba c = *this;
    // Each step mixes from the original colour, so step i is exactly i tenths of the way. White on
    // white starts at contrast 1 and passes 6.5 at the seventh step. On a middling background the
    // second limit may be out of reach; the loop then ends at the target colour itself.
    for (int i = 1; i <= 10 && Contrast(c, back) < kMended; ++i) c = Mix(to, 0.1f * static_cast<float>(i));
    return c;
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet get size 0 instead of a negative one, so Empty() holds and
    // further intersections stay empty.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The environment variable's paths come before the built-in ones, and the first file that opens
// wins. The joined list is split at colons, so the variable may name several files; empty entries
// are skipped.
std::string SdlPainter::FindFont() {
    std::string list;
    if (const char* env = std::getenv("IDLEMALL_FONT"); env && *env) list = std::string(env) + ":";
    list += IDLEMALL_FONT_PATHS;
    std::istringstream in(list);
    for (std::string path; std::getline(in, path, ':');)
        if (!path.empty() && std::ifstream(path).good()) return path;
    return {};
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // An empty fontPath_ is the switch for "no texts": Text and TextWidth test it before they
    // touch the font library.
    fontPath_ = FindFont();
    if (fontPath_.empty()) {
        Log::Warning("window: no CJK font found (install fonts-wqy-microhei or set IDLEMALL_FONT); texts are not drawn");
    } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Warning(std::string("window: the font library did not start: ") + TTF_GetError());
        fontPath_.clear();
    } else {
        ttfStarted_ = true;
    }
}

bool SdlPainter::BeginLayer(uint64_t key) {
    if (inLayer_) return true;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * outputScale_)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * outputScale_)));
    if (!layer_) {
        // Made once, at the output's size rather than the logical one, so a kept layer is as sharp
        // as direct drawing.
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // Without blending the copy replaces the target's pixels, alpha included.
        if (layer_) SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        layerValid_ = false;
    }
    SDL_FRect whole = ToSdl({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, height_);
    if (layer_ && layerValid_ && layerKey_ == key) {
        SDL_RenderCopyF(renderer_, layer_, nullptr, &whole);
        return false;
    }
    // Drawn into the layer at the output's size, in the same logical pixels.
    if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) return true;
    // A texture target starts with its own scale of 1, so the logical pixels have to be scaled up
    // here.
    SDL_RenderSetScale(renderer_, outputScale_, outputScale_);
    inLayer_ = true;
    layerKey_ = key;
    // The clip belongs to the render target, so it is set again from clips_ after a switch, here
    // and in EndLayer.
    ApplyClip();
    return true;
}

void SdlPainter::EndLayer() {
    if (!inLayer_) return;
    inLayer_ = false;
    // Back to the normal target before the copy, as a texture cannot be drawn onto itself.
    SDL_SetRenderTarget(renderer_, nullptr);
    layerValid_ = true;
    ApplyClip();
    SDL_FRect whole = ToSdl({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, height_);
    SDL_RenderCopyF(renderer_, layer_, nullptr, &whole);
}

// The renderer is not owned and must outlive the painter, whose textures are destroyed here. Fonts
// are closed before the library shuts down; fonts_ may hold null for a size that did not open.
SdlPainter::~SdlPainter() {
    if (layer_) SDL_DestroyTexture(layer_);
    for (auto& [k, c] : texts_) SDL_DestroyTexture(c.texture);
    for (auto& [s, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

void SdlPainter::Clear(Rgba c) {
    // Texts used from here on are marked with this number, which tells the cache what the last
    // frame still showed.
    ++frame_;
    Opaque(false);
    // Clips left over from the last frame end here, so an unmatched PushClip does not reach into
    // the next one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlPainter::Opaque(bool opaque) {
    // The software renderer blends every pixel of a blended fill even when it is opaque:
    // opaque shapes are drawn without blending, several times faster.
    if (opaque == opaque_) return;
    // opaque_ mirrors the renderer's blend mode. Code that sets the mode directly must put back
    // the one opaque_ stands for, as the dimming in FillRect does.
    opaque_ = opaque;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::FillRect(const PixelRect& r, Rgba c) {
    if (r.Empty() || c.a == 0) return;
    // Cut to the screen first, so a rectangle wholly outside costs nothing.
    const PixelRect shown = r.Intersect({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    if (shown.Empty()) return;
    SDL_FRect f = ToSdl(shown, height_);
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.a < 255 && !inLayer_) {
        // A see-through black (a dialog's dimming) multiplies what lies below by 1 - alpha: the
        // same picture, done on the pixels themselves where they are at hand (two channels per
        // multiplication), else by the renderer's multiply, its cheaper loop. Not inside a kept
        // layer, whose clear pixels it would leave clear.
        const auto keep = static_cast<uint8_t>(255 - c.a);
        // Alpha 102 gives keep = 153, or 0.6: a channel of 200 becomes 120. False means the pixels
        // were not at hand and nothing was changed, so the renderer's multiply takes over.
        if (DimPixels(shown, keep)) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer_, keep, keep, keep, 255);
        SDL_RenderFillRectF(renderer_, &f);
        SDL_SetRenderDrawBlendMode(renderer_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return;
    }
    Opaque(c.a == 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &f);
}

// Answers true when the dimming is done, also when the clip leaves nothing to do; false sends
// FillRect to its other way. It writes to the surface behind the renderer's back, so the clip,
// viewport and scale that SDL would apply are worked out by hand.
bool SdlPainter::DimPixels(const PixelRect& r, uint8_t keep) {
    SDL_Surface* s = surface_ ? surface_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    // The loop below reads whole 32-bit pixels and does not lock the surface, so other formats are
    // turned down.
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    // The top of the stack is enough, since it already holds the intersection of the clips under
    // it.
    PixelRect shown = clips_.empty() ? r : r.Intersect(clips_.back());
    if (shown.Empty()) return true;
    // Logical to output pixels as the renderer maps them (a scaled or letterboxed picture).
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer_, &vp);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const SDL_FRect f = ToSdl(shown, height_);
    // Edges are rounded, not widths, so two rectangles that share an edge meet without a gap or a
    // doubly dimmed column. The limits keep the writes inside the surface.
    const int x0 = std::max(0, static_cast<int>(std::lround((static_cast<float>(vp.x) + f.x) * sx)));
    const int y0 = std::max(0, static_cast<int>(std::lround((static_cast<float>(vp.y) + f.y) * sy)));
    const int x1 = std::min(s->w, static_cast<int>(std::lround((static_cast<float>(vp.x) + f.x + f.w) * sx)));
    const int y1 = std::min(s->h, static_cast<int>(std::lround((static_cast<float>(vp.y) + f.y + f.h) * sy)));
    SDL_RenderFlush(renderer_);  // what was asked before lies below
    const uint32_t k = keep, alpha = s->format->Amask;
    // For 200 * 153 = 30600: adding 128 gives 30728, adding its upper byte 120 gives 30848, and
    // the shift leaves 120. The largest product, 255 * 255, comes to 65407 at most, so no lane
    // carries into its neighbour.
    auto div255 = [](uint32_t x) {  // each 16-bit lane rounded to x / 255
        x += 0x00800080u;
        return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        for (int x = x0; x < x1; ++x) {
            const uint32_t v = row[x];
            // The mask picks every other byte, leaving 8 free bits above each for the product. The
            // other two channels are shifted down, treated alike and shifted back.
            const uint32_t out = div255((v & 0x00ff00ffu) * k) | (div255(((v >> 8) & 0x00ff00ffu) * k) << 8);
            // The alpha bits went through the multiplication as well; the old ones are put back.
            row[x] = (out & ~alpha) | (v & alpha);
        }
    }
    return true;
}

void SdlPainter::OutlineRect(const PixelRect& r, Rgba c) {
    if (r.Empty() || c.a == 0) return;
    Opaque(c.a == 255);
    // Not cut to the screen as FillRect does: the outline would then get an edge along the
    // screen's border where the rectangle really goes on.
    SDL_FRect f = ToSdl(r, height_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(renderer_, &f);
}

void SdlPainter::FillConvex(const Vector2* p, int n, Rgba c) {
    // 16 corners is what the arrays below hold; a polygon with more is not drawn.
    if (c.a == 0 || n < 3 || n > 16) return;
    // An upright rectangle (a floor seen from above) is a rectangle fill, far cheaper than triangles.
    if (n == 4) {
        const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
        const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
        bool upright = true;
        // Each corner must lie within half a pixel of the bounding box's sides in both directions;
        // a slightly turned floor fails and is drawn as triangles.
        for (int i = 0; i < 4 && upright; ++i)
            upright = (std::fabs(p[i].x - x0) < 0.5f || std::fabs(p[i].x - x1) < 0.5f) &&
                      (std::fabs(p[i].y - y0) < 0.5f || std::fabs(p[i].y - y1) < 0.5f);
        if (upright) {
            // Through FillRect, so a see-through black floor also gets the dimming path.
            FillRect({x0, y0, x1 - x0, y1 - y0}, c);
            return;
        }
    }
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int i = 0; i < n; ++i) x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x), y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    // A polygon whose bounding box misses the screen is skipped before the vertices are built.
    if (x1 < 0 || y1 < 0 || x0 > static_cast<float>(width_) || y0 > static_cast<float>(height_)) return;
    Opaque(c.a == 255);
    SDL_Vertex v[16];
    // A fan over n corners has n - 2 triangles, so 14 for the largest n.
    int idx[3 * 14];
    for (int i = 0; i < n; ++i) {
        v[i].position = {p[i].x, static_cast<float>(height_) - p[i].y};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
    }
    int k = 0;
    // The fan starts at corner 0: four corners give 0, 1, 2 and 0, 2, 3. This covers the shape
    // exactly because it is convex.
    for (int i = 1; i + 1 < n; ++i) {
        idx[k++] = 0;
        idx[k++] = i;
        idx[k++] = i + 1;
    }
    SDL_RenderGeometry(renderer_, nullptr, v, n, idx, k);
}

void SdlPainter::Line(Vector2 a, Vector2 b, Rgba c) {
    if (c.a == 0) return;
    Opaque(c.a == 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, a.x, static_cast<float>(height_) - a.y, b.x, static_cast<float>(height_) - b.y);
}

_TTF_Font* SdlPainter::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f) Log::Warning("window: cannot open the font " + fontPath_ + ": " + TTF_GetError());
    // A failed opening is kept as null, so it is tried and reported once per size and not for
    // every text.
    fonts_[pixelSize] = f;
    return f;
}

// The pointer leads into the cache and is meant for use at once, before a later call can drop
// entries. Null means that there is no picture, and nothing is cached for it.
const SdlPainter::Cached* SdlPainter::TextTexture(const std::string& utf8, int pixelSize, Rgba c, int wrapWidth,
                                                   TextAlign align) {
    const uint32_t rgba = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
    // Everything baked into the texture is part of the key; a text that differs only in colour is
    // a second texture.
    Key key{utf8, pixelSize, rgba, wrapWidth, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    if (texts_.size() >= kMaxCachedTexts) {
        // Texts not drawn last frame go first (counters, timers that changed).
        for (auto it = texts_.begin(); it != texts_.end();) {
            // In frame 10 an entry last used in frame 8 goes, while those of 9 and 10 stay. The
            // cache may therefore grow past its limit when everything in it is in use.
            if (it->second.lastUse + 1 < frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The alignment is a setting of the font, which texts of the same size share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    // The width is at least 1 because SDL_ttf takes 0 as "break at newlines only".
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{c.r, c.g, c.b, c.a},
                                                    static_cast<uint32_t>(std::max(wrapWidth, 1)));
    if (!s) return nullptr;
    Cached entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
    entry.w = s->w;
    entry.h = s->h;
    entry.lastUse = frame_;
    SDL_FreeSurface(s);
    if (!entry.texture) return nullptr;
    return &texts_.emplace(std::move(key), entry).first->second;
}

// In the font's own pixels at the size given, without the output scale; 0 when there is no font or
// the measuring fails.
int SdlPainter::TextWidth(const std::string& utf8, int pixelSize) {
    TTF_Font* font = fontPath_.empty() ? nullptr : Font(pixelSize);
    int w = 0;
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr) != 0) return 0;
    return w;
}

int SdlPainter::FitSize(const std::string& utf8, int pixelSize, float w, float h) {
    // The box is cut to whole pixels for the key, so widths of 100.2 and 100.9 share one result.
    const auto key = std::make_tuple(utf8, pixelSize, static_cast<int>(w), static_cast<int>(h));
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    if (fits_.size() > kMaxCachedTexts) fits_.clear();
    int size = pixelSize;
    // Each round measures anew, since glyph widths do not shrink exactly with the size. A size of
    // 8 or less is returned as it came.
    for (int round = 0; round < 6 && size > 8; ++round) {
        TTF_Font* font = Font(size);
        if (!font) break;
        // The widest word (texts without spaces, as Chinese, break anywhere and need no fit).
        int widest = 0, total = 0, space = 0;
        TTF_SizeUTF8(font, " ", &space, nullptr);
        std::istringstream words(utf8);
        for (std::string word; words >> word;) {
            int ww = 0;
            if (TTF_SizeUTF8(font, word.c_str(), &ww, nullptr) == 0) widest = std::max(widest, ww), total += ww + space;
        }
        // An estimate: the words laid end to end, divided by the box's width. Real breaks can need
        // more lines.
        const float lines = std::ceil(static_cast<float>(total) / std::max(w, 1.0f));
        const float tall = lines * static_cast<float>(TTF_FontLineSkip(font));
        float k = 1;
        // A word of 200 pixels in a box of 100 gives k = 0.5, so size 40 goes to 20.
        if (static_cast<float>(widest) > w) k = std::min(k, w / static_cast<float>(widest));
        // The root is taken because a smaller font lowers both the line height and the number of
        // lines. A height of 230 in a box of 100 gives sqrt(115 / 230) = 0.707, so 40 goes to 28.
        // An overhang of 15 percent is let through, and a single line is not shrunk for its
        // height.
        if (lines > 1 && tall > h * 1.15f) k = std::min(k, std::sqrt(h * 1.15f / tall));
        if (k >= 0.999f) break;
        // At least one less than before, so every round makes progress, but not below 8.
        size = std::max(8, std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * k))));
    }
    fits_[key] = size;
    return size;
}

void SdlPainter::Text(const std::string& utf8, const PixelRect& r, int pixelSize, Rgba c, TextAlign align,
                      TextVAlign valign) {
    if (utf8.empty() || fontPath_.empty() || c.a == 0 || r.w < 1 || r.h < 1) return;
    // Set at the output's size (sharp in a scaled window), placed in logical pixels; fitted at
    // that size too, since a small font's words are wider for their size than a large one's.
    const float k = outputScale_;
    // Size 20 at scale 1.5 gives 30; 160 at scale 2 gives 320 and is held at 200.
    const int want = std::clamp(static_cast<int>(std::lround(static_cast<float>(std::clamp(pixelSize, 6, 160)) * k)), 4, 200);
    const int outSize = FitSize(utf8, want, r.w * k, r.h * k);
    const Cached* t = TextTexture(utf8, outSize, c, static_cast<int>(r.w * k), align);
    if (!t) return;
    float x = r.x, y = r.y;  // bottom-left of the text block in screen pixels
    // The texture is in output pixels; dividing by k brings it back to the logical pixels of r.
    const float w = static_cast<float>(t->w) / k, h = static_cast<float>(t->h) / k;
    if (align == TextAlign::Center) x = r.x + (r.w - w) * 0.5f;
    else if (align == TextAlign::Right) x = r.x + r.w - w;
    // A block taller than r keeps its first line with Top and loses the end to the clip; with
    // Middle it is cut equally at both ends.
    if (valign == TextVAlign::Top) y = r.y + r.h - h;
    else if (valign == TextVAlign::Middle) y = r.y + (r.h - h) * 0.5f;
    // Pushed like any other clip, so the text is also cut by those around it, and PopClip brings
    // them back.
    PushClip(r);
    SDL_FRect dst = ToSdl({x, y, w, h}, height_);
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    PopClip();
}

void SdlPainter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& r = clips_.back();
    // SDL's clip takes whole numbers: the corner is rounded down and the size up, so 10.5 with
    // width 20.2 becomes 10 with width 21.
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(static_cast<float>(height_) - r.y - r.h)),
               static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    // SDL treats an empty clip as none: keep a one-pixel clip off screen instead.
    if (c.w <= 0 || c.h <= 0) c = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &c);
}

void SdlPainter::PushClip(const PixelRect& r) {
    // Stored already intersected, so PopClip only has to drop the top entry to return to the clip
    // before.
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
    ApplyClip();
}

void SdlPainter::PopClip() {
    // A PopClip too many is ignored and leaves the whole target open.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

}  // namespace engine::render
