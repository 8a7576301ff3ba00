#pragma once
// The magic box, a small obstacle.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class MagicBox : public ObstacleView {
public:
    void InitMagic(int x, int y);
};

}  // namespace obstacles
