#pragma once
// The level editor's files: level numbers checked before they name a file, the level file's
// place in the editor's project folder, writing it atomically, and reading it back through
// the level file's own checks.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/EditorModel.h"

namespace tools {

// A level number typed by the designer: digits only, 1 to `limit`. Nothing, with `fault`
// saying why, for anything else; the text never reaches a path then.
std::optional<int> ParseLevelNumber(std::string_view text, int limit, std::string& fault);

// The level a test play starts: "12" and "12-3" both play 12. Checked as ParseLevelNumber.
std::optional<int> TestPlayLevel(std::string_view text, int limit, std::string& fault);

// "<project>/maps/map<level>.json", the file the game loads as the resource "maps/map<level>".
std::filesystem::path LevelFilePath(const std::filesystem::path& project, int level);

// Writes the whole text to a temporary file beside `path` and renames it over `path`, so the
// old file stays whole until the new one is complete. False with `fault` set on a failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string& fault);

// Saves the editor's level as level `level`; false with `fault` and nothing written when the
// level can't be built or written.
bool SaveLevel(const EditorState& s, const std::filesystem::path& project, int level,
               std::string& fault);
// Opens level `level` into the editor; false with `fault` and the editor unchanged when the
// file is missing, broken or names objects the catalogue lacks.
bool OpenLevel(EditorState& s, const Catalogue& c, const std::filesystem::path& project,
               int level, std::string& fault);

}  // namespace tools
