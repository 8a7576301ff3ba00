#pragma once
// The one object through which the game reaches the platform SDKs for everyday needs: it
// starts the ad, social and analytics SDKs at launch in a fixed order, forwards the three ad
// operations screens need, vibrates the phone and opens the privacy page.
//
//   if (SdkBridge::Instance().HasRewardAd()) ...

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/IVideoCallBack.h"
#include "platform/NativeHelper.h"

namespace platform {

class SdkBridge : public core::Singleton<SdkBridge> {
public:
    // A second helper object; nothing here calls it.
    std::shared_ptr<NativeHelper> nativeHelper;
    // An Android build gets the player's and the context's classes here (the activity and its
    // vibrator service); this one the device of PlatformSdks. Not before InitSdks.
    bool deviceReady = false;

    // Ads, the helper object, the device, the social SDK, then remote configuration; none
    // waits for another. The start scene calls it once, 0.5 s after launch.
    void InitSdks();

    bool HasRewardAd();
    void ShowRewardAd(IVideoCallBack* callback, const std::string& placement);
    // The argument is not used. Nothing while ads are removed.
    void ShowInterstitial(const std::function<void()>& ignored);

    // Does nothing before InitSdks.
    void Vibrate(int64_t milliseconds);
    void OpenPrivacyPolicy();

    void InitSocial();
    void OnSocialInit();
    void OnHideApp(bool shown);
};

}  // namespace platform
