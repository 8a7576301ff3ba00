#pragma once
// The turf block, a big obstacle of 2 x 2 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class GrassObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
