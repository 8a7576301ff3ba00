/*
 * Checks which cells fired specials clear, hit or cover with grass, and how long their effects
 * last. Each test lays out a board from a picture whose last line is y = 0, then sets a special
 * off by Fire, by a tap or by calling an effect function directly. Effects that finish in their
 * own pass are compared as soon as the call returns. Longer ones are followed on the engine clock,
 * with m_holdSettle and m_flyingCount telling whether they are still under way. RunUntil gives the
 * seconds counted from its own call, so consecutive waits measure intervals.
 */
#include "specials/SpecialEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "SpecialsTest.h"
#include "level/TouchSwap.h"
#include "specials/Combinations.h"

using namespace level;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

using EffectsTest = SpecialsTest;

// The cells with grass ground.
std::set<std::pair<int, int>> GrassCells(const GameControl& gc) {
    std::set<std::pair<int, int>> cells;
    // Row_InMap bounds x and Col_InMap bounds y, matching the [x][y] order of the arrays.
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (gc.GrassBg_Arr[x][y]) cells.insert({x, y});
    return cells;
}

}  // namespace

TEST_F(EffectsTest, RocketsAndTntClearWhatTheyReachInTheirPass) {
    struct Case {
        const char* name;
        const char* board;
        int x, y;
        const char* after;
    };
    const Case cases[] = {
        {"a row rocket at the edge clears its whole row", R"(
            B G Y P
            Y P G -
            G B P Y )",
         3, 1, R"(
            B G Y P
            . . . .
            G B P Y )"},
        {"a column rocket at the bottom clears its whole column", R"(
            B G Y
            Y P G
            | B P )",
         0, 0, R"(
            . G Y
            . P G
            . B P )"},
        {"a TNT in a corner clears the part of its square on the board", R"(
            B G Y P
            Y P G B
            G B P Y
            P Y B G
            T G Y P )",
         0, 0, R"(
            B G Y P
            Y P G B
            . . . Y
            . . . G
            . . . P )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        // No engine time passes between firing and comparing, so nothing has fallen yet. The TNT
        // reaches two cells each way: from (0, 0) only x 0 to 2 and y 0 to 2 lie on the board.
        Fire(c.x, c.y);
        EXPECT_EQ(Rows(*gc), Picture(c.after));
    }
}

TEST_F(EffectsTest, AnotherSpecialInTheLineFiresInTheNextPass) {
    ASSERT_TRUE(Start(R"(
        B G Y P
        Y P G Y
        - B | Y )"));
    Fire(0, 0);
    ASSERT_TRUE(At(2, 0));
    EXPECT_TRUE(At(2, 0)->m_matching) << "hit by the row, it waits for the next pass";
    // Long enough for the column rocket's pass, yet short enough that the pieces above the gaps
    // have not dropped.
    engine.Run(0.05);
    EXPECT_EQ(Rows(*gc), Picture(R"(
        B G . P
        Y P . Y
        . . . . )"));
}

TEST_F(EffectsTest, ATapFiresASpecialAndCostsAMove) {
    ASSERT_TRUE(Start(R"(
        B G Y
        Y | G
        G B P )"));
    // The rocket stands in the middle of its column, so the picture shows it clearing upward and
    // downward alike.
    TapPiece(*gc, *At(1, 1));
    EXPECT_EQ(gc->m_moveNum, 19);
    EXPECT_EQ(Rows(*gc), Picture(R"(
        B . Y
        Y . G
        G . P )"));
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(EffectsTest, ALightBallSendsItsTrailsInBoardOrderAndHoldsTheMoveUntilItsEnd) {
    ASSERT_TRUE(Start(R"(
        R Y R
        B L G
        R Y B )"));
    // The Ref follows the piece itself, whereas At(1, 1) would only tell what the cell holds now.
    engine::Ref<Element> ball(At(1, 1));
    Fire(1, 1);
    EXPECT_FALSE(ball.Alive()) << "fired and gone in its pass";
    EXPECT_TRUE(gc->m_holdSettle);
    // Red is the commonest colour: its pieces are taken at once, x first, each column upward.
    const std::pair<int, int> reds[] = {{0, 0}, {0, 2}, {2, 2}};
    for (auto [x, y] : reds)
        EXPECT_TRUE(At(x, y)->m_coloring);
    double marked[3];
    for (int i = 0; i < 3; ++i) {
        Element* red = At(reds[i].first, reds[i].second);
        // Each wait starts where the previous one ended, so marked[0] is about 0.51 s and the
        // other two are gaps of 0.05 s. A piece marked ahead of its turn would give a gap near 0
        // and fail.
        marked[i] = RunUntil([red] { return red->m_matching; }, 2);
    }
    EXPECT_NEAR(marked[0], 0.05 + 0.36 + 0.1, 0.04);
    EXPECT_NEAR(marked[1], 0.05, 0.02) << "0.05 s apart";
    EXPECT_NEAR(marked[2], 0.05, 0.02);
    // The end, 3 x 0.05 + 1 s after the start, lets the pass clear them and close.
    engine.Run(1.1 - 0.61);
    // The three waits used 0.51 + 0.05 + 0.05 = 0.61 s, so the clock now stands at 1.1 s, just
    // short of the end at 1.15 s. The reds are marked by now but stay on the board while the move
    // is held.
    EXPECT_TRUE(At(0, 0) && gc->m_holdSettle);
    engine.Run(0.1);
    EXPECT_FALSE(gc->m_holdSettle);
    EXPECT_EQ(Rows(*gc), Picture(R"(
        . Y .
        B . G
        . Y B )"));
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(EffectsTest, TwoLongEffectsAtOnceHoldTheMoveUntilTheLaterHasEnded) {
    // The light ball's end comes 3 x 0.05 + 1 s in; a double TNT started beside it ends at 1 s.
    // The one that ends first must not let the pass close under the other.
    ASSERT_TRUE(Start(R"(
        R Y R P
        B L G Y
        R Y B P )"));
    Fire(1, 1);
    // Called directly on a plain piece at (3, 0); the effect needs no TNT on the board.
    specials::ComboAreaArea(*gc, 3, 0);
    // 1.05 s lies between the two ends, 1 s and 1.15 s; the next run reaches 1.2 s, past both.
    engine.Run(1.05);
    EXPECT_TRUE(gc->m_holdSettle) << "the light ball still holds the move";
    engine.Run(0.15);
    EXPECT_FALSE(gc->m_holdSettle);
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(EffectsTest, ALightBallFiredByAnotherEffectTakesTheCommonestFreeColour) {
    struct Case {
        const char* name;
        const char* board;
        // Left empty where the board needs no change; calling an empty std::function throws, hence
        // the check before the call.
        std::function<void(GameControl&)> setUp;
        int colour;
    };
    const Case cases[] = {
        {"the commonest", "R Y Y\nB Y G", {}, 2},
        {"the lowest of a tie", "G Y Y\nG B B", {}, 2},
        {"covered pieces do not count", "G Y Y\nG G B",
         [](GameControl& g) { g.Rubber_Arr[0][0] = g.Roof_Arr[0][1] = true; }, 2},
        {"nor marked or taken ones", "G Y Y\nG G B",
         [](GameControl& g) {
             g.Element_Arr[1][1]->m_matching = true;
             g.Element_Arr[2][1]->m_coloring = true;
         },
         4},
        {"no plain piece", "- T\nF k", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        if (c.setUp) c.setUp(*gc);
        // Yellow is 2, blue 3 and green 4. In the tie each has two pieces, so 2 wins. With two of
        // three greens covered, one green is left against two yellows, so 2 again. A board without
        // plain pieces gives 0.
        EXPECT_EQ(specials::GetMostCommonColor(*gc), c.colour);
    }
}

TEST_F(EffectsTest, APropellerHitsAroundItselfThenFliesToItsGoalAndClearsIt) {
    // The one yellow is the goal, three cells right and four up; chicks, which hits do not
    // clear, keep the rest of the board from moving, and two vases show the hits around it.
    MapData level = LevelFromPicture(R"(
        c c G B P
        c c B Y G
        c c P G B
        c c G B P
        v c B P G
        F v P G B )");
    level.targets = {{2, 2}};  // one is left: the level goes on
    ASSERT_TRUE(Start(level));
    Fire(0, 0);
    EXPECT_FALSE(At(0, 0));
    EXPECT_EQ(At(1, 0)->m_level, 1) << "its neighbours are hit";
    EXPECT_EQ(At(0, 1)->m_level, 1);
    EXPECT_EQ(gc->m_flyingCount, 1);
    // 0.05 x 5 cells + 0.6 s in the air.
    const double landed = RunUntil([this] { return gc->m_flyingCount == 0; }, 2);
    // The distance is the straight line: 3 across and 4 up make 5 cells, so 0.25 + 0.6 = 0.85 s.
    EXPECT_NEAR(landed, 0.85, 0.04);
    EXPECT_FALSE(At(3, 4)) << "cleared where it landed";
    EXPECT_EQ(gc->m_targetCounts, std::vector<int>{1});
    ASSERT_TRUE(RunUntilStill());
}

TEST_F(EffectsTest, APropellerCarryingASpecialFiresItWhereItLands) {
    MapData level = LevelFromPicture(R"(
        c c G B P
        c c B Y G
        c c P G B
        c c G B P
        c c B P G
        F c P G B )");
    level.targets = {{2, 1}};
    ASSERT_TRUE(Start(level));
    // As a combination leaves it: fired, its type spent.
    At(0, 0)->m_specialType = No_Clear;
    specials::MatchFly(*gc, 0, 0, specials::kCarryRow, false);
    ASSERT_GE(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0);
    // Rows counts from the top, so index 1 of six rows is y = 4, where the only yellow stood at
    // (3, 4). The carried row rocket clears the three plain pieces and leaves the chicks.
    EXPECT_EQ(Rows(*gc)[1], "cc...") << "the row of its landing cell";
}

TEST_F(EffectsTest, EffectsOnGrassSpreadItAlongTheirReach) {
    struct Case {
        const char* name;
        std::pair<int, int> grassAt;
        std::function<void(GameControl&)> fire;
        std::set<std::pair<int, int>> grass;  // afterwards, the first cell's included
    };
    const auto roof = [](int x, int y) {
        // x and y are captured by value because the returned lambda outlives this call.
        return [x, y](GameControl& g) { g.Roof_Arr[x][y] = true; };
    };
    const Case cases[] = {
        {"a rocket on grass, its whole row",
         {2, 0},
         [](GameControl& g) { specials::MatchRow(g, 2, 0, true); },
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"a rocket meeting grass, from there outward",
         {3, 0},
         [](GameControl& g) { specials::MatchRow(g, 1, 0, true); },
         {{3, 0}, {4, 0}}},
        {"a column rocket off its grass, nothing",
         {2, 1},
         [](GameControl& g) { specials::MatchCol(g, 0, 0, true); },
         {{2, 1}}},
        {"a TNT on grass, its square but the kind piece",
         {0, 0},
         [](GameControl& g) { specials::MatchArea(g, 0, 0); },
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"a roofed cell keeps it off",
         {2, 0},
         [roof](GameControl& g) {
             roof(4, 0)(g);
             specials::MatchRow(g, 2, 0, true);
         },
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"so does a kind piece",
         {0, 1},
         [](GameControl& g) { specials::MatchRow(g, 0, 1, true); },
         {{0, 1}, {1, 1}, {3, 1}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case keeps grass and roofs from carrying over. The kind piece is
        // at (2, 1); the last case shows that grass skips its cell and goes on to (3, 1) and (4,
        // 1).
        ASSERT_TRUE(Start("B G k P B\nY P G B Y"));
        gc->GrassBg_Arr[c.grassAt.first][c.grassAt.second] = true;
        c.fire(*gc);
        // Comparing whole sets also catches grass that spread too far.
        EXPECT_EQ(GrassCells(*gc), c.grass);
    }
}

TEST_F(EffectsTest, APropellerWithNowhereToGoComesDownWhereItRose) {
    // Every cell but the propeller's own lies under a curtain window.
    ASSERT_TRUE(Start("F R Y"));
    gc->Window_Arr[1][0] = gc->Window_Arr[2][0] = 1;
    // Takes the propeller's own cell out of the choice too, so that no target is left; it is put
    // back before the flight.
    gc->Board_Arr[0][0] = -1;
    EXPECT_FALSE(specials::PickFlyTarget(*gc, false));
    gc->Board_Arr[0][0] = 0;
    // With its own cell under a window as well, the flight finds no goal. It covers no distance,
    // which leaves only the fixed 0.6 s.
    gc->Window_Arr[0][0] = 1;
    At(0, 0)->m_specialType = No_Clear;
    specials::MatchFly(*gc, 0, 0, specials::kCarryNothing, false);
    EXPECT_NEAR(RunUntil([this] { return gc->m_flyingCount == 0; }, 2), 0.6, 0.04);
}
