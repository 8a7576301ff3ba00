#pragma once
// A monster: a kind-3 piece that jumps one cell up after every move and leaves the board
// through an exit cell, hopping to its goal.

#include "engine/Scheduler.h"
#include "level/SkeletonElement.h"

namespace level {

class MonsterElment : public SkeletonElement {
public:
    void InitMonster(int x, int y);
    // It leaves through an exit.
    void SetFly();
    // Its jump up one cell after a move.
    void DoJump();

private:
    engine::Routine IdleRoutine();
};

}  // namespace level
