#pragma once
// The obstacles that throw things onto the board instead of breaking: the magic box (pieces
// of colour 5), the carrot pot (carrots) and the flower bed (grass). Each takes three hits; the
// third throws and sets it back to three. What all obstacles of a sort throw in a level stops
// at the count of the goal they serve (colour 5, goal 35, goal 7), at most three a throw and
// never more than the cells that can take them; the throw that reaches the count closes every
// obstacle of the sort for good 0.8 s later. A throw holds the move (m_pendingFills) until its
// last piece has landed, then fills the board.

#include "engine/Scheduler.h"

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// One hit on a magic box, carrot pot or flower bed (kinds 4, 9, 10); a closed one ignores it.
void ClearSpawner(level::GameControl& gc, level::Obstacle& o, int x, int y);

// How many the next throw of a sort may bring: the rest up to the cap, at most `perThrow`.
int ThrowAllowance(int limit, int released, int perThrow = 3);

// The throws, started with the obstacle's cell.
engine::Routine MagicBoxRelease(engine::Ref<level::GameControl> gc, int x, int y);
engine::Routine CarrotPotRelease(engine::Ref<level::GameControl> gc, int x, int y);
engine::Routine FlowerBedRelease(engine::Ref<level::GameControl> gc, int x, int y);
// After 0.8 s every obstacle of the sort closes.
engine::Routine CloseMagicBoxes(engine::Ref<level::GameControl> gc);
engine::Routine CloseCarrotPots(engine::Ref<level::GameControl> gc);
engine::Routine CloseFlowerBeds(engine::Ref<level::GameControl> gc);

}  // namespace obstacles
