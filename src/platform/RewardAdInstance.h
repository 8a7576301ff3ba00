#pragma once
// One rewarded-ad loader: it walks the waterfall of rewarded units (high, middle, low) until
// one fills, and waits 60 s after the low unit failed before it starts again. A failure of
// the high unit makes the next waterfall starts of every loader skip it, 1, 2, 4, 8, ...
// starts for each further failure; one success of the high unit clears the back-off.
// AdsManager keeps two of them and shows the ad of the one at the head of its queue.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "platform/LoadedAd.h"

namespace platform {

class RewardAdInstance : public engine::Component {
public:
    static constexpr double kRetrySeconds = 60;

    // Shared by every loader for the run: the waterfall starts left that skip the high unit,
    // and the last back-off (0, then 1, 2, 4, ...).
    static inline int HighTierSkips = 0;
    static inline int HighTierBackoff = 0;

    std::shared_ptr<LoadedAd> rewardedAd;
    std::string displayName;
    std::string unitId;
    int unitIndex = 0;

    bool IsAdLoading() const { return loading_; }
    bool IsAdLoaded() const { return loaded_; }

    void SetName(const std::string& name) { displayName = name; }
    // `scene` is where the load runs, for analytics: "initialization" or "adv_start_showing".
    void LoadAd(const std::string& scene);
    void RequestNextAd();
    void LoadAdDelay();
    // Back to the first unit of the waterfall (the middle one while skips are left).
    void ResetUnit();

    // Shows the held ad: onReward when the reward is earned, onEnded once the ad has closed or
    // failed to show.
    void Show(std::function<void()> onReward, std::function<void()> onEnded);

protected:
    void Awake() override { ResetUnit(); }
    void OnDestroy() override;

private:
    void OnLoaded(const std::string& scene, std::shared_ptr<LoadedAd> ad, const std::string& error);
    void OnClosed();
    void OnShowFailed(const std::string& error);
    void DropAd();
    void EndShow();

    bool loading_ = false;
    bool loaded_ = false;
    std::function<void()> showEnded_;
};

}  // namespace platform
