#pragma once
// The shuffle of a settled board on which no swap makes a match: the movable plain and special
// pieces exchange cells at random in pairs (an odd one out keeps its cell), slide to their new
// cells, and 1.2 s later touch comes back and a fill runs, whose settle step clears any match
// the shuffle made as a cascade and shuffles again when there is still no move.
//
// A board on which no arrangement of its movable pieces gives a move would shuffle for ever;
// after kMaxShufflesInARow shuffles without a move the settle step stops shuffling and ends
// the move as it is (tools and leaving the level still work).

namespace level {

class GameControl;

inline constexpr int kMaxShufflesInARow = 10;

// One shuffle. Pieces under rubber covers, windows, cages and roofs, kind pieces and big
// pieces keep their cells.
void ExchangeBox(GameControl& gc);

// The settle step's question: whether to shuffle now, because no move is left and the
// shuffles since the board last had one are fewer than kMaxShufflesInARow.
bool NeedsShuffle(GameControl& gc);

}  // namespace level
