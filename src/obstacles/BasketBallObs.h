#pragma once
// The basketball stand, a big obstacle of 2 x 2 cells behind a window: at level 7 only effects
// reach it (above 7 nothing does), and the first hit opens the window; each of the next six
// knocks out a ball and counts a unit of its goal. One hit per pass.

#include "engine/Math.h"
#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class BasketBallObs : public ObstacleView {
public:
    BasketBallObs() { m_bigObj = true; }
    void Init(int x, int y);
    // The picture of the level: the window shut at 7, open with `level` balls below it.
    void SetLevel() override;
    // Where the ball of the current level sits, from the anchor cell's centre.
    engine::Vec3 GetOffSet() const;
};

void ClearBasketBall(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
