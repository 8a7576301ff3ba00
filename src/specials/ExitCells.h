#pragma once
// The pieces that leave the board through exit cells: chicks and monsters as they arrive,
// and a jelly duck once its levels are gone. Each goes to its goal (18, 31, 46).

namespace level {
class GameControl;
}

namespace specials {

// Collects what stands on exit cells without cage or rubber cover; true when anything left,
// and then the fill runs again.
bool DoDuck(level::GameControl& gc);

}  // namespace specials
