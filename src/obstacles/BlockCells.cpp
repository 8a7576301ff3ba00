/*
 * Walks the cells of a big obstacle's block from its anchor and, on top of that walk, resets hit
 * states or empties the grid.
 */
#include "obstacles/BlockCells.h"

#include "level/GameControl.h"
#include "level/LevelFile.h"
#include "level/Obstacle.h"

namespace obstacles {

void ForBlockCells(const level::GameControl& gc, const level::Obstacle& o,
                   const std::function<void(int, int)>& fn) {
    // A kind without a listed size counts as one cell. Anchor (3, 5) with size 2 x 2 gives x 3 to
    // 4 and y 4 to 5.
    const auto size = level::BigObstacleSize(o.m_kind).value_or(std::pair{1, 1});
    for (int x = o.m_row; x < o.m_row + size.first; ++x)
        for (int y = o.m_col - size.second + 1; y <= o.m_col; ++y)
            if (gc.OnBoard(x, y)) fn(x, y);
}

void ResetBlockState(level::GameControl& gc, const level::Obstacle& o) {
    ForBlockCells(gc, o,
                  [&gc](int x, int y) { gc.HitState_Arr[x][y] = level::GameControl::_Available_; });
}

void ClearBlockCells(level::GameControl& gc, const level::Obstacle& o) {
    ForBlockCells(gc, o, [&gc, &o](int x, int y) {
        // A cell that already holds another obstacle keeps it.
        if (gc.Obstacle_Arr[x][y].Get() == &o) gc.Obstacle_Arr[x][y] = {};
    });
}

}  // namespace obstacles
