/*
 * Checks level numbers, names level files and moves levels between the editor state and the disk.
 * Saving builds and validates the whole level before it touches the file system. Opening reads the
 * text, validates it and then loads it, and LoadMapData replaces the state only at its end.
 * Failures come back as text in fault, ready to show to the designer.
 */
#include "tools/EditorFiles.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "level/LevelFile.h"

namespace tools {

namespace fs = std::filesystem;

std::optional<int> ParseLevelNumber(std::string_view text, int limit, std::string& fault) {
    // At most nine digits keeps std::stoi in range, as 999999999 fits an int. Leading zeros pass,
    // so "007" is level 7.
    const bool digits = !text.empty() && text.size() <= 9 &&
                        text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits) {
        fault = "The level must be a number of 1 to " + std::to_string(limit) + ".";
        return std::nullopt;
    }
    const int n = std::stoi(std::string(text));
    if (n < 1 || n > limit) {
        fault = "Level " + std::to_string(n) + " is outside 1 to " + std::to_string(limit) + ".";
        return std::nullopt;
    }
    return n;
}

std::optional<int> TestPlayLevel(std::string_view text, int limit, std::string& fault) {
    // A text that is a whole number is checked as it stands, so "-5" is refused in full rather
    // than cut at its dash to an empty text. "12-3" isn't one and is cut to "12".
    if (auto whole = WholeNumber(std::string(text)); whole && *whole != 0)
        return ParseLevelNumber(text, limit, fault);
    return ParseLevelNumber(text.substr(0, text.find('-')), limit, fault);
}

fs::path LevelFilePath(const fs::path& project, int level) {
    return project / "maps" / ("map" + std::to_string(level) + ".json");
}

bool WriteFileAtomically(const fs::path& path, std::string_view text, std::string& fault) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        fault = "can't make the folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path temp = path;
    // The process id keeps two running editors from writing the same temporary file. Staying in
    // the target's folder lets the rename replace the file in one step.
    temp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing before the test brings buffered write errors to light while the old file is
        // still in place.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            fault = "can't write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        fault = "can't replace " + path.string();
        return false;
    }
    return true;
}

bool SaveLevel(const EditorState& s, const fs::path& project, int level, std::string& fault) {
    auto data = BuildMapData(s, fault);
    if (!data) return false;
    return WriteFileAtomically(LevelFilePath(project, level), level::ToJson(*data).dump(1) + "\n",
                               fault);
}

bool OpenLevel(EditorState& s, const Catalogue& c, const fs::path& project, int level,
               std::string& fault) {
    const fs::path path = LevelFilePath(project, level);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = "关卡不存在！";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto data = level::ReadMapData(text.str(), why);
    if (!data) {
        fault = path.filename().string() + " refused: " + why;
        return false;
    }
    if (!LoadMapData(s, c, *data, why)) {
        fault = path.filename().string() + " refused: " + why;
        return false;
    }
    return true;
}

}  // namespace tools
