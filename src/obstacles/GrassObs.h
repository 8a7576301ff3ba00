#pragma once
// The turf block, a big obstacle of 2 x 2 cells and five levels, one per pass however many of
// its cells were reached. Its last hit lays grass floors on its block and the ring around it.

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class GrassObs : public ObstacleView {
public:
    void Init(int x, int y);
    // The picture of the level ("element/grass1" whole to "element/grass5" nearly gone).
    void SetLevel() override;
};

void ClearGrassObstacle(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
