#pragma once
// Hits on rulers and steel rulers: each hit taken frees the ruler's far cell, and the hit on
// its last cell removes it and counts its goal. A ruler takes a hit only through its
// m_matching flag, and none while its view shrinks (the flag then waits for a later pass).

namespace level {
class GameControl;
class Obstacle;
}  // namespace level

namespace obstacles {

// One hit on the ruler or steel ruler `o`, which covers the hit cell (x, y).
void ClearRuler(level::GameControl& gc, level::Obstacle& o, int x, int y);

// The cell effects: a ruler shortened and gone, a steel ruler shortened and gone.
void RulerAction(level::GameControl& gc, int x, int y);
void RulerDoneAction(level::GameControl& gc, int x, int y);
void SteelRulerAction(level::GameControl& gc, int x, int y);
void SteelRulerDoneAction(level::GameControl& gc, int x, int y);

}  // namespace obstacles
