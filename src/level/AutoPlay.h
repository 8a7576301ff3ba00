#pragma once
// The test mode's automatic play: every swap of a cell with its right and its upper neighbour
// is scored on a scratch grid of marks (AutoMark_Arr), without touching the pieces, and the
// best one is played (the first evaluated among equal scores). A score counts the cells a
// match would clear or hit, what stands on them, the specials it would build or fire and the
// cells their blasts would reach.
//
// Marks: 3 cleared or hit; 4 to 9 the cell that builds a special (the controller's
// __Create_ constants).

namespace level {

class Element;
class GameControl;

// Scores every candidate, plays the best and empties the candidates; while a tutorial step
// shows it plays the guided swap or answers the step instead (Tutorial.h). With m_autoCountsMoves
// the move is spent here (the swap spends none under GameGlobals::AutoTest).
void AutoPlayMove(GameControl& gc);

// The candidates of one cell: its swaps with the right and the upper neighbour.
void AutoEvaluate(GameControl& gc, int x, int y);
// One candidate into m_autoMoves, keyed (x1, y1, x2, y2) so that swapping the piece on
// (x1, y1) onto (x2, y2) plays it; nothing when the swap makes no match.
void AutoEvaluate(GameControl& gc, Element* a, Element* b);

// The score of the marks now on the board, after spreading them by the side hits of the
// matches and by the blasts of marked specials.
int AutoScore(GameControl& gc);
void ClearAutoMarks(GameControl& gc);

}  // namespace level
