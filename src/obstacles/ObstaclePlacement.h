#pragma once
// Placing a level file's obstacles on the board: each entry's view created from its template,
// set up by its kind's own operation and entered into Obstacle_Arr on every cell it covers;
// then the cupboard and ice tiles drawn from the groups of their cells. An entry whose cell,
// footprint, ruler or missile leaves the board is refused with a log line and places nothing.

#include <vector>

#include "level/MapData.h"

namespace level {
class GameControl;
}

namespace obstacles {

// The small obstacles, then the cupboard and ice tiles (the tile grids must be allocated).
void InitObstacles(level::GameControl& gc, const std::vector<level::ObjElement>& list);
// The obstacles of 2 x 2, 3 x 2 and 3 x 3 cells; (x, y) of an entry is its top-left cell.
void InitBigObstacles(level::GameControl& gc, const std::vector<level::ObjElement>& list);

// Shape codes and inner corners of the cupboard and ice tiles of the board.
int CupShapeCode(const level::GameControl& gc, int x, int y, int group);
int IceShapeCode(const level::GameControl& gc, int x, int y, int group);
bool CupCornerFilled(const level::GameControl& gc, int x, int y, int group, int code);
bool IceCornerFilled(const level::GameControl& gc, int x, int y, int group, int code);

}  // namespace obstacles
