#pragma once
// The test-device gate: debug mode can only be switched on from a device named in the text
// resource "test_device" ({"deviceLists": ["<device id>", ...]}), by ten taps on a hidden area.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace tools {

struct DeviceList {
    std::optional<std::vector<std::string>> deviceLists;  // missing: no device is listed
};

// The list of a "test_device" text; a text that is not such a record, or whose
// "deviceLists" is not a list of texts, lists no device (and says why in the log).
DeviceList ReadDeviceList(std::string_view text);
// Exact, case-sensitive.
bool IsListed(const DeviceList& list, const std::string& deviceId);

// On a screen of the app: reads the list once and sets GameGlobals::IsTestDevice.
class TestDiviceCtls : public engine::Component {
public:
    static constexpr const char* kResource = "test_device";
    std::string versionText;  // "Version:" followed by the app's version
    DeviceList device;

    void ReadJson();
    bool IsTestDevice() const;
    // The device identifier the gate compares; the platform's unless a test sets it.
    static std::optional<std::string> DeviceIdOverride;

protected:
    void Start() override;
};

// The hidden tap area: the tenth tap on a test device opens debug mode.
class TestDiviceOpenCtls : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int kTaps = 10;
    int tapCount = 0;
    void OnPointerClick(engine::PointerEvent& e) override;
    void Tap();
};

inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace tools
