/*
 * Measures and renders lines of text with a main font and an optional fallback, and caches the
 * rendered lines as white textures. Measuring and drawing both cut a line into the same runs by
 * glyph coverage, which keeps widths and pixels in step. The draw fonts are shared and resized on
 * demand, so the size must be set before runs are cut or measured; a second pair of fonts stays at
 * one size for layout. The end-of-frame call ages the texture cache.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr int kOpenSize = 32;
constexpr int kMeasureSize = 64;

// The bytes aren't copied, so `data` must outlive the font. The 1 hands the stream to SDL_ttf,
// which closes it on failure too.
TTF_Font* OpenFont(const std::vector<char>& data, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

// The whole file in one read (the fallback font is megabytes); empty when it can't be read.
std::vector<char> ReadFile(const std::string& file) {
    // Opened at its end, so the position is the size; seekg then goes back for the read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return {};
    std::vector<char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(data.data(), size)) return {};
    return data;
}

void Close(TTF_Font*& font) {
    if (font) TTF_CloseFont(font);
    font = nullptr;
}

// Copied into a string because a view has no terminating NUL. A failed measurement counts as width
// 0.
int SizeOf(TTF_Font* font, std::string_view text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) < 0) return 0;
    return w;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontFile,
                     const std::string& fallbackFile)
    : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() < 0) {
        LogError(std::string("SDL_ttf failed to start, no text is drawn: ") + TTF_GetError());
        return;
    }
    // Kept in memory: the font object reads from it for as long as it lives.
    fontData_ = ReadFile(fontFile);
    if (fontData_.empty()) {
        LogError(fontFile +
                 ": font missing or empty, no text is drawn (install fonts-dejavu-core)");
        return;
    }
    font_ = OpenFont(fontData_, kOpenSize);
    measure_ = OpenFont(fontData_, kMeasureSize);
    // Both or neither: Ok() looks at font_ alone, so a lone draw font would claim text works while
    // layout measured 0.
    if (!font_ || !measure_) {
        LogError(fontFile + ": not a font SDL_ttf can read, no text is drawn: " + TTF_GetError());
        Close(font_);
        Close(measure_);
        return;
    }
    fontSize_ = kOpenSize;

    fallbackData_ = ReadFile(fallbackFile);
    if (!fallbackData_.empty()) {
        fallback_ = OpenFont(fallbackData_, kOpenSize);
        fallbackMeasure_ = OpenFont(fallbackData_, kMeasureSize);
    }
    if (!fallback_ || !fallbackMeasure_) {
        LogWarning(fallbackFile +
                   ": fallback font missing or unreadable, Chinese text shows as boxes "
                   "(install fonts-wqy-microhei)");
        Close(fallback_);
        Close(fallbackMeasure_);
        // Only after both fonts are closed, since they read from these bytes.
        fallbackData_.clear();
    }
}

// Fonts close in the body, before the members holding their bytes are destroyed. The renderer must
// still be alive for the textures.
TextCache::~TextCache() {
    for (auto& [key, e] : cache_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    Close(font_);
    Close(measure_);
    Close(fallback_);
    Close(fallbackMeasure_);
}

// Sizes both draw fonts together, so runs of one line match. A repeat of the current size costs
// nothing, and 600 becomes 512.
bool TextCache::SetSize(int pixelSize) {
    if (!font_) return false;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (pixelSize == fontSize_) return true;
    if (TTF_SetFontSize(font_, pixelSize) < 0) return false;
    if (fallback_ && TTF_SetFontSize(fallback_, pixelSize) < 0) {
        LogWarning(std::string("fallback font can't be sized, Chinese text shows as boxes: ") +
                   TTF_GetError());
        // Dropping the measuring font too isn't enough to redo runs already cut: they may still
        // name the fallback, so callers cut runs after this call.
        Close(fallback_);
        Close(fallbackMeasure_);
    }
    fontSize_ = pixelSize;
    return true;
}

// Runs cover the line in order without gaps. A one-byte letter, a three-byte ideograph only the
// fallback has and another letter give [0, 1), [1, 4) and [4, 5).
std::vector<TextCache::Run> TextCache::Runs(std::string_view text) const {
    std::vector<Run> runs;
    if (text.empty()) return runs;
    if (!fallback_ || !font_) return {{0, text.size(), false}};
    for (size_t i = 0; i < text.size();) {
        // utf8::Next moves i past the character, so [begin, i) is its bytes.
        size_t begin = i;
        char32_t cp = utf8::Next(text, i);
        // The game's font wins wherever it has the glyph, and keeps what neither font has
        // (drawn as its box).
        bool fb = !TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) &&
                  TTF_GlyphIsProvided32(fallback_, static_cast<Uint32>(cp));
        if (!runs.empty() && runs.back().fallback == fb)
            runs.back().end = i;
        else
            runs.push_back({begin, i, fb});
    }
    return runs;
}

int TextCache::SizedWidth(std::string_view text) {
    int w = 0;
    for (const Run& r : Runs(text))
        w += SizeOf(r.fallback ? fallback_ : font_, text.substr(r.begin, r.end - r.begin));
    return w;
}

int TextCache::Width(std::string_view text, int pixelSize) {
    if (text.empty() || !SetSize(pixelSize)) return 0;
    return SizedWidth(text);
}

// Leaves the draw fonts alone, so layout can't disturb their size. Widths scale linearly: 160
// pixels at size 64 are 2.5 ems, or 50 at font size 20.
float TextCache::WidthInEms(std::string_view text) const {
    if (text.empty() || !measure_) return 0;
    int w = 0;
    for (const Run& r : Runs(text))
        w += SizeOf(r.fallback ? fallbackMeasure_ : measure_,
                    text.substr(r.begin, r.end - r.begin));
    return static_cast<float>(w) / kMeasureSize;
}

SDL_Surface* TextCache::RenderSurface(std::string_view text, int pixelSize, SDL_Color color) {
    if (text.empty() || !SetSize(pixelSize)) return nullptr;
    std::vector<Run> runs = Runs(text);
    // A line wholly in the fallback font isn't taken here; it is composed below to sit on the game
    // font's baseline.
    if (runs.size() == 1 && !runs[0].fallback)
        return TTF_RenderUTF8_Blended(font_, std::string(text).c_str(), color);

    // Runs side by side on the game font's line box, their baselines on its baseline; each
    // one starts where the widths measured for layout put it.
    int total = SizedWidth(text);
    int height = TTF_FontHeight(font_), ascent = TTF_FontAscent(font_);
    if (total <= 0 || height <= 0) return nullptr;
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, total, height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!line) return nullptr;
    // Transparent, but in the text's colour: blending mixes a glyph's soft edges with what lies
    // below, and black there would leave a dark fringe.
    SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, color.r, color.g, color.b, 0));
    int x = 0;
    for (const Run& r : runs) {
        TTF_Font* font = r.fallback ? fallback_ : font_;
        std::string part(text.substr(r.begin, r.end - r.begin));
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, part.c_str(), color)) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            // With ascents of 30 and 34 the fallback run starts at y = -4, which lines up the
            // baselines and clips its top 4 rows.
            SDL_Rect at{x, ascent - TTF_FontAscent(font), s->w, s->h};
            SDL_BlitSurface(s, nullptr, line, &at);
            SDL_FreeSurface(s);
        }
        // Advances by the measured width, not the surface's, to agree with `total`; a run that
        // failed to render leaves its gap.
        x += SizeOf(font, part);
    }
    return line;
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty() || !font_) return {};
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Clamped first, so 600 and 512 share an entry. The separator keeps size 1 with "2a" apart
    // from size 12 with "a".
    std::string key = std::to_string(pixelSize) + '\x1f' + std::string(text);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // A failure is kept too, so a line too long for a texture is tried (and logged) once.
        Entry e;
        if (SDL_Surface* s = RenderSurface(text, pixelSize, {255, 255, 255, 255})) {
            e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.tex.w = s->w;
            e.tex.h = s->h;
            SDL_FreeSurface(s);
        }
        if (e.tex.texture) {
            SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
        } else {
            LogWarning("text of " + std::to_string(text.size()) + " bytes at " +
                       std::to_string(pixelSize) + " px not drawn: " + SDL_GetError());
            // Clears the width and height already taken from the surface, so a failure reports no
            // size.
            e.tex = {};
        }
        it = cache_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

// The same ageing applies to failed lines: once dropped, they are tried again when next asked for.
void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.tex.texture) SDL_DestroyTexture(kv.second.tex.texture);
        return true;
    });
}

}  // namespace engine
