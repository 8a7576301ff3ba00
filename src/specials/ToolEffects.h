#pragma once
// What an in-level tool does to the board once the player tapped a cell with it armed: its
// animation plays over the board, and after the tool's delay its step runs. The hammer clears
// the tapped cell, the glove marks its row and the cannon its column (without the rockets'
// lines) for one clear pass, and the dice shuffles the board. On a level with a grass goal the
// hammer, glove and cannon first grow grass on what they reach. The animation goes after a
// second delay.
//
// Touch and the busy flag, taken off by the tap, come back with the hammer's step, at the end
// of the clear pass for the glove and the cannon, and through the shuffle for the dice.

namespace level {
class GameControl;
}

namespace specials {

// Tool 0 to 3 (hammer, glove, cannon, dice) applied at cell (x, y).
void ApplyTool(level::GameControl& gc, int tool, int x, int y, bool hasGrass);

// Each tool's step, run when its delay is over.
void HammerStep(level::GameControl& gc, int x, int y, bool hasGrass);
void GloveStep(level::GameControl& gc, int y, bool hasGrass);
void CannonStep(level::GameControl& gc, int x, bool hasGrass);
void DiceStep(level::GameControl& gc);

// The hammer's blow on a cell.
void HammerAction(level::GameControl& gc, int x, int y);

}  // namespace specials
