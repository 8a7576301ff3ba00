#pragma once
// Out of moves with a goal still open: touch is held (TouchHold::LevelEnd), the out-of-moves
// banner shows and 1.7 s later the continue screen opens with three actions. A continue bought
// with coins gives 5 moves (10 to 30 after four or more losses in a row) and, from the second
// one in a level on, bonus specials; the video continue gives 3 moves once per level; giving
// up opens the lose screen. A continue hands touch back when its step count has flown onto
// the move counter, and the next run of moves can end in the banner again.

namespace level {

class GameControl;

// Moves a bought continue gives after `levelFailCount` losses since the last win.
int ContinueMoves(int levelFailCount);

// Once per run of moves: touch off, the banner, the continue screen 1.7 s later.
void ShowFuhuoLayer(GameControl& gc);
void ShowReviveLayer(GameControl& gc);

// The continue screen's actions: bought with coins (the screen took the price), by video,
// and giving up (also the quit screen's way out of a level).
void OnAddFiveSteps(GameControl& gc);
void OnAddThreeSteps(GameControl& gc);
void OnShowLose(GameControl& gc);

}  // namespace level
