/*
 * Gives the game one entry point to ads, device functions and the social SDK, passing each request
 * to AdsManager or PlatformSdks. InitSdks starts the services in sequence and comes first: until
 * it has run, Vibrate does nothing.
 */
#include "platform/SdkBridge.h"

#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "platform/AdsManager.h"
#include "platform/PlatformSdks.h"
#include "platform/PlatformSettings.h"
#include "platform/RemoteConfigSdk.h"

namespace platform {

void SdkBridge::InitSdks() {
    AdsManager::Instance().Init();
    nativeHelper = PlatformSdks::NewHelper();
    deviceReady = true;
    InitSocial();
    RemoteConfigSdk::Init();
}

bool SdkBridge::HasRewardAd() {
    return AdsManager::Instance().HasRewardAd();
}

void SdkBridge::ShowRewardAd(IVideoCallBack* callback, const std::string& placement) {
    AdsManager::Instance().ShowRewardAd(callback, placement);
}

void SdkBridge::ShowInterstitial(const std::function<void()>&) {
    // The purchase that removes ads stops interstitials only; ShowRewardAd has no such test, as
    // the player asks for those.
    if (core::SaveManager::Instance().GetWalletData().removeAds) return;
    AdsManager::Instance().ShowInterstitial();
}

void SdkBridge::Vibrate(int64_t milliseconds) {
    if (deviceReady) PlatformSdks::Device().Vibrate(milliseconds);
}

void SdkBridge::OpenPrivacyPolicy() {
    PlatformSdks::Device().OpenUrl(
        PlatformSettings::Text("privacy_policy_url", "https://example.org/privacy"));
}

void SdkBridge::InitSocial() {
    SocialSdk& social = PlatformSdks::Social();
    // An SDK that is already running is only activated, not initialised a second time.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callbacks look the singleton up when they run instead of holding a pointer to this
    // object.
    social.Init([] { SdkBridge::Instance().OnSocialInit(); },
                [](bool shown) { SdkBridge::Instance().OnHideApp(shown); });
}

void SdkBridge::OnSocialInit() {
    SocialSdk& social = PlatformSdks::Social();
    // The callback carries no result, so the state is asked again to tell a start from a failure.
    if (social.IsInitialized()) {
        core::GameLog::Log("SdkBridge: the social SDK has started");
        social.ActivateApp();
    } else {
        core::GameLog::Log("SdkBridge: the social SDK failed to start");
    }
}

void SdkBridge::OnHideApp(bool) {}

}  // namespace platform
