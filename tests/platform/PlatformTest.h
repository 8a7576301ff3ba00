#pragma once
// The fixture of the platform's tests: the screen framework's fixture (engine, fixed
// calendar, scratch data folder, UI roots, recorded audio) plus the platform's components,
// the analytics log read back, and the run's platform state put back after each case.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core/ScreenTest.h"
#include "core/GameGlobals.h"
#include "platform/AnalyticsLog.h"
#include "platform/Platform.h"

namespace platform::test {

using Json = nlohmann::ordered_json;

struct PlatformTest : core::test::ScreenTest {
    PlatformTest() {
        Platform::RegisterComponents(engine.components);
        core::GameGlobals::SessionStartTime = Now();
        core::GameGlobals::RewardAdShownTime = Now();
        core::GameGlobals::RewardAdLoadedTime = Now();
    }
    ~PlatformTest() override {
        engine.scenes.UnloadAll();
        Platform::ResetForTests();
        core::GameGlobals::AdFlags = {-1, -1, -1};
        core::GameGlobals::RewardAdUnitIndex = 0;
        core::GameGlobals::InterstitialUnitIndex = 0;
        core::GameGlobals::LoseCount = 0;
        core::GameGlobals::DebugMode = false;
    }

    // Every line of the analytics log, as written and parsed.
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines;
        std::ifstream in(File(AnalyticsLog::kFileName));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<Json> Analytics() const {
        std::vector<Json> out;
        for (const auto& line : AnalyticsLines())
            out.push_back(Json::parse(line));
        return out;
    }
    // The records of the helper's events of that name, in order.
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& j : Analytics())
            if (j["sdk"] == "helper" && j["call"] == "EventData" && j["name"] == name)
                out.push_back(j["data"]);
        return out;
    }
    // The names of the helper's events, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& j : Analytics())
            if (j["sdk"] == "helper" && j["call"] == "EventData") out.push_back(j["name"]);
        return out;
    }
    std::vector<Json> UserRecords(const std::string& call) const {
        std::vector<Json> out;
        for (const auto& j : Analytics())
            if (j["sdk"] == "helper" && j["call"] == call) out.push_back(j["data"]);
        return out;
    }
    void ClearAnalytics() { std::filesystem::remove(File(AnalyticsLog::kFileName)); }

    void Set(const std::string& key, double v) {
        engine.prefs.SetFloat(key, static_cast<float>(v));
    }
    void Set(const std::string& key, const std::string& v) { engine.prefs.SetString(key, v); }
    void Set(const std::string& key, const char* v) { engine.prefs.SetString(key, v); }
    void Set(const std::string& key, bool v) { engine.prefs.SetBool(key, v); }
};

}  // namespace platform::test
