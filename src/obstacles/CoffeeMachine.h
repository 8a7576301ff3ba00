#pragma once
// The coffee machine, a small obstacle that only blasts reach. It never breaks: each hit brews
// one unit of goal 41, counted 0.6 s later, and every coffee machine leaves once that goal is
// met (specials::RemoveCoffeeMachines).

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class CoffeeMachine : public ObstacleView {
public:
    void Init(int x, int y);
    // The hit shows: a brewing picture for a moment and a shake, unless one still runs.
    void SetLevel() override;

private:
    bool shaking_ = false;
};

// One hit on a coffee machine: the move waits for its unit to be counted.
void ClearCoffeeMachine(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
