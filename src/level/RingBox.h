#pragma once
// A ring box: a kind-5 piece that opens over three hits.

#include "level/SkeletonElement.h"

namespace level {

class RingBox : public SkeletonElement {
public:
    void InitRingBox(int x, int y);
    // What it shows after a hit: half open at level 2, open at level 1.
    void DoRingBox();
};

}  // namespace level
