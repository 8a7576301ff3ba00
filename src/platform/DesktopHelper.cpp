#include "platform/DesktopHelper.h"

#include "platform/AnalyticsLog.h"

namespace platform {

void DesktopHelper::Call(const std::string& method, const std::vector<std::string>& args) {
    nlohmann::ordered_json line{{"sdk", "helper"}, {"call", method}};
    // Every operation of the helper ends with a record's JSON text; an event names itself
    // before it.
    if (args.empty()) {
        AnalyticsLog::Write(line);
        return;
    }
    for (size_t i = 0; i + 1 < args.size(); ++i)
        line[i == 0 ? "name" : "arg" + std::to_string(i)] = args[i];
    AnalyticsLog::Write(line, "data", args.back());
}

}  // namespace platform
