#pragma once
// The game's ad layer over the advertising SDK (PlatformSdks::Ads): it starts the SDK with
// the mediation networks' consent, then keeps one interstitial loader and two rewarded
// loaders as children of its own object. The rewarded loader at the head of the queue is the
// one whose ad is offered; showing it moves that loader to the back and starts the other's
// load, so one loads while the other is watched. Every load, show and reward is reported to
// AnalyticsService. Screens reach it through SdkBridge.

#include <deque>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/Object.h"
#include "platform/IVideoCallBack.h"
#include "platform/InterstitialAdInstance.h"
#include "platform/RewardAdInstance.h"
#include "platform/VideoCallbackRef.h"

namespace platform {

class AdsManager : public core::SceneSingleton<AdsManager> {
public:
    std::deque<engine::Ref<RewardAdInstance>> rewardLoaders;
    std::deque<engine::Ref<InterstitialAdInstance>> interstitialLoaders;
    engine::Ref<RewardAdInstance> currentReward;
    engine::Ref<InterstitialAdInstance> shownInterstitial;

    // Starts the SDK; the loaders are made once it has started.
    void Init();
    // The head loader holds an ad the SDK can show.
    bool HasRewardAd() const;
    // `cb` hears the reward (onCompleteCallBack), or the end of an ad without one
    // (onCloseCallBack); nothing when there was no ad to show. `placement` is reported.
    void ShowRewardAd(IVideoCallBack* cb, const std::string& placement);
    void ShowInterstitial();

    static void SetMediationConsent();
    void OnAdsInitialized();
    void CreateInterstitialInstance();
    void CreateRewardInstances();
    void OnUserEarnedReward(const VideoCallbackRef& cb);
    void OnRewardEarned(const VideoCallbackRef& cb);
};

}  // namespace platform
