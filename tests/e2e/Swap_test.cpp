#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "PlayLevel.h"

using namespace e2e;

namespace {

nlohmann::json Taken() {
    return {{"ok", true}, {"taken", true}};
}
nlohmann::json Refused(const char* why) {
    return {{"ok", true}, {"taken", false}, {"why", why}};
}

std::string SwapStep(int x, int y, const char* dir) {
    return "swap " + std::to_string(x) + " " + std::to_string(y) + " " + dir;
}

// A swap to the right of two plain pieces that matches nothing.
std::optional<Move> FindDud(Board b) {
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x + 1 < b.w; ++x) {
            const char a = b.At(x, y), t = b.At(x + 1, y);
            if (!Plain(a) || !Plain(t) || a == t) continue;
            b.Set(x, y, t);
            b.Set(x + 1, y, a);
            const bool dud = MatchAt(b, x, y).empty() && MatchAt(b, x + 1, y).empty();
            b.Set(x, y, a);
            b.Set(x + 1, y, t);
            if (dud) return Move{x, y, "right", 0};
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(SwapE2E, EverySwapAnswersWhetherTheBoardTookItAndWhyNot) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 3 --level 1 --script -");
    ASSERT_EQ(game.Ask("wait 0.5"), (nlohmann::json{{"ok", true}}));
    const Board board = Board::From(game.Ask("board"));
    ASSERT_EQ(board.w, 7);

    // Either end of the drag off the 7 x 7 board; y counts from the bottom row.
    for (const char* step :
         {"swap 0 0 left", "swap 0 0 down", "swap 6 6 up", "swap 7 0 left", "swap 0 -1 up"})
        EXPECT_EQ(game.Ask(step), Refused("off the board")) << step;

    // While the tutorial guides a swap, no other is tried.
    nlohmann::json state = game.Ask("state");
    const auto guided = GuidedMove(state);
    ASSERT_TRUE(guided) << state.dump();
    auto dud = FindDud(board);
    ASSERT_TRUE(dud);
    EXPECT_EQ(game.Ask(SwapStep(*dud)), Refused("not the guided swap")) << SwapStep(*dud);

    // A match is taken; the early levels' first moves hold the board until it is still.
    EXPECT_EQ(game.Ask(SwapStep(*guided)), Taken()) << SwapStep(*guided);
    game.Ask("wait 0.3");
    auto next = FindDud(Board::From(game.Ask("board")));
    ASSERT_TRUE(next);
    EXPECT_EQ(game.Ask(SwapStep(*next)), Refused("board busy"));
    game.Ask("wait 5");
    state = game.Ask("state");
    EXPECT_EQ(state["moves"], 19);
    EXPECT_TRUE(CloseGuideTap(game, state)) << "the tutorial's goal step";

    // A swap that matches nothing slides back and costs no move.
    const Board still = Board::From(game.Ask("board"));
    dud = FindDud(still);
    ASSERT_TRUE(dud);
    EXPECT_EQ(game.Ask(SwapStep(*dud)), Refused("no match")) << SwapStep(*dud);
    game.Ask("wait 1");
    EXPECT_EQ(game.Ask("state")["moves"], 19);
    EXPECT_EQ(Board::From(game.Ask("board")).rows, still.rows);

    // Played on, every matching swap is taken.
    for (int i = 0; i < 20 && !state["won"].get<bool>() && !state["lost"].get<bool>(); ++i) {
        if (CloseGuideTap(game, state)) state = game.Ask("state");
        auto move = FindMove(Board::From(game.Ask("board")));
        ASSERT_TRUE(move) << "no swap matches";
        EXPECT_EQ(game.Ask(SwapStep(*move)), Taken()) << SwapStep(*move) << " " << state.dump();
        // Long enough for the longest cascade to settle and a win to be booked.
        game.Ask("wait 5");
        state = game.Ask("state");
    }
    ASSERT_TRUE(state["won"].get<bool>() || state["lost"].get<bool>()) << state.dump();
    // Won or out of moves, the level takes no more swaps.
    EXPECT_EQ(game.Ask(SwapStep(0, 0, "up")), Refused("level over"));
}

TEST(SwapE2E, TheHarvestShowsZeroMovesLeftAndTheWonLevelTakesNoSwap) {
    const auto dir = FreshDataDir();
    auto game = WonGame(dir / "data", 1);
    ASSERT_TRUE(game) << "no seed tried wins level 1";
    nlohmann::json state = game->Ask("state");
    ASSERT_GT(state["moves"].get<int>(), 0) << "moves are left for the harvest";
    // The harvest spends them; the moves shown never go below 0 (a tap would skip it, so the
    // board is left alone meanwhile).
    for (int i = 0; i < 150; ++i) {
        state = game->Ask("state");
        ASSERT_GE(state["moves"].get<int>(), 0) << state.dump();
        game->Ask("wait 0.1");
    }
    EXPECT_EQ(state["moves"], 0);
    EXPECT_EQ(game->Ask(SwapStep(0, 0, "up")), Refused("level over"));
}

TEST(SwapE2E, AScriptThatCantBeReadStopsTheProgramBeforeTheGameStarts) {
    const auto dir = FreshDataDir();
    for (const std::string& script : {(dir / "missing.txt").string(), dir.string()}) {
        const std::string cmd = std::string(MATCH3_BINARY) + " --headless --data-dir '" +
                                (dir / "data").string() + "' --script '" + script + "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        for (int c; (c = std::fgetc(p)) != EOF;)
            out += static_cast<char>(c);
        const int status = pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
        EXPECT_NE(out.find(script), std::string::npos) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        // Nothing started: no save, no backend database.
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << script;
    }
}

TEST(SwapE2E, WithoutABoardASwapCantBePlayed) {
    auto run = RunHeadless("wait 3.5\nswap 0 0 up\nstate\n", "", ReturningPlayerDir());
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1], (nlohmann::json{{"error", "no board is shown"}}));
    EXPECT_EQ(run.answers[2]["scene"], "MainScene");
}
