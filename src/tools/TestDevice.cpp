/*
 * Compares the device's identifier with a list from a text resource, and lets repeated taps open
 * debug mode on a listed device. The two components meet only in GameGlobals::IsTestDevice: one
 * writes it at Start, the other ignores taps while it is false.
 */
#include "tools/TestDevice.h"

#include <nlohmann/json.hpp>

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "platform/PlatformSdks.h"
#include "platform/DeviceInfo.h"
#include "tools/InfoText.h"

namespace tools {

std::optional<std::string> TestDiviceCtls::DeviceIdOverride;

DeviceList ReadDeviceList(std::string_view text) {
    DeviceList out;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        core::GameLog::Error("test_device is not a JSON record: no device is a test device");
        return out;
    }
    auto it = j.find("deviceLists");
    if (it == j.end()) return out;
    if (!it->is_array()) {
        core::GameLog::Error("test_device: deviceLists is not a list: no device is a test device");
        return out;
    }
    // The ids are gathered aside and moved over at the end, so one bad entry leaves no list at all
    // instead of the part read before it.
    std::vector<std::string> ids;
    for (const auto& id : *it) {
        if (!id.is_string()) {
            core::GameLog::Error("test_device: deviceLists holds a value that is not a text");
            return out;
        }
        ids.push_back(id.get<std::string>());
    }
    out.deviceLists = std::move(ids);
    return out;
}

// An empty identifier never matches, even if the list holds an empty text.
bool IsListed(const DeviceList& list, const std::string& deviceId) {
    if (!list.deviceLists || deviceId.empty()) return false;
    for (const std::string& id : *list.deviceLists)
        if (id == deviceId) return true;
    return false;
}

namespace {
std::string DeviceId() {
    if (TestDiviceCtls::DeviceIdOverride) return *TestDiviceCtls::DeviceIdOverride;
    return platform::PlatformSdks::Device().DeviceId();
}
}  // namespace

void TestDiviceCtls::ReadJson() {
    // Reset first, so that a reload without the resource does not keep the earlier list.
    device = {};
    if (auto text = engine::Engine::Current().Resources().LoadText(kResource))
        device = ReadDeviceList(*text);
}

bool TestDiviceCtls::IsTestDevice() const {
    return IsListed(device, DeviceId());
}

void TestDiviceCtls::Start() {
    versionText = std::string("Version:") + kAppVersion;
    core::GameLog::Log("【device id】: " + DeviceId());
    ReadJson();
    core::GameGlobals::IsTestDevice = IsTestDevice();
}

void TestDiviceOpenCtls::OnPointerClick(engine::PointerEvent&) {
    Tap();
}

// Taps on an unlisted device are not counted. The test for equality makes the opening happen once
// for this component: the tenth tap fires, and the eleventh only raises the count.
void TestDiviceOpenCtls::Tap() {
    if (!core::GameGlobals::IsTestDevice) return;
    if (++tapCount == kTaps) {
        core::GameGlobals::DebugMode = true;
        core::UiTools::ShowToast("Open the Debug Mode!");
        // The level's test panel shows at once rather than with the next level.
        if (engine::Node* parent = node().Parent())
            if (engine::Node* panel = parent->Find("TestMode")) panel->SetActive(true);
        InfoText::Show();
    }
}

}  // namespace tools
