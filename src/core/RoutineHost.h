#pragma once
// An empty component: a node for a plain manager to own its timed routines through, so that
// they stop with that node.

#include "engine/Component.h"

namespace core {

class RoutineHost : public engine::Component {};

}  // namespace core
