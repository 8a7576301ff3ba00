/*
 * Keeps one interstitial loaded by trying the ad units in order. LoadInterstitial starts a request
 * and OnLoaded receives the answer: a success stores the ad and hooks up its events, a failure
 * moves on through RequestNextAd. Closing or failing to show leads back to a load from the first
 * unit. The flag isLoading allows one request at a time.
 */
#include "platform/InterstitialAdInstance.h"

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "platform/AdUnitIds.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"

namespace platform {

// Index and id must change together, since the request uses the id while logs, counters and events
// use the index. The unit list must not be empty.
void InterstitialAdInstance::ResetUnit() {
    unitIndex = 0;
    unitId = AdUnitIds::InterstitialUnits()[0];
}

// Destroy comes before the pointer is released, so the ad's events stop even if someone else still
// holds it. With no ad loaded this does nothing.
void InterstitialAdInstance::DropAd() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

void InterstitialAdInstance::LoadInterstitial(const std::string& scene) {
    // Returning here schedules nothing, so once ads are removed the load cycle ends instead of
    // retrying every minute.
    if (core::SaveManager::Instance().GetWalletData().removeAds || isLoading) return;
    DropAd();
    core::GameLog::Log("插屏广告开始加载..." + displayName + "单元:" + std::to_string(unitIndex));
    // Set before the request goes out: should the answer arrive within Load itself, OnLoaded
    // clears the flag, and setting it afterwards would block every later load.
    isLoading = true;
    // The load-result event labels the unit it reports by this.
    core::GameGlobals::InterstitialUnitIndex = unitIndex;
    // The callback may outlive this component, so it checks the reference first. An ad that
    // arrives too late has no owner and is destroyed on the spot.
    engine::Ref<InterstitialAdInstance> self(this);
    PlatformSdks::Ads().Load(AdFormat::Interstitial, unitId,
                             [self, scene](std::shared_ptr<LoadedAd> ad, const std::string& error) {
                                 if (self)
                                     self->OnLoaded(scene, std::move(ad), error);
                                 else if (ad)
                                     ad->Destroy();
                             });
}

void InterstitialAdInstance::OnLoaded(const std::string& scene, std::shared_ptr<LoadedAd> ad,
                                      const std::string& error) {
    // Cleared before anything else, because on failure RequestNextAd calls LoadInterstitial, which
    // would turn back at the flag.
    isLoading = false;
    core::SingleData& single = core::SaveManager::Instance().GetSingleData();
    // An ad that comes together with an error counts as a failure too and is destroyed.
    if (!ad || !error.empty()) {
        if (ad) ad->Destroy();
        core::GameLog::Error("插屏广告加载失败：" + displayName +
                             "单元:" + std::to_string(unitIndex));
        // Counted like the rewarded high unit's failures, so the event's counter means something.
        if (unitIndex == 0) single.intert_highads_fail += 1;
        // Reported before RequestNextAd, whose load overwrites the global unit index that labels
        // this event.
        AnalyticsService::Instance().OnAdLoadResult(-1, scene, single.intert_highads_fail, 0,
                                                    "insert_adv");
        RequestNextAd();
        return;
    }
    core::GameLog::Pass("插屏广告加载成功！" + displayName + "单元:" + std::to_string(unitIndex));
    interstitialAd = std::move(ad);
    AnalyticsService::Instance().OnAdLoadResult(1, scene, single.intert_highads_fail, 0,
                                                "insert_adv");
    engine::Ref<InterstitialAdInstance> self(this);
    AdEvents events;
    events.closed = [self] {
        if (self) self->OnClosed();
    };
    events.showFailed = [self](const std::string& e) {
        if (self) self->OnShowFailed(e);
    };
    interstitialAd->SetEvents(std::move(events));
}

// With three units, a failure of unit 0 loads 1 and a failure of 1 loads 2, both at once. When 2
// fails, the index returns to 0 and the load waits kRetrySeconds.
void InterstitialAdInstance::RequestNextAd() {
    const int last = static_cast<int>(AdUnitIds::InterstitialUnits().size()) - 1;
    if (unitIndex < last) {
        unitIndex += 1;
        unitId = AdUnitIds::InterstitialUnits()[unitIndex];
        LoadInterstitial("adv_start_showing");
        return;
    }
    ResetUnit();
    core::GameLog::Log("插屏广告60秒后重新加载：" + displayName +
                       "单元:" + std::to_string(unitIndex));
    engine::Engine::Current().scheduler.After(this, kRetrySeconds,
                                              [this] { LoadInterstitialDelay(); });
}

void InterstitialAdInstance::LoadInterstitialDelay() {
    LoadInterstitial("adv_start_showing");
}

void InterstitialAdInstance::OnClosed() {
    // Logged before ResetUnit, so the line names the unit whose ad was shown.
    core::GameLog::Log("插屏广告关闭." + displayName + "单元:" + std::to_string(unitIndex));
    ResetUnit();
    LoadInterstitial("adv_start_showing");
}

void InterstitialAdInstance::OnShowFailed(const std::string& error) {
    core::GameLog::Log("插屏广告播放失败：" + displayName + "单元:" + std::to_string(unitIndex) +
                       error);
    ResetUnit();
    LoadInterstitial("adv_start_showing");
}

void InterstitialAdInstance::OnDestroy() {
    DropAd();
}

}  // namespace platform
