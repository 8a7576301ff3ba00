#pragma once
// The popcorn machine, a big obstacle of 2 x 2 cells with four levels; its picture fills up
// with each hit (Popcorn.h throws its bags).

#include "obstacles/ObstacleView.h"

namespace obstacles {

class PopcornMachine : public ObstacleView {
public:
    void Init(int x, int y);
    void SetLevel() override;
};

}  // namespace obstacles
