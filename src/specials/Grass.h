#pragma once
// Grass ground: a cell takes it when nothing on the cell keeps it off. Grass only grows; the
// effects carry it along their reach. Counting grown grass for its goal and drawing the
// ground come with the floors.

namespace level {
class GameControl;
}

namespace specials {

// (x, y) gets grass ground when it is an ordinary cell of the board without curtain window,
// roof, rubber cover or obstacle, and holds no piece or a plain or special one.
void SetGrassBg(level::GameControl& gc, int x, int y);

}  // namespace specials
