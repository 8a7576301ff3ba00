/*
 * Answers the game's device questions on the desktop from text settings, each with a built-in
 * default. Region and network are checked: a value that does not fit is logged as an error and
 * replaced by the default, so callers get a usable answer. The device id and package name are
 * passed on as they stand.
 */
#include "platform/DesktopDevice.h"

#include <algorithm>
#include <cctype>

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"

namespace platform {

namespace {

constexpr const char* kDefaultRegion = "US";

}  // namespace

std::string DesktopDevice::RegionCode() const {
    std::string code = PlatformSettings::Text("device_region", kDefaultRegion);
    // The size test comes first, so the two characters exist when they are read. The casts matter
    // because isupper is undefined for a negative char. "us" or "USA" fails and gives the default.
    bool twoCapitals = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                       std::isupper(static_cast<unsigned char>(code[1]));
    if (!twoCapitals) {
        core::GameLog::Error("settings: device_region: \"" + code +
                             "\" is not two capital letters; " + kDefaultRegion + " is used");
        return kDefaultRegion;
    }
    return code;
}

std::string DesktopDevice::DeviceId() const {
    return PlatformSettings::Text("device_id", "desktop");
}

Reachability DesktopDevice::Network() const {
    std::string network = PlatformSettings::Text("device_network", "wifi");
    if (network == "wifi") return Reachability::LocalArea;
    if (network == "carrier") return Reachability::Carrier;
    if (network == "none") return Reachability::None;
    core::GameLog::Error("settings: device_network: \"" + network +
                         "\" is not wifi, carrier or none; wifi is used");
    return Reachability::LocalArea;
}

std::string DesktopDevice::PackageName() const {
    return PlatformSettings::Text("device_package", "org.example.match3");
}

void DesktopDevice::OpenUrl(const std::string& url) {
    core::GameLog::Log("open url: " + url);
}

void DesktopDevice::Vibrate(int64_t milliseconds) {
    // Clamped while still 64 bits wide, so the cast to int cannot wrap: 90000 becomes 60000 and -5
    // becomes 0.
    auto ms = std::clamp<int64_t>(milliseconds, 0, 60'000);
    engine::Engine::Current().audio->Vibrate(static_cast<int>(ms));
}

}  // namespace platform
