#pragma once
// The short-lived views every special shows: templates of the "effect" bundle created under
// the controller's m_actionRoot at a cell's centre, each destroying itself after its time.
// They only show; no rule reads them.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}
namespace level {
class GameControl;
}

namespace specials {

// Arc heights of flights are given in scene units; one scene unit is 100 canvas units.
inline constexpr float kSceneUnit = 100;

// The bundle template `name` under m_actionRoot at `pos` (board units); with a lifetime
// above 0 it destroys itself that many seconds after it starts. Null when it cannot be made.
engine::Node* NewEffect(level::GameControl& gc, const std::string& name, engine::Vec3 pos,
                        float lifetime);
engine::Node* NewEffectAt(level::GameControl& gc, const std::string& name, int x, int y,
                          float lifetime);

// The lines of the rockets, the TNT blast and its double, the propeller's launch (full and
// half size) and its landing.
void HengAction(level::GameControl& gc, int x, int y);
void ShuAction(level::GameControl& gc, int x, int y);
void BombAction(level::GameControl& gc, int x, int y);
void BigBombAction(level::GameControl& gc, int x, int y);
void FlyAction(level::GameControl& gc, int x, int y);
void FlyAction2(level::GameControl& gc, int x, int y);
void FlyHit(level::GameControl& gc, int x, int y);

}  // namespace specials
