#pragma once
// Where the canvas lands in the window. The canvas model (ui/Screen.h) is laid out for
// portrait screens from a tall phone (9:21) to a tablet (3:4); a window outside that range
// shows the canvas at the nearest covered aspect, centred, with bars beside or above it.
// Pixels count from the window's top-left corner with y down.

#include "engine/Math.h"

namespace engine {

struct Viewport {
    int x = 0, y = 0, w = 1, h = 1;
};

inline constexpr float kTallestAspect = 9.f / 21.f;
inline constexpr float kWidestAspect = 3.f / 4.f;

// The canvas area of a window of `width` x `height` pixels; the engine's Screen takes its size.
Viewport FitViewport(int width, int height);

// Window pixels to canvas units and back, through the viewport.
Vec2 WindowToCanvas(const Viewport& v, Vec2 pixel);
Vec2 CanvasToWindow(const Viewport& v, Vec2 canvas);
// A touch point, given as 0..1 of the window's width and height.
Vec2 TouchToCanvas(const Viewport& v, int windowWidth, int windowHeight, Vec2 normalized);

// A window size for the asked one that fits into `maxW` x `maxH` with the same aspect.
void FitWindowSize(int& width, int& height, int maxW, int maxH);

}  // namespace engine
