/*
 * Plays level 1 in the headless program by asking one step at a time, with a fixed seed on which
 * the expected cells rest. The first test swaps until the level is won or its 20 moves are spent,
 * checking moves, goal and board after each swap that does not win. The second follows the
 * tutorial from its guided swap through two texts closed by a tap to free play. A Board is a
 * snapshot of one answer, so both tests read it again after a swap before they choose the next.
 */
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
    ASSERT_EQ(state["goals"], nlohmann::json::parse(R"([{"type":1,"left":30}])"));
    const nlohmann::json first = game.Ask("board");
    EXPECT_EQ(first["cells"], nlohmann::json::array()) << "nothing lies on level 1 but pieces";
    Board board = Board::From(first);
    ASSERT_EQ(board.w, 7);
    EXPECT_FALSE(HasMatch(board)) << "the level starts without a ready match";

    int left = 30;
    // Here `moves` is the count expected after the swap: 19 on the first pass, from the 20 checked
    // above, and 0 on the last.
    for (int moves = 19; moves >= 0; --moves) {
        // Closing a tutorial text makes the board snapshot stale, so it is read again before a
        // swap is looked for.
        SCOPED_TRACE("moves left " + std::to_string(moves));
        // The tutorial's steps come first: its swap, and the taps that close its texts.
        if (CloseGuideTap(game, game.Ask("state"))) board = Board::From(game.Ask("board"));
        // The guided swap goes first, because while the tutorial asks for one the game refuses
        // others with "not the guided swap".
        auto move = GuidedMove(game.Ask("state"));
        if (!move) move = FindMove(board);
        ASSERT_TRUE(move) << "no swap matches on this board";
        const std::string swap =
            "swap " + std::to_string(move->x) + " " + std::to_string(move->y) + " " + move->dir;
        ASSERT_EQ(game.Ask(swap), (nlohmann::json{{"ok", true}, {"taken", true}})) << swap;
        ASSERT_EQ(game.Ask("wait 5"), (nlohmann::json{{"ok", true}}));

        // A win leaves the loop before the checks below, so `left` then still holds the count from
        // before the winning swap.
        state = game.Ask("state");
        // What a won level does next is LevelEnd_test's.
        if (state["won"].get<bool>()) break;
        EXPECT_EQ(state["moves"], moves) << swap;
        const int now = state["goals"][0]["left"].get<int>();
        // An upper bound, as falling pieces may take more reds than the swap itself. With 30 left
        // and 3 reds in the match, at most 27 may remain; with 2 left and 3 reds the bound stops
        // at 0.
        EXPECT_LE(now, std::max(0, left - move->reds)) << swap << ": its own reds are taken";
        EXPECT_GE(now, 0);
        left = now;

        board = Board::From(game.Ask("board"));
        for (const std::string& row : board.rows)
            EXPECT_EQ(row.find('.'), std::string::npos) << "the board is full again: " << row;
        EXPECT_FALSE(HasMatch(board)) << "and still";
    }
    EXPECT_LT(left, 30);
    if (state["won"].get<bool>()) return;

    // With no move left the board takes no swap.
    auto move = FindMove(board);
    // The swap must be one that matches, so that the refusal below can come only from the level
    // being over.
    ASSERT_TRUE(move);
    EXPECT_EQ(game.Ask("swap " + std::to_string(move->x) + " " + std::to_string(move->y) + " " +
                       move->dir),
              nlohmann::json::parse(R"({"ok":true,"taken":false,"why":"level over"})"));
    game.Ask("wait 2");
    // The refused swap must change nothing: moves stay at 0, and the rows equal those read after
    // the last swap that was taken.
    EXPECT_EQ(game.Ask("state")["moves"], 0);
    EXPECT_EQ(Board::From(game.Ask("board")).rows, board.rows);
}

TEST(Level1E2E, TheTutorialGuidesTheFirstSwapThenPointsAtTheGoalAndLetsGo) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 5 --level 1 --script -");
    ASSERT_EQ(game.Ask("wait 0.5"), (nlohmann::json{{"ok", true}}));
    nlohmann::json state = game.Ask("state");
    ASSERT_TRUE(state.contains("guide")) << state.dump();
    EXPECT_EQ(state["guide"],
              nlohmann::json::parse(R"({"cells":[[3,4],[3,5]],"tap":false,"tool":false})"));
    // The dealt board makes the guided swap a real one: reds on (1, 4), (2, 4) and (3, 5).
    const Board board = Board::From(game.Ask("board"));
    EXPECT_EQ(board.At(1, 4), 'R');
    EXPECT_EQ(board.At(2, 4), 'R');
    EXPECT_EQ(board.At(3, 5), 'R');

    // Any other swap is refused, a tap on the dark panel does nothing.
    auto other = FindMove(board);
    ASSERT_TRUE(other);
    // If the search hits on the guided swap itself, column 0 is used instead, since this step
    // needs a swap the guide does not allow.
    if (other->x == 3 && other->y == 4 && std::string(other->dir) == "up") other->x = 0;
    EXPECT_EQ(game.Ask(SwapStep(*other)),
              nlohmann::json::parse(R"({"ok":true,"taken":false,"why":"not the guided swap"})"));
    EXPECT_EQ(game.Ask("tap 0 0"), (nlohmann::json{{"ok", true}}));
    EXPECT_TRUE(game.Ask("state").contains("guide"));

    // The guided pair named from its upper cell: the red on (3, 5) comes down to (3, 4) and
    // completes the row with (1, 4) and (2, 4).
    ASSERT_EQ(game.Ask("swap 3 5 down"), (nlohmann::json{{"ok", true}, {"taken", true}}));
    game.Ask("wait 5");
    state = game.Ask("state");
    // Down from 20 by one, so the refused swap and the tap cost no move.
    EXPECT_EQ(state["moves"], 19);
    // The goal step: an arrow under the goal panel, which shows above the mask until a tap.
    ASSERT_TRUE(state.contains("guide")) << state.dump();
    EXPECT_EQ(state["guide"], nlohmann::json::parse(R"({"cells":[],"tap":true,"tool":false})"));
    const nlohmann::json tree = game.Ask("tree");
    EXPECT_NE(FindNode(tree["nodes"], "Canvas/Board/m_actionRoot/m_targetBg"), nullptr);
    EXPECT_NE(FindNode(tree["nodes"], "Canvas/m_topBg/m_roleBg"), nullptr)
        << "the character went back under the top bar with the first step";
    ASSERT_EQ(game.Ask(std::string("click ") + kGuidePanel), (nlohmann::json{{"ok", true}}));
    game.Ask("wait 0.5");
    EXPECT_FALSE(game.Ask("state").contains("guide"));
    // The goal panel is back under the top bar; during the step it was found under the board's
    // action root.
    EXPECT_NE(FindNode(game.Ask("tree")["nodes"], "Canvas/m_topBg/m_targetBg"), nullptr);

    // The last step shows after the next move and a tap closes it; then play is free.
    auto move = FindMove(Board::From(game.Ask("board")));
    ASSERT_TRUE(move);
    ASSERT_EQ(game.Ask(SwapStep(*move)), (nlohmann::json{{"ok", true}, {"taken", true}}));
    game.Ask("wait 5");
    state = game.Ask("state");
    ASSERT_TRUE(state.contains("guide"));
    EXPECT_TRUE(state["guide"]["tap"].get<bool>());
    ASSERT_EQ(game.Ask(std::string("click ") + kGuidePanel), (nlohmann::json{{"ok", true}}));
    game.Ask("wait 0.5");
    move = FindMove(Board::From(game.Ask("board")));
    ASSERT_TRUE(move);
    EXPECT_EQ(game.Ask(SwapStep(*move)), (nlohmann::json{{"ok", true}, {"taken", true}}));
    game.Ask("wait 5");
    state = game.Ask("state");
    EXPECT_FALSE(state.contains("guide")) << "the tutorial has no step left";
    // Three swaps were taken, the guided one and two found by search: 20 - 3 = 17.
    EXPECT_EQ(state["moves"], 17);
}
