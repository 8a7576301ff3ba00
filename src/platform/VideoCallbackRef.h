#pragma once
// An IVideoCallBack kept while its ad plays. One that is an engine object (a button's
// component) is held by a weak handle, so a screen closed during the ad is never called; any
// other must outlive the ad.

#include "engine/Object.h"
#include "platform/IVideoCallBack.h"

namespace platform {

class VideoCallbackRef {
public:
    VideoCallbackRef() = default;
    explicit VideoCallbackRef(IVideoCallBack* cb) : cb_(cb) {
        if (auto* object = dynamic_cast<engine::Object*>(cb)) {
            life_ = object;
            tracked_ = true;
        }
    }

    // Null when none was given or its object is gone.
    IVideoCallBack* Get() const { return cb_ && (!tracked_ || life_.Alive()) ? cb_ : nullptr; }

private:
    IVideoCallBack* cb_ = nullptr;
    engine::ObjectRef life_;
    bool tracked_ = false;
};

}  // namespace platform
