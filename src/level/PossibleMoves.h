#pragma once
// The search for a swap that would match, on a settled board: the settle step shuffles a
// board without one, and the idle hint nudges the first one found. The search scans rows from
// the bottom, each row from the left, and tries each cell's swap to the right before its swap
// upward; a rocket, TNT or propeller that can be tapped is a move by itself, a light ball only
// next to another light ball.
//
// The one-second tick counts the seconds touch has been on since the board settled: 4 s
// without a move brings a hint (and again every 4 s); in the test mode's automatic play the
// first second plays the best-scored swap instead.

namespace level {

class Element;
class GameControl;

// Seconds of idle touch before a hint.
inline constexpr int kHintSeconds = 4;

// A piece stands on (x, y) that may move: kind 9999 or less, no rubber cover, window, cage or
// roof on the cell.
bool CheckCanMove(const GameControl& gc, int x, int y);

// Whether a swap or a tap would make a move; with `show`, the first one found is hinted.
bool FindPossibleMove(GameControl& gc, bool show);

// Whether moving the piece onto (x2, y2), exchanging it with what stands there, matches on
// either cell. The board is as before afterwards.
bool TrySwapMatches(GameControl& gc, Element& piece, int x2, int y2);

// The hint: the piece and the piece on (x2, y2) nudge towards each other twice.
void ShowHint(const GameControl& gc, Element& piece, int x2, int y2);

// The one-second tick.
void HintTick(GameControl& gc);

// For the scene's controls: a hint now (touch on), the idle count restarted or stopped.
void ShowTip(GameControl& gc);
void StartTipAction(GameControl& gc);
void StopTipAction(GameControl& gc);

}  // namespace level
