#pragma once
// Where propellers aim. Each cell keeps a budget, FlyTarge_Arr: the hits it can still take
// that no propeller has been aimed at yet. It is rebuilt at the start of every move, lowered
// when a propeller picks the cell and when an effect hits a cell without cover, cage,
// obstacle or kind piece; it may fall below 0. The lists below name the cells that still
// serve a goal; a cell may appear more than once, which makes it that much likelier.

#include <vector>

namespace level {
class GameControl;
}

namespace specials {

struct BoardCell {
    int x = 0;
    int y = 0;
    bool operator==(const BoardCell&) const = default;
};
using CellList = std::vector<BoardCell>;

// Rebuilds every cell's budget from what stands on it (nothing under a curtain window).
void InitFlyTarget(level::GameControl& gc);

// Cells that serve a goal of the type, rows from the bottom, none under a curtain window:
// 0 every ordinary cell (the fallback), 1 to 5 pieces of that colour, 17 coins, 18 the way
// down of chicks and monsters (a caged one's own cell, whose budget drops), 31 that of uncaged
// ones, 42 ordinary cells without grass; nothing for any other type.
CellList GetGoalCells(level::GameControl& gc, int type);
// Below a falling item at (x, y): the obstacles in its way, or else the free cells it falls
// through.
CellList GetDropPathCells(const level::GameControl& gc, int x, int y);
// Cells that still take hits and have budget left: covers, roofs, cages, obstacles, kind
// pieces and floors; never a missile, a bubble-gun body or a chick.
CellList GetBlockerCells(const level::GameControl& gc);

// An open magic box (obstacle kind 4, whatever its size) stands on the board.
bool CheckMagicBoxInBroad(const level::GameControl& gc);

}  // namespace specials
