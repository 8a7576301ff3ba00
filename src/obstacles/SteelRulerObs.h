#pragma once
// A steel ruler: a ruler of denser art whose head has a second picture for the vertical
// directions.

#include "obstacles/RulerObs.h"

namespace obstacles {

class SteelRulerObs : public RulerObs {
public:
    // The head takes its second picture.
    void SetOtherHead();

protected:
    float CellUnits() const override { return 100; }
    float ShrinkSeconds() const override { return 0.25f; }
};

}  // namespace obstacles
