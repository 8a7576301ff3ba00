/*
 * Works out tile pictures from the group grid. A shape code has one decimal digit per joined side,
 * and for L shapes that code selects the diagonal cell to test. Both go through Holds, which
 * treats cells off the board as not joined.
 */
#include "obstacles/TileShapes.h"

#include <cstdio>

namespace obstacles {

namespace {

bool Holds(const TileGroups& groups, int x, int y, int group) {
    // Negatives are ruled out before the casts, which would turn them into huge indices.
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= groups.size()) return false;
    const auto& column = groups[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() && column[static_cast<size_t>(y)] == group;
}

}  // namespace

int TileShapeCode(const TileGroups& groups, int x, int y, int group) {
    // Joined on the right and below gives 1 + 1000 = 1001.
    return (Holds(groups, x + 1, y, group) ? 1 : 0) + (Holds(groups, x, y + 1, group) ? 10 : 0) +
           (Holds(groups, x - 1, y, group) ? 100 : 0) + (Holds(groups, x, y - 1, group) ? 1000 : 0);
}

bool TileCornerFilled(const TileGroups& groups, int x, int y, int group, int code) {
    switch (code) {
        case 11:
            return Holds(groups, x + 1, y + 1, group);
        case 110:
            return Holds(groups, x - 1, y + 1, group);
        case 1001:
            return Holds(groups, x + 1, y - 1, group);
        case 1100:
            return Holds(groups, x - 1, y - 1, group);
        default:
            return false;
    }
}

std::string TileCodeDigits(int code) {
    char digits[8];
    // The remainder keeps the text to four digits, so it fits the buffer.
    std::snprintf(digits, sizeof digits, "%04d", code % 10000);
    return digits;
}

}  // namespace obstacles
