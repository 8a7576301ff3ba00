#include <gtest/gtest.h>

#include "LevelEndTest.h"
#include "core/GameGlobals.h"
#include "level/AutoPlay.h"
#include "level/PossibleMoves.h"

using namespace level;
using level::test::LevelEndTest;
using level::test::Picture;

TEST_F(LevelEndTest, SwappingTwoSpecialsScoresTheirBonus) {
    struct Case {
        const char* board;
        int score;
    };
    // Two cells: the blasts reach nothing that scores, so the bonus is the score (a light
    // ball adds 2 for itself).
    const Case cases[] = {{"T T", 25}, {"L L", 2 + 2 + 105}, {"- |", 5}, {"T R", 0}, {"L R", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        ASSERT_TRUE(Start(c.board));
        AutoEvaluate(*gc, 0, 0);
        ASSERT_EQ(gc->m_autoMoves.size(), 1u);
        EXPECT_EQ(gc->m_autoMoves[0].first, (std::array<int, 4>{1, 0, 0, 0}));
        EXPECT_EQ(gc->m_autoMoves[0].second, c.score);
        EXPECT_EQ(Rows(*gc), Picture(c.board)) << "evaluated in place and put back";
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(gc->AutoMark_Arr[x][0], 0);
    }
}

TEST_F(LevelEndTest, AutoPlayPlaysTheBestSwapAndTheFirstOfEqualOnes) {
    struct Case {
        const char* name;
        const char* board;
        const char* after;  // right after the swap started
    };
    const Case cases[] = {
        // Every swap makes a plain run of three: (1, 0) right comes before (1, 0) up.
        {"the first of equal scores", R"(
            Y B R Y
            Y B R R
            G R G B )",
         R"(
            Y B R Y
            Y B R R
            G G R B )"},
        // (0, 1) right builds a propeller from a square: it beats the runs before it.
        {"a build scores over plain runs", R"(
            G Y P G G
            G R G Y B
            Y G G B P )",
         R"(
            G Y P G G
            R G G Y B
            Y G G B P )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        AutoPlayMove(*gc);
        EXPECT_EQ(Rows(*gc), Picture(c.after));
        EXPECT_TRUE(gc->m_autoMoves.empty());
        EXPECT_EQ(gc->m_moveNum, 20) << "the swap finishes later, and spends no move here";
    }
}

TEST_F(LevelEndTest, InTheTestModeTheFirstIdleSecondPlaysAndSpendsNoMove) {
    core::GameGlobals::AutoTest = true;
    ASSERT_TRUE(Start(R"(
        Y B R Y
        Y B R R
        G R G B )"));
    gc->ShowTipTime = 0;
    engine.Run(1.1);
    EXPECT_EQ(Rows(*gc), Picture(R"(
        Y B R Y
        Y B R R
        G G R B )"));
    engine.Run(0.3);
    EXPECT_EQ(gc->m_moveNum, 20);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DoClear(true)"), 1) << "the move is played";

    // A level with a coin goal counts the moves itself.
    ASSERT_TRUE(Start(R"(
        Y B R Y
        Y B R R
        G R G B )"));
    gc->m_autoCountsMoves = true;
    AutoPlayMove(*gc);
    EXPECT_EQ(gc->m_moveNum, 19);
}

// The board counts a tappable special as a move, so it is never shuffled: the auto-play must
// fire it when rubber leaves it no swap (the stall of a honey-bottle level).
TEST_F(LevelEndTest, AutoPlayTapsASpecialThatHasNoSwapLeft) {
    for (const bool counted : {false, true}) {
        SCOPED_TRACE(counted ? "moves counted by the auto-play" : "moves not counted");
        ASSERT_TRUE(Start("G - B"));
        gc->Rubber_Arr[0][0] = gc->Rubber_Arr[2][0] = true;
        gc->m_autoCountsMoves = counted;
        ASSERT_TRUE(FindPossibleMove(*gc, false));
        Take();
        AutoPlayMove(*gc);
        EXPECT_TRUE(gc->Element_Arr[1][0]->m_matching) << "the rocket is fired";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "DoClear(true)"), 1);
        EXPECT_EQ(gc->m_moveNum, counted ? 19 : 20);
    }
}
