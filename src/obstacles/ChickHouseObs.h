#pragma once
// The chick house, a big obstacle of 2 x 2 cells that lets chicks out.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class ChickHouseObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
