#pragma once
// A pizza box: a kind-11 piece that loses a slice with each of its four hits.

#include "level/SkeletonElement.h"

namespace level {

class PizzaBox : public SkeletonElement {
public:
    bool m_shaking = false;  // the hit shake runs; a further hit only changes the picture

    void InitPizza(int x, int y);
    // After a hit: a shake, and the picture of the slices left.
    void DoPizza();
};

}  // namespace level
