#pragma once
// What the game asks of the install-attribution SDK: an event made from an event token, with
// a revenue amount and its currency, tracked. The desktop build uses TestAttributionSdk.

#include <string>

namespace platform {

struct AttributionEvent {
    std::string token;
    double revenue = 0;
    std::string currency;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace platform
