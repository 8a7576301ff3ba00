#pragma once
// Two specials swapped together, or a light ball swapped with a plain piece, do not fire one
// after the other: they combine into one stronger effect, started at one of the two cells.
// MatchSuper picks the combination from the two special types; every combination marks
// through the effects, gives touch back (unless pre-level bring-ins are pending) and ends in
// a clear pass. The light ball's combinations, TNT + rocket and TNT + TNT hold the pass's
// close (m_holdSettle) until their last step.

#include "engine/Scheduler.h"

namespace level {
class Element;
class GameControl;
}  // namespace level

namespace specials {

// True when the pair was played as a combination. A special with a plain piece, a light ball
// with a kind piece and two plain pieces are no combination; their grass still moves.
bool MatchSuper(level::GameControl& gc, level::Element* e1, level::Element* e2);

// Rocket + rocket: the row and the column through the cell.
void MatchColRow(level::GameControl& gc, int x, int y, bool withEffect);
// Light ball + light ball: after 2.5 s every cell of the board is hit.
void ComboColorColor(level::GameControl& gc, int x1, int y1, int x2, int y2);
// Light ball + rocket, TNT or propeller: every piece of the commonest colour becomes that
// special and fires.
void ComboColorRocket(level::GameControl& gc, int x, int y);
void ComboColorArea(level::GameControl& gc, int x, int y);
void ComboColorFly(level::GameControl& gc, int x, int y);
// Propeller + rocket or TNT: the propeller carries the other to its landing cell.
void ComboFlyRow(level::GameControl& gc, int x, int y);
void ComboFlyCol(level::GameControl& gc, int x, int y);
void ComboFlyArea(level::GameControl& gc, int x, int y);
// Propeller + propeller: three flights from the cell, 0.1 s apart.
void ComboFlyFly(level::GameControl& gc, int x, int y);
// TNT + TNT: after 1 s the 9 x 9 square around the cell.
void ComboAreaArea(level::GameControl& gc, int x, int y);
// TNT + rocket: after 0.6 s three rows and three columns through the cell; the caller starts
// the routine.
engine::Routine ComboAreaRocket(engine::Ref<level::GameControl> gc, int x, int y);

}  // namespace specials
