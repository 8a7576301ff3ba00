#pragma once
// What the game asks of the device: its region, its identifier, how it reaches the internet,
// the app's package name, opening an address in the system's browser or store, and
// vibration. The desktop build answers from settings (DesktopDevice).

#include <cstdint>
#include <string>

namespace platform {

enum class Reachability { None, Carrier, LocalArea };

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // Two capital letters ("US"); the region's name is this code.
    virtual std::string RegionCode() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual Reachability Network() const = 0;
    virtual std::string PackageName() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace platform
