#pragma once
// The shape of a cupboard or ice tile: which of its four sides join a cell of the same group,
// as the code of the tile's picture, and whether an L-shaped tile's inner corner is filled.

#include <string>
#include <vector>

namespace obstacles {

// Tile groups by cell [x][y], 0 none; the board is the grid's size.
using TileGroups = std::vector<std::vector<int>>;

// 1 for the right neighbour, 10 the upper, 100 the left, 1000 the lower, each when it lies
// on the board and has group `group`: 0 to 1111.
int TileShapeCode(const TileGroups& groups, int x, int y, int group);

// For the L codes 11, 110, 1001 and 1100: the diagonal cell between the two joined sides lies
// on the board and has the group. False for any other code.
bool TileCornerFilled(const TileGroups& groups, int x, int y, int group, int code);

// The code as the four digits of the picture's name: 101 -> "0101".
std::string TileCodeDigits(int code);

}  // namespace obstacles
