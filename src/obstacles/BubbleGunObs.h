#pragma once
// One cell of a bubble gun, a small obstacle laid out as a path with a head at each end: a
// head (type 1; its level the direction it travels: 1 down, 2 up, 3 right, 4 left), a body
// segment (type 2; level 1 across, 2 along the columns) or a corner (type 3; shape 1 joins the
// top and right sides, 2 top and left, 3 bottom and right, 4 bottom and left). Only heads take
// hits: each moves its head one cell on, eating the segment there and turning at corners, and
// when the heads face each other both count for goal 49.

#include <string>

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class BubbleGunObs : public ObstacleView {
public:
    // Picture names: the head, and the bases of the body and corner pictures ("_" and the
    // level follow).
    std::string m_headSp, m_bodySp, m_cornerSp;

    // type 2 a body segment, 1 the head, any other a corner
    void Init(int x, int y, int type, int level);
    void InitBody();
    void InitCornor();
    // The head's picture turned to its direction, in 0.1 s when animated.
    void InitHead(bool animate);
    void SetLevel() override {}

    void Fields(engine::FieldBinder& b) override;
};

// One hit on a bubble-gun cell: a head that is still open moves; anything else ignores it.
void ClearBubbleGun(level::GameControl& gc, level::Obstacle& o, int x, int y);
// The head on (x, y) moves one cell along its path. A head whose path is broken (no segment
// of a gun in front of it) stays.
void BubbleGunMoveNext(level::GameControl& gc, int x, int y);
// When the head on (x, y) faces the other head, both close, leave the grid and count.
void CheckBuubleGunEnd(level::GameControl& gc, int x, int y);

}  // namespace obstacles
