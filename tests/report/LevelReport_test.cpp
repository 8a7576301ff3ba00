/*
 * Checks the level report's calculations on hand-made input, without playing a game. Command-line
 * words are parsed into Options, and lists of seed and result pairs are summed into a LevelRow by
 * Summarize. RowFails, IsFormality and TableRow then work from that row alone, so each test builds
 * a row and looks at the verdict.
 */
#include "report/LevelReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace report {
namespace {

TEST(LevelReportOptions, ReadsSeedsAndLevelsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int seeds, first, last;
    };
    // With no --levels the range stays 1 to 0, and a single number sets both ends. Refused rows
    // leave their numbers out, since the loop never compares them.
    const Case cases[] = {
        {{}, true, 30, 1, 0},
        {{"--seeds", "3"}, true, 3, 1, 0},
        {{"--levels", "15-20", "--seeds", "7"}, true, 7, 15, 20},
        {{"--levels", "4"}, true, 30, 4, 4},
        {{"--seeds", "0"}, false},
        {{"--seeds", "3x"}, false},
        {{"--seeds"}, false},
        {{"--levels", "5-3"}, false},
        {{"--levels", "0-3"}, false},
        {{"--levels", "-3"}, false},
        {{"--levels", "2-"}, false},
        {{"--fast"}, false},
    };
    for (const Case& c : cases) {
        // Fresh options for each row, so an earlier row's values cannot pass for defaults.
        Options o;
        std::string error;
        const bool ok = ParseOptions(c.args, o, error);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        ASSERT_EQ(ok, c.ok) << shown << error;
        if (!ok) {
            EXPECT_FALSE(error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(o.seeds, c.seeds) << shown;
        EXPECT_EQ(o.firstLevel, c.first) << shown;
        EXPECT_EQ(o.lastLevel, c.last) << shown;
    }
}

// The braces fill GameResult by position: moves left come second, and the goal units still open,
// used by Lost, come third.
GameResult Won(int left) {
    return {GameEnd::Won, left, 0, 0, {}};
}
GameResult Lost(int units) {
    return {GameEnd::Lost, 0, units, 0, {}};
}

TEST(LevelReportRows, SumUpWinsAndLossesAndFailOnAStallOrNoWin) {
    const LevelRow mixed =
        Summarize(7, 25, {{1, Won(4)}, {2, Lost(3)}, {3, Won(10)}, {4, Lost(5)}});
    EXPECT_EQ(mixed.games, 4);
    EXPECT_EQ(mixed.wins, 2);
    EXPECT_EQ(mixed.minMovesLeft, 4);
    EXPECT_EQ(mixed.maxMovesLeft, 10);
    // Each mean covers only its own kind of game: (4 + 10) / 2 = 7 over the wins and (3 + 5) / 2 =
    // 4 over the losses. Dividing by all four games would give 3.5 and 2.
    EXPECT_DOUBLE_EQ(mixed.meanMovesLeft, 7);
    EXPECT_DOUBLE_EQ(mixed.meanGoalUnitsLeft, 4);
    EXPECT_FALSE(RowFails(mixed));

    EXPECT_TRUE(RowFails(Summarize(7, 25, {{1, Lost(1)}, {2, Lost(2)}})));

    // A result whose end is never set counts as a stall, and one stall fails the row even beside a
    // win.
    GameResult stall;
    stall.detail = "moves 3";
    const LevelRow stalled = Summarize(7, 25, {{1, Won(2)}, {9, stall}});
    EXPECT_TRUE(RowFails(stalled));
    ASSERT_EQ(stalled.faults.size(), 1u);
    EXPECT_NE(stalled.faults[0].find("seed 9 stalled"), std::string::npos) << stalled.faults[0];
    EXPECT_NE(TableRow(stalled).find("FAIL"), std::string::npos);
}

TEST(LevelReportRows, ALevelEveryGameWinsWithMoreThanHalfItsMovesLeftIsAFormality) {
    struct Case {
        std::vector<std::pair<uint64_t, GameResult>> games;
        bool formality;
    };
    // Half of the 24 moves is 12, so a smallest remainder of 13 is a formality and 12 is not. One
    // loss or fewer than three games also rules it out.
    const Case cases[] = {
        {{{1, Won(13)}, {2, Won(14)}, {3, Won(20)}}, true},
        {{{1, Won(12)}, {2, Won(14)}, {3, Won(20)}}, false},  // one win leaves exactly half
        {{{1, Won(13)}, {2, Lost(1)}, {3, Won(20)}}, false},
        {{{1, Won(13)}, {2, Won(14)}}, false},  // too few games to judge
    };
    for (const Case& c : cases) {
        const LevelRow row = Summarize(4, 24, c.games);
        EXPECT_EQ(IsFormality(row), c.formality) << TableRow(row);
        // Being a formality is the only thing wrong with these rows, so it alone decides the
        // failure and adds exactly one fault.
        EXPECT_EQ(RowFails(row), c.formality);
        EXPECT_EQ(row.faults.size(), c.formality ? 1u : 0u);
    }
}

}  // namespace
}  // namespace report
