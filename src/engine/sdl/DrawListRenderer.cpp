/*
 * Turns a draw list into recorded triangles first and submits them second, so that a frame can be
 * compared with the one before it. Draw runs the steps in a fixed order: Record fills frame_ with
 * shapes, Age and ChooseStill mark the still ones, UpdateLayer brings the layer texture up to
 * date, and DrawShape submits what is left. Each step reads marks the earlier ones left in frame_
 * and onLayer_, so they can't be reordered. DrawShape serves the window and the layer alike and
 * remembers the last clip rect, so clipSet_ must be false when it runs after the clip or target
 * was changed elsewhere. When the layer can't be used, the same recording is drawn whole to the
 * window.
 */
#include "engine/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/FillGeometry.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// With no overlap the result has zero width and height, which is the form callers test for to skip
// hidden work.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

constexpr uint64_t kHashSeed = 1469598103934665603ull;

// FNV-1a: a shape's fingerprint, to find it again in the next frame.
uint64_t Hash(uint64_t h, const void* data, size_t bytes) {
    // Passing the last result back in as h chains several fields into one value, so the order of
    // the calls is part of the fingerprint.
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Widened before multiplying, since the product of two ints could overflow.
int64_t Area(const SDL_Rect& r) {
    return int64_t{r.w} * r.h;
}

// Overlapping rects become their union where that draws fewer pixels than the two apart (a
// pixel in two rects is drawn into the layer twice, to the same result).
void MergeRects(std::vector<SDL_Rect>& rects) {
    // Each merge starts the search over, because the grown rect may now overlap one it was already
    // compared with. A merge removes a rect, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                SDL_Rect both;
                SDL_UnionRect(&rects[i], &rects[j], &both);
                // Two 10x10 rects at (0,0) and (5,0) have a union of 150 pixels against 200 apart,
                // so they merge. At (0,0) and (9,9) the union is 361 pixels, so they stay apart.
                if (!SDL_HasIntersection(&rects[i], &rects[j]) ||
                    Area(both) > Area(rects[i]) + Area(rects[j]))
                    continue;
                rects[i] = both;
                // j is above i, so the erase leaves rects[i] in place, but the indices after j
                // shift, hence the break.
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
    }
}

}  // namespace

SDL_FPoint DrawListRenderer::ToPixel(Vec2 canvas) const {
    Vec2 p = CanvasToWindow(viewport_, canvas);
    return {p.x, p.y};
}

// Only records. An empty list adds no batch, which is how Record learns that an item drew nothing.
// Batches hold an index into the vertices rather than a pointer, as the vector may move when it
// grows.
void DrawListRenderer::Submit(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, bool additive) {
    if (v.empty()) return;
    frame_.batches.push_back({tex, frame_.vertices.size(), v.size(), additive});
    frame_.vertices.insert(frame_.vertices.end(), v.begin(), v.end());
}

// The renderer must still exist here, because SDL destroys a renderer's textures along with it.
DrawListRenderer::~DrawListRenderer() {
    if (layerTexture_) SDL_DestroyTexture(layerTexture_);
}

// Turning the layer off forgets its contents but keeps the texture. Ages go on being counted
// meanwhile, so items can be still at once when it is turned on again.
void DrawListRenderer::UseStillLayer(bool on) {
    useLayer_ = on;
    if (!on) DropLayer();
}

void DrawListRenderer::Draw(const std::vector<DrawItem>& items, const Viewport& viewport,
                            SpriteAtlas& atlas) {
    viewport_ = viewport;
    // Taken from the height alone. It chooses texture and font resolution, while positions go
    // through ToPixel.
    pixelsPerUnit_ = static_cast<float>(viewport.h) / Screen::kReferenceHeight;
    batches_ = 0;
    stillItems_ = 0;
    // Untextured images blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Record(items, atlas);
    Age();

    int outW = 0, outH = 0;
    // ChooseStill comes last because it needs the output size and sets the still marks. When it
    // returns false some marks may remain set, so the loop below tests layered as well.
    // layerFailed_ is never cleared in this class: one failure means direct drawing from then on.
    bool layered = useLayer_ && !layerFailed_ && SDL_RenderTargetSupported(renderer_) &&
                   SDL_GetRendererOutputSize(renderer_, &outW, &outH) == 0 && ChooseStill(outW, outH);
    if (layered) {
        UpdateLayer(outW, outH);
        layered = !layerFailed_;
    }
    // The next frame that uses the layer then redraws all of it instead of comparing against old
    // contents.
    if (!layered) DropLayer();
    clipSet_ = false;
    if (layered) {
        // The copy has to cover the whole output, so no clip left from earlier may cut it.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopyEx(renderer_, layerTexture_, nullptr, nullptr, 0, nullptr,
                         mirrorLayer_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        ++batches_;
    }
    for (const Shape& shape : frame_.shapes) {
        if (layered && shape.still) {
            ++stillItems_;
            continue;
        }
        DrawShape(frame_, shape, nullptr);
    }
    // Whatever is drawn after the list starts without a clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::Record(const std::vector<DrawItem>& items, SpriteAtlas& atlas) {
    frame_.Clear();
    // The viewport is the bottom entry, so clips_.back() is valid for every item.
    clips_.assign(1, SDL_Rect{viewport_.x, viewport_.y, viewport_.w, viewport_.h});
    for (const DrawItem& d : items) {
        // Inside a mask that shows nothing, only the clip items matter.
        bool hidden = clips_.back().w <= 0 || clips_.back().h <= 0;
        // Push and pop still run while hidden; skipping them would leave the stack out of step
        // with the list.
        Shape shape;
        shape.firstBatch = frame_.batches.size();
        shape.clip = clips_.back();
        switch (d.kind) {
            case DrawItem::Kind::Image:
                if (!hidden) DrawImage(d, atlas);
                break;
            case DrawItem::Kind::Text:
                if (!hidden) DrawText(d);
                break;
            case DrawItem::Kind::PushClip:
                PushClip(d);
                break;
            case DrawItem::Kind::PopClip:
                PopClip();
                break;
        }
        shape.batches = frame_.batches.size() - shape.firstBatch;
        // Clip items and items that drew nothing make no shape, so shape indices don't match item
        // indices.
        if (shape.batches == 0) continue;
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        uint64_t h = kHashSeed;
        // The clip counts too: the same triangles under another clip touch other pixels.
        h = Hash(h, &shape.clip, sizeof shape.clip);
        for (size_t b = shape.firstBatch; b < shape.firstBatch + shape.batches; ++b) {
            const Batch& batch = frame_.batches[b];
            h = Hash(h, &batch.texture, sizeof batch.texture);
            h = Hash(h, &batch.additive, sizeof batch.additive);
            h = Hash(h, &frame_.vertices[batch.first], batch.count * sizeof(SDL_Vertex));
            for (size_t v = batch.first; v < batch.first + batch.count; ++v) {
                const SDL_FPoint& p = frame_.vertices[v].position;
                lo[0] = std::min(lo[0], p.x);
                lo[1] = std::min(lo[1], p.y);
                hi[0] = std::max(hi[0], p.x);
                hi[1] = std::max(hi[1], p.y);
            }
        }
        shape.hash = h;
        // A pixel of margin: the triangles' edges land between pixels.
        SDL_Rect touched{static_cast<int>(std::floor(lo[0])) - 1,
                         static_cast<int>(std::floor(lo[1])) - 1, 0, 0};
        // For x from 10.2 to 20.5, touched.x is 9 and the width is 21 + 1 - 9 = 13, covering
        // pixels 9 to 21.
        touched.w = static_cast<int>(std::ceil(hi[0])) + 1 - touched.x;
        touched.h = static_cast<int>(std::ceil(hi[1])) + 1 - touched.y;
        shape.bounds = Intersect(touched, shape.clip);
        frame_.shapes.push_back(shape);
    }
}

// Draws one shape, cut to `within` when given. Both rects are in window coordinates; flipping for
// the layer happens here, after they are intersected.
void DrawListRenderer::DrawShape(const Recording& r, const Shape& s, const SDL_Rect* within,
                                 bool toLayer) {
    SDL_Rect clip = within ? Intersect(s.clip, *within) : s.clip;
    if (clip.w <= 0 || clip.h <= 0 || s.bounds.w <= 0 || s.bounds.h <= 0) return;
    const bool mirror = toLayer && mirrorLayer_;
    if (mirror) clip = Mirrored(clip);
    if (!clipSet_ || !SDL_RectEquals(&clip, &clip_)) {
        SDL_RenderSetClipRect(renderer_, &clip);
        clip_ = clip;
        clipSet_ = true;
    }
    for (size_t b = s.firstBatch; b < s.firstBatch + s.batches; ++b) {
        const Batch& batch = r.batches[b];
        const SDL_Vertex* v = &r.vertices[batch.first];
        if (mirror) {
            // The flip works on a scratch copy, because the recording is still needed unflipped
            // for later rects and for the copy kept in layer_.
            mirrored_.assign(v, v + batch.count);
            for (SDL_Vertex& m : mirrored_)
                m.position.y = static_cast<float>(layerH_) - m.position.y;
            v = mirrored_.data();
        }
        // Textures are shared between images, so the mode is put back at once.
        if (batch.additive) {
            if (batch.texture) SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_ADD);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        }
        SDL_RenderGeometry(renderer_, batch.texture, v, static_cast<int>(batch.count), nullptr, 0);
        ++batches_;
        if (batch.additive) {
            if (batch.texture) SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    }
}

// On a layer 600 high, a rect at y 10 with height 20 moves to y 570. Its edges 10 and 30 become
// 590 and 570, matching the vertex flip in DrawShape.
SDL_Rect DrawListRenderer::Mirrored(const SDL_Rect& r) const {
    return {r.x, layerH_ - r.y - r.h, r.w, r.h};
}

// A shape seen for the first time gets age 1, and a frame without it starts the count again. A
// hash clash here can at worst let a shape join the layer early; it is then drawn from this
// frame's triangles, so the picture stays right.
void DrawListRenderer::Age() {
    ages_.clear();
    for (Shape& s : frame_.shapes) {
        // Ages start at 1, so searching for (hash, 0) lands on the first entry with that hash.
        // Identical shapes share the lowest age among them.
        auto it = std::lower_bound(lastAges_.begin(), lastAges_.end(), std::pair{s.hash, 0});
        s.age = it != lastAges_.end() && it->first == s.hash ? it->second + 1 : 1;
        ages_.emplace_back(s.hash, s.age);
    }
    // Next frame's binary search needs this order.
    std::sort(ages_.begin(), ages_.end());
    std::swap(ages_, lastAges_);
}

// The hash only rejects quickly; the full comparison decides, since a wrong match would leave old
// pixels on the layer. Batch::first is left out because the two recordings place the same batch at
// different offsets.
bool DrawListRenderer::SameDrawing(const Recording& a, const Shape& sa, const Recording& b,
                                   const Shape& sb) {
    if (sa.hash != sb.hash || sa.batches != sb.batches || !SDL_RectEquals(&sa.clip, &sb.clip))
        return false;
    for (size_t i = 0; i < sa.batches; ++i) {
        const Batch& x = a.batches[sa.firstBatch + i];
        const Batch& y = b.batches[sb.firstBatch + i];
        if (x.texture != y.texture || x.additive != y.additive || x.count != y.count ||
            std::memcmp(&a.vertices[x.first], &b.vertices[y.first],
                        x.count * sizeof(SDL_Vertex)) != 0)
            return false;
    }
    return true;
}

bool DrawListRenderer::ChooseStill(int outW, int outH) {
    std::vector<Shape>& shapes = frame_.shapes;
    // This frame's shapes that are on the layer already, in the layer's order.
    onLayer_.assign(shapes.size(), -1);
    if (layerValid_) {
        // Matches only move forward, so matched shapes keep their relative order. With A B C D on
        // the layer and A C D B in the frame, A, C and D match and B does not, so B counts as
        // leaving its old place.
        size_t next = 0;
        for (size_t i = 0; i < shapes.size() && next < layer_.shapes.size(); ++i)
            for (size_t j = next; j < layer_.shapes.size(); ++j)
                if (SameDrawing(frame_, shapes[i], layer_, layer_.shapes[j])) {
                    onLayer_[i] = static_cast<int>(j);
                    next = j + 1;
                    break;
                }
    }
    // An item is still when it has kept its triangles (or is on the layer) and no moving item
    // drawn before it touches its pixels: then drawing it under the moving ones changes nothing.
    moving_.clear();
    int64_t stillArea = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        Shape& s = shapes[i];
        s.still = onLayer_[i] >= 0 || s.age >= kStillFrames;
        // moving_ holds only shapes drawn earlier. A still label over a moving sprite must stay
        // above it, so it becomes moving as well and can block shapes after it. A still panel
        // beneath the sprite is unaffected.
        for (const SDL_Rect& m : moving_)
            if (s.still && SDL_HasIntersection(&m, &s.bounds)) s.still = false;
        if (s.still) {
            stillArea += Area(s.bounds);
        } else {
            // Breaking the match makes UpdateLayer treat the layer's copy as leaving and wipe its
            // rect; otherwise the shape would show twice.
            onLayer_[i] = -1;
            moving_.push_back(s.bounds);
        }
    }
    // Copying the layer costs about a window of pixels: worth it when it saves more.
    return stillArea >= int64_t{outW} * outH / 2;
}

// Relies on the still marks and onLayer_ from this frame's ChooseStill. On failure it sets
// layerFailed_ and returns, and Draw then draws everything directly.
void DrawListRenderer::UpdateLayer(int outW, int outH) {
    bool full = !layerValid_;
    if (!layerTexture_ || layerW_ != outW || layerH_ != outH) {
        if (layerTexture_) SDL_DestroyTexture(layerTexture_);
        layerTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, outW, outH);
        if (!layerTexture_) {
            layerFailed_ = true;
            return;
        }
        // Copied pixel for pixel over whatever the frame was cleared to.
        SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layerTexture_, SDL_ScaleModeNearest);
        layerW_ = outW;
        layerH_ = outH;
        full = true;
        // OpenGL keeps a texture's rows bottom up and SDL draws into one as it lies, so the
        // rasteriser would break ties on edges that pass through pixel centres the other way
        // round from the window's: the layer is drawn upside down and copied flipped.
        SDL_RendererInfo info;
        // Comparing six characters also accepts SDL's OpenGL ES renderers, whose names begin the
        // same way.
        mirrorLayer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                       std::strncmp(info.name, "opengl", 6) == 0;
    }
    if (viewport_.x != layerViewport_.x || viewport_.y != layerViewport_.y ||
        viewport_.w != layerViewport_.w || viewport_.h != layerViewport_.h)
        full = true;
    damage_.clear();
    if (full) {
        damage_.push_back({0, 0, outW, outH});
    } else {
        // The rects of items leaving the layer and of items joining it.
        std::vector<char>& kept = kept_;
        kept.assign(layer_.shapes.size(), 0);
        for (size_t i = 0; i < frame_.shapes.size(); ++i) {
            const Shape& s = frame_.shapes[i];
            if (!s.still) continue;
            if (onLayer_[i] >= 0)
                kept[static_cast<size_t>(onLayer_[i])] = 1;
            else
                damage_.push_back(s.bounds);
        }
        for (size_t j = 0; j < layer_.shapes.size(); ++j)
            if (!kept[j]) damage_.push_back(layer_.shapes[j].bounds);
        MergeRects(damage_);
    }
    if (!damage_.empty()) {
        if (SDL_SetRenderTarget(renderer_, layerTexture_) < 0) {
            layerFailed_ = true;
            return;
        }
        Uint8 r, g, b, a;
        // The wipe below changes the draw colour, so the caller's is saved and put back.
        SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
        clipSet_ = false;
        for (const SDL_Rect& rect : damage_) {
            const SDL_Rect at = mirrorLayer_ ? Mirrored(rect) : rect;
            SDL_RenderSetClipRect(renderer_, &at);
            clipSet_ = false;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &at);
            // The wipe overwrites without blending; untextured shapes need blending back before
            // they are drawn.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            // Every still shape touching the rect is drawn again, in order, not just the ones that
            // joined, because the wipe removed them all. Clipping to the rect keeps translucent
            // shapes from blending a second time over pixels outside it.
            for (const Shape& s : frame_.shapes)
                if (s.still && SDL_HasIntersection(&s.bounds, &rect))
                    DrawShape(frame_, s, &rect, true);
        }
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_SetRenderTarget(renderer_, nullptr);
        // Changing the target changes which clip applies, so the remembered one no longer holds.
        clipSet_ = false;
    }
    // The layer now holds this frame's still shapes.
    layer_.Clear();
    for (const Shape& s : frame_.shapes) {
        if (!s.still) continue;
        Shape copy = s;
        // The layer needs its own vertices because Record clears frame_ next frame. Offsets are
        // rebased: a batch starting at vertex 120 in the frame starts at 0 if it is the first one
        // kept.
        copy.firstBatch = layer_.batches.size();
        for (size_t b = s.firstBatch; b < s.firstBatch + s.batches; ++b) {
            Batch batch = frame_.batches[b];
            const size_t from = batch.first;
            batch.first = layer_.vertices.size();
            layer_.vertices.insert(layer_.vertices.end(), frame_.vertices.begin() + from,
                                   frame_.vertices.begin() + from + batch.count);
            layer_.batches.push_back(batch);
        }
        layer_.shapes.push_back(copy);
    }
    layerViewport_ = viewport_;
    layerValid_ = true;
}

// The texture stays allocated for reuse; with layerValid_ false, UpdateLayer redraws it in full.
void DrawListRenderer::DropLayer() {
    layer_.Clear();
    layerValid_ = false;
}

// A rotated mask clips to the upright box around it, so a 100x100 pixel square turned by 45
// degrees lets through a box about 142 wide.
void DrawListRenderer::PushClip(const DrawItem& d) {
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (Vec2 corner :
         {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
        SDL_FPoint p = ToPixel(d.world.Apply({corner.x * d.size.x, corner.y * d.size.y}));
        lo[0] = std::min(lo[0], p.x);
        lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x);
        hi[1] = std::max(hi[1], p.y);
    }
    SDL_Rect r{static_cast<int>(std::floor(lo[0])), static_cast<int>(std::floor(lo[1])), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(hi[0])) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(hi[1])) - r.y);
    // Intersecting with the parent means a nested mask can only narrow the clip.
    clips_.push_back(Intersect(r, clips_.back()));
}

void DrawListRenderer::PopClip() {
    // The outermost entry is the viewport itself and stays.
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawListRenderer::DrawImage(const DrawItem& d, SpriteAtlas& atlas) {
    if (d.color.a <= 0 || d.size.x <= 0 || d.size.y <= 0) return;
    Vec2 size = d.size;
    SDL_Texture* tex = nullptr;
    Vec2 axis = d.world.AxisScale();
    if (!d.sprite.empty()) {
        const SpriteInfo& info = atlas.Get(d.sprite);
        if (info.missing) {
            // Counts grow with every drawn item in every frame, while missingNames keeps names.
            // Items under an empty clip never get here and aren't counted.
            ++placeholders_.missing;
            placeholders_.missingNames.insert(info.name);
        } else if (!info.HasArt() && !info.label.empty()) {
            ++placeholders_.labelled;
        }
        // A rule's see-through shape (an empty outline tile, a touch catcher) draws nothing.
        if (!info.HasArt() && info.color.a <= 0) return;
        if (d.preserveAspect) {
            Vec2 n = sprites_.NaturalSize(info);
            if (n.x > 0 && n.y > 0) {
                // A 50x50 sprite in a 200x100 box gets k = min(4, 2) = 2 and is drawn 100x100,
                // centred because the corners are laid out around the origin.
                float k = std::min(size.x / n.x, size.y / n.y);
                size = {n.x * k, n.y * k};
            }
        }
        // A border that fits: stretched panels and buttons keep their corners.
        float border = std::min({info.slice, size.x / 2, size.y / 2});
        if (border > 0 && !d.preserveAspect && d.fillAmount >= 1 && info.size.x > 0 &&
            info.size.y > 0) {
            // Sizes the texture so that its border matches the drawn one in pixels. With slice 20
            // in a rect 30 wide, border is 15; at 2 pixels per unit and no scaling k is 1.5, and
            // 20 * 1.5 = 30 pixels is 15 units. The larger axis keeps a stretched item sharp.
            float k = border / info.slice * pixelsPerUnit_ * std::max(axis.x, axis.y);
            tex = sprites_.Get(info, info.size.x * k, info.size.y * k, d.grey);
            DrawSliced(d, info, tex, border);
            return;
        }
        tex = sprites_.Get(info, size.x * axis.x * pixelsPerUnit_, size.y * axis.y * pixelsPerUnit_,
                           d.grey);
    }
    Color c = d.color;
    // The tint has to lose its colour too, or it would colour the grey texture again.
    if (d.grey) c.r = c.g = c.b = Luminance(c);
    SDL_Color col = ToSdl(c);
    vertices_.clear();
    for (Vec2 uv : FillTriangles(d.fillAmount, d.fillMethod, d.fillOrigin)) {
        // uv runs upward from the bottom left and the local origin is the centre, while texture
        // rows run down, hence 1 - uv.y.
        Vec2 local{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y};
        vertices_.push_back({ToPixel(d.world.Apply(local)), col, {uv.x, 1 - uv.y}});
    }
    Submit(tex, vertices_, d.blend == Blend::Additive);
}

void DrawListRenderer::DrawSliced(const DrawItem& d, const SpriteInfo& info, SDL_Texture* tex,
                                  float border) {
    Color c = d.color;
    if (d.grey) c.r = c.g = c.b = Luminance(c);
    SDL_Color col = ToSdl(c);
    // Four lines each way: the rect's edges and the border's inner edges, in units and in the
    // texture's coordinates (v runs down).
    const float w = d.size.x, h = d.size.y;
    const float xs[4] = {-w / 2, -w / 2 + border, w / 2 - border, w / 2};
    const float ys[4] = {h / 2, h / 2 - border, -h / 2 + border, -h / 2};
    // The texture's whole border, squeezed into a rect smaller than two borders.
    const float su = std::min(info.slice / info.size.x, 0.5f),
                sv = std::min(info.slice / info.size.y, 0.5f);
    const float us[4] = {0, su, 1 - su, 1};
    const float vs[4] = {0, sv, 1 - sv, 1};
    SDL_Vertex grid[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            grid[j][i] = {ToPixel(d.world.Apply({xs[i], ys[j]})), col, {us[i], vs[j]}};
    vertices_.clear();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Neighbouring cells share grid corners, so the nine parts meet without gaps. They
            // come to 54 vertices in one batch.
            const SDL_Vertex &a = grid[j][i], &b = grid[j][i + 1], &cc = grid[j + 1][i + 1],
                             &e = grid[j + 1][i];
            vertices_.insert(vertices_.end(), {a, b, cc, a, cc, e});
        }
    Submit(tex, vertices_);
}

void DrawListRenderer::DrawText(const DrawItem& d) {
    if (d.fontSize <= 0 || !text_.Ok()) return;
    // The font is rendered at the pixel size the label is seen at (a label that shrank to
    // its box at its smaller size).
    float scale = d.world.AxisScale().y * pixelsPerUnit_;
    for (const TextPiece& piece : LayoutText(d.runs, d.fontSize, d.size, d.alignment)) {
        if (piece.color.a <= 0) continue;
        int px = static_cast<int>(std::lround(piece.fontSize * scale));
        // Text under half a pixel high rounds to 0. Skipping it also avoids dividing by zero on
        // the next line.
        if (px < 1) continue;
        // Undoes the rounding to whole pixels. Size 10 at scale 1.26 renders at 13 pixels, and a
        // texture 130 wide then measures 130 * 10 / 13 = 100 units.
        float unitsPerTexel = piece.fontSize / static_cast<float>(px);
        TextCache::Texture t = text_.Get(piece.text, px);
        if (!t.texture) continue;
        float w = static_cast<float>(t.w) * unitsPerTexel,
              h = static_cast<float>(t.h) * unitsPerTexel;
        Vec2 tl = piece.topLeft;
        SDL_Color col = ToSdl(piece.color);
        SDL_FPoint p0 = ToPixel(d.world.Apply(tl)), p1 = ToPixel(d.world.Apply({tl.x + w, tl.y}));
        SDL_FPoint p2 = ToPixel(d.world.Apply({tl.x + w, tl.y - h}));
        SDL_FPoint p3 = ToPixel(d.world.Apply({tl.x, tl.y - h}));
        vertices_ = {{p0, col, {0, 0}}, {p1, col, {1, 0}}, {p2, col, {1, 1}},
                     {p0, col, {0, 0}}, {p2, col, {1, 1}}, {p3, col, {0, 1}}};
        // Each piece is its own batch, but Record gathers them into one shape, so the whole label
        // is still or moving together.
        Submit(t.texture, vertices_);
    }
}

}  // namespace engine
