#pragma once
// The cells of a big obstacle's block, from its anchor (top-left) rightward and downward, and
// the two steps its kinds share when hit: the block's other marks handed back, so it takes
// one hit per clear pass, and the block leaving the board.

#include <functional>

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// Calls `fn(x, y)` for every cell of the obstacle's block that lies on the board.
void ForBlockCells(const level::GameControl& gc, const level::Obstacle& o,
                   const std::function<void(int, int)>& fn);
// Every cell of the block back in hit state 1.
void ResetBlockState(level::GameControl& gc, const level::Obstacle& o);
// Obstacle_Arr cleared on every cell of the block that still refers to it.
void ClearBlockCells(level::GameControl& gc, const level::Obstacle& o);

}  // namespace obstacles
