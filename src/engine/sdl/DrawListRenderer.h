#pragma once
// Draws a draw list (ui/DrawList.h) into the window: every item as textured triangles through
// the item's full transform, so rotation, scale, fill amounts, alpha and colour runs come out
// as the list says; clip items narrow SDL's clip rect to the mask's bounds. A sprite with a
// slice border is drawn in nine parts so its corners keep their shape at any size. Internal to
// the window build.
//
// Items that have drawn the same triangles for a few frames are kept on a still layer: a
// texture the size of the window that holds them drawn in order onto black. A frame then
// copies that layer and draws only the items that move or change over it. An item joins the
// layer only when no moving item drawn before it touches its pixels, so the picture is the
// one drawing every item in order would give; when items join or leave, only their rects of
// the layer are drawn again. Without render targets every item is drawn every frame.

#include <SDL.h>

#include <cstdint>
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
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws `items` into the viewport; nothing outside it is touched, unless the still layer
    // is in use: it covers the renderer's whole output (black outside the viewport).
    void Draw(const std::vector<DrawItem>& items, const Viewport& viewport, SpriteAtlas& atlas);
    // Geometry submitted by the last Draw, to the window and to the still layer (the bench
    // reads it).
    int Batches() const { return batches_; }
    // Items of the last Draw that came from the still layer.
    int StillItems() const { return stillItems_; }
    // Off, every item is drawn every frame (the tests compare the two).
    void UseStillLayer(bool on);

    // Placeholders drawn over every Draw so far (PlaceholderArt.h).
    const PlaceholderCounts& PlaceholdersDrawn() const { return placeholders_; }

    // Frames an item must draw the same triangles before it may join the still layer.
    static constexpr int kStillFrames = 3;

private:
    // One geometry submit: a texture (or none) and a run of vertices.
    struct Batch {
        SDL_Texture* texture = nullptr;
        size_t first = 0, count = 0;
        bool additive = false;
    };
    // What one item draws: its batches, the clip they are drawn in, the pixels they may touch.
    struct Shape {
        size_t firstBatch = 0, batches = 0;
        SDL_Rect clip{};
        SDL_Rect bounds{};  // empty when the item draws nothing
        uint64_t hash = 0;
        int age = 1;  // frames in a row it has drawn these triangles
        bool still = false;
    };
    // A list of shapes with the batches and vertices they own.
    struct Recording {
        std::vector<Shape> shapes;
        std::vector<Batch> batches;
        std::vector<SDL_Vertex> vertices;
        void Clear() {
            shapes.clear();
            batches.clear();
            vertices.clear();
        }
    };

    void Record(const std::vector<DrawItem>& items, SpriteAtlas& atlas);
    void DrawImage(const DrawItem& d, SpriteAtlas& atlas);
    void DrawSliced(const DrawItem& d, const SpriteInfo& info, SDL_Texture* tex, float border);
    void DrawText(const DrawItem& d);
    void PushClip(const DrawItem& d);
    void PopClip();
    SDL_FPoint ToPixel(Vec2 canvas) const;
    void Submit(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, bool additive = false);

    // Still layer.
    void Age();
    bool ChooseStill(int outW, int outH);
    void UpdateLayer(int outW, int outH);
    void DrawShape(const Recording& r, const Shape& s, const SDL_Rect* within,
                   bool toLayer = false);
    SDL_Rect Mirrored(const SDL_Rect& r) const;
    static bool SameDrawing(const Recording& a, const Shape& sa, const Recording& b,
                            const Shape& sb);
    void DropLayer();

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    TextCache& text_;
    Viewport viewport_;
    float pixelsPerUnit_ = 1;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    int batches_ = 0;
    int stillItems_ = 0;
    PlaceholderCounts placeholders_;

    Recording frame_;  // this frame's items
    Recording layer_;  // the items on the still layer, in order
    // (hash, age) of the last frame's shapes, sorted.
    std::vector<std::pair<uint64_t, int>> ages_, lastAges_;
    // For each shape of this frame, the layer shape it is, or -1.
    std::vector<int> onLayer_;
    std::vector<SDL_Rect> moving_, damage_;
    std::vector<char> kept_;  // per layer shape: still on it this frame
    SDL_Texture* layerTexture_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    Viewport layerViewport_;
    bool layerValid_ = false;
    bool mirrorLayer_ = false;
    std::vector<SDL_Vertex> mirrored_;
    bool useLayer_ = true;
    bool layerFailed_ = false;
    // The clip rect last given to SDL by DrawShape.
    SDL_Rect clip_{};
    bool clipSet_ = false;
};

}  // namespace engine
