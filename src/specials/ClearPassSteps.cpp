#include "specials/ClearPassSteps.h"

namespace specials {

void HitFloor(level::GameControl&, int, int) {}

void SpreadPinkGrass(level::GameControl&, int, int) {}

}  // namespace specials
