#pragma once
// Reading a level file into a MapData record. Everything the board build later uses as an
// index or a count is checked here, so a broken file is refused with its fault instead of
// reaching a grid: board size, array lengths and codes, object cells and footprints, the
// number of goals, plain colours and special types, obstacle kinds and the levels they read,
// and `specified` texts parsed as integers.
// A level that could never end is refused too: a board without an ordinary cell, a generator
// that brings nothing in, a colour goal that no creator, spawn rule or placed piece can give.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "level/MapData.h"

namespace level {

// "maps/map" followed by the level number, no leading zeros.
std::string LevelPath(int level);

// The record, or nothing with `fault` saying what is wrong ("width 12 is outside 1 to 9").
std::optional<MapData> ReadMapData(std::string_view text, std::string& fault);

// The checks of ReadMapData on a record built in code; empty when it is sound.
std::string CheckMapData(const MapData& data);

// Levels above 100 ending in 5 are hard, ending in 9 super hard, whatever the file says.
void ApplyDifficultyRule(int level, MapData& data);

// The configuration text of a curtain window, "colour:count:width:height" ("RED:12:2:3").
struct WindowConfig {
    int targetType = 0;  // 0 to 4 the colours red, yellow, blue, green, pink; 50 bottles
    int count = 0;
    int width = 1;
    int height = 1;
};
// Nothing, with `fault` saying why, unless the text splits into four fields whose word is
// one of the six and whose numbers are sound. `entryFault`, when given, tells a wrong word or
// field count (the board build refuses that window alone) from an unsound number (the file
// is refused).
std::optional<WindowConfig> ParseWindowConfig(std::string_view text, std::string& fault,
                                              bool* entryFault = nullptr);

// Columns and rows that a big obstacle of this kind covers, from its top-left cell rightward
// and downward; nothing for a kind the game does not place.
std::optional<std::pair<int, int>> BigObstacleSize(int kind);

// A `specified` text that must hold an integer: empty when it is blank or not a whole integer.
std::optional<int> SpecifiedInt(std::string_view text);

}  // namespace level
