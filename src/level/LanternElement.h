#pragma once
// A lantern: a kind-10 piece, dark at level 2. A hit lights it (level 1); a move without a hit
// after the one that lit it makes it dark again, and a hit while it is lit collects it.

#include "level/SkeletonElement.h"

namespace level {

class LanternElement : public SkeletonElement {
public:
    // Always dark at level 2, whatever level the file gives.
    void InitLatern(int x, int y, int level);
    // Lit after a hit.
    void DoLatern();
    // Dark again.
    void ResetLatern();
};

}  // namespace level
