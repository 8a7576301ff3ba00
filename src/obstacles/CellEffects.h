#pragma once
// A cell effect of the obstacles: the template of that name from the "effect" bundle at the
// cell's centre under the controller's action root, gone 2 s later. It only shows.

#include <string>

namespace level {
class GameControl;
}

namespace obstacles {

void PlayCellEffect(level::GameControl& gc, const std::string& name, int x, int y);

}  // namespace obstacles
