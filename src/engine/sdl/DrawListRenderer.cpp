#include "engine/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/FillGeometry.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SDL_FPoint DrawListRenderer::ToPixel(Vec2 canvas) const {
    Vec2 p = CanvasToWindow(viewport_, canvas);
    return {p.x, p.y};
}

void DrawListRenderer::Submit(SDL_Texture* tex, const std::vector<SDL_Vertex>& v) {
    if (v.empty()) return;
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
    ++batches_;
}

void DrawListRenderer::Draw(const std::vector<DrawItem>& items, const Viewport& viewport,
                            SpriteAtlas& atlas) {
    viewport_ = viewport;
    pixelsPerUnit_ = static_cast<float>(viewport.h) / Screen::kReferenceHeight;
    batches_ = 0;
    // Untextured images blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_.assign(1, SDL_Rect{viewport.x, viewport.y, viewport.w, viewport.h});
    SDL_RenderSetClipRect(renderer_, &clips_.back());
    for (const DrawItem& d : items) {
        // Inside a mask that shows nothing, only the clip items matter.
        bool hidden = clips_.back().w <= 0 || clips_.back().h <= 0;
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
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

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
    clips_.push_back(Intersect(r, clips_.back()));
    if (clips_.back().w > 0 && clips_.back().h > 0)
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void DrawListRenderer::PopClip() {
    // The outermost entry is the viewport itself and stays.
    if (clips_.size() > 1) clips_.pop_back();
    if (clips_.back().w > 0 && clips_.back().h > 0)
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void DrawListRenderer::DrawImage(const DrawItem& d, SpriteAtlas& atlas) {
    if (d.color.a <= 0 || d.size.x <= 0 || d.size.y <= 0) return;
    Vec2 size = d.size;
    SDL_Texture* tex = nullptr;
    Vec2 axis = d.world.AxisScale();
    if (!d.sprite.empty()) {
        const SpriteInfo& info = atlas.Get(d.sprite);
        if (info.missing) {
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
                float k = std::min(size.x / n.x, size.y / n.y);
                size = {n.x * k, n.y * k};
            }
        }
        // A border that fits: stretched panels and buttons keep their corners.
        float border = std::min({info.slice, size.x / 2, size.y / 2});
        if (border > 0 && !d.preserveAspect && d.fillAmount >= 1 && info.size.x > 0 &&
            info.size.y > 0) {
            float k = border / info.slice * pixelsPerUnit_ * std::max(axis.x, axis.y);
            tex = sprites_.Get(info, info.size.x * k, info.size.y * k, d.grey);
            DrawSliced(d, info, tex, border);
            return;
        }
        tex = sprites_.Get(info, size.x * axis.x * pixelsPerUnit_, size.y * axis.y * pixelsPerUnit_,
                           d.grey);
    }
    Color c = d.color;
    if (d.grey) c.r = c.g = c.b = Luminance(c);
    SDL_Color col = ToSdl(c);
    vertices_.clear();
    for (Vec2 uv : FillTriangles(d.fillAmount, d.fillMethod, d.fillOrigin)) {
        Vec2 local{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y};
        vertices_.push_back({ToPixel(d.world.Apply(local)), col, {uv.x, 1 - uv.y}});
    }
    if (d.blend != Blend::Additive) {
        Submit(tex, vertices_);
        return;
    }
    // Textures are shared between images, so the mode is put back at once.
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    Submit(tex, vertices_);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
            const SDL_Vertex &a = grid[j][i], &b = grid[j][i + 1], &cc = grid[j + 1][i + 1],
                             &e = grid[j + 1][i];
            vertices_.insert(vertices_.end(), {a, b, cc, a, cc, e});
        }
    Submit(tex, vertices_);
}

void DrawListRenderer::DrawText(const DrawItem& d) {
    if (d.fontSize <= 0 || !text_.Ok()) return;
    // The font is rendered at the pixel size the label is seen at.
    float scale = d.world.AxisScale().y * pixelsPerUnit_;
    int px = static_cast<int>(std::lround(d.fontSize * scale));
    if (px < 1) return;
    float unitsPerTexel = d.fontSize / static_cast<float>(px);
    for (const TextPiece& piece : LayoutText(d.runs, d.fontSize, d.size, d.alignment)) {
        if (piece.color.a <= 0) continue;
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
        Submit(t.texture, vertices_);
    }
}

}  // namespace engine
