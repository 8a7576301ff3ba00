#pragma once
// A flower pot: a kind-6 piece that grows with its first hit and blooms with its second,
// spreading pink grass around it.

#include "level/SkeletonElement.h"

namespace level {

class FlowerPot : public SkeletonElement {
public:
    void InitFlowerPot(int x, int y);
    // It grows after a hit.
    void DoFlowerPot();
};

}  // namespace level
