/*
 * Plain arithmetic on the arguments, with no state kept between calls.
 */
#include "level/BoardGeometry.h"

#include <array>

#include "core/ScreenConsts.h"

namespace level {

// On a board 9 wide, column 0 gives (0 - 4.5) * 80 + 40 = -320 and column 4 gives 0.
engine::Vec3 CellPoint(int x, int y, int width, int height) {
    return {(x - width / 2.f) * kCellSize + kCellSize / 2,
            (y - height / 2.f) * kCellSize + kCellSize / 2, 0};
}

ScreenFit FitScreen(float screenWidth, float screenHeight) {
    ScreenFit fit;
    // An empty screen keeps the default scales of 1 and avoids the division by screenWidth below.
    if (screenWidth <= 0 || screenHeight <= 0) return fit;
    using core::ScreenConsts;
    fit.screenScale = ScreenConsts::FitScale(screenWidth, screenHeight);
    fit.narrow = ScreenConsts::IsNarrow(screenWidth, screenHeight);
    fit.touchScale = ScreenConsts::ReferenceWidth / screenWidth;
    if (fit.screenScale > 1) fit.touchScale *= fit.screenScale;
    return fit;
}

int BackgroundEntry(int level) {
    static constexpr std::array<int, 6> kThresholds{0, 50, 200, 500, 1000, 2000};
    int entry = 0;
    // The thresholds ascend, so the last one below the level wins: 50 gives 0, 51 gives 1.
    for (size_t i = 0; i < kThresholds.size(); ++i)
        if (kThresholds[i] < level) entry = static_cast<int>(i);
    return entry;
}

bool AcceptsGameRate(float rate) {
    return rate > 0.5f && rate < 5.f;
}

}  // namespace level
