/*
 * Converts between pixels and canvas units with one factor taken from the height, so both axes
 * scale alike. SetSize keeps both dimensions at 1 or more, which the divisions by height rely on.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/Log.h"

namespace engine {

// The members start at the reference size, so a refused constructor size still leaves a valid one.
Screen::Screen(int width, int height) : width_(kReferenceWidth), height_(kReferenceHeight) {
    SetSize(width, height);
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        LogError("Screen: refused size " + std::to_string(width) + " x " + std::to_string(height) +
                 ", kept " + std::to_string(width_) + " x " + std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
}

Vec2 Screen::CanvasSize() const {
    return {kReferenceHeight * Aspect(), static_cast<float>(kReferenceHeight)};
}

float Screen::NarrowScale() const {
    if (Aspect() >= kReferenceAspect) return 1;
    // A 1080 x 2400 screen gives 1080 * 1280 / (2400 * 720) = 0.8.
    return static_cast<float>(width_) * kReferenceHeight /
           (static_cast<float>(height_) * kReferenceWidth);
}

Vec2 Screen::PixelToCanvas(Vec2 pixel) const {
    float k = UnitsPerPixel();
    // On a 1080 x 1920 screen k is 2/3, so pixel (0, 0) becomes (-360, 640).
    return {(pixel.x - width_ * 0.5f) * k, (height_ * 0.5f - pixel.y) * k};
}

Vec2 Screen::CanvasToPixel(Vec2 canvas) const {
    float k = UnitsPerPixel();
    return {canvas.x / k + width_ * 0.5f, height_ * 0.5f - canvas.y / k};
}

}  // namespace engine
