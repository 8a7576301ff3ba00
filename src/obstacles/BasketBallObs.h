#pragma once
// The basketball stand, a big obstacle of 2 x 2 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class BasketBallObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
