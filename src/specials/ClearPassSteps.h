#pragma once
// What the clear pass and the kind pieces hand to the floors, not written yet. These
// stand-ins do the least that keeps a level playing: floors take no hits and a bloomed
// flower pot spreads nothing. Each is replaced where the floors' own code lands.

namespace level {
class GameControl;
}

namespace specials {

// A floor under (x, y) takes the pass's hit.
void HitFloor(level::GameControl& gc, int x, int y);

// Pink grass floors on the 3 x 3 cells around a bloomed flower pot.
void SpreadPinkGrass(level::GameControl& gc, int x, int y);

}  // namespace specials
