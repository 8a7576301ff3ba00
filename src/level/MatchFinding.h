#pragma once
// Match finding on the controller's board: whether the piece on a cell is part of a run of
// three or more plain pieces of one colour along x or y, or of a 2 x 2 square of one colour;
// and, when asked to mark, marking every piece of the match for the clear pass and recording
// on the cell's own piece which special the match builds (m_buildType) and which pieces merge
// into it (SetCombine). The swap, the cascade scan after a fall and the generator use it.
//
// Only free plain pieces take part: on a cell without rubber cover, roof or curtain window,
// of kind 0, not falling, colouring or jumping. A special, a kind piece or a covered piece
// between two pieces of one colour breaks the run.

namespace level {

class Element;
class GameControl;

// A free plain piece of `colour` on (x, y), for a run that starts from a piece of kind
// `centreKind` (only plain pieces start runs).
bool IsFreePieceOfColor(const GameControl& gc, int x, int y, int colour, int centreKind);

// Length of the one-colour run through (x, y) along x (along y), the cell itself included;
// 0 for an empty cell. `mark` marks the run's pieces, `combine` merges them into (x, y).
int CountRunX(GameControl& gc, int x, int y, bool mark, bool combine);
int CountRunY(GameControl& gc, int x, int y, bool mark, bool combine);

// Whether a 2 x 2 square of the cell's colour holds (x, y): below first, then above, each
// with the left pair before the right. `mark` marks and merges the three other pieces.
bool CheckSquare(GameControl& gc, int x, int y, bool mark);

// Whether the piece on (x, y) is part of a match; `mark` marks it and records its special:
// a run of 5 a light ball, crossing runs a TNT, a run of 4 along x a column rocket (along y
// a row rocket), a square a propeller.
bool CheckMatchAt(GameControl& gc, int x, int y, bool mark);
// CheckMatchAt for a piece that is neither merging nor swapping; false for an empty cell.
bool CheckMatchIfFree(GameControl& gc, int x, int y, bool mark);

// Scan of the whole board, x from the left and each column from the top. Without `mark`:
// whether any match exists. With `mark`: every match is marked and the answer is false.
bool FindBoardMatches(GameControl& gc, bool mark);

// Whether swapping a and b fires a special: the first of the two that is a special, with any
// partner (none included), except a light ball, which needs a plain or special partner.
// `mark` marks that special.
bool MatchSpical(Element* a, Element* b, bool mark);

}  // namespace level
