#pragma once
// The interstitial loader: it walks the waterfall of interstitial units until one fills and
// waits 60 s after the last one failed before it starts again from the first. After its ad
// was shown (or failed to show) it loads the next one at once. While ads are removed it
// loads nothing.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/LoadedAd.h"

namespace platform {

class InterstitialAdInstance : public engine::Component {
public:
    static constexpr double kRetrySeconds = 60;

    std::shared_ptr<LoadedAd> interstitialAd;
    bool isLoading = false;
    std::string displayName;
    std::string unitId;
    int unitIndex = 0;

    void SetName(const std::string& name) { displayName = name; }
    void LoadInterstitial(const std::string& scene);
    void RequestNextAd();
    void LoadInterstitialDelay();
    void ResetUnit();

protected:
    void Awake() override { ResetUnit(); }
    void OnDestroy() override;

private:
    void OnLoaded(const std::string& scene, std::shared_ptr<LoadedAd> ad, const std::string& error);
    void OnClosed();
    void OnShowFailed(const std::string& error);
    void DropAd();
};

}  // namespace platform
