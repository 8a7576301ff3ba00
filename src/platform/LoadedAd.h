#pragma once
// An ad the advertising SDK has loaded: asked whether it can be shown, shown once, and
// destroyed. Its full-screen events arrive on the main thread; a rewarded ad reports the
// reward before it reports being closed.

#include <functional>
#include <string>

namespace platform {

// The full-screen events of one ad; any may be empty.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> showFailed;
};

class LoadedAd {
public:
    virtual ~LoadedAd() = default;

    virtual bool CanShow() const = 0;
    // Replaces the events set before.
    virtual void SetEvents(AdEvents events) = 0;
    // A rewarded ad calls onReward when the player has earned it; an interstitial never does.
    virtual void Show(std::function<void()> onReward) = 0;
    // No event of the ad fires afterwards.
    virtual void Destroy() = 0;
};

}  // namespace platform
