#pragma once
// Active children in rows of cells of `cellSize`, left to right then top to bottom, with
// `spacing` between cells. `constraintCount` fixes the number of columns; 0 fits as many as
// the padded width takes. Every child is given the cell's size.

#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 0;

    // Columns the children are laid out in, given their number.
    int Columns(int childCount) const;

    void Layout() override;
    void Fields(FieldBinder& b) override;
};

}  // namespace engine
