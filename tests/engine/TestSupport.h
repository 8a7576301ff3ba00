/*
 * Lets a test collect what the engine logs for as long as a capture object lives, and read or
 * write whole files byte for byte.
 */
#pragma once
// Small helpers for the engine's file and log tests: a scratch folder removed afterwards, and
// a log sink that keeps the lines.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ScratchDir.h"
#include "engine/Log.h"

namespace engine::test {

using TempDir = ::ScratchDir;

// The sink holds a pointer to this object, so keep it in place while it captures. The destructor
// clears the sink and does not restore an earlier one, so captures must not be nested.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        SetLogSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { SetLogSink(nullptr); }
    bool Has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts matching lines, not occurrences within a line.
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces existing content; the parent folder must already exist.
inline void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::test
