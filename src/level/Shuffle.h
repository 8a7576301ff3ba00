#pragma once
// The shuffle of a settled board on which no swap makes a match: the movable plain and special
// pieces exchange cells at random in pairs (an odd one out keeps its cell), slide to their new
// cells, and 1.2 s later touch comes back and a fill runs, whose settle step clears any match
// the shuffle made as a cascade and shuffles again when there is still no move.
//
// A board on which no arrangement of its movable pieces gives a move would shuffle for ever.
// After kMaxShufflesInARow shuffles without a move the settle step re-deals instead: the
// movable plain pieces take new colours, drawn as the initial fill draws them (no ready
// match), chosen so that a move exists. Only when no colouring can give a move (too few
// movable pieces or colours, or a board shaped so that no three line up) does the level end
// as out of moves.

namespace level {

class GameControl;

inline constexpr int kMaxShufflesInARow = 10;

// One shuffle. Pieces under rubber covers, windows, cages and roofs, kind pieces and big
// pieces keep their cells.
void ExchangeBox(GameControl& gc);

// The settle step's question: whether to shuffle now, because no move is left and the
// shuffles since the board last had one are fewer than kMaxShufflesInARow. Past that bound it
// re-deals the board and answers false; when no re-deal gives a move and the goals are still
// open, it also spends the moves left, so that the settle step ends the level as out of moves.
bool NeedsShuffle(GameControl& gc);

// New colours for the movable plain pieces (a piece that a shuffle would move), none of them
// completing a match, with at least one move on the board. False, and every colour as it was,
// when no colouring gives a move.
bool Redeal(GameControl& gc);

}  // namespace level
