/*
 * Turns a button click into a rewarded video and its result into one of two actions. OnClickEvent
 * hands this component to the bridge as the callback; the answer arrives at onCompleteCallBack,
 * which defers to VideoSuccess, or at onCloseCallBack. Both paths drop the overlay before the
 * listeners run.
 */
#include "platform/VideoButton.h"

#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"
#include "platform/AnalyticsService.h"
#include "platform/SdkBridge.h"

namespace platform {

void VideoButton::Fields(engine::FieldBinder& b) {
    b("play_entry", play_entry);
}

void VideoButton::Awake() {
    auto* button = node().GetComponent<engine::Button>();
    if (!button) {
        core::GameLog::Error("VideoButton on " + node().Path() + ": no Button to listen to");
        return;
    }
    button->onClick.AddListener([this] { OnClickEvent(); });
}

void VideoButton::OnClickEvent() {
    SdkBridge& bridge = SdkBridge::Instance();
    if (bridge.HasRewardAd()) {
        // The overlay goes up before the ad is asked for, so a callback made inside ShowRewardAd
        // would already find it to drop.
        loadingOverlay = core::UiTools::ShowVideoLoading();
        bridge.ShowRewardAd(this, play_entry);
        return;
    }
    core::UiTools::ShowToast(kNotReady);
    AnalyticsService::Instance().OnRewardAdClick(-1, play_entry);
}

void VideoButton::onCompleteCallBack() {
    engine::Engine::Current().scheduler.After(this, kSuccessDelay, [this] { VideoSuccess(); });
}

void VideoButton::VideoSuccess() {
    DropOverlay();
    completeAction.Invoke(this);
}

void VideoButton::onCloseCallBack() {
    DropOverlay();
    failAction.Invoke(this);
}

void VideoButton::DropOverlay() {
    if (loadingOverlay) loadingOverlay->Destroy();
    // Cleared so that a second drop does nothing.
    loadingOverlay = nullptr;
}

}  // namespace platform
