/*
 * Runs the ad SDK's start and the queues of loaders. Init sends consent and starts the SDK, whose
 * callback creates the loaders; until then the queues are empty and show requests are only
 * reported as failed. A rewarded show rotates its queue and begins the next load, while the
 * caller's callback travels with the ad in a held reference.
 */
#include "platform/AdsManager.h"

#include <memory>

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Node.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"

namespace platform {

namespace {

struct Consent {
    const char* network;
    const char* key;
    const char* value;
};

// In the order the networks' adapters take them.
constexpr Consent kMediationConsent[] = {
    {"mediation1", "user_consent", "true"},
    {"mediation1", "age_restricted_user", "false"},
    {"mediation1", "do_not_sell", "true"},
    {"mediation2", "gdpr_behavioral_data_use", "consent"},
    {"mediation2", "ccpa_data_sale", "opt_in"},
    {"mediation3", "consent", "true"},
    {"mediation3", "do_not_sell", "true"},
    {"mediation4", "gdpr.consent", "true"},
    {"mediation4", "privacy.consent", "true"},
};

constexpr const char* kContainer = "容器";

}  // namespace

void AdsManager::Init() {
    core::GameLog::Log("AdsManager: starting the ad SDK");
    // Consent has to be set before Initialize, as AdNetwork requires.
    SetMediationConsent();
    engine::Ref<AdsManager> self(this);
    // The SDK may answer after this object is gone, so the callback checks a Ref instead of using
    // this.
    PlatformSdks::Ads().Initialize([self] {
        if (self) self->OnAdsInitialized();
    });
}

void AdsManager::SetMediationConsent() {
    AdNetwork& ads = PlatformSdks::Ads();
    for (const Consent& c : kMediationConsent)
        ads.SetConsent(c.network, c.key, c.value);
}

void AdsManager::OnAdsInitialized() {
    core::GameLog::Log("AdsManager: the ad SDK has started");
    CreateInterstitialInstance();
    CreateRewardInstances();
}

void AdsManager::CreateInterstitialInstance() {
    engine::Node* child = node().CreateChild("IntersAd1");
    auto* loader = child->AddComponent<InterstitialAdInstance>();
    loader->SetName(std::string(kContainer) + "1");
    loader->LoadInterstitial("initialization");
    interstitialLoaders.push_back(loader);
}

// Both loaders are created, but only the first loads now. The second starts when the first one's
// ad is shown.
void AdsManager::CreateRewardInstances() {
    for (int i = 1; i <= 2; ++i) {
        engine::Node* child = node().CreateChild("RewardAd" + std::to_string(i));
        auto* loader = child->AddComponent<RewardAdInstance>();
        loader->SetName(kContainer + std::to_string(i));
        rewardLoaders.push_back(loader);
    }
    currentReward = rewardLoaders.front();
    if (currentReward) currentReward->LoadAd("initialization");
}

bool AdsManager::HasRewardAd() const {
    if (rewardLoaders.empty()) return false;
    RewardAdInstance* head = currentReward.Get();
    // False while the head is still loading or its ad can't be shown, even if the other loader has
    // one ready.
    return head && head->rewardedAd && head->rewardedAd->CanShow();
}

void AdsManager::ShowRewardAd(IVideoCallBack* cb, const std::string& placement) {
    AnalyticsService& analytics = AnalyticsService::Instance();
    if (!HasRewardAd()) {
        // Clicks are reported either way, -1 without an ad and 1 with one. Without an ad the
        // callback is not called.
        analytics.OnRewardAdClick(-1, placement);
        return;
    }
    analytics.OnRewardAdClick(1, placement);
    // The watch time of the close event counts from here.
    core::GameGlobals::RewardAdShownTime = core::Date::Now();
    VideoCallbackRef held(cb);
    // Shared by the two callbacks below, which outlive this call. It lets the close callback tell
    // a rewarded ad from one left early.
    auto rewarded = std::make_shared<bool>(false);
    engine::Ref<AdsManager> self(this);
    currentReward->Show(
        [self, held, rewarded] {
            *rewarded = true;
            if (self) self->OnUserEarnedReward(held);
        },
        // Without this the caller's loading overlay would stay over the screen.
        [held, rewarded] {
            // After a reward the caller has already had onCompleteCallBack, so the close stays
            // silent.
            if (*rewarded) return;
            if (IVideoCallBack* c = held.Get()) c->onCloseCallBack();
        });

    // Must follow Show, which needs the old head. A queue of 1, 2 becomes 2, 1: loader 2 is
    // offered next and starts loading while the ad of loader 1 plays.
    rewardLoaders.push_back(rewardLoaders.front());
    rewardLoaders.pop_front();
    currentReward = rewardLoaders.front();
    if (currentReward) currentReward->LoadAd("adv_start_showing");
}

void AdsManager::OnUserEarnedReward(const VideoCallbackRef& cb) {
    core::GameLog::Log("播放完成!!!");
    OnRewardEarned(cb);
}

void AdsManager::OnRewardEarned(const VideoCallbackRef& cb) {
    AnalyticsService::Instance().OnAdClosed(1);
    if (IVideoCallBack* c = cb.Get()) c->onCompleteCallBack();
}

void AdsManager::ShowInterstitial() {
    // Players who removed ads leave before anything is reported, so they don't add to the -1
    // counts.
    if (core::SaveManager::Instance().GetWalletData().removeAds) return;
    AnalyticsService& analytics = AnalyticsService::Instance();
    if (interstitialLoaders.empty()) {
        analytics.OnInterstitialShow(-1);
        return;
    }
    // The loader leaves the front and returns to the back whether or not its ad could be shown, so
    // the queue never shrinks. With a single loader the same one comes up each time.
    shownInterstitial = interstitialLoaders.front();
    interstitialLoaders.pop_front();
    InterstitialAdInstance* loader = shownInterstitial.Get();
    if (loader && loader->interstitialAd && loader->interstitialAd->CanShow()) {
        analytics.OnInterstitialShow(1);
        loader->interstitialAd->Show(nullptr);
    } else {
        analytics.OnInterstitialShow(-1);
    }
    interstitialLoaders.push_back(shownInterstitial);
}

}  // namespace platform
