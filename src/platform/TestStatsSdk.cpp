/*
 * Writes level calls and named events to the analytics log, one object per call. The three level
 * calls share LevelCall and differ only in the call's name; OnEvent builds its own object because
 * its keys vary.
 */
#include "platform/TestStatsSdk.h"

#include "platform/AnalyticsLog.h"

namespace platform {

namespace {

void LevelCall(const char* call, const std::string& level) {
    AnalyticsLog::Write({{"sdk", "stats"}, {"call", call}, {"level", level}});
}

}  // namespace

void TestStatsSdk::OnEvent(const std::string& name,
                           const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line{{"sdk", "stats"}, {"call", "onEvent"}, {"name", name}};
    // Set before the loop, so an event without values still carries an empty object.
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values)
        line["values"][k] = v;
    AnalyticsLog::Write(line);
}

void TestStatsSdk::StartLevel(const std::string& level) {
    LevelCall("startLevel", level);
}
void TestStatsSdk::FailLevel(const std::string& level) {
    LevelCall("failLevel", level);
}
void TestStatsSdk::FinishLevel(const std::string& level) {
    LevelCall("finishLevel", level);
}

}  // namespace platform
