#pragma once
// Fall and refill. The whole fall is computed at once on the grids: pieces fall straight
// (across gaps in one step), slide diagonally into cells nothing reaches from above (the left
// side first), and new pieces enter at spawn cells (the top row, and cells under a spawn
// point), one after another per column. Pieces change cells at once and only record their
// steps; their own animation plays the path afterwards. One timed callback waits for the
// longest path and runs the settle step AfterFall, which decides what the move does next.

namespace level {

class GameControl;

// One complete fill: gravity passes until nothing moves, then AfterFall after the longest
// path. FillBoxCallback is the same 0.2 s later.
void FillBox(GameControl& gc);
void FillBoxCallback(GameControl& gc);

// The gravity passes alone, rows from the bottom and each row from the left, until a pass
// moves nothing. True when the first pass moved anything.
bool DropAll(GameControl& gc);

// Starts every moved piece's path animation; the seconds until the last one has landed.
float GetLongestFall(GameControl& gc);

// The settle step, in this order: the next cascade, another fill, walking pieces leaving at
// exit cells, touch back while flights, fills or long animations still run, the pre-level
// bring-ins, a shuffle when no move is left, the end of the level, and otherwise the end of
// the move (board free, touch on, hint timer 0).
void AfterFall(GameControl& gc);

// The last of the settle step, also run when the bring-ins end on a still board: the move's
// own touch holds end, then a shuffle when no move is left, the end of the level, or the end
// of the move.
void SettleStillBoard(GameControl& gc);

// Whether some open cell could still receive a piece. An empty spawn cell gets its new piece
// at once; it moves with the next fill.
bool HasCellToFill(GameControl& gc);

// An opened curtain window frees its cells, and the board fills if it can.
void ReleaseWindowCells(GameControl& gc, int key);

// Every cell may be filled again (the initial fill left some empty).
void ResetFillFlags(GameControl& gc);

}  // namespace level
