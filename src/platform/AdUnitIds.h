#pragma once
// The ad units in waterfall order, read once from the settings of the build
// ("ad_unit_rewarded_1".."3", "ad_unit_interstitial_1", "2"; PlatformSettings.h), whose
// defaults are harmless test ids.

#include <array>
#include <string>

namespace platform {

class AdUnitIds {
public:
    AdUnitIds() = delete;

    // High, middle, low.
    static const std::array<std::string, 3>& RewardedUnits();
    static const std::array<std::string, 2>& InterstitialUnits();

    // Reads the settings again on next use (tests).
    static void ResetForTests();
};

}  // namespace platform
