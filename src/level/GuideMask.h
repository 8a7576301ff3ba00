#pragma once
// The darkened part of the tutorial overlay: the overlay's area less its holes, as
// rectangles that do not overlap, so that plain images can draw it.

#include <vector>

namespace level {

struct MaskRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, bottom, right, top

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const MaskRect&, const MaskRect&) = default;
};

// Horizontal bands between the holes' top and bottom edges, each cut where a hole crosses
// it; side by side pieces of one band stay apart. Holes may overlap and reach past the area.
std::vector<MaskRect> ShadeRects(const MaskRect& area, const std::vector<MaskRect>& holes);

}  // namespace level
