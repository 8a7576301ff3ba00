/*
 * Checks the corner codes that draw the board's edge. A board of w by h cells has w + 1 by h + 1
 * corners; a full rectangle gets its codes first, and uncovered cells then change the codes of the
 * corners around them. The tests go from whole outlines to single transitions and end with a
 * level's stored ground data.
 */
#include <gtest/gtest.h>

#include "level/BoardOutline.h"
#include "level/BoardPicture.h"

using namespace level;

namespace {

// Corner rows from the top, as the tiles are laid out.
std::vector<std::vector<int>> Rows(const CornerGrid& g) {
    // The grid is indexed column first, so it is turned around here to let the expected values
    // read like the picture.
    std::vector<std::vector<int>> rows(g[0].size());
    for (size_t r = 0; r < g[0].size(); ++r)
        for (size_t c = 0; c < g.size(); ++c)
            rows[r].push_back(g[c][r]);
    return rows;
}

Grid<bool> AllCovered() {
    Grid<bool> g;
    FillGrid(g, true);
    return g;
}

}  // namespace

TEST(BoardOutline, SmallRectanglesAndCuts) {
    EXPECT_EQ(Rows(FullOutline(1, 1)), (std::vector<std::vector<int>>{{10, 0}, {30, 40}}));
    Grid<bool> none{};
    // With its one cell uncovered, the board's four corners all become 8, the code of a corner
    // that touches no covered cell.
    EXPECT_EQ(Rows(OutlineOf(1, 1, none)), (std::vector<std::vector<int>>{{8, 8}, {8, 8}}));

    EXPECT_EQ(Rows(FullOutline(2, 1)), (std::vector<std::vector<int>>{{10, 7, 2}, {30, 27, 42}}));
    Grid<bool> left = AllCovered();
    left[1][0] = false;
    EXPECT_EQ(Rows(OutlineOf(2, 1, left)),
              (std::vector<std::vector<int>>{{10, 0, 8}, {30, 40, 8}}));
}

TEST(BoardOutline, CentreCutOfThreeByThree) {
    CornerGrid full = FullOutline(3, 3);
    EXPECT_EQ((std::vector<int>{full[1][1], full[2][1], full[1][2], full[2][2]}),
              (std::vector<int>{11, 1, 1, 11}));
    Grid<bool> ring = AllCovered();
    // Cutting the centre touches its four corners, each from another side, so the equal codes 11
    // and 1 end in four different results.
    ring[1][1] = false;
    CornerGrid cut = OutlineOf(3, 3, ring);
    EXPECT_EQ((std::vector<int>{cut[1][1], cut[2][1], cut[1][2], cut[2][2]}),
              (std::vector<int>{35, 25, 15, 5}));
}

TEST(BoardOutline, RectangleEdgesAlternateByParity) {
    // Inside, the code follows the parity of column plus row: corner (1, 1) has 11, (2, 1) has 1
    // and (2, 2) has 11 again.
    auto rows = Rows(FullOutline(4, 3));
    EXPECT_EQ(rows[0], (std::vector<int>{10, 7, 17, 7, 2}));
    EXPECT_EQ(rows[1], (std::vector<int>{67, 11, 1, 11, 57}));
    EXPECT_EQ(rows[2], (std::vector<int>{77, 1, 11, 1, 47}));
    EXPECT_EQ(rows[3], (std::vector<int>{30, 27, 37, 27, 42}));
}

TEST(BoardOutline, TransitionsTable) {
    struct Case {
        int code, position, result;
    };
    const Case cases[] = {
        {0, 3, 8},   {12, 1, 8},  {1, 1, 36},  {1, 4, 6},   {7, 1, 0},   {57, 4, 0},
        {57, 1, 57}, {77, 3, 10}, {77, 2, 77}, {27, 4, 32}, {99, 1, 99}, {8, 2, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutCornerCode(c.code, c.position), c.result) << c.code << " at " << c.position;
}

TEST(BoardOutline, BoardCutsEveryNonOrdinaryCellAndRoundTrips) {
    MapData d = LevelFromPicture(R"(
        S ? ?
        ? # ?
        ? ? X )");
    Grid<bool> covered = AllCovered();
    // Row 0 is the bottom row: the S at the top left is cell [0][2] and the X at the bottom right
    // is [2][0].
    covered[0][2] = covered[1][1] = covered[2][0] = false;
    CornerGrid expected = OutlineOf(3, 3, covered);
    EXPECT_EQ(BoardOutline(d), expected);
    EXPECT_EQ(CornersOf(3, 3, GroundData(expected)), expected);
    EXPECT_EQ(d.groundData, GroundData(expected));
}
