#pragma once
// The flower bed, a small obstacle.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class FlowerBed : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
