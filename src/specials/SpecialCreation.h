#pragma once
// Building a special piece on a cell: the piece a match earned at its build cell (the clear
// pass's merge step calls this), and the specials of the end-of-level harvest. The new piece
// hides its picture while its creation effect and sound play, 0.44 s to 0.5 s by kind, and is
// not marked: it waits until a swap, a tap or another effect fires it.

#include "level/Element.h"

namespace level {
class GameControl;
}

namespace specials {

// Builds a special of the type on (x, y), replacing whatever Element_Arr held there.
level::Element* MakeCombine(level::GameControl& gc, int x, int y, level::ClearType type);

// The build flash on a cell, with its sound.
void BuildAction(level::GameControl& gc, int x, int y);

}  // namespace specials
