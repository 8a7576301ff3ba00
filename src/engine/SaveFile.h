#pragma once
// A record kept on disk so that it is never lost: CBOR behind a header (magic, format
// version, length, checksum); written to a temporary file, flushed to disk and renamed over
// the old one, which is kept as the backup. A damaged file is set aside and the backup read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class SaveReadStatus {
    Ok,                   // the file was read
    Missing,              // no file and no backup: a first launch
    RecoveredFromBackup,  // the file was damaged or missing; the backup was read
    Unreadable,           // neither the file nor its backup could be read
};

struct SaveReadResult {
    SaveReadStatus status = SaveReadStatus::Missing;
    nlohmann::json record;  // null unless Ok or RecoveredFromBackup
    std::string detail;     // what was wrong, for the log line
    uint32_t version = 0;   // format version found in the file
};

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path, uint32_t formatVersion = 1);

    // False, with `error` set, when the record could not be written; the previous file
    // then stays as it was.
    bool Write(const nlohmann::json& record, std::string* error = nullptr) const;
    // The same, keeping the record's fields in the order they were written.
    bool Write(const nlohmann::ordered_json& record, std::string* error = nullptr) const;
    // A damaged main file is renamed to DamagedPath() before the backup is read.
    SaveReadResult Read() const;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;
    std::filesystem::path DamagedPath() const;

private:
    bool WritePayload(const std::vector<uint8_t>& payload, std::string* error) const;

    std::filesystem::path path_;
    uint32_t version_;
};

}  // namespace engine
