#pragma once
// The board's grids: arrays of columns indexed [x][y], x from the left, y from the bottom,
// always 9 columns of 11 cells whatever the level's size, so a cell outside the level keeps
// its reset value and no index inside 9 x 11 is ever out of range.

#include <array>

namespace level {

constexpr int kBoardColumns = 9;
constexpr int kBoardRows = 11;

template <class T>
using Grid = std::array<std::array<T, kBoardRows>, kBoardColumns>;

template <class T>
void FillGrid(Grid<T>& g, const T& value) {
    for (auto& column : g)
        column.fill(value);
}

// Inside the 9 x 11 allocation (not necessarily inside the level's board).
constexpr bool InGrid(int x, int y) {
    return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows;
}

}  // namespace level
