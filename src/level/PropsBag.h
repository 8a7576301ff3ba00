#pragma once
// A props bag: a kind-9 piece that opens over three hits and leaves a special piece in its
// place; m_type is its content code.

#include "level/SkeletonElement.h"

namespace level {

class PropsBag : public SkeletonElement {
public:
    void InitBag(int x, int y, int content);
    // What it shows after a hit: opening at level 2, open at level 1.
    void DoBag();
};

}  // namespace level
