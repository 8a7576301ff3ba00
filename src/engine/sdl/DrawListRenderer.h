#pragma once
// Draws a draw list (ui/DrawList.h) into the window: every item as textured triangles through
// the item's full transform, so rotation, scale, fill amounts, alpha and colour runs come out
// as the list says; clip items narrow SDL's clip rect to the mask's bounds. A sprite with a
// slice border is drawn in nine parts so its corners keep their shape at any size. Internal to
// the window build.

#include <SDL.h>

#include <vector>

#include "engine/SpriteAtlas.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/Viewport.h"
#include "engine/ui/DrawList.h"

namespace engine {

class SpriteTextures;
class TextCache;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextCache& text)
        : renderer_(renderer), sprites_(sprites), text_(text) {}

    // Draws `items` into the viewport; nothing outside it is touched.
    void Draw(const std::vector<DrawItem>& items, const Viewport& viewport, SpriteAtlas& atlas);
    // Geometry submitted by the last Draw (the bench reads it).
    int Batches() const { return batches_; }

    // Placeholders drawn over every Draw so far (PlaceholderArt.h).
    const PlaceholderCounts& PlaceholdersDrawn() const { return placeholders_; }

private:
    void DrawImage(const DrawItem& d, SpriteAtlas& atlas);
    void DrawSliced(const DrawItem& d, const SpriteInfo& info, SDL_Texture* tex, float border);
    void DrawText(const DrawItem& d);
    void PushClip(const DrawItem& d);
    void PopClip();
    SDL_FPoint ToPixel(Vec2 canvas) const;
    void Submit(SDL_Texture* tex, const std::vector<SDL_Vertex>& v);

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    TextCache& text_;
    Viewport viewport_;
    float pixelsPerUnit_ = 1;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    int batches_ = 0;
    PlaceholderCounts placeholders_;
};

}  // namespace engine
