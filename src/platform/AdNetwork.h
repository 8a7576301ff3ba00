#pragma once
// What the game asks of an advertising SDK: consent for its mediation networks, its start,
// and loads of rewarded and interstitial ads by unit id. An adapter for a real SDK implements
// it; the desktop build uses TestAdNetwork. Every callback comes on the main thread (an
// adapter whose SDK answers on another thread posts through the engine's scheduler).

#include <functional>
#include <memory>
#include <string>

#include "platform/LoadedAd.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

class AdNetwork {
public:
    // The loaded ad, or null and the error's text.
    using LoadDone = std::function<void(std::shared_ptr<LoadedAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    // One consent setting of one mediation network; all of them come before Initialize.
    virtual void SetConsent(const std::string& network, const std::string& key,
                            const std::string& value) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    // A default request for the unit.
    virtual void Load(AdFormat format, const std::string& unitId, LoadDone done) = 0;
};

}  // namespace platform
