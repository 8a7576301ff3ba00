#pragma once
// What the clear pass hands to parts of the library not written yet: floors and the pieces
// of the other kinds. These stand-ins do the least that keeps a level playing: floors and
// kind pieces take no hits. Each is replaced where its own code lands.

namespace level {
class GameControl;
}

namespace specials {

// A floor under (x, y) takes the pass's hit.
void HitFloor(level::GameControl& gc, int x, int y);

// A marked kind piece loses a level, and goes with its last.
void ClearElement(level::GameControl& gc, int x, int y);

}  // namespace specials
