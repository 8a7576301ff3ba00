/*
 * Checks how the first colours of a level are planned, on plain number grids and without a running
 * game. A board picture is turned into a plan, and the tests ask whether a colour would complete a
 * match, whether a full plan has no ready match, and what is left when no colour fits.
 */
#include <gtest/gtest.h>

#include "level/BoardPicture.h"
#include "level/InitialColors.h"

using namespace level;

namespace {

// The plan a picture starts from: -1 off the board, placed colours, 0 to plan.
Grid<int> PlanOf(const MapData& d) {
    Grid<int> plan{};
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y)
            if (d.BoardCodeAt(x, y) < 0) plan[x][y] = -1;
    // Placed pieces with a type above 5 are no plain colours, so they get -1 like cells off the
    // board.
    for (const ObjElement& o : d.objBoxes)
        plan[o.x][o.y] = o.type <= 5 ? o.type : -1;
    return plan;
}

}  // namespace

TEST(InitialColors, CompletesRunsThroughTheCellAndSquaresOnEveryDiagonal) {
    struct Case {
        const char* picture;
        int x, y;  // the cell tested with red
        bool match;
    };
    // In R ? R the cell joins a run of three; in R ? Y R the yellow stops it at two.
    const Case cases[] = {
        {"R ? R", 1, 0, true},    {"R R ?", 2, 0, true},    {"R ? Y R", 1, 0, false},
        {"R\n?\nR", 0, 1, true},  {"R R\nR ?", 1, 0, true}, {"R R\n? R", 0, 0, true},
        {"? R\nR R", 0, 1, true}, {"R ?\nR R", 1, 1, true}, {"R ?\nY R", 1, 1, false},
        {"R R # ?", 3, 0, false},
    };
    for (const Case& c : cases) {
        MapData d = LevelFromPicture(c.picture);
        Grid<int> plan = PlanOf(d);
        plan[c.x][c.y] = 0;
        EXPECT_EQ(CompletesMatch(plan, d.width, d.height, c.x, c.y, 1), c.match) << c.picture;
    }
}

TEST(InitialColors, PlansAroundPlacedPiecesWithoutAReadyMatch) {
    const char* pictures[] = {
        R"(? ? ? ? ? ? ?
           ? ? Y ? ? ? ?
           ? ? ? ? R ? ?
           # # ? ? ? # #
           ? ? ? ? ? ? ?)",
        R"(? ? ? ? ?
           ? ? ? ? ?
           ? ? ? ? ?)",
    };
    const std::vector<int> fourColours{1, 2, 3, 4};
    for (const char* picture : pictures) {
        MapData d = LevelFromPicture(picture);
        // Fixed seeds make a failing plan repeatable.
        for (uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
            engine::Random rng(seed);
            Grid<int> plan = PlanOf(d);
            PlanColours(plan, d.width, d.height, fourColours, rng);
            EXPECT_FALSE(HasReadyMatch(plan, d.width, d.height)) << picture << " seed " << seed;
            for (const ObjElement& o : d.objBoxes)
                EXPECT_EQ(plan[o.x][o.y], o.type);
            for (int x = 0; x < d.width; ++x) {
                for (int y = 0; y < d.height; ++y) {
                    EXPECT_TRUE(d.BoardCodeAt(x, y) < 0 || plan[x][y] >= 1) << x << "," << y;
                }
            }
        }
    }
}

TEST(InitialColors, EndsWhenEveryColourIsRefused) {
    MapData d = LevelFromPicture("? ? ? ? ?");
    engine::Random rng(7);
    Grid<int> plan = PlanOf(d);
    // Colour 3 alone must match from the third cell on, yet planning has to end, so the refused
    // colour is used.
    PlanColours(plan, d.width, d.height, {3}, rng);
    for (int x = 0; x < d.width; ++x)
        EXPECT_EQ(plan[x][0], 3);

    Grid<int> none = PlanOf(d);
    // Without colours there is nothing to fall back on, and the cells end at -1.
    PlanColours(none, d.width, d.height, {}, rng);
    for (int x = 0; x < d.width; ++x)
        EXPECT_EQ(none[x][0], -1);
}
