#pragma once
// A fired missile's sweep along its line: what it does to each cell it crosses, and the four
// sweeps by the way it points. A sweep waits 0.18 s, then visits its cells one by one 0.06 s
// apart, and after the last frees the missile's two cells and runs a clear pass. The settle
// step waits for every sweep; the upward one also holds the pieces of its path still.

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace level {
class GameControl;
}

namespace obstacles {

// The missile's effect on one cell: a cage goes whatever its level; a special fires and goes,
// a kind piece is finished, a plain piece is collected and goes; otherwise a big obstacle
// takes as many hits as it had levels (a whole book cabinet goes), a small one its last hit
// (missiles are left alone); then the floor, the roof and the rubber cover go too. It acts on
// whatever the grids hold, windows and board codes notwithstanding.
void MissileClear(level::GameControl& gc, int x, int y);

// The sweeps of the missile whose own cell is (x, y): up from it to the top edge (its path's
// pieces held still until the end), down the whole column from the top edge, the whole row
// from the right edge, and right from it to the right edge.
engine::Routine MissileClearUp(engine::Ref<level::GameControl> gc, int x, int y);
engine::Routine MissileClearDown(engine::Ref<level::GameControl> gc, int x, int y);
engine::Routine MissileClearRight(engine::Ref<level::GameControl> gc, int x, int y);
engine::Routine MissileClearLeft(engine::Ref<level::GameControl> gc, int x, int y);

}  // namespace obstacles
