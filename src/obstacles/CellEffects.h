#pragma once
// A cell effect of the obstacles: the template of that name from the "effect" bundle at the
// cell's centre (moved by `offset`) under the controller's action root, gone 2 s later. It only
// shows; the view is returned for the few effects that switch a part of it on.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}
namespace level {
class GameControl;
}

namespace obstacles {

engine::Node* PlayCellEffect(level::GameControl& gc, const std::string& name, int x, int y,
                             engine::Vec3 offset = {});

}  // namespace obstacles
