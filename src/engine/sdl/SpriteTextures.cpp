/*
 * Turns a sprite into an SDL texture, trying its SVG drawing or else its PNG, and drawing a
 * placeholder shape when neither gives one. Each path ends in an RGBA32 surface that one shared
 * step greys if asked and uploads. Results, failures included, go into one cache, so a broken file
 * isn't read again on each draw. Lookups stamp entries with the frame counter; the end-of-frame
 * call advances it and frees what has gone unused, so it belongs after the frame's drawing.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL2_gfxPrimitives.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/TextCache.h"

namespace engine {

namespace {

// Larger PNGs are refused rather than handed to the GPU.
constexpr int kMaxPngSide = 8192;
// Our drawings are a few kilobytes; a larger file is not one of them.
constexpr std::uintmax_t kMaxSvgBytes = 1 << 20;
// Backdrops and panels keep a thin rim and a modest label.
constexpr float kMaxRim = 6;
constexpr int kMaxLabel = 56;
// Compared with the shorter side in pixels: a 400 x 100 box still gets the centred label, a 400 x
// 200 one the corner label.
constexpr float kLargeSide = 160;
constexpr int kCornerLabel = 22;

// Rounds rather than truncates, so 0.5 gives 128; values outside 0 to 1 are clamped first and
// can't wrap around.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Width and height from a PNG's header, read before anything is decoded; empty unless the
// file starts as a PNG does.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const std::filesystem::path& file) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
    // width at 16 and height at 20. A shorter file fails the read.
    unsigned char h[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    if (std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG stores numbers big-endian: bytes 0, 0, 1, 0 give 256. Widening before the shift keeps a
    // top byte of 128 or more out of the sign bit.
    auto be = [&](int at) {
        return uint32_t{h[at]} << 24 | uint32_t{h[at + 1]} << 16 | uint32_t{h[at + 2]} << 8 |
               uint32_t{h[at + 3]};
    };
    return std::pair{be(16), be(20)};
}

void FillPolygon(SDL_Renderer* r, const std::vector<Vec2>& pts, Color c) {
    std::vector<Sint16> xs, ys;
    for (Vec2 p : pts) {
        xs.push_back(static_cast<Sint16>(std::lround(p.x)));
        ys.push_back(static_cast<Sint16>(std::lround(p.y)));
    }
    int n = static_cast<int>(pts.size());
    filledPolygonRGBA(r, xs.data(), ys.data(), n, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    // The fill has hard edges; the same polygon's antialiased outline over it smooths them.
    aapolygonRGBA(r, xs.data(), ys.data(), n, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

}  // namespace

// Works in place. RGBA32 means the bytes lie as R, G, B, A in memory on any platform, which the
// indexing relies on; a surface of another format is left as it is.
void Desaturate(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since a row may be padded beyond its w * 4 bytes.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            Uint8 g = Byte(Luminance({p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1}));
            p[0] = p[1] = p[2] = g;
        }
    }
    SDL_UnlockSurface(s);
}

// Only the fourth byte of a pixel changes: an alpha of 200 scaled by 0.5 becomes 100.
void ScaleAlpha(SDL_Surface* s, float alpha) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            row[x * 4 + 3] = Byte(row[x * 4 + 3] / 255.f * alpha);
    }
    SDL_UnlockSurface(s);
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, TextCache& text)
    : renderer_(renderer), text_(text) {}

// Must run while the renderer still lives, because destroying an SDL renderer frees its textures
// too.
SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Greys the caller's surface itself, not a copy; the caller still frees it. A null surface gives a
// null texture, so callers can pass on a failed step unchecked.
SDL_Texture* SpriteTextures::Upload(SDL_Surface* s, bool grey) {
    if (!s) return nullptr;
    if (grey) Desaturate(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Keyed by path, not by sprite name, so sprites that share a file share the texture. The grey
// variant is decoded separately under its own key. The returned reference survives later
// insertions, as unordered_map doesn't move its elements.
SpriteTextures::Entry& SpriteTextures::Png(const SpriteInfo& info, bool grey) {
    std::string key = (grey ? "png-grey:" : "png:") + info.png.string();
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    Entry e;
    // Set before loading, so a failed file's empty entry stays as well and its error is logged
    // once per variant.
    e.keep = true;
    const std::string file = info.png.string();
    SDL_Surface* loaded = nullptr;
    auto size = PngSize(info.png);
    if (!size) {
        LogError(file + ": not a PNG file; drawn as a missing sprite");
    } else if (size->first < 1 || size->second < 1 || size->first > kMaxPngSide ||
               size->second > kMaxPngSide) {
        // Refused before decoding: a forged header must not make us allocate gigabytes.
        LogError(file + ": refused, " + std::to_string(size->first) + " x " +
                 std::to_string(size->second) + " pixels is outside 1 to " +
                 std::to_string(kMaxPngSide) + "; drawn as a missing sprite");
    } else if (!(loaded = IMG_Load(file.c_str()))) {
        LogError(file + ": not a PNG SDL_image can read (" + IMG_GetError() +
                 "); drawn as a missing sprite");
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
        e.w = rgba->w;
        e.h = rgba->h;
        e.texture = Upload(rgba, grey);
        SDL_FreeSurface(rgba);
    }
    if (loaded) SDL_FreeSurface(loaded);
    return cache_.emplace(std::move(key), e).first->second;
}

// Null means the file failed, now or earlier. The pointer leads into svgText_ and stays good when
// other files are added, but Svg empties the string if it can't be drawn.
const std::string* SpriteTextures::SvgText(const std::filesystem::path& file) {
    auto it = svgText_.find(file.string());
    if (it != svgText_.end()) return it->second.empty() ? nullptr : &it->second;
    std::string text;
    std::error_code ec;
    auto bytes = std::filesystem::file_size(file, ec);
    if (ec || bytes == 0 || bytes > kMaxSvgBytes) {
        LogError(file.string() + ": refused, a drawing must be 1 byte to 1 MiB; drawn as missing");
    } else {
        std::ifstream in(file, std::ios::binary);
        text.resize(static_cast<size_t>(bytes));
        if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
            LogError(file.string() + ": can't be read; drawn as missing");
            text.clear();
        }
    }
    it = svgText_.emplace(file.string(), std::move(text)).first;
    return it->second.empty() ? nullptr : &it->second;
}

SDL_Texture* SpriteTextures::Svg(const SpriteInfo& info, float pixelW, float pixelH, bool grey) {
    // Rasterised so the drawing covers the shown rect at its own aspect, in steps of sizes.
    float k = std::max(pixelW / std::max(info.size.x, 1.f), pixelH / std::max(info.size.y, 1.f));
    // The larger ratio wins, so both sides are covered: a 100 x 50 drawing shown at 200 x 200 has
    // ratios 2 and 4, hence k = 4 and a longest side of 400.
    float longest = std::max(info.size.x, info.size.y) * k;
    int side = ArtSide(longest);
    std::string key = "svg:" + info.name + '\x1f' + std::to_string(side) + (grey ? "g" : "");
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Entry e;
        const std::string* text = SvgText(info.svg);
        // Scales both sides from the chosen longest one: with side = 400, a 100 x 50 drawing has
        // unit 4 and is rasterised at 400 x 200. A very thin side is still at least 1 pixel.
        float unit = static_cast<float>(side) / std::max(info.size.x, info.size.y);
        int w = std::max(1, static_cast<int>(std::lround(info.size.x * unit)));
        int h = std::max(1, static_cast<int>(std::lround(info.size.y * unit)));
        SDL_Surface* loaded = nullptr;
        if (text) {
            // Reads straight from the cached text without a copy, so the stream is closed before
            // that text may be cleared below. The SVG loader doesn't close it itself.
            SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
            loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
            if (rw) SDL_RWclose(rw);
            // Counts attempts, including those that fail.
            ++rasterised_;
            if (!loaded) {
                LogError(info.svg.string() + ": not an SVG SDL_image can draw (" + IMG_GetError() +
                         "); drawn as missing");
                // Marks the file as failed, so other sizes of it aren't parsed and logged again.
                svgText_[info.svg.string()].clear();
            }
        }
        if (loaded) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
                e.texture = Upload(rgba, grey);
                e.w = rgba->w;
                e.h = rgba->h;
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(loaded);
        }
        // Cached even with a null texture; Get then goes on to the placeholder.
        it = cache_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// May load the PNG on first use. It asks for the colour variant, as greying doesn't change the
// size; a PNG that failed falls back to the declared size.
Vec2 SpriteTextures::NaturalSize(const SpriteInfo& info) {
    if (!info.png.empty()) {
        Entry& e = Png(info, false);
        if (e.texture) return {static_cast<float>(e.w), static_cast<float>(e.h)};
    }
    return info.size;
}

// The caller frees the surface. Without a software renderer it comes back blank rather than null.
SDL_Surface* SpriteTextures::DrawPlaceholder(const SpriteInfo& info, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(s)) {
        // Drawn opaque, then faded as a whole: see-through colours must not darken the rim.
        Color opaque = info.color;
        opaque.a = 1;
        PlaceholderColors colors = PlaceholderColorsFor(opaque);
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // One less than the surface size, because pixel coordinates run from 0 to w - 1.
        std::vector<Vec2> outline = ShapeOutline(info.shape, fw - 1, fh - 1);
        FillPolygon(r, outline, colors.rim);
        // The body inset by the rim's width.
        float rim = std::clamp(std::min(fw, fh) * 0.07f, 1.f, kMaxRim);
        Vec2 c{(fw - 1) / 2, (fh - 1) / 2};
        // Shrinks the outline about its centre. At a width of 2 with a rim of 1 the factor would
        // be -1 and mirror the shape; the floor of 0 collapses it instead.
        float kx = std::max(0.f, (fw - 1 - 2 * rim) / (fw - 1));
        float ky = std::max(0.f, (fh - 1 - 2 * rim) / (fh - 1));
        for (Vec2& p : outline)
            p = {c.x + (p.x - c.x) * kx, c.y + (p.y - c.y) * ky};
        FillPolygon(r, outline, colors.body);
        // SDL may batch draw calls; the shape has to be in the pixels before the label is blitted
        // onto them.
        SDL_RenderFlush(r);
        SDL_DestroyRenderer(r);

        if (!info.label.empty()) {
            // Pieces and icons wear their label in the middle, as large as fits; backdrops
            // and panels keep it small in a corner, out of the way of what lies on them.
            bool large = std::min(fw, fh) > kLargeSide;
            int px = large ? kCornerLabel : std::clamp(static_cast<int>(fh * 0.45f), 1, kMaxLabel);
            int tw = text_.Width(info.label, px);
            float room = large ? fw * 0.5f : fw * 0.8f;
            // Scaled down in proportion: in an 80 x 100 box the label starts at 45 px with 64
            // pixels of room, so a measured width of 90 brings it to 32 px.
            if (tw > room) px = std::max(1, static_cast<int>(px * room / tw));
            SDL_Color lc{Byte(colors.label.r), Byte(colors.label.g), Byte(colors.label.b), 255};
            // A label that would come out below 6 px is left off.
            if (px >= 6) {
                if (SDL_Surface* label = text_.RenderSurface(info.label, px, lc)) {
                    // A large box has its rim at the cap of 6, so the corner label sits 10 pixels
                    // in.
                    int inset = static_cast<int>(rim) + 4;
                    SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
                    if (large) at = {inset, inset, label->w, label->h};
                    SDL_BlitSurface(label, nullptr, s, &at);
                    SDL_FreeSurface(label);
                }
            }
        }
    }
    if (info.color.a < 1) ScaleAlpha(s, info.color.a);
    return s;
}

// The texture stays owned by the cache. A sprite with an SVG that fails goes straight to the
// placeholder, even if it has a PNG too.
SDL_Texture* SpriteTextures::Get(const SpriteInfo& info, float pixelW, float pixelH, bool grey) {
    if (!info.svg.empty()) {
        if (SDL_Texture* t = Svg(info, pixelW, pixelH, grey)) return t;
    } else if (!info.png.empty()) {
        Entry& e = Png(info, grey);
        e.lastUsed = frame_;
        if (e.texture) return e.texture;
    }
    int w = PlaceholderSide(pixelW), h = PlaceholderSide(pixelH);
    // The look itself isn't in the key, so two sprites of one name and size would share a texture.
    // "!" keeps the missing-art look apart from an ordinary placeholder.
    std::string key = info.name + '\x1f' + std::to_string(w) + 'x' + std::to_string(h) +
                      (grey ? "g" : "") + (info.HasArt() ? "!" : "");
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        SpriteInfo look = info;
        if (info.HasArt()) {
            // The art could not be read: a loud colour says so on screen (and the log why).
            look.shape = SpriteShape::Rect;
            look.color = Color::Rgb(255, 0, 255);
            look.label.clear();
        }
        Entry e;
        SDL_Surface* s = DrawPlaceholder(look, w, h);
        e.texture = Upload(s, grey);
        e.w = w;
        e.h = h;
        if (s) SDL_FreeSurface(s);
        it = cache_.emplace(std::move(key), e).first;
    }
    // Needed for new entries as well: their stamp starts at 0, which would soon count as long
    // unused.
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// An entry last used in frame 10 survives until the counter reaches 131, when the difference is
// 121. Pointers from Get shouldn't be held across frames without asking again.
void SpriteTextures::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& kv) {
        if (kv.second.keep || frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace engine
