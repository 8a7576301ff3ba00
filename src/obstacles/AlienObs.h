#pragma once
// The alien, a big obstacle of 3 x 2 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class AlienObs : public ObstacleView {
public:
    void Init(int x, int y, int type);
};

}  // namespace obstacles
