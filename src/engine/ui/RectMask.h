#pragma once
// Clips the node's descendants to its rect, for drawing and for hit testing alike: a list
// item scrolled out of a viewport neither shows nor takes presses.

#include "engine/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
