/*
 * Fits the canvas area into a window and converts points between window pixels and canvas units.
 * Each conversion builds a Screen of the viewport's size and shifts by the viewport's corner, so a
 * point has to use the same Viewport in both directions.
 */
#include "engine/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"

namespace engine {

Viewport FitViewport(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    Viewport v{0, 0, width, height};
    // Too wide keeps the height: a 1000 x 1000 window gets w = 750 and x = 125. Too tall keeps the
    // width: 300 x 1000 gets h = 700 and y = 150.
    if (aspect > kWidestAspect) {
        v.w = std::max(1, static_cast<int>(std::lround(height * kWidestAspect)));
        v.x = (width - v.w) / 2;
    } else if (aspect < kTallestAspect) {
        v.h = std::max(1, static_cast<int>(std::lround(width / kTallestAspect)));
        v.y = (height - v.h) / 2;
    }
    return v;
}

Vec2 WindowToCanvas(const Viewport& v, Vec2 pixel) {
    return Screen(v.w, v.h).PixelToCanvas({pixel.x - v.x, pixel.y - v.y});
}

Vec2 CanvasToWindow(const Viewport& v, Vec2 canvas) {
    Vec2 p = Screen(v.w, v.h).CanvasToPixel(canvas);
    return {p.x + v.x, p.y + v.y};
}

Vec2 TouchToCanvas(const Viewport& v, int windowWidth, int windowHeight, Vec2 normalized) {
    return WindowToCanvas(v, {normalized.x * windowWidth, normalized.y * windowHeight});
}

void FitWindowSize(int& width, int& height, int maxW, int maxH) {
    if (maxW < 1 || maxH < 1 || (width <= maxW && height <= maxH)) return;
    // The smaller ratio satisfies both limits, and truncating never rounds back above them: 1000 x
    // 2000 into 1000 x 1000 gives k = 0.5 and 500 x 1000.
    double k = std::min(static_cast<double>(maxW) / width, static_cast<double>(maxH) / height);
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}

}  // namespace engine
