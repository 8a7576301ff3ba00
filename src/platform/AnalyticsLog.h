#pragma once
// Where the desktop stand-ins of the analytics, attribution and helper SDKs send what they
// are given: one compact JSON object per line in "analytics.jsonl" in the data folder, which
// tests and developers read. Each line names its receiver first ("sdk": "helper",
// "analytics", "stats" or "attribution").

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsLog {
public:
    AnalyticsLog() = delete;

    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends the line; with `rawKey`, the JSON text `rawJson` is appended as that key's value
    // exactly as given (the helper's records), or as a string when it is not JSON.
    static void Write(const nlohmann::ordered_json& line, std::string_view rawKey = {},
                      std::string_view rawJson = {});
};

}  // namespace platform
