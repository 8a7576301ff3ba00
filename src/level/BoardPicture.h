#pragma once
// Boards stated as pictures, for tests: each line a row, top row first, one legend character
// per cell (BoardLegend.h); blanks between characters are ignored.
//
//   MapData level = LevelFromPicture(R"(
//       R Y ? ?
//       # # ? .
//       B R R Y )");
//
// The record has the picture's size, its board codes and outline, one `objBoxes` entry per
// piece and per '.', 20 moves, one goal (10 red) and the five colours as creators; a test
// changes what it needs.

#include <stdexcept>
#include <string_view>

#include "level/MapData.h"

namespace level {

// Throws std::invalid_argument for ragged rows, an unknown character or a size beyond 9 x 11.
MapData LevelFromPicture(std::string_view picture);

}  // namespace level
