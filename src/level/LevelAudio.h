#pragma once
// Where the level and the clear pass ask for their sounds. They belong to the game's sound
// player in the core (with the sound setting and the button vibration), which is not in the
// project yet; these two functions are the call sites it takes over, and play nothing until
// then.

#include <string_view>

namespace level {

void PlayLevelSound(std::string_view name);
// The match sound of the move's cascade number `combo`.
void PlayMatchSound(int combo);

}  // namespace level
