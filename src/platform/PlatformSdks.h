#pragma once
// Which implementation serves each SDK the game talks to. Until something else is set, the
// desktop stand-ins serve, each made on first use; a test sets its own recorder and puts the
// stand-ins back with UseStandIns().

#include <functional>
#include <memory>

#include "platform/AdNetwork.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/DeviceInfo.h"
#include "platform/NativeHelper.h"
#include "platform/SocialSdk.h"
#include "platform/StatsSdk.h"

namespace platform {

class PlatformSdks {
public:
    PlatformSdks() = delete;

    static AdNetwork& Ads();
    static AnalyticsSdk& Analytics();
    static StatsSdk& Stats();
    static AttributionSdk& Attribution();
    static SocialSdk& Social();
    static DeviceInfo& Device();
    // A new helper object, as the Android side makes one per request.
    static std::shared_ptr<NativeHelper> NewHelper();

    static void Use(std::shared_ptr<AdNetwork> sdk);
    static void Use(std::shared_ptr<AnalyticsSdk> sdk);
    static void Use(std::shared_ptr<StatsSdk> sdk);
    static void Use(std::shared_ptr<AttributionSdk> sdk);
    static void Use(std::shared_ptr<SocialSdk> sdk);
    static void Use(std::shared_ptr<DeviceInfo> sdk);
    static void UseHelpers(std::function<std::shared_ptr<NativeHelper>()> make);
    static void UseStandIns();
};

}  // namespace platform
