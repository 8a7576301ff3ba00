#pragma once
// The mask over the board's pieces: new pieces fall in from above the board's top edge, and
// only the part of them already inside the board shows, as if they came out of its rim.

#include "engine/Node.h"

namespace level {

// Gives `elementRoot` a RectMask the size of a `w` x `h` board of 80-unit cells, plus
// kBoardMaskMargin on each side so a piece popping in at the edge keeps its overshoot.
void FitBoardMask(engine::Node& elementRoot, int w, int h);

inline constexpr float kBoardMaskMargin = 4;

}  // namespace level
