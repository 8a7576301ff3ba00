#pragma once
// New pieces for the spawn cells of a fill. The choice mixes three sources: a weighted draw
// over the level's creators, the cell's setup rule from the level file (an item it always
// brings, a limited number of them, or a restricted set of colours or specials), and the
// goals, which cap how many goal items may stand on the board at once. During the harvest
// after a win every new piece is a plain piece of any colour. Every draw comes from the one
// seeded generator, so a seed and the same moves replay a level exactly.
//
// A new piece is made hidden one row above its cell, entered into Element_Arr at once, and
// given a path that first waits for the column's earlier new pieces and then enters the cell.

#include <vector>

namespace level {

class GameControl;

// Creates the new piece of spawn cell (x, y); nothing when the cell holds a piece.
void SpawnNewElement(GameControl& gc, int x, int y);

// A random entry of the creator pool (every key, each 3 x its weight), or of the colour pool;
// 0 when the pool has nothing to draw.
int GetBoxType(GameControl& gc);
int GetBoxType2(GameControl& gc);

// Pieces on the board of this kind and type.
int GetElementCountByBroad(const GameControl& gc, int kind, int type);
// Remaining count of the first goal of the type, 0 without one.
int GetCountByTarget(const GameControl& gc, int goalType);
// Units still wanted by the curtain windows that collect the goal type.
int GetWindowNum(const GameControl& gc, int goalType);

// The non-zero decimal digits of the thousands, hundreds, tens and units places, in that
// order (135 gives 1, 3, 5; 1024 gives 1, 2, 4); nothing for a number below 1.
std::vector<int> DigitList(int n);

}  // namespace level
