#pragma once
// The flower-fruit tree, a big obstacle of 3 x 3 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class FlowerFruitObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
