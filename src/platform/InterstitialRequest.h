#pragma once
// Asks for an interstitial after a won or a lost level, by the remote rule: from the level
// RemoteConfigData gives on, whenever the counter (the level for wins, the run's losses for
// losses) is a multiple of the rate. A rate of 0 never asks; a negative one acts as its
// absolute value. Whether an ad shows depends on the ad layer having one loaded.

#include <string>

#include "core/Singleton.h"

namespace platform {

class InterstitialRequest : public core::Singleton<InterstitialRequest> {
public:
    // Shows an interstitial now, unless ads are removed.
    void Request(const std::string& placement);

    // The level controller, when the remaining moves of a won level start turning into
    // special pieces.
    void RequestAfterWin();
    // The level-failed screen when it opens: counts the loss, then asks by the rule.
    void RequestAfterLose();

    // r != 0 and c a multiple of r.
    static bool Meets(int counter, int rate);
};

}  // namespace platform
