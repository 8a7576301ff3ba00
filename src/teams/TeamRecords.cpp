/*
 * Opens the JSON envelope around an answer and logs text that is not an object.
 */
#include "teams/TeamRecords.h"

#include "core/GameLog.h"

namespace teams {

void LogUnreadable(const std::string& what, const std::string& why) {
    core::GameLog::Error(what + ": the backend's answer cannot be read: " + why);
}

std::optional<Answer> ReadAnswer(const std::string& text, const std::string& what) {
    // The last argument turns exceptions off: bad text gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogUnreadable(what, j.is_discarded() ? "not JSON" : "not an object");
        return std::nullopt;
    }
    Answer a;
    // A missing or mistyped msg or code keeps its default.
    if (auto it = j.find("msg"); it != j.end() && it->is_string()) a.msg = it->get<std::string>();
    if (auto it = j.find("code"); it != j.end() && it->is_number_integer()) a.code = it->get<int>();
    if (auto it = j.find("data"); it != j.end()) a.data = std::move(*it);
    return a;
}

}  // namespace teams
