#pragma once
// A record kept in a file of the data folder ("/GameConfig.save"), through engine::SaveFile:
// an atomic write with a kept backup, and a damaged file set aside on reading while the
// backup is read. Every outcome but a plain first launch is logged with the file's name.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/RecordJson.h"
#include "engine/Log.h"

namespace core {

// The file's JSON; empty when there is none (first launch) or neither it nor its backup
// could be read.
std::optional<nlohmann::json> ReadRecordJson(const std::string& name);
bool WriteRecordJson(const std::string& name, const nlohmann::ordered_json& record);

// The record in the file, with every bad value repaired to its default (and logged); empty
// when a new record has to start.
template <Record R>
std::optional<R> ReadRecordFile(const std::string& name) {
    auto json = ReadRecordJson(name);
    if (!json) return std::nullopt;
    R record{};
    ReadReport report;
    if (!ReadValue(*json, record, "", report)) {
        engine::LogError(name + ": " + report.issues.front() + "; starting a new record");
        return std::nullopt;
    }
    for (const auto& issue : report.issues)
        engine::LogWarning(name + ": " + issue + "; repaired to the default");
    return record;
}

template <Record R>
bool WriteRecordFile(const std::string& name, const R& record) {
    nlohmann::ordered_json json;
    WriteValue(json, record);
    return WriteRecordJson(name, json);
}

}  // namespace core
