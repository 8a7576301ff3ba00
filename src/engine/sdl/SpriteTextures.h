#pragma once
// Textures of sprites: a sprite's SVG drawing rasterised at about the pixel size it is shown
// (SDL2_image's nanosvg), a PNG loaded once, or a rule's shape drawn, cached per sprite and
// size. A grey copy stands for the grey material. Drawings and shapes not drawn for a while
// are freed. Internal to the window build.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/SpriteAtlas.h"

namespace engine {

class TextCache;

class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, TextCache& text);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture to draw `info` with at `pixelW` x `pixelH`; null when none can be made.
    SDL_Texture* Get(const SpriteInfo& info, float pixelW, float pixelH, bool grey);
    // The natural size of a sprite in its own pixels (a PNG's) or units (a placeholder's).
    Vec2 NaturalSize(const SpriteInfo& info);

    void EndFrame();
    size_t TextureCount() const { return cache_.size(); }
    // SVG rasterisations made so far (the bench and the tests read it).
    int Rasterised() const { return rasterised_; }

    static constexpr uint64_t kKeepFrames = 120;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        bool keep = false;  // PNGs stay loaded
    };
    Entry& Png(const SpriteInfo& info, bool grey);
    SDL_Texture* Svg(const SpriteInfo& info, float pixelW, float pixelH, bool grey);
    const std::string* SvgText(const std::filesystem::path& file);
    SDL_Surface* DrawPlaceholder(const SpriteInfo& info, int w, int h);
    SDL_Texture* Upload(SDL_Surface* s, bool grey);

    SDL_Renderer* renderer_;
    TextCache& text_;
    std::unordered_map<std::string, Entry> cache_;
    // File texts of drawings, read once; an empty text marks a file that failed.
    std::unordered_map<std::string, std::string> svgText_;
    uint64_t frame_ = 0;
    int rasterised_ = 0;
};

// Turns every pixel of an RGBA32 surface into its grey, keeping alpha.
void Desaturate(SDL_Surface* s);
// Multiplies the alpha of every pixel of an RGBA32 surface.
void ScaleAlpha(SDL_Surface* s, float alpha);

}  // namespace engine
