// The still layer: frames drawn with it are the frames drawn without it, pixel for pixel, while
// items move under, over and between still ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"

namespace engine {
namespace {

// A renderer of its own on a 100 x 200 surface (software, no display).
struct Canvas {
    explicit Canvas(bool still)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          text(renderer, kGameFontFile),
          sprites(renderer, text),
          drawer(renderer, sprites, text) {
        drawer.UseStillLayer(still);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Draw(const std::vector<DrawItem>& items, SpriteAtlas& atlas) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer.Draw(items, FitViewport(100, 200), atlas);
        SDL_RenderFlush(renderer);
    }
    // The first pixel that differs from `other`'s, or -1.
    int FirstDifference(const Canvas& other) const {
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x)
                if (std::memcmp(a + x * 4, b + x * 4, 3) != 0) return y * surface->w + x;
        }
        return -1;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    TextCache text;
    SpriteTextures sprites;
    DrawListRenderer drawer;
};

DrawItem Solid(Vec2 centre, Vec2 size, Color c) {
    DrawItem d;
    d.world = {1, 0, 0, 1, centre.x, centre.y};
    d.size = size;
    d.color = c;
    return d;
}

// Frame `f` of a board: a backdrop and tiles that never change, pieces in a mask of which one
// column falls and another rests and falls again, a counter that changes now and then, a
// glow added over the board and a badge drawn after the counter, overlapping it.
std::vector<DrawItem> Frame(int f) {
    using K = DrawItem::Kind;
    std::vector<DrawItem> items;
    items.push_back(Solid({0, 0}, {640, 1280}, {0.2f, 0.3f, 0.6f, 1}));
    items.push_back(Solid({0, 560}, {640, 160}, {0.9f, 0.8f, 0.2f, 0.8f}));
    DrawItem counter;
    counter.kind = K::Text;
    counter.world = {1, 0, 0, 1, -100, 560};
    counter.size = {300, 100};
    counter.fontSize = 60;
    counter.runs = {{"moves " + std::to_string(20 - f / 4), {1, 1, 1, 1}}};
    items.push_back(counter);
    items.push_back(Solid({-30, 560}, {120, 120}, {1, 0, 0, 0.5f}));  // over the counter
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            items.push_back(Solid({-240.f + x * 160, -240.f + y * 160}, {150, 150},
                                  {1, 1, 1, 0.25f + 0.1f * static_cast<float>((x + y) % 3)}));
    items.push_back(Solid({0, -80}, {640, 640}, {}));
    items.back().kind = K::PushClip;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            float fall = 0;
            if (x == 1) fall = static_cast<float>(f) * 13.5f;                     // always moving
            if (x == 2) fall = static_cast<float>(f < 5 || f > 9 ? f : 5) * 20;  // rests, moves
            items.push_back(Solid({-240.f + x * 160, -240.f + y * 160 + 300 - fall}, {120, 120},
                                  {x % 2 ? 1.f : 0.f, y % 2 ? 1.f : 0.3f, 0.5f, 0.9f}));
        }
    items.push_back({});
    items.back().kind = K::PopClip;
    DrawItem glow = Solid({static_cast<float>(f % 6) * 30 - 90, -100}, {300, 300},
                          {0.5f, 0.4f, 0.1f, 0.6f});
    glow.blend = Blend::Additive;
    if (f % 7 != 3) items.push_back(glow);  // now and then gone
    return items;
}

TEST(SdlDrawListRendererStill, FramesDrawnWithTheStillLayerAreThoseDrawnWithout) {
    Canvas with(true), without(false);
    SpriteAtlas atlas;
    int stillFrames = 0, fewerBatches = 0;
    for (int f = 0; f < 24; ++f) {
        const auto items = Frame(f);
        with.Draw(items, atlas);
        without.Draw(items, atlas);
        ASSERT_EQ(with.FirstDifference(without), -1) << "frame " << f;
        EXPECT_EQ(without.drawer.StillItems(), 0);
        stillFrames += with.drawer.StillItems() > 0;
        fewerBatches += with.drawer.Batches() < without.drawer.Batches();
    }
    // From the third frame on, the backdrop, the tiles and the resting pieces are copied.
    EXPECT_GE(stillFrames, 20);
    EXPECT_GE(fewerBatches, 20);
}

TEST(SdlDrawListRendererStill, ANewWindowSizeOrViewportDrawsTheLayerAnew) {
    Canvas with(true), without(false);
    SpriteAtlas atlas;
    const std::vector<DrawItem> items = Frame(0);
    for (int f = 0; f < 5; ++f)
        with.Draw(items, atlas);
    ASSERT_GT(with.drawer.StillItems(), 0);
    // The same items on a viewport shifted down, as after the window was resized.
    Viewport moved = FitViewport(100, 160);
    moved.y = 40;
    for (Canvas* c : {&with, &without}) {
        SDL_SetRenderDrawColor(c->renderer, 0, 0, 0, 255);
        SDL_RenderClear(c->renderer);
        c->drawer.Draw(items, moved, atlas);
        SDL_RenderFlush(c->renderer);
    }
    EXPECT_EQ(with.FirstDifference(without), -1);
}

}  // namespace
}  // namespace engine
