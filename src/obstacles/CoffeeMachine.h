#pragma once
// The coffee machine, a small obstacle.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class CoffeeMachine : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
