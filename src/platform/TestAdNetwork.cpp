/*
 * Answers ad requests from settings instead of a real network. Load records the unit, waits out
 * the latency and lets Fills decide between a new TestAd and an error text; the completion
 * callbacks run from the scheduler.
 */
#include "platform/TestAdNetwork.h"

#include <sstream>

#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/TestAd.h"

namespace platform {

void TestAdNetwork::SetConsent(const std::string& network, const std::string& key,
                               const std::string& value) {
    consents.push_back(network + "." + key + "=" + value);
}

void TestAdNetwork::Initialize(std::function<void()> done) {
    engine::Engine::Current().scheduler.NextFrame(nullptr, [done] {
        if (done) done();
    });
}

bool TestAdNetwork::Fills(const std::string& unitId) {
    std::stringstream failing(PlatformSettings::Text("test_ad_fail_units", ""));
    // Entries are compared as they stand, spaces included: "a, b" lists "a" and " b", not "b".
    for (std::string id; std::getline(failing, id, ',');)
        if (id == unitId) return false;
    double fill = PlatformSettings::Number("test_ad_fill_rate", 1, 0, 1);
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    return engine::Engine::Current().random.Value() < fill;
}

void TestAdNetwork::Load(AdFormat format, const std::string& unitId, LoadDone done) {
    loads.push_back(unitId);
    double latency = PlatformSettings::Number("test_ad_latency", 1, 0, 30);
    engine::Engine::Current().scheduler.After(
        nullptr, latency,
        [format, unitId, done] {
            if (!done) return;
            // The fill settings are read when the wait ends, not when the load was asked for.
            if (Fills(unitId))
                done(std::make_shared<TestAd>(format, unitId), "");
            else
                done(nullptr, "test ad network: no fill for " + unitId);
        },
        engine::Scheduler::Clock::Unscaled);
}

}  // namespace platform
