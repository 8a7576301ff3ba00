#pragma once
// The player's touches on pieces: a drag of more than 10 board units swaps the piece with its
// neighbour in the drag's direction (the larger axis decides, the vertical one on a tie), a
// drag towards a cell that cannot take part shakes the piece, a tap fires a special. A swap
// that neither matches nor fires a special slides both pieces back. An accepted move costs one
// move and hands the board to the clear pass. A piece still falling, or still sliding in an
// accepted swap, takes no drag or tap and is no swap's target.
//
// Element's pointer handlers forward here; the rest are the controller's swap operations.

#include <optional>

#include "engine/Math.h"

namespace level {

class Element;
class GameControl;

enum class SwipeDirection { Left = 1, Down = 2, Right = 3, Up = 4 };

// Board units a drag must pass on one axis before it swaps.
inline constexpr float kSwapDragThreshold = 10;

// The direction of a drag of `delta` board units, or none while it is within the threshold.
std::optional<SwipeDirection> DragDirection(engine::Vec2 delta);

// The pointer handlers' rules: the press (canvas position), a drag event, the release.
void PressPiece(GameControl& gc, Element& piece, engine::Vec2 position);
void DragPiece(GameControl& gc, Element& piece, engine::Vec2 position);
void TapPiece(GameControl& gc, Element& piece);

// A piece on (x, y) may be moved: no rubber cover, no jumping piece on its way in.
bool CanSwap(const GameControl& gc, int x, int y);

struct SwapCell {
    int x = 0;
    int y = 0;
};
// The neighbour cell a swap of `piece` in `dir` goes to, or none when it cannot take part.
// An empty ordinary cell takes part.
std::optional<SwapCell> GetElementByDirection(const GameControl& gc, const Element& piece,
                                              SwipeDirection dir);

// Swaps the piece with cell (x2, y2) and plays the swap, or its undo when nothing matches
// and no special fires.
void SwapElement(GameControl& gc, Element& element1, int x2, int y2);
// Swaps taken (played, not slid back) since the program started: how the headless program
// tells whether a drag was taken, whichever piece the drag landed on.
int TakenSwapCount();
// The refusal shake towards `dir`.
void NotSwapAction(GameControl& gc, Element* piece, SwipeDirection dir);

// Moves the piece to (x, y) in Element_Arr and the piece found there (if any) to the piece's
// old cell; both pieces' cells follow.
void ChangeElementData(GameControl& gc, Element& piece, int x, int y);
// Exchanges the cells of two pieces.
void ChangeElementData(GameControl& gc, Element& a, Element& b);

// The board holds a free plain piece of a colour (one a light ball can take).
bool HasElementType(const GameControl& gc);

}  // namespace level
