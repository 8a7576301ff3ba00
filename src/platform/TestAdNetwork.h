#pragma once
// The advertising SDK's desktop stand-in. It starts on the next frame; a load answers after
// "test_ad_latency" seconds and fills with the share "test_ad_fill_rate" of loads (drawn from
// the game's generator only when that is between 0 and 1), never for the units listed in
// "test_ad_fail_units" (PlatformSettings.h). Its ads are TestAd overlays. Delays run on the
// unscaled clock: the game's speed does not change the network's.

#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

class TestAdNetwork final : public AdNetwork {
public:
    void SetConsent(const std::string& network, const std::string& key,
                    const std::string& value) override;
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadDone done) override;

    // "network.key=value", in the order given.
    std::vector<std::string> consents;
    // Unit ids in the order their loads were asked for.
    std::vector<std::string> loads;

private:
    static bool Fills(const std::string& unitId);
};

}  // namespace platform
