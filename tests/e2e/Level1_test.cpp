#include <gtest/gtest.h>

#include <string>

#include "PlayLevel.h"

using namespace e2e;

TEST(Level1E2E, ScriptedSwapsPlayTheFirstLevelToItsEnd) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 5 --level 1 --script -");
    ASSERT_EQ(game.Ask("wait 0.5"), (nlohmann::json{{"ok", true}}));
    nlohmann::json state = game.Ask("state");
    ASSERT_EQ(state["scene"], "GameScene");
    ASSERT_EQ(state["moves"], 20);
    ASSERT_EQ(state["goals"], nlohmann::json::parse(R"([{"type":1,"left":10}])"));
    const nlohmann::json first = game.Ask("board");
    EXPECT_EQ(first["cells"], nlohmann::json::array()) << "nothing lies on level 1 but pieces";
    Board board = Board::From(first);
    ASSERT_EQ(board.w, 7);
    EXPECT_FALSE(HasMatch(board)) << "the level starts without a ready match";

    int left = 10;
    for (int moves = 19; moves >= 0; --moves) {
        SCOPED_TRACE("moves left " + std::to_string(moves));
        auto move = FindMove(board);
        ASSERT_TRUE(move) << "no swap matches on this board";
        const std::string swap =
            "swap " + std::to_string(move->x) + " " + std::to_string(move->y) + " " + move->dir;
        ASSERT_EQ(game.Ask(swap), (nlohmann::json{{"ok", true}, {"taken", true}})) << swap;
        ASSERT_EQ(game.Ask("wait 5"), (nlohmann::json{{"ok", true}}));

        state = game.Ask("state");
        // What a won level does next is LevelEnd_test's.
        if (state["won"].get<bool>()) break;
        EXPECT_EQ(state["moves"], moves) << swap;
        const int now = state["goals"][0]["left"].get<int>();
        EXPECT_LE(now, std::max(0, left - move->reds)) << swap << ": its own reds are taken";
        EXPECT_GE(now, 0);
        left = now;

        board = Board::From(game.Ask("board"));
        for (const std::string& row : board.rows)
            EXPECT_EQ(row.find('.'), std::string::npos) << "the board is full again: " << row;
        EXPECT_FALSE(HasMatch(board)) << "and still";
    }
    EXPECT_LT(left, 10);
    if (state["won"].get<bool>()) return;

    // With no move left the board takes no swap.
    auto move = FindMove(board);
    ASSERT_TRUE(move);
    EXPECT_EQ(game.Ask("swap " + std::to_string(move->x) + " " + std::to_string(move->y) + " " +
                       move->dir),
              nlohmann::json::parse(R"({"ok":true,"taken":false,"why":"level over"})"));
    game.Ask("wait 2");
    EXPECT_EQ(game.Ask("state")["moves"], 0);
    EXPECT_EQ(Board::From(game.Ask("board")).rows, board.rows);
}
