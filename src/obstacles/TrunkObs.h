#pragma once
// The tree trunk, a big obstacle of 2 x 2 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class TrunkObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
