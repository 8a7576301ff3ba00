#pragma once
// The shake a kind piece's picture plays when it is hit: a swing about the axis facing the
// viewer that overshoots back and forth and dies away, ending where it started.

#include "engine/Tween.h"

namespace engine {
class Node;
}

namespace level {

// Swings `node` by `degrees` (the sign gives the first direction), `vibrato` times back and
// forth over `duration`; `elasticity` 0 to 1 is how far each swing goes past the start.
engine::Tween PunchRotation(engine::Node* node, float degrees, float duration, int vibrato,
                            float elasticity);

// A punch of -r degrees, r a whole number drawn from [minDegrees, maxDegrees], over 0.6 s
// with vibrato 5, elasticity 1 and ease InSine.
engine::Tween Wobble(engine::Node* node, int minDegrees, int maxDegrees);

}  // namespace level
