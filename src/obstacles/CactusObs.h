#pragma once
// The cactus, a big obstacle of 2 x 2 cells whose flowers open one by one.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class CactusObs : public ObstacleView {
public:
    int m_flowerNum = 0;  // flowers still closed
    bool m_extended = false;

    void Init(int x, int y);
};

}  // namespace obstacles
