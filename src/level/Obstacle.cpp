#include "level/Obstacle.h"

namespace level {

bool Obstacle::MatchObs(int /*colour*/) {
    return true;
}

}  // namespace level
