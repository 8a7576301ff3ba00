#pragma once
// What a popcorn machine makes: a popcorn bag over two cells (type 1 upright over its cell and
// the one below, type 2 lying over its cell and the one to the right), two hits, and the
// popcorn items a burst bag throws (type 3), one cell and one hit each.

#include <string>

#include "obstacles/ObstacleView.h"

namespace obstacles {

class PopcornBag : public ObstacleView {
public:
    void Init(int x, int y, int type);
    // The bag's picture for its level.
    void SetLevel() override;
};

class PopcornItem : public ObstacleView {
public:
    void Init(int x, int y, int type);
    void SetLevel() override {}
};

}  // namespace obstacles
