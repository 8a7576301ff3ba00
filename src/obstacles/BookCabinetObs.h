#pragma once
// The book cabinet, a big obstacle of 2 x 2 cells.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class BookCabinetObs : public ObstacleView {
public:
    void Init(int x, int y);
};

}  // namespace obstacles
