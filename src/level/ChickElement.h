#pragma once
// A chick: a kind-3 piece that rides down with the fall, idles while it waits, and leaves the
// board through an exit cell, flying to its goal.

#include "engine/Scheduler.h"
#include "level/SkeletonElement.h"

namespace level {

class ChickElement : public SkeletonElement {
public:
    bool m_flying = false;  // it has flown off; the idle routine ends at its next step

    void InitBird(int x, int y);
    // It leaves through an exit.
    void SetFly();
    // The fall with the chick's own timing; it lands with a hop of its own.
    float Move() override;

private:
    engine::Routine IdleRoutine();
};

}  // namespace level
