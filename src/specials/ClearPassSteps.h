#pragma once
// What the clear pass hands to the floors (src/specials/Grass.cpp).

namespace level {
class GameControl;
}

namespace specials {

// A floor under (x, y) takes the pass's hit.
void HitFloor(level::GameControl& gc, int x, int y);

}  // namespace specials
