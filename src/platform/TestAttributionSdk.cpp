/*
 * Writes each tracked event as one object to the analytics log, marked "attribution" to stand
 * apart from the other SDKs' lines.
 */
#include "platform/TestAttributionSdk.h"

#include "platform/AnalyticsLog.h"

namespace platform {

void TestAttributionSdk::TrackEvent(const AttributionEvent& event) {
    AnalyticsLog::Write({{"sdk", "attribution"},
                         {"token", event.token},
                         {"revenue", event.revenue},
                         {"currency", event.currency}});
}

}  // namespace platform
