/*
 * Forwards level progress and named values to the analytics SDK as text, and opens the store page.
 */
#include "platform/StatsEvents.h"

#include "platform/PlatformSdks.h"

namespace platform {

namespace {

// For example, level 999 started sends "level_1_1000" with start = "999", level 1000 sends
// "level_1001_2000", and level 2000 sends no band event.
void SendBucket(int level, const char* key) {
    if (level < 1000)
        StatsEvents::SendEvent("level_1_1000", key, level);
    else if (level < 2000)
        StatsEvents::SendEvent("level_1001_2000", key, level);
}

}  // namespace

void StatsEvents::SendEvent(const std::string& name, const std::string& key, int value) {
    if (!Enabled) return;
    PlatformSdks::Stats().OnEvent(name, {{key, std::to_string(value)}});
}

void StatsEvents::LevelStart(int level) {
    // Checked here as well as in SendEvent, because StartLevel goes to the SDK directly.
    if (!Enabled) return;
    PlatformSdks::Stats().StartLevel(std::to_string(level));
    SendBucket(level, "start");
}

void StatsEvents::LevelFail(int level) {
    if (!Enabled) return;
    PlatformSdks::Stats().FailLevel(std::to_string(level));
    SendBucket(level, "fail");
}

void StatsEvents::LevelFinish(int level) {
    if (!Enabled) return;
    PlatformSdks::Stats().FinishLevel(std::to_string(level));
    SendBucket(level, "success");
}

// Does not depend on Enabled.
void StatsEvents::OpenStorePage() {
    DeviceInfo& device = PlatformSdks::Device();
    device.OpenUrl("market://details?id=" + device.PackageName());
}

}  // namespace platform
