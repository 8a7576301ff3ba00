/*
 * Turns the outcomes of engine::SaveFile into a plain optional or bool and logs the troubled ones.
 * Each call builds its own SaveFile, so no state is kept here between reads and writes.
 */
#include "core/RecordFile.h"

#include "core/GameServices.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SaveFile.h"

namespace core {

namespace {
engine::SaveFile FileOf(const std::string& name) {
    return engine::SaveFile(GameServices::Paths().Data(name));
}
}  // namespace

std::optional<nlohmann::json> ReadRecordJson(const std::string& name) {
    engine::SaveReadResult result = FileOf(name).Read();
    switch (result.status) {
        // Returns the same empty result as Unreadable; only the log tells the two apart.
        case engine::SaveReadStatus::Missing:
            return std::nullopt;
        case engine::SaveReadStatus::Unreadable:
            engine::LogError(name + ": the file and its backup are unreadable (" + result.detail +
                             "); starting a new record");
            return std::nullopt;
        case engine::SaveReadStatus::RecoveredFromBackup:
            engine::LogWarning(name + ": the file was damaged (" + result.detail +
                               "); it was set aside and the backup loaded");
            break;
        case engine::SaveReadStatus::Ok:
            break;
    }
    // Reached for Ok and for a recovered backup, which callers receive like any other record.
    return std::move(result.record);
}

bool WriteRecordJson(const std::string& name, const nlohmann::ordered_json& record) {
    std::string error;
    // `error` is used only when Write reports failure.
    if (FileOf(name).Write(record, &error)) return true;
    engine::LogError(name + ": could not be written (" + error + ")");
    return false;
}

}  // namespace core
