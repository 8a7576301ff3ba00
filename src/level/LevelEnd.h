#pragma once
// The end of a level once a move has settled: lost when the moves ran out with a goal open
// (OutOfMoves.h takes it from there), won when every goal is met. A win books its reward at
// once (coins by difficulty, season-pass points, a life back, the saved level + 1, a save),
// plays the level-complete effect 0.5 s later, and 2.5 s after that runs the harvest: each
// move left turns a random plain piece into a special, 0.15 s apart, then the specials on the
// board fire one by one; 0.6 s after the last the win screen opens and every move and special
// left pays 2 coins. A tap on the skip panel goes to the win screen at once.
//
// Every coin the level earns is in the wallet as soon as it is earned: the reward at the win,
// a fired special's coins at the next settle step, the leftovers when the win screen opens.
// The screens only show them (the win screen's doubling is its own grant).
//
// From the win on swaps, taps and tools are refused (m_isWin); touch itself stays on through
// the harvest, whose direct clears (a propeller's landing) start their fall only while it is,
// and is held with TouchHold::LevelEnd once the win screen opens.

namespace level {

class GameControl;

// What a won level pays, by the level file's difficulty.
struct LevelReward {
    int coins;
    int passPoints;
    int bookMultiplier;
};
LevelReward RewardOf(int difficulty);

// Every goal is done; a coin goal (type 17) is done when the moves have run out, and a wall
// level's stage marker (type 53) is no goal to do.
bool CheckWin(const GameControl& gc);

// False while play goes on; true when it started (or goes on with) the lose, harvest or win
// path. A met wall stage that is not the last starts the next stage and answers false.
bool CheckGameOver(GameControl& gc);

// The developer shortcut of the test mode: the win, booked without playing.
void ImmediateWin(GameControl& gc);

// The steps of the win, in the order they run.
void LevelComplete(GameControl& gc);
void StartHarvestTime(GameControl& gc);
void HarvestTime(GameControl& gc);
void HarvestStep(GameControl& gc);
// Marks the first special, rows from the top, and runs the clear pass (also without one).
void FireNextSpecial(GameControl& gc);
// During the harvest a cascade marks the next special too, the same way, without a pass.
void FireNextHarvestSpecial(GameControl& gc);
void ChangeCoinTarget(GameControl& gc);
// The character beside the moves plays `clip` and shows its drawing: "1" when five moves are
// left, "2" when the level is won.
void PlayRoleClip(GameControl& gc, const char* clip);
// Once: ends the harvest and opens the win screen. A tap on the skip panel runs it.
void OnSkipPanelClick(GameControl& gc);
// Pays the moves and specials left, books what is not in the wallet yet, opens the screen.
void ShowWinLayer(GameControl& gc);

// Pieces with a special type on the board.
bool HasSpecialOnBoard(const GameControl& gc);
int CountSpecials(const GameControl& gc);

// A number rising from a cell and fading.
void ShowFloatingNumber(GameControl& gc, int x, int y, int value);

// The level music (the player on the scene object "Audio"), paused at the end of a level and
// resumed by a continue when music is on.
void PauseLevelMusic(GameControl& gc);
void ResumeLevelMusic(GameControl& gc);

}  // namespace level
