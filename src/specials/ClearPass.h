#pragma once
// The clear pass: the one operation that resolves the board. Matches, specials, tools and
// obstacles only mark cells; one pass then resolves, in this order, the covers and obstacles
// that were hit, the pending grass, at most one special (which marks more), and every marked
// cell, x from the left and each column from the bottom. While a special fires the pass
// repeats every 0.04 s; otherwise, 0.25 s later (0.3 s when a special was built), its closing
// step posts the once-per-move events and starts the fall, whose settle step finds the next
// cascade and calls the pass again, until the board is still.

namespace level {
class GameControl;
}

namespace specials {

// One clear pass. `flagDown` lets it end in the closing step; false only repeats it while
// specials fire. After the player skipped the harvest it does nothing.
void DoClear(level::GameControl& gc, bool flagDown);

// Fires the first marked special of the board (x, then y, lowest first); true when one fired.
bool DoSpecial(level::GameControl& gc);
// Fires the special of one cell when it is marked.
bool DoSpecial(level::GameControl& gc, int x, int y);

// One cell hit by an effect: a cover or roof takes the hit for everything under it, a cage
// for its piece, an obstacle its own; otherwise the piece and the floor are marked.
void MarkAvail(level::GameControl& gc, int x, int y);
// One cell cleared at once (a plain propeller, a tool); with `flag` its completion, 0.2 s
// later, starts the fall when nothing is in flight and touch is on.
void ClearItem(level::GameControl& gc, int x, int y, bool flag);

// The burst of a cleared plain piece of colour 1 to 5.
void BoxAction(level::GameControl& gc, int x, int y, int colour);

// Coins a special earns when it fires in the harvest after a win, flown to the goal bar.
void AddHarvestCoins(level::GameControl& gc, int x, int y, int coins);

}  // namespace specials
