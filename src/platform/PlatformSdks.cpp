#include "platform/PlatformSdks.h"

#include "platform/DesktopDevice.h"
#include "platform/DesktopHelper.h"
#include "platform/TestAdNetwork.h"
#include "platform/TestAnalyticsSdk.h"
#include "platform/TestAttributionSdk.h"
#include "platform/TestSocialSdk.h"
#include "platform/TestStatsSdk.h"

namespace platform {

namespace {

struct Slots {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<AnalyticsSdk> analytics;
    std::shared_ptr<StatsSdk> stats;
    std::shared_ptr<AttributionSdk> attribution;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<DeviceInfo> device;
    std::function<std::shared_ptr<NativeHelper>()> makeHelper;
};

// Built on the first call, so code that runs during static initialisation can already use it.
Slots& Current() {
    static Slots slots;
    return slots;
}

template <class Sdk, class StandIn>
Sdk& Get(std::shared_ptr<Sdk>& slot) {
    if (!slot) slot = std::make_shared<StandIn>();
    return *slot;
}

}  // namespace

AdNetwork& PlatformSdks::Ads() {
    return Get<AdNetwork, TestAdNetwork>(Current().ads);
}
AnalyticsSdk& PlatformSdks::Analytics() {
    return Get<AnalyticsSdk, TestAnalyticsSdk>(Current().analytics);
}
StatsSdk& PlatformSdks::Stats() {
    return Get<StatsSdk, TestStatsSdk>(Current().stats);
}
AttributionSdk& PlatformSdks::Attribution() {
    return Get<AttributionSdk, TestAttributionSdk>(Current().attribution);
}
SocialSdk& PlatformSdks::Social() {
    return Get<SocialSdk, TestSocialSdk>(Current().social);
}
DeviceInfo& PlatformSdks::Device() {
    return Get<DeviceInfo, DesktopDevice>(Current().device);
}

std::shared_ptr<NativeHelper> PlatformSdks::NewHelper() {
    auto& make = Current().makeHelper;
    return make ? make() : std::make_shared<DesktopHelper>();
}

void PlatformSdks::Use(std::shared_ptr<AdNetwork> sdk) {
    Current().ads = std::move(sdk);
}
void PlatformSdks::Use(std::shared_ptr<AnalyticsSdk> sdk) {
    Current().analytics = std::move(sdk);
}
void PlatformSdks::Use(std::shared_ptr<StatsSdk> sdk) {
    Current().stats = std::move(sdk);
}
void PlatformSdks::Use(std::shared_ptr<AttributionSdk> sdk) {
    Current().attribution = std::move(sdk);
}
void PlatformSdks::Use(std::shared_ptr<SocialSdk> sdk) {
    Current().social = std::move(sdk);
}
void PlatformSdks::Use(std::shared_ptr<DeviceInfo> sdk) {
    Current().device = std::move(sdk);
}
void PlatformSdks::UseHelpers(std::function<std::shared_ptr<NativeHelper>()> make) {
    Current().makeHelper = std::move(make);
}

void PlatformSdks::UseStandIns() {
    Current() = Slots{};
}

}  // namespace platform
