#pragma once
// The flower-fruit tree, a big obstacle of 3 x 3 cells and fifteen levels: ten petals, which
// matches and effects take one per marked cell, then the stamen, the leaves and the fruit,
// which only effects reach, one per pass. The last hit counts one unit of its goal.

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class FlowerFruitObs : public ObstacleView {
public:
    void Init(int x, int y);
    // The picture of the level: petals left above 4, then leaves and a ripening fruit.
    void SetLevel() override;
};

void ClearFlowerFruit(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
