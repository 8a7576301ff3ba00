#pragma once
// The attribution SDK's stand-in: each tracked event is a line of the analytics log,
// {"sdk":"attribution","token":"k4tbxe","revenue":1.99,"currency":"USD"}.

#include "platform/AttributionSdk.h"

namespace platform {

class TestAttributionSdk final : public AttributionSdk {
public:
    void TrackEvent(const AttributionEvent& event) override;
};

}  // namespace platform
