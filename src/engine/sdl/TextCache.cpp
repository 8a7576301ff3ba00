#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kOpenSize = 32;
constexpr int kMeasureSize = 64;

TTF_Font* OpenFont(const std::vector<char>& data, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontFile) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() < 0) {
        LogError(std::string("SDL_ttf failed to start, no text is drawn: ") + TTF_GetError());
        return;
    }
    // Kept in memory: the font object reads from it for as long as it lives.
    std::ifstream in(fontFile, std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(in), {});
    if (fontData_.empty()) {
        LogError(fontFile +
                 ": font missing or empty, no text is drawn (install fonts-dejavu-core)");
        return;
    }
    font_ = OpenFont(fontData_, kOpenSize);
    measure_ = OpenFont(fontData_, kMeasureSize);
    if (!font_ || !measure_) {
        LogError(fontFile + ": not a font SDL_ttf can read, no text is drawn: " + TTF_GetError());
        if (font_) TTF_CloseFont(font_);
        if (measure_) TTF_CloseFont(measure_);
        font_ = measure_ = nullptr;
        return;
    }
    fontSize_ = kOpenSize;
}

TextCache::~TextCache() {
    for (auto& [key, e] : cache_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    if (font_) TTF_CloseFont(font_);
    if (measure_) TTF_CloseFont(measure_);
}

bool TextCache::SetSize(int pixelSize) {
    if (!font_) return false;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (pixelSize == fontSize_) return true;
    if (TTF_SetFontSize(font_, pixelSize) < 0) return false;
    fontSize_ = pixelSize;
    return true;
}

int TextCache::Width(std::string_view text, int pixelSize) {
    int w = 0, h = 0;
    if (text.empty() || !SetSize(pixelSize)) return 0;
    if (TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h) < 0) return 0;
    return w;
}

float TextCache::WidthInEms(std::string_view text) const {
    int w = 0, h = 0;
    if (text.empty() || !measure_) return 0;
    if (TTF_SizeUTF8(measure_, std::string(text).c_str(), &w, &h) < 0) return 0;
    return static_cast<float>(w) / kMeasureSize;
}

SDL_Surface* TextCache::RenderSurface(std::string_view text, int pixelSize, SDL_Color color) {
    if (text.empty() || !SetSize(pixelSize)) return nullptr;
    return TTF_RenderUTF8_Blended(font_, std::string(text).c_str(), color);
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty() || !font_) return {};
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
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
            e.tex = {};
        }
        it = cache_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.tex.texture) SDL_DestroyTexture(kv.second.tex.texture);
        return true;
    });
}

}  // namespace engine
