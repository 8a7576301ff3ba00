#pragma once
// What a special does when it fires. Rockets hit their whole row or column and TNT the 5 x 5
// square around it, at once. A light ball sends a trail to every free plain piece of one
// colour, 0.05 s apart in board order, and holds the clear pass's close (m_holdSettle) until
// its end, k x 0.05 + 1 s later for k pieces. A propeller hits its cell and its neighbours,
// then flies to a goal cell (counted in m_flyingCount until it lands) and clears it there, or
// fires the special it carries there. Effects only mark; the clear pass removes. A special
// standing on grass spreads grass along its reach.

#include <optional>

#include "specials/FlyTargets.h"

namespace level {
class GameControl;
}

namespace specials {

// What a propeller carries to its landing cell: nothing, or a special it fires there.
enum FlyCarry { kCarryNothing = 0, kCarryRow = 5, kCarryCol = 6, kCarryArea = 7 };

void MatchRow(level::GameControl& gc, int x, int y, bool withEffect);
void MatchCol(level::GameControl& gc, int x, int y, bool withEffect);
void MatchArea(level::GameControl& gc, int x, int y);
void MatchColor(level::GameControl& gc, int x, int y, int colour);
// `fromColor`: a propeller a light ball made, which hits only its own cell at launch.
void MatchFly(level::GameControl& gc, int x, int y, int eff, bool fromColor);

// A propeller's landing cell, drawn from the cells of the open goals (any ordinary cell when
// none names one); the pick lowers the cell's budget. None when the board has no such cell.
std::optional<BoardCell> PickFlyTarget(level::GameControl& gc, bool hasGrass);

// The colour a light ball fired by another effect takes: the commonest among free plain
// pieces, the lowest on a tie, 0 when there is none.
int GetMostCommonColor(const level::GameControl& gc);

}  // namespace specials
