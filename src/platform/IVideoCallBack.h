#pragma once
// What hears the end of a rewarded ad: the player earned the reward, or the ad ended
// without one. The rewarded-video button implements it.

namespace platform {

class IVideoCallBack {
public:
    virtual ~IVideoCallBack() = default;

    virtual void onCloseCallBack() = 0;
    virtual void onCompleteCallBack() = 0;
};

}  // namespace platform
