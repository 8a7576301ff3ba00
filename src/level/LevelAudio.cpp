/*
 * Both sound calls ignore their argument and return at once.
 */
#include "level/LevelAudio.h"

namespace level {

void PlayLevelSound(std::string_view) {}

void PlayMatchSound(int) {}

}  // namespace level
