#pragma once
// The safe, a big obstacle of 2 x 2 cells and five levels that only effects reach, one hit per
// pass; its last hit counts one unit of its goal.

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class TrunkObs : public ObstacleView {
public:
    void Init(int x, int y);
    // The picture of the level ("element/trunk_1" whole to "element/trunk_5" nearly open).
    void SetLevel() override;
};

void ClearTrunk(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
