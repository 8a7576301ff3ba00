// The shuffle with the real clear pass, which clears what a shuffle lines up.
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "level/FallRefill.h"
#include "level/MatchFinding.h"
#include "level/PossibleMoves.h"
#include "level/Shuffle.h"

using namespace screens::test;

TEST_F(ScreensTest, ABoardWithoutAMoveIsShuffledIntoOneWithAMoveAndNoReadyMatch) {
    ASSERT_TRUE(Start(R"(
        R G B R G
        G B R G B
        B R G B R
        Y P Y P Y )"));
    // Checked first, since a board that already had a move would need no shuffle and the test
    // would prove nothing.
    ASSERT_FALSE(level::FindPossibleMove(*gc, false));
    const auto before = Rows(*gc);
    const double start = Now();
    // The settle step of the move that left the board so.
    gc->m_pendingFills = 1;
    // Calling the settle step directly stands for the end of a move; with the one pending fill it
    // finds the board at rest and without a move. Touch is off from here until the shuffled board
    // has settled.
    level::AfterFall(*gc);
    EXPECT_FALSE(gc->m_touchEnble);
    ASSERT_TRUE(RunUntil(
        [&] { return gc->m_touchEnble && !gc->m_boardBusy && gc->m_pendingFills == 0; }, 30));
    EXPECT_GE(Now() - start, 1.2) << "at least one shuffle";
    EXPECT_NE(Rows(*gc), before);
    EXPECT_TRUE(level::FindPossibleMove(*gc, false));
    EXPECT_FALSE(level::FindBoardMatches(*gc, false));
    for (const std::string& row : Rows(*gc))
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_EQ(gc->m_moveNum, 20) << "no move is spent";
}

TEST_F(ScreensTest, ABoardNoShuffleCanHelpIsRedealtAndPlayGoesOn) {
    // Each colour twice: no arrangement of these pieces lines three up.
    ASSERT_TRUE(Start(R"(
        R Y B X
        G P R B
        Y P G X )"));
    ASSERT_FALSE(level::FindPossibleMove(*gc, false));
    const double start = Now();
    // One fill is counted as pending, as at the end of a move, and RunUntil waits for it to return
    // to 0.
    gc->m_pendingFills = 1;
    level::AfterFall(*gc);
    ASSERT_TRUE(RunUntil(
        [&] { return gc->m_touchEnble && !gc->m_boardBusy && gc->m_pendingFills == 0; }, 40));
    EXPECT_TRUE(Logged("the board was re-dealt"));
    // Each of the kMaxShufflesInARow attempts takes at least 1.2 s, so an earlier end would mean
    // that some were skipped.
    EXPECT_GE(Now() - start, 1.2 * level::kMaxShufflesInARow) << "after the shuffles' bound";
    EXPECT_TRUE(level::FindPossibleMove(*gc, false));
    EXPECT_FALSE(level::FindBoardMatches(*gc, false));
    EXPECT_EQ(gc->m_moveNum, 20);
    EXPECT_FALSE(Screen("OutOfMove"));
    EXPECT_EQ(errors, 0);
}

TEST_F(ScreensTest, ABoardWhereNoMoveCanExistOpensTheContinueScreen) {
    // A 2 x 2 board has no line of three cells, so neither a shuffle nor a new deal can help.
    ASSERT_TRUE(Start("R G\nB Y"));
    gc->m_pendingFills = 1;
    level::AfterFall(*gc);
    ASSERT_TRUE(RunUntil([&] { return Screen("FuhuoLayer") != nullptr; }, 40));
    // The moves drop to 0 here, unlike in the two tests above, where the level goes on with its
    // 20.
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_FALSE(gc->m_touchEnble);
}
