#pragma once
// The part of an image a fill amount leaves visible, as triangles in the unit square of the
// image ((0, 0) bottom-left, (1, 1) top-right), which double as texture coordinates. A
// radial fill sweeps clockwise from its origin by angle, as progress rings do.

#include <vector>

#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// Three points per triangle; empty when nothing shows. Origins outside the method's range
// count as 0.
std::vector<Vec2> FillTriangles(float amount, FillMethod method, int origin);

}  // namespace engine
