// The save files as they come from disk: the container (header, length, checksum, CBOR)
// read through engine::SaveFile, and every record the game keeps read from whatever JSON
// the bytes hold, as CBOR or as text, with its bad values repaired.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/RecordJson.h"
#include "core/SaveData.h"
#include "core/VideoData.h"
#include "engine/SaveFile.h"
#include "events/BalloonRace.h"
#include "platform/StorePurchases.h"
#include "teams/UserConfig.h"

namespace {

template <class R>
void ReadRecord(const nlohmann::json& j) {
    R record{};
    core::ReadReport report;
    if (core::ReadValue(j, record, "", report)) {
        // A record read back from what it writes is the same record.
        nlohmann::ordered_json out;
        core::WriteValue(out, record);
        R again{};
        core::ReadReport second;
        if (!core::ReadValue(nlohmann::json::parse(out.dump()), again, "", second) ||
            !second.Clean())
            fuzz::Fail("a repaired record does not read back clean");
    }
}

void ReadRecords(const nlohmann::json& j) {
    ReadRecord<core::SaveData>(j);
    ReadRecord<core::VideoData>(j);
    ReadRecord<platform::StorePurchases>(j);
    ReadRecord<teams::UserConfig>(j);
    ReadRecord<events::BalloonRaceData>(j);
}

const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path path = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("match3-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / "Game.save";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path& file = ScratchFile();
    const engine::SaveFile save(file);
    std::error_code ec;
    std::filesystem::remove(save.BackupPath(), ec);
    std::filesystem::remove(save.DamagedPath(), ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const engine::SaveReadResult read = save.Read();
    if (read.status == engine::SaveReadStatus::Ok) ReadRecords(read.record);

    nlohmann::json cbor;
    try {
        // The library throws on an impossible size even when asked not to (SaveFile catches it).
        cbor = nlohmann::json::from_cbor(data, data + size, true, false);
    } catch (const nlohmann::json::exception&) {
        cbor = nlohmann::json::value_t::discarded;
    }
    if (!cbor.is_discarded()) ReadRecords(cbor);
    const auto text = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!text.is_discarded()) ReadRecords(text);
    return 0;
}
