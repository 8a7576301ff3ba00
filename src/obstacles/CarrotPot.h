#pragma once
// The carrot pot, a small obstacle that grows carrots.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class CarrotPot : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
