/*
 * Builds an outline by starting from the codes of a full rectangle and cutting out uncovered cells
 * one at a time. Each cut rewrites the four corners around the cell through CutCornerCode, which
 * sees only the code left by earlier cuts, so the order of cuts matters. Corner rows count from
 * the top while cell y counts from the bottom. GroundData and CornersOf convert the result to and
 * from a flat list.
 */
#include "level/BoardOutline.h"

#include "level/MapData.h"

namespace level {

// The codes alternate with the parity of c and r. A 2 x 2 board gives, from the top row down, 10 7
// 2, then 67 11 57, then 32 37 40.
CornerGrid FullOutline(int width, int height) {
    CornerGrid g(width + 1, std::vector<int>(height + 1, 0));
    for (int c = 0; c <= width; ++c) {
        for (int r = 0; r <= height; ++r) {
            const bool lastC = c == width, lastR = r == height;
            int code;
            if (r == 0) {
                if (c == 0)
                    code = 10;
                else if (c % 2 == 1)
                    code = lastC ? 0 : 7;
                else
                    code = lastC ? 2 : 17;
            } else if (c == 0) {
                if (r % 2 == 1)
                    code = lastR ? 30 : 67;
                else
                    code = lastR ? 32 : 77;
            } else if ((c + r) % 2 == 0) {
                code = lastC && lastR ? 40 : lastC ? 47 : lastR ? 27 : 11;
            } else {
                code = lastC && lastR ? 42 : lastC ? 57 : lastR ? 37 : 1;
            }
            g[c][r] = code;
        }
    }
    return g;
}

int CutCornerCode(int code, int position) {
    // An outer corner loses its last cell: nothing is left to draw.
    if (code % 10 == 0 || code % 10 == 2) return 8;
    constexpr int k = -1;  // unchanged
    struct Row {
        int code, to[4];
    };
    // The rows rely on OutlineOf's scan, which reaches a corner's cells in the order 4, 3, 2, 1.
    // Codes that arise only from the last cut, such as 35 and 36, therefore need no row of their
    // own.
    static constexpr Row kRows[] = {
        {1, {36, 25, 15, 6}},   {3, {42, k, k, k}},   {4, {40, k, k, k}},    {5, {23, 77, 17, k}},
        {6, {24, 67, 7, k}},    {7, {0, 12, 12, 12}}, {11, {35, 26, 16, 5}}, {15, {57, 3, k, k}},
        {16, {47, 4, k, k}},    {17, {2, 10, k, k}},  {25, {37, k, k, k}},   {26, {27, k, k, k}},
        {27, {k, k, 40, 32}},   {37, {k, k, 42, 30}}, {47, {k, 40, k, 2}},   {57, {k, 42, k, 0}},
        {67, {30, 12, 12, 12}}, {77, {32, k, 10, k}},
    };
    if (position < 1 || position > 4) return code;
    for (const Row& row : kRows)
        if (row.code == code) return row.to[position - 1] == k ? code : row.to[position - 1];
    return code;
}

CornerGrid OutlineOf(int width, int height, const Grid<bool>& covered) {
    CornerGrid g = FullOutline(width, height);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // Cutting the top-left cell of a 2 x 2 board turns 10 into 8, 7 into 12, 67 into 12
            // and the centre 11 into 5.
            if (covered[c][height - 1 - r]) continue;
            g[c][r] = CutCornerCode(g[c][r], 1);
            g[c + 1][r] = CutCornerCode(g[c + 1][r], 2);
            g[c][r + 1] = CutCornerCode(g[c][r + 1], 3);
            g[c + 1][r + 1] = CutCornerCode(g[c + 1][r + 1], 4);
        }
    }
    return g;
}

CornerGrid BoardOutline(const MapData& data) {
    // The grid is fixed at 9 x 11, so data.width and data.height must not exceed that.
    Grid<bool> covered{};
    for (int x = 0; x < data.width; ++x)
        for (int y = 0; y < data.height; ++y)
            covered[x][y] = data.BoardCodeAt(x, y) >= 0;
    return OutlineOf(data.width, data.height, covered);
}

std::vector<int> GroundData(const CornerGrid& corners) {
    std::vector<int> out;
    if (corners.empty()) return out;
    const size_t columns = corners.size(), rows = corners[0].size();
    // Rows form the outer loop, which puts corner (c, r) at index c + r * (width + 1), as
    // CornersOf expects.
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < columns; ++c)
            out.push_back(corners[c][r]);
    return out;
}

CornerGrid CornersOf(int width, int height, const std::vector<int>& groundData) {
    CornerGrid g(width + 1, std::vector<int>(height + 1, 0));
    for (int c = 0; c <= width; ++c)
        for (int r = 0; r <= height; ++r) {
            size_t i = static_cast<size_t>(c + r * (width + 1));
            // A list that is too short leaves the remaining corners at 0, and surplus entries are
            // ignored.
            if (i < groundData.size()) g[c][r] = groundData[i];
        }
    return g;
}

}  // namespace level
