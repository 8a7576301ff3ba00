#pragma once
// How the hits of a clear pass turn into damage: DoObstacle resolves every cell in hit state 3
// at the start of the pass, and ClearObstacle applies one hit to a cell's small obstacle by its
// kind: boxes and colour boxes, toasters and cookie boxes, stones and macaroons here, rulers
// (RulerClearing.h), the cupboard and ice grounds (GroundClearing.h), the throwing obstacles
// (Spawners.h), popcorn bags and items (Popcorn.h), coffee machines and bubble guns beside; the
// other kinds only hand the cell's hit state back for now.

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// Rows from the bottom, each from the left: a cell in hit state 3 loses its rubber cover, else
// its roof, else its small or big obstacle takes a hit. A cell in state 3 with none of these
// (its obstacle went before the pass) is set back to 1, so the stale hit reaches nothing that
// comes to the cell later. The rubber ground is redrawn once if a cover went.
void DoObstacle(level::GameControl& gc);

// One hit on the cell's small obstacle; the cell's hit state is 1 afterwards. Nothing at all
// (the state untouched) when the cell has no obstacle.
void ClearObstacle(level::GameControl& gc, int x, int y);
// (The big obstacles' hits are BigClearing.h's.)

// The obstacle's view shrinks to nothing in `seconds` and is destroyed; which cells it leaves
// is the caller's.
void ShrinkAway(level::Obstacle& o, float seconds);

// Cell effects of the small obstacles: a box losing a level (colour 0 a plain box) and going,
// a stone cracking, a cookie box leaving.
void ObstacleAction1(level::GameControl& gc, int x, int y, int colour);
void ObstacleAction2(level::GameControl& gc, int x, int y, int colour);
void StoneAction(level::GameControl& gc, int x, int y);
void CandyVanAction(level::GameControl& gc, int x, int y);

}  // namespace obstacles
