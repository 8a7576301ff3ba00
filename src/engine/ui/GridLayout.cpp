/*
 * Lays children out in a grid by finding the column count, then the size of the whole block, then
 * where the alignment puts that block in the content area. Each cell is placed by its centre, with
 * y up, so later rows have smaller y.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldBinder.h"
#include "engine/Node.h"

namespace engine {

void GridLayout::Fields(FieldBinder& b) {
    LayoutGroup::Fields(b);
    b("cellSize", cellSize);
    b("spacing", spacing);
    b("constraintCount", constraintCount);
}

int GridLayout::Columns(int childCount) const {
    if (childCount <= 0) return 1;
    int cols = constraintCount;
    if (cols <= 0) {
        float step = cellSize.x + spacing.x;
        // n columns need n cells but n - 1 gaps, so one spacing is added to the width: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3.
        float fit = step > 0 ? std::floor((ContentArea().Width() + spacing.x) / step) : 1.f;
        // Compared as a float first, so a huge fit is never cast to int.
        cols = fit >= static_cast<float>(childCount) ? childCount
                                                     : static_cast<int>(std::max(fit, 1.f));
    }
    return std::clamp(cols, 1, childCount);
}

void GridLayout::Layout() {
    std::vector<Node*> kids = ActiveChildren();
    if (kids.empty()) return;
    int count = static_cast<int>(kids.size());
    int cols = Columns(count);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    int rows = (count + cols - 1) / cols;
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    Area area = ContentArea();
    Vec2 f = AlignmentFraction(childAlignment);
    float left = area.left + (area.Width() - blockW) * f.x;
    // The fraction counts from the bottom, so 1 - f.y turns it into the share of free height left
    // above the block.
    float top = area.top - (area.Height() - blockH) * (1 - f.y);
    for (int i = 0; i < count; ++i) {
        Node* c = kids[static_cast<size_t>(i)];
        c->size = cellSize;
        float col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
        PlaceChild(c, {left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                       top - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f});
    }
}

}  // namespace engine
