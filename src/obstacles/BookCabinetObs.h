#pragma once
// The book cabinet, a big obstacle of 2 x 2 cells and twelve levels: the first hit opens its
// doors, each later one takes a book out and counts a unit of its goal; the eleventh takes the
// cabinet away. Every marked cell of it takes its own hit in a pass.

#include "obstacles/ObstacleView.h"

namespace level {
class GameControl;
}

namespace obstacles {

class BookCabinetObs : public ObstacleView {
public:
    void Init(int x, int y);
    // The picture of the level (level - 1 books on the shelves), with a shake.
    void SetLevel() override;
};

// One hit on the cabinet through its cell (x, y).
void ClearBookCabinet(level::GameControl& gc, level::Obstacle& o, int x, int y);

}  // namespace obstacles
