/*
 * Connects this layer to the rest of the program: it registers its components by name, gives the
 * core its hooks for analytics and vibration, and puts shared state back between tests.
 */
#include "platform/Platform.h"

#include "core/PlatformLink.h"
#include "engine/ComponentRegistry.h"
#include "platform/AdUnitIds.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/RewardAdInstance.h"
#include "platform/SdkBridge.h"
#include "platform/SocialLoginButton.h"
#include "platform/StatsEvents.h"
#include "platform/Store.h"
#include "platform/StoreDialog.h"
#include "platform/StoreStandIn.h"
#include "platform/TestAdView.h"
#include "platform/TextOutline.h"
#include "platform/VideoButton.h"

namespace platform {

void Platform::RegisterComponents(engine::ComponentRegistry& r) {
    r.Register<SocialLoginButton>("SocialLoginButton");
    r.Register<StoreDialog>("StoreDialog");
    r.Register<TestAdView>("TestAdView");
    r.Register<TextOutline>("TextOutline");
    r.Register<VideoButton>("VideoButton");
}

// The singletons are looked up when a hook runs, not here, so installing the hooks does not create
// the services.
void Platform::Install() {
    core::PlatformLink::UpdateUserState = [] { AnalyticsService::Instance().UpdateUserState(); };
    core::PlatformLink::Vibrate = [](int64_t ms) { SdkBridge::Instance().Vibrate(ms); };
}

void Platform::ResetForTests() {
    RewardAdInstance::HighTierSkips = 0;
    RewardAdInstance::HighTierBackoff = 0;
    RemoteConfigSdk::Ready = false;
    StatsEvents::Enabled = true;
    AdUnitIds::ResetForTests();
    PlatformSdks::UseStandIns();
    Store::UseStandIn();
    StoreStandIn::WindowShown = false;
    core::PlatformLink::UseStandIns();
}

}  // namespace platform
