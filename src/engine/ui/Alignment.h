#pragma once
// Where text sits in its rect and where a layout puts its block of children: left, centre or
// right by top, middle or bottom. Templates store the number.

#include "engine/Math.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
inline constexpr int kAlignmentCount = 9;

// 0 (left) .. 1 (right) across, 0 (bottom) .. 1 (top) up.
inline Vec2 AlignmentFraction(Alignment a) {
    int i = static_cast<int>(a);
    if (i < 0 || i >= kAlignmentCount) i = static_cast<int>(Alignment::MiddleCenter);
    return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
