#pragma once
// A missile obstacle: it collects units of one colour and, once loaded, flies along its line
// and clears it.

#include "level/Obstacle.h"

namespace level {

class MissileObs : public Obstacle {
public:
    int m_curNum = 0;     // units still wanted
    int m_num = 0;        // units shown
    int m_direction = 0;  // 1 up, 2 down, 3 right, 4 left

    virtual void Init(int x, int y, int colour);
    virtual void SetDirection(int direction, int count);
    // Launches the missile.
    virtual void DoMissile() {}
    // One unit has landed.
    virtual void SetTarget() {}
};

}  // namespace level
