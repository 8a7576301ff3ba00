#pragma once
// Hits on the two grounds that hold one small obstacle per cell. A cup goes with its one hit
// and leaves its cell closed until every cup of its cupboard is gone; then the cupboard breaks
// and its cells take pieces again. An ice cell wears down over five hits, and the last one
// breaks its whole connected group in a wave from that cell.

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// One hit on a cup (kind 5) or an ice cell (kind 6) standing on (x, y).
void ClearCup(level::GameControl& gc, level::Obstacle& o, int x, int y);
void ClearIce(level::GameControl& gc, level::Obstacle& o, int x, int y);

// Breaks the cupboard of `group` once none of its cells holds an obstacle.
void ClearCupBroad(level::GameControl& gc, int group);
// Breaks the ice of `group` connected to (x, y), cell by cell, each `delay` plus 0.02 s per
// step of the walk later; the board fills once the last cell has broken.
void BreakIceGroup(level::GameControl& gc, int x, int y, int group, float delay);

// The cell effects: a cupboard's cell opening, an ice cell cracking and its spark.
void CupBroadAction(level::GameControl& gc, int x, int y);
void IceAction(level::GameControl& gc, int x, int y);
void IceSparkAction(level::GameControl& gc, int x, int y);

}  // namespace obstacles
