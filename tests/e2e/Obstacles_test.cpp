// A level of rulers played through the headless program's script to its win: the rulers the
// board step lists go as matches beside them take their cells, and their goal is met.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "PlayLevel.h"

using namespace e2e;

namespace {

constexpr int kRulerLevel = 61;
constexpr int kRulerGoal = 20;

// The cells the board step lists with an obstacle of `kind`.
Cells ObstacleCells(const nlohmann::json& board, int kind) {
    Cells cells;
    for (const auto& c : board["cells"])
        if (c.contains("obstacle") && c["obstacle"]["kind"] == kind)
            cells.insert({c["x"].get<int>(), c["y"].get<int>()});
    return cells;
}

int GoalLeft(const nlohmann::json& state, int type) {
    for (const auto& g : state["goals"])
        if (g["type"] == type) return g["left"].get<int>();
    return -1;
}

// A special piece on the board, to tap.
std::optional<std::pair<int, int>> SpecialCell(const Board& b) {
    for (int x = 0; x < b.w; ++x)
        for (int y = 0; y < b.h; ++y)
            if (std::string("-|TLF").find(b.At(x, y)) != std::string::npos) return std::pair{x, y};
    return std::nullopt;
}

// The swap whose match is the largest, takes the most pieces of `colour` and touches the most
// ruler cells; its score in `reds`.
std::optional<Move> BestMove(Board b, const Cells& rulers, char colour) {
    std::optional<Move> best;
    int bestScore = 0;
    for (int x = 0; x < b.w; ++x) {
        for (int y = 0; y < b.h; ++y) {
            for (auto [dx, dy, dir] : {std::tuple{1, 0, "right"}, {0, 1, "up"}}) {
                const int tx = x + dx, ty = y + dy;
                if (!Plain(b.At(x, y)) || !Plain(b.At(tx, ty))) continue;
                const char a = b.At(x, y), t = b.At(tx, ty);
                b.Set(x, y, t);
                b.Set(tx, ty, a);
                Cells cells = MatchAt(b, x, y);
                const Cells more = MatchAt(b, tx, ty);
                cells.insert(more.begin(), more.end());
                Cells touched;
                // Runs of four or more leave specials, which clear far more than they take.
                const int size = static_cast<int>(cells.size());
                int score = size * size;
                for (auto [cx, cy] : cells) {
                    score += 2 * (b.At(cx, cy) == colour);
                    for (auto [nx, ny] :
                         {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                        if (rulers.count({nx, ny})) touched.insert({nx, ny});
                }
                score += 3 * static_cast<int>(touched.size());
                b.Set(x, y, a);
                b.Set(tx, ty, t);
                if (!cells.empty() && score > bestScore) {
                    bestScore = score;
                    best = Move{x, y, dir, score};
                }
            }
        }
    }
    return best;
}

}  // namespace

TEST(ObstaclesE2E, ALevelOfRulersIsWonByScriptWithItsRulersGone) {
    const auto dir = FreshDataDir();
    bool won = false;
    for (int seed = 1; seed <= 12 && !won; ++seed) {
        std::filesystem::remove_all(dir.path);
        Conversation game("--headless --data-dir '" + dir.path.string() + "' --seed " +
                          std::to_string(seed) + " --level " + std::to_string(kRulerLevel) +
                          " --script -");
        game.Ask("wait 0.5");
        nlohmann::json state = game.Ask("state");
        ASSERT_EQ(state["level"], kRulerLevel) << state.dump();
        const int rulers = GoalLeft(state, kRulerGoal);
        nlohmann::json board = game.Ask("board");
        ASSERT_EQ(rulers, 4);
        ASSERT_EQ(ObstacleCells(board, 3).size(), 12u) << "four rulers of three cells";
        for (int i = 0; i < 40 && !state["won"].get<bool>() && !state["lost"].get<bool>(); ++i) {
            const Board b = Board::From(board);
            auto move = BestMove(b, ObstacleCells(board, 3), 'R');
            const auto special = SpecialCell(b);
            if (special && (!move || move->reds < 16)) {
                game.Ask("tap " + std::to_string(special->first) + " " +
                         std::to_string(special->second));
            } else if (move) {
                game.Ask(SwapStep(*move));
            } else {
                break;
            }
            game.Ask("wait 3");
            state = game.Ask("state");
            board = game.Ask("board");
        }
        won = state["won"].get<bool>();
        if (!won) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(GoalLeft(state, kRulerGoal), 0);
        EXPECT_TRUE(ObstacleCells(board, 3).empty());
    }
    EXPECT_TRUE(won) << "no seed of 1 to 12 was won";
}
