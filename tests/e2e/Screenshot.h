/*
 * Picture owns one decoded surface, and the free functions compare the Rgb values its At returns.
 * A file that fails to load leaves the surface null, so check Ok before calling anything else.
 */
#pragma once
// The pixels of a window screenshot, read back with SDL_image, and the colour sums the
// screenshot tests probe them with.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <set>

struct Rgb {
    int r, g, b;
};

// WCAG relative luminance and contrast ratio: 1 for equal colours, 21 for black on white.
inline double RelativeLuminance(Rgb c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
inline double Contrast(Rgb a, Rgb b) {
    double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Dividing the lighter by the darker makes the argument order irrelevant, and 0.05 keeps black
    // from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline int Distance(Rgb a, Rgb b) {
    // The widest gap of the three channels: (10, 20, 30) against (13, 15, 30) gives 5.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
            // Fixes four bytes per pixel in R, G, B, A order whatever the file held, which At
            // relies on.
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // A copy would free the same surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Ok() const { return surface_ != nullptr; }
    int W() const { return surface_->w; }
    int H() const { return surface_->h; }
    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, W() - 1);
        y = std::clamp(y, 0, H() - 1);
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes per pixel.
        auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    size_t DistinctColours() const {
        std::set<int> seen;
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) {
                Rgb c = At(x, y);
                seen.insert(c.r << 16 | c.g << 8 | c.b);
            }
        return seen.size();
    }

private:
    SDL_Surface* surface_ = nullptr;
};
