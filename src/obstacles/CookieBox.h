#pragma once
// The cookie box, a small obstacle.

#include "obstacles/ObstacleView.h"

namespace obstacles {

class CookieBox : public ObstacleView {
public:
    void InitCookieBox(int x, int y);
};

}  // namespace obstacles
