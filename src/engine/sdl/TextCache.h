#pragma once
// Strings drawn with the game's font, DejaVu Sans: one font object set to each pixel size
// asked for, and the textures of rendered strings. Characters DejaVu lacks (Chinese, Japanese,
// Korean) come from a fallback font, WenQuanYi Micro Hei: a line is cut into runs by which
// font has their glyphs, and both measuring and drawing go run by run, so widths and the
// drawn text agree. Textures are white, so that a run's colour
// tints them when drawn; those not drawn for a while are freed. Internal to the window build.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr const char* kGameFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFallbackFontFile =
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextCache {
public:
    // Without a readable `fallbackFile` the characters the game's font lacks show as its
    // missing-glyph boxes (logged once).
    TextCache(SDL_Renderer* renderer, const std::string& fontFile,
              const std::string& fallbackFile = kFallbackFontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when the font could not be opened; nothing is drawn then.
    bool Ok() const { return font_ != nullptr; }
    bool HasFallback() const { return fallback_ != nullptr; }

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

    // A stretch of a line drawn with one font: bytes [begin, end) of the line.
    struct Run {
        size_t begin = 0, end = 0;
        bool fallback = false;
    };
    // The line cut where the font that has the glyphs changes; one main-font run without a
    // fallback font.
    std::vector<Run> Runs(std::string_view text) const;

private:
    bool SetSize(int pixelSize);
    // Width in pixels of a line with the draw fonts at their current size.
    int SizedWidth(std::string_view text);

    struct Entry {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::vector<char> fontData_;
    TTF_Font* font_ = nullptr;
    TTF_Font* measure_ = nullptr;
    std::vector<char> fallbackData_;
    TTF_Font* fallback_ = nullptr;
    TTF_Font* fallbackMeasure_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace engine
