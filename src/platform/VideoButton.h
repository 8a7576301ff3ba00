#pragma once
// A screen's rewarded-video button. A click with a ready ad covers the screen with the
// video-loading overlay and shows the ad; the screen's completeAction runs 0.05 s after the
// reward was earned (never inside the ad SDK's callback), its failAction when the ad ended
// without one; either way the overlay goes. A click without a ready ad only shows the toast
// "Ad is loading! Please try again later!". The button's node needs a Button.
//
//   videoButton->completeAction.AddListener([this] { GrantDoubleCoins(); });

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Listeners.h"
#include "platform/IVideoCallBack.h"

namespace platform {

class VideoButton : public engine::Component, public IVideoCallBack {
public:
    static constexpr double kSuccessDelay = 0.05;
    static constexpr const char* kNotReady = "Ad is loading! Please try again later!";

    engine::Listeners<> completeAction;
    engine::Listeners<> failAction;
    // The placement reported to analytics.
    std::string play_entry;
    engine::NodeRef loadingOverlay;

    void OnClickEvent();
    void SetPlayEntry(const std::string& placement) { play_entry = placement; }
    void onCompleteCallBack() override;
    void onCloseCallBack() override;
    void VideoSuccess();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    void DropOverlay();
};

}  // namespace platform
