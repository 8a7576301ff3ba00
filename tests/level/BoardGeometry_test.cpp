/*
 * Checks the layout arithmetic by fixed examples: cell coordinates to board points, screen size to
 * scale factors, level to background entry, and the range of accepted game rates. The functions
 * take plain numbers, so no board or engine is set up.
 */
#include <gtest/gtest.h>

#include "level/BoardGeometry.h"

using namespace level;

using engine::Vec3;

TEST(BoardGeometry, CellPointsCentreTheBoard) {
    struct Case {
        int w, h, x, y;
        Vec3 point;
    };
    // Cells are 80 apart around the middle: column 0 of 9 lies at -(9 - 1) / 2 * 80 = -320. An
    // even width has no middle cell, so column 0 of 8 lies at -3.5 * 80 = -280.
    const Case cases[] = {
        {9, 9, 0, 0, {-320, -320, 0}}, {9, 9, 8, 8, {320, 320, 0}},
        {9, 9, 4, 4, {0, 0, 0}},       {7, 11, 0, 0, {-240, -400, 0}},
        {7, 11, 6, 10, {240, 400, 0}}, {8, 9, 0, 0, {-280, -320, 0}},
        {1, 1, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(engine::Near(CellPoint(c.x, c.y, c.w, c.h), c.point))
            << c.w << "x" << c.h << " cell " << c.x << "," << c.y;
}

TEST(BoardGeometry, ScreenFitScalesOnlyNarrowScreens) {
    ScreenFit tall = FitScreen(1080, 2340);
    EXPECT_TRUE(tall.narrow);
    // (1080 / 2340) / (9 / 16) = 0.8205. The background scale is its inverse, 1.21875, which
    // cancels the shrinking.
    EXPECT_NEAR(tall.screenScale, 0.8205f, 1e-4f);
    EXPECT_NEAR(tall.BoardScale(), 0.8041f, 1e-4f);
    EXPECT_NEAR(tall.BackgroundScale(), 1.21875f, 1e-4f);
    EXPECT_NEAR(tall.touchScale, 720.f / 1080.f, 1e-6f);

    ScreenFit even = FitScreen(1080, 1920);
    EXPECT_FALSE(even.narrow);
    EXPECT_FLOAT_EQ(even.screenScale, 1.f);
    EXPECT_FLOAT_EQ(even.BackgroundScale(), 1.f);
    EXPECT_NEAR(even.touchScale, 720.f / 1080.f, 1e-6f);

    // A wide screen scales the touch distances up with the screen scale.
    ScreenFit wide = FitScreen(1440, 1920);
    EXPECT_FALSE(wide.narrow);
    EXPECT_NEAR(wide.touchScale, 720.f / 1440.f * wide.screenScale, 1e-6f);
}

TEST(BoardGeometry, BackgroundEntryByLevel) {
    // The pairs sit on both sides of each limit; a limit belongs to the lower entry, as 50 gives 0
    // and 51 gives 1.
    const std::pair<int, int> cases[] = {{1, 0},    {50, 0},   {51, 1},  {200, 1},
                                         {201, 2},  {500, 2},  {501, 3}, {1000, 3},
                                         {1001, 4}, {2000, 4}, {2001, 5}};
    for (auto [level, entry] : cases)
        EXPECT_EQ(BackgroundEntry(level), entry) << level;
}

TEST(BoardGeometry, GameRateOnlyStrictlyInsideItsRange) {
    EXPECT_FALSE(AcceptsGameRate(0.5f));
    EXPECT_FALSE(AcceptsGameRate(5.f));
    EXPECT_FALSE(AcceptsGameRate(0.f));
    EXPECT_TRUE(AcceptsGameRate(0.51f));
    EXPECT_TRUE(AcceptsGameRate(1.5f));
}
