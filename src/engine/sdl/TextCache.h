#pragma once
// Strings drawn with the game's font, DejaVu Sans: one font object set to each pixel size
// asked for, and the textures of rendered strings. Textures are white, so that a run's colour
// tints them when drawn; those not drawn for a while are freed. Internal to the window build.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const std::string& fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when the font could not be opened; nothing is drawn then.
    bool Ok() const { return font_ != nullptr; }

    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // The white texture of one line at `pixelSize` (clamped to 1..kMaxPixelSize); no texture
    // for an empty line or when it can't be made.
    Texture Get(std::string_view text, int pixelSize);
    // A line rendered in `color` onto a new surface the caller frees (placeholder labels).
    SDL_Surface* RenderSurface(std::string_view text, int pixelSize, SDL_Color color);
    // Width in pixels of a line at `pixelSize`.
    int Width(std::string_view text, int pixelSize);
    // Width of a line in font sizes, from a font kept at one size (text layout).
    float WidthInEms(std::string_view text) const;

    // Frees the textures not asked for in the last kKeepFrames frames.
    void EndFrame();
    size_t TextureCount() const { return cache_.size(); }

    static constexpr int kMaxPixelSize = 512;
    static constexpr uint64_t kKeepFrames = 120;

private:
    bool SetSize(int pixelSize);

    struct Entry {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::vector<char> fontData_;
    TTF_Font* font_ = nullptr;
    TTF_Font* measure_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace engine
