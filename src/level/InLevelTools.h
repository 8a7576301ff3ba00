#pragma once
// The four in-level tools under the board: the hammer clears one cell, the glove sweeps a row,
// the cannon fires along a column and the dice shuffles the board. Each unlocks at its level and
// is spent from the save's count; pressing one arms it (its panel darkens the goal bar, the
// board's cells take the next tap), pressing any tool again disarms, and a tool with none left
// opens the booster screen instead, whose purchase arms it at once. The tap spends the tool, the
// panel closes, and the special-pieces library plays the tool and applies it to the cell
// (SpecialServices::ApplyTool).
//
// A tool the tutorial offers free (m_toolFree) is used without spending and without crediting
// anything, so the saved count is the same after its free use as before.

#include <array>

namespace level {

class GameControl;

struct ToolInfo {
    int itemType;     // core::ItemType
    int unlockLevel;  // the first level that offers it
    int purchaseRow;  // its row of the booster screen
};

inline constexpr std::array<ToolInfo, 4> kTools{{
    {4, 8, 3},   // hammer
    {5, 14, 4},  // glove
    {6, 17, 5},  // cannon
    {7, 19, 6},  // dice
}};
inline constexpr int kDice = 3;

// Whether tool `tool` (0 to 3) is offered on `level`.
bool ToolUnlocked(int tool, int level);
// The count the save holds of tool `tool`.
int SavedToolCount(int tool);

// The controller's tool operations; GameControl's methods of the same names call these.
void InitTool(GameControl& gc);
void UseTool(GameControl& gc, int tool);
void ShowToolPanel(GameControl& gc, int tool);
void OnHidePanel(GameControl& gc);
// The armed tool applied at cell (x, y); (0, 0) is what the dice's shuffle button sends.
void OnBoostClick(GameControl& gc, int x, int y);
// A booster bought on the booster screen, by its row.
void OnBuyToolAction(GameControl& gc, int row);
void OnChangeCoin(GameControl& gc);
void ClearToolFree(GameControl& gc, int tool);

}  // namespace level
