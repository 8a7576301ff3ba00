#pragma once
// The corner codes of a board outline. A tile sits on every corner point of the board and
// shows the piece of outline the four cells around it call for; its code is orientation x 10
// + sprite index. The level editor stores the board's own outline in the file (`groundData`);
// the grass and jam grounds are computed in play from the cells they cover.

#include <vector>

#include "level/BoardGrid.h"

namespace level {

struct MapData;

// Indexed [c][r]: corner column c from the left (0 to W), corner row r from the top (0 to H).
using CornerGrid = std::vector<std::vector<int>>;

// The codes of a full W x H rectangle.
CornerGrid FullOutline(int width, int height);
// A corner's code once one of its four cells is removed; `position` says where that cell lies
// from the corner: 1 below-right, 2 below-left, 3 above-right, 4 above-left.
int CutCornerCode(int code, int position);
// The outline covering exactly the cells flagged true ([x][y], inside W x H).
CornerGrid OutlineOf(int width, int height, const Grid<bool>& covered);
// The board outline the editor computes: every cell with a negative board code is cut out.
CornerGrid BoardOutline(const MapData& data);

// Between a corner grid and the file's row-major `groundData`.
std::vector<int> GroundData(const CornerGrid& corners);
CornerGrid CornersOf(int width, int height, const std::vector<int>& groundData);

}  // namespace level
