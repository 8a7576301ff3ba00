#pragma once
// The desktop's answers to device questions, from the settings listed in PlatformSettings.h.
// Opening an address is a log line; vibration goes to the engine's audio, which counts it.

#include "platform/DeviceInfo.h"

namespace platform {

class DesktopDevice final : public DeviceInfo {
public:
    std::string RegionCode() const override;
    std::string DeviceId() const override;
    Reachability Network() const override;
    std::string PackageName() const override;
    void OpenUrl(const std::string& url) override;
    void Vibrate(int64_t milliseconds) override;
};

}  // namespace platform
