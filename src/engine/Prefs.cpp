/*
 * Keeps settings as one JSON object in memory and rewrites the whole file after each change.
 * Loading accepts only a JSON object; any other content is moved aside and the settings start
 * empty. Getters fall back to the caller's default when a key is missing or holds another type,
 * and write failures are logged while the value stays in memory.
 */
#include "engine/Prefs.h"

#include <fstream>
#include <limits>
#include <system_error>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Prefs::Prefs(fs::path file) : file_(std::move(file)) {
    // Without a file name the settings live in memory only, and Store does nothing either.
    if (file_.empty()) return;
    FileRead read = ReadWholeFile(file_);
    if (!read.exists) return;
    if (read.notRegular) {
        // Nothing of ours to set aside: the settings live in memory and each store says why
        // it cannot replace the path.
        LogError("Prefs: " + file_.string() + " " + read.fault + "; settings start empty");
        return;
    }
    // With exceptions off, bad JSON yields a discarded value, the same one used for a failed read,
    // so the single is_object test below catches both.
    json parsed = read.Ok() ? json::parse(read.bytes, nullptr, /*allow_exceptions=*/false)
                            : json(json::value_t::discarded);
    if (!parsed.is_object()) {
        // Kept for inspection; the next store writes a fresh file in its place.
        std::error_code ec;
        const fs::path aside = file_.string() + ".damaged";
        fs::rename(file_, aside, ec);
        LogError("Prefs: " + file_.string() + " " +
                 (read.Ok() ? std::string("is not a JSON object") : read.fault) +
                 "; settings start empty" +
                 (ec ? " (could not set it aside: " + ec.message() + ")"
                     : " (kept as " + aside.string() + ")"));
        return;
    }
    values_ = std::move(parsed);
}

bool Prefs::Has(std::string_view key) const {
    return values_.contains(key);
}

void Prefs::Delete(std::string_view key) {
    // erase returns the number of removed keys, so deleting an absent key does not touch the disk.
    if (values_.erase(std::string(key))) Store();
}

void Prefs::DeleteAll() {
    values_ = json::object();
    Store();
}

int Prefs::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return def;
    // A hand-edited file may hold a number no int can.
    if (it->is_number_unsigned()) {
        // The parser holds non-negative integers as unsigned, so they are checked apart from
        // negative ones. 3000000000 exceeds the int maximum of 2147483647 and gives def instead of
        // wrapping.
        auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v)
                                                                           : def;
    }
    auto v = it->get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
               ? static_cast<int>(v)
               : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    // Only numbers stored as floating point count: 1.0 in the file is read, a bare 1 gives def.
    // SetFloat's whole values are written with the ".0", so they read back.
    return it != values_.end() && it->is_number_float() ? it->get<float>() : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(def);
}

bool Prefs::GetBool(std::string_view key, bool def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : def;
}

void Prefs::SetInt(std::string_view key, int v) {
    values_[std::string(key)] = v;
    Store();
}

void Prefs::SetFloat(std::string_view key, float v) {
    values_[std::string(key)] = v;
    Store();
}

void Prefs::SetString(std::string_view key, std::string_view v) {
    values_[std::string(key)] = std::string(v);
    Store();
}

void Prefs::SetBool(std::string_view key, bool v) {
    values_[std::string(key)] = v;
    Store();
}

void Prefs::Store() {
    if (file_.empty()) return;
    // Written beside the file and renamed over it, so a kill mid-write keeps the old one.
    const fs::path temp = file_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << values_.dump(2) << '\n';
        // Flushed before the check, so that errors in buffered output show up while the old file
        // is still untouched. The enclosing block then closes the stream before the rename.
        out.flush();
        if (!out) {
            LogError("Prefs: cannot write " + temp.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file_, ec);
    if (ec) {
        LogError("Prefs: cannot replace " + file_.string() + ": " + ec.message());
        // The old file stays in place and the leftover temporary is removed; ec is reused, and a
        // failure here is ignored.
        fs::remove(temp, ec);
    }
}

}  // namespace engine
