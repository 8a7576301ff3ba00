#pragma once
// The device screen in pixels and the canvas in reference units. The canvas is always 1280
// units high and 1280 * width / height units wide (720 on a 9:16 screen); its origin is at
// the centre with y up, while pixels count from the top-left corner with y down.

#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;
    // Width / height of the reference screen; narrower screens shrink their panels.
    static constexpr float kReferenceAspect = 0.5625f;

    explicit Screen(int width = kReferenceWidth, int height = kReferenceHeight);

    // A size below one pixel is refused with a log line and the previous size kept.
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    Vec2 CanvasSize() const;
    // Canvas units per pixel: the same on both axes.
    float UnitsPerPixel() const { return kReferenceHeight / static_cast<float>(height_); }
    // Scale of panels on screens narrower than 9:16: width * 1280 / (height * 720), else 1.
    float NarrowScale() const;

    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvas) const;

private:
    int width_;
    int height_;
};

}  // namespace engine
