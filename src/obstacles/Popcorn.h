#pragma once
// The popcorn machine (a big obstacle of 2 x 2 cells and four levels) and what it makes. Its
// last hit throws two popcorn bags, each upright or lying at random, onto free cells; a bag
// loses a level per pass that reaches either of its cells and bursts at 0 into two popcorn
// items (goal 40), which one hit collects. A throw or a burst holds the move until its last
// landing and then fills the board; a list of free cells that runs short throws only what it
// can.

#include <optional>

#include "engine/Scheduler.h"
#include "obstacles/SpawnTargets.h"

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// One hit on a bag or an item (small kind 11).
void ClearPopcorn(level::GameControl& gc, level::Obstacle& o, int x, int y);
// One hit on the popcorn machine (big kind 8); the hit is taken once on its whole block.
void ClearPopcornMachine(level::GameControl& gc, level::Obstacle& o, int x, int y);

engine::Routine PopcornMachineRelease(engine::Ref<level::GameControl> gc, int ax, int ay);
engine::Routine PopcornBagBurst(engine::Ref<level::GameControl> gc, int bx, int by);

// Where a bag may land, by the cell it is anchored on: upright (type 1) over the cell and the
// one below, never on the bottom row; lying (type 2) over the cell and the one to the right.
Cells InitPopcornBagVec(const level::GameControl& gc, int type);
bool IsFreeForBag(const level::GameControl& gc, int x, int y);
// The second cell of a bag anchored on (x, y).
Cell BagOtherCell(int type, int x, int y);

level::Obstacle* CreatePopcornBag(level::GameControl& gc, int x, int y, int type);
level::Obstacle* CreatePopcornItem(level::GameControl& gc, int x, int y);
void PopcornAction(level::GameControl& gc, engine::Vec3 at);

}  // namespace obstacles
