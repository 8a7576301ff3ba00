/*
 * Supplies the ad unit ids from the build's settings. The first getter call reads all five into
 * one shared slot, and later calls return references into it.
 */
#include "platform/AdUnitIds.h"

#include <optional>

#include "core/GameLog.h"
#include "platform/PlatformSettings.h"

namespace platform {

namespace {

struct Units {
    std::array<std::string, 3> rewarded;
    std::array<std::string, 2> interstitial;
};

// The static lives in a function, so it is built on first use and has no start-up order to
// respect.
std::optional<Units>& Slot() {
    static std::optional<Units> units;
    return units;
}

// A setting that is present but empty is logged and replaced by the default, so one bad entry does
// not stop the others.
std::string Unit(const std::string& key, const std::string& def) {
    std::string id = PlatformSettings::Text(key, def);
    if (id.empty()) {
        core::GameLog::Error("settings: " + key + ": an ad unit id can't be empty; " + def +
                             " is used");
        return def;
    }
    return id;
}

const Units& Get() {
    auto& units = Slot();
    if (!units) {
        units = Units{{Unit("ad_unit_rewarded_1", "test-rewarded-high"),
                       Unit("ad_unit_rewarded_2", "test-rewarded-middle"),
                       Unit("ad_unit_rewarded_3", "test-rewarded-low")},
                      {Unit("ad_unit_interstitial_1", "test-interstitial-1"),
                       Unit("ad_unit_interstitial_2", "test-interstitial-2")}};
    }
    return *units;
}

}  // namespace

const std::array<std::string, 3>& AdUnitIds::RewardedUnits() {
    return Get().rewarded;
}
const std::array<std::string, 2>& AdUnitIds::InterstitialUnits() {
    return Get().interstitial;
}
void AdUnitIds::ResetForTests() {
    // References returned earlier by the getters end here; fetch them again.
    Slot().reset();
}

}  // namespace platform
