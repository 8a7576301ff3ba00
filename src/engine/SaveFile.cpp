/*
 * Turns a JSON record into CBOR bytes behind a 16-byte header and swaps them onto disk through a
 * temporary file, then reads them back with the checks in reverse. Both Write overloads end in
 * WritePayload, which syncs the temporary file, renames the current file to the backup name and
 * renames the new one into place. Read passes the main file and, if needed, the backup through the
 * same Load, and renames damaged regular files out of the way. The object holds just a path and a
 * version, so the state between calls lives in the files themselves.
 */
#include "engine/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Header: magic, format version, payload length, CRC-32 of the payload; integers little-endian.
constexpr std::array<uint8_t, 4> kMagic{'M', '3', 'S', 'V'};
// Four fields of four bytes: magic at offset 0, version at 4, payload length at 8, checksum at 12.
// WritePayload appends them in this order and Load reads them at these offsets, so the two must
// change together.
constexpr size_t kHeaderSize = 16;

// Precomputes the effect of eight bitwise CRC steps for each byte value, at compile time. For i =
// 128, seven steps shift the bit down to 1 and the eighth finds it odd, so table[128] is
// 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// Starts from all ones and inverts at the end, as standard CRC-32 does; an empty input gives 0.
// Changing either constant would make existing saves fail their checksum.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Lowest byte first, whatever the machine's own byte order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Needs four readable bytes at p. The top byte is cast before the shift because a promoted int
// would run into its sign bit for values from 128 up.
uint32_t GetU32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads errno when called, so call it straight after the failing system call, before another one
// can overwrite it.
std::string Errno(const std::string& what, const fs::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    // write may take fewer bytes than offered, so the loop goes on from `done`: if 4096 of 10000
    // bytes went out, the next call offers the remaining 5904. A call interrupted by a signal
    // before writing anything is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes, flushes and syncs a whole file; false with `error` set on any failure.
bool WriteDurably(const fs::path& p, const std::vector<uint8_t>& bytes, std::string& error) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create", p);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Errno("cannot write", p);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Errno("cannot sync", p);
    }
    // The descriptor is closed on failure too, but a close error is reported only when nothing
    // failed earlier, so `error` keeps the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Errno("cannot close", p);
    }
    return ok;
}

// A rename is only durable once the folder holding it is synced.
void SyncFolder(const fs::path& file) {
    fs::path dir = file.parent_path();
    // A bare file name has no parent part; its folder is the working directory.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the renames have already happened by now, so a folder that cannot be opened
    // does not turn the save into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Loaded {
    bool exists = false;
    bool notRegular = false;  // a folder or the like: never ours to move aside
    std::string fault;        // empty when the record was read
    json record;
    uint32_t version = 0;
};

// Checks run from cheap to costly, and each relies on the ones before it: size, magic, length,
// checksum, then CBOR. A missing file comes back with an empty `fault` as well, so callers must
// test `exists` before reading an empty fault as success.
Loaded Load(const fs::path& p) {
    Loaded r;
    FileRead file = ReadWholeFile(p);
    if (!file.exists) return r;
    r.exists = true;
    r.notRegular = file.notRegular;
    if (!file.Ok()) {
        r.fault = file.fault;
        return r;
    }
    const std::string& bytes = file.bytes;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.size() < kHeaderSize) {
        r.fault = "cut short (" + std::to_string(bytes.size()) + " bytes, no whole header)";
        return r;
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), data)) {
        r.fault = "not a save file (bad magic)";
        return r;
    }
    // The version is passed on without being compared to anything; judging it is up to the caller
    // of Read.
    r.version = GetU32(data + 4);
    const uint32_t length = GetU32(data + 8);
    // Cannot wrap below zero, since files shorter than the header were turned away above.
    const size_t held = bytes.size() - kHeaderSize;
    // The length must match exactly. With 4 payload bytes in the file, a stored length of 10 is
    // reported as cut short and a stored length of 3 as a bad length.
    if (length != held) {
        r.fault = (length > held ? "cut short (payload of " : "bad length (payload of ") +
                  std::to_string(length) + " bytes, file holds " + std::to_string(held) + ")";
        return r;
    }
    const uint8_t* payload = data + kHeaderSize;
    if (Crc32(payload, held) != GetU32(data + 12)) {
        r.fault = "checksum mismatch";
        return r;
    }
    // The strict flag makes bytes left over after the record a failure too. With exceptions off, a
    // parse error comes back as a discarded value, which is why both the catch and the
    // is_discarded test are needed.
    json record;
    try {
        // Even without exceptions the reader throws on a size it cannot hold.
        record = json::from_cbor(payload, payload + held, true, /*allow_exceptions=*/false);
    } catch (const json::exception& e) {
        r.fault = std::string("payload is not valid CBOR (") + e.what() + ")";
        return r;
    }
    if (record.is_discarded()) {
        r.fault = "payload is not valid CBOR";
        return r;
    }
    r.record = std::move(record);
    return r;
}

// Moves a damaged file out of the way without ever replacing an earlier damaged copy.
void SetAside(const fs::path& p, const fs::path& aside) {
    std::error_code ec;
    fs::path target = aside;
    // Looks for a free name: if "a.damaged" and "a.damaged.1" exist, the file goes to
    // "a.damaged.2".
    for (int i = 1; fs::exists(target, ec) && i < 1000; ++i)
        target = aside.string() + "." + std::to_string(i);
    fs::rename(p, target, ec);
    if (ec)
        LogError("SaveFile: cannot move " + p.string() + " aside: " + ec.message());
    else
        LogWarning("SaveFile: damaged " + p.string() + " kept as " + target.string());
}

}  // namespace

SaveFile::SaveFile(fs::path path, uint32_t formatVersion)
    : path_(std::move(path)), version_(formatVersion) {}

// The suffix is appended, not swapped for the extension: "a.dat" gives "a.dat.bak". The backup,
// temporary and damaged names thus stay in the save's own folder, where a rename needs no copying.
fs::path SaveFile::BackupPath() const {
    return path_.string() + ".bak";
}
fs::path SaveFile::TempPath() const {
    return path_.string() + ".tmp";
}
fs::path SaveFile::DamagedPath() const {
    return path_.string() + ".damaged";
}

bool SaveFile::Write(const json& record, std::string* error) const {
    return WritePayload(json::to_cbor(record), error);
}

bool SaveFile::Write(const nlohmann::ordered_json& record, std::string* error) const {
    return WritePayload(nlohmann::ordered_json::to_cbor(record), error);
}

bool SaveFile::WritePayload(const std::vector<uint8_t>& payload, std::string* error) const {
    std::string fault;
    // Logs the reason, hands it to the caller if wanted and returns false, so that an exit can be
    // written as `return fail(...)`.
    auto fail = [&](std::string why) {
        LogError("SaveFile: " + path_.string() + " not written: " + why);
        if (error) *error = std::move(why);
        return false;
    };

    // The header holds the length in 32 bits; without this test the cast below would cut it off.
    if (payload.size() > UINT32_MAX) return fail("record too large");
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    PutU32(bytes, version_);
    PutU32(bytes, static_cast<uint32_t>(payload.size()));
    PutU32(bytes, Crc32(payload.data(), payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());

    const fs::path temp = TempPath();
    std::error_code ec;
    if (!WriteDurably(temp, bytes, fault)) {
        fs::remove(temp, ec);
        return fail(fault);
    }
    // The current file becomes the backup; between the two renames only the backup
    // exists, which Read falls back to.
    // Only a file of ours is moved: a folder at either path is left where it is, so the
    // rename below then fails and says so, or the save goes on without a backup.
    const bool hadMain = fs::is_regular_file(path_, ec);
    // With no main file, for instance after Read set a damaged one aside, the backup step is
    // skipped and the existing backup stays as the good copy.
    const bool backupFree = !fs::exists(BackupPath(), ec) || fs::is_regular_file(BackupPath(), ec);
    if (hadMain && !backupFree)
        LogWarning("SaveFile: " + BackupPath().string() + " is not a file; no backup kept");
    if (hadMain && backupFree) {
        fs::rename(path_, BackupPath(), ec);
        if (ec) {
            fs::remove(temp, ec);
            return fail("cannot keep the backup: " + ec.message());
        }
    }
    fs::rename(temp, path_, ec);
    if (ec) {
        std::string why = "cannot rename " + temp.string() + ": " + ec.message();
        std::error_code ignored;
        // Puts the file just moved to the backup name back, so the previous save is again found at
        // its own path.
        if (hadMain && backupFree) fs::rename(BackupPath(), path_, ignored);
        fs::remove(temp, ignored);
        return fail(why);
    }
    SyncFolder(path_);
    return true;
}

SaveReadResult SaveFile::Read() const {
    SaveReadResult result;
    Loaded main = Load(path_);
    if (main.exists && main.fault.empty()) {
        result.status = SaveReadStatus::Ok;
        result.record = std::move(main.record);
        result.version = main.version;
        return result;
    }
    if (main.exists) {
        LogWarning("SaveFile: " + path_.string() + (main.notRegular ? " " : " is damaged: ") +
                   main.fault);
        if (!main.notRegular) SetAside(path_, DamagedPath());
    }
    // Kept for the log and for `detail`; a missing main file has no fault text of its own.
    const std::string mainState = main.exists ? main.fault : "file missing";

    // Reading the backup does not restore the main file. Until the next Write, another Read finds
    // the main file missing and takes the backup again.
    Loaded backup = Load(BackupPath());
    if (backup.exists && backup.fault.empty()) {
        LogWarning("SaveFile: " + path_.string() + ": " + mainState + "; read the backup");
        result.status = SaveReadStatus::RecoveredFromBackup;
        result.record = std::move(backup.record);
        result.version = backup.version;
        result.detail = mainState;
        return result;
    }
    if (!main.exists && !backup.exists) return result;  // Missing: a first launch

    // Reached when at least one of the two files exists but neither gave a record, so a missing
    // main file with a damaged backup counts as Unreadable, not as Missing.
    result.status = SaveReadStatus::Unreadable;
    result.detail = mainState + "; backup " + (backup.exists ? backup.fault : "missing");
    if (backup.exists && !backup.notRegular)
        SetAside(BackupPath(), BackupPath().string() + ".damaged");
    LogError("SaveFile: " + path_.string() + " cannot be read: " + result.detail);
    return result;
}

}  // namespace engine
