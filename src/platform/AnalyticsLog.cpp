/*
 * Appends one JSON object per line to a log file in the data folder. An extra member can be
 * spliced in as raw text, which keeps its JSON exactly as the caller wrote it.
 */
#include "platform/AnalyticsLog.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

void AnalyticsLog::Write(const nlohmann::ordered_json& line, std::string_view rawKey,
                         std::string_view rawJson) {
    using nlohmann::json;
    // Invalid UTF-8 is replaced, since dump would otherwise throw.
    std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!rawKey.empty()) {
        // Relies on line being an object. An empty one leaves just "{", so no comma is added.
        text.pop_back();  // the closing brace
        if (text.size() > 1) text += ',';
        text += json(std::string(rawKey)).dump() + ':';
        // Text that isn't valid JSON is written as a quoted string, so the line still parses.
        if (json::accept(rawJson))
            text += rawJson;
        else
            text += json(std::string(rawJson)).dump(-1, ' ', false, json::error_handler_t::replace);
        text += '}';
    }
    auto file = engine::Engine::Current().Paths().Data(kFileName);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    if (!out) engine::LogError(std::string("AnalyticsLog: cannot write ") + file.string());
}

}  // namespace platform
