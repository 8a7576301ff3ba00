#include "specials/ClearPassSteps.h"

namespace specials {

// HitFloor lives with the rest of the floors, in Grass.cpp.

}  // namespace specials
