#pragma once
// The current level's difficulty (0 normal, 1 hard, 2 super hard, from its level file) and what
// each mark shows for it: the level button's background and label, the bonus badge's texts.
// The four difficulty components read it once when they start.

#include <optional>
#include <string>

namespace screens {

enum class Difficulty { Normal = 0, Hard = 1, SuperHard = 2 };

// GameGlobals::CurrentLevel's difficulty; normal for a level the store does not have or a
// value outside the three.
Difficulty CurrentDifficulty();
Difficulty DifficultyOf(int value);

struct DifficultyLook {
    std::optional<size_t> sprite;       // index into the mark's two sprites; none: unchanged
    std::optional<std::string> label;   // the button's optional label; none: its own text
    bool raiseLevelText = false;        // the level number moves up for the label
    bool bonusShown = false;            // the bonus badge of hard levels
    std::string bonusInfo, bonusCoins;  // "x6" / "+100"
};

const DifficultyLook& LookOf(Difficulty d);

}  // namespace screens
